// The project description DESCR.~CE and the building data DATOS.~CE.
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/projectfiles/ProjectFiles.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/Settings.h"
#include "support/forms_ScriptedResponder.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using core::BuildingData;
using core::Datos;
using core::DatosObra;
using platform::readFileBytes;

namespace {

// Each test gets its own temporary project folder and a scripted user, while the data itself lives
// in globals (Msg, Obra, Datos, Units, Storeys). SetUp points them at the folder and TearDown
// resets them, so tests do not depend on the order they run in. Stored settings are not reset
// here; a test that leaves one filled must clear it itself.
class ProjectFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Numbered texts make the expected messages predictable: core::Msg(160) is "M160".
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::Obra.RutaObra = project.path();
    }
    void TearDown() override
    {
        // The hook is global and one test leaves it set, so it has to go here or later writes in
        // the same process would fail too.
        platform::setWriteFailureHook({});
        core::Msg.reset();
        core::Obra.reset();
        Datos.reset();
        core::Units.reset();
        core::Storeys.reset();
    }
    QString path(const char* name) const { return QDir(project.path()).filePath(QString::fromLatin1(name)); }
    void put(const char* name, const QByteArray& bytes) const { platform::writeFileAtomically(path(name), bytes); }
    // LeeGrabaObra takes its arguments by reference and rewrites them, so this works on copies and
    // hands back only the text. That text is also the result: "No" stands for a failure or an
    // absent description.
    QString call(QString file, QString mode, QString text = {})
    {
        core::LeeGrabaObra(file, mode, text);
        return text;
    }
    // The message of a failed read or write, shown once. A failed read of
    // the building data says the project is no longer selected; a failed
    // write, or a description that cannot be read, leaves it selected and
    // says nothing of it.
    void expectFailureMessage(int errorNumber, bool drops = true)
    {
        // For error 9 with drops set the text starts "M160\rM161\rM162M163\r\rM32 9\rM33". Only
        // the start is compared, because the file and the reason that follow differ from case to
        // case.
        const QString start = core::Msg(160) + "\r" + core::Msg(161) + "\r"
            + (drops ? core::Msg(162) + core::Msg(163) + "\r" : QString()) + "\r" + core::Msg(32)
            + platform::plainNumber(errorNumber) + "\r" + core::Msg(33);
        // The lambda keeps its own copy of start because it runs later, when the message is shown.
        // The expectation therefore has to be registered before the call that fails.
        ui.expectMsgMatching([start](const QString& text) { return text.startsWith(start); })
            .style(platform::MsgStyle::Critical)
            .title(core::Msg(34));
    }

    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
};

// One storey above ground and no basement.
DatosObra smallBuilding()
{
    // VersionDatos is left alone here; tests that read a file back set the version they expect
    // themselves.
    DatosObra obra;
    obra.SistUnidades = 1;
    obra.NumPlantas = 1;
    obra.NumSotanos = 0;
    BuildingData& d = obra.datos;
    // One storey above ground still means two storey records, for index 0 and 1. They differ only
    // in SobrUsoP, .2 against .3, so swapped records would be noticed.
    d.PesoPropP[0] = 0.35f; d.CargaPermP[0] = 0.2f; d.SobrUsoP[0] = 0.2f; d.TabiqNieveP[0] = 0.1f; d.CatUsoP[0] = "A";
    d.PesoPropP[1] = 0.35f; d.CargaPermP[1] = 0.2f; d.SobrUsoP[1] = 0.3f; d.TabiqNieveP[1] = 0.1f; d.CatUsoP[1] = "A";
    // The quotes and the accent are there on purpose: in the file the quotes are doubled and the
    // accented letter is a single byte. Layers 1 to 6 have a name and a weight, while index 7 has
    // a weight only.
    d.CerrCapa[1] = QString::fromUtf8("Ladrillo \"perforado\""); d.CerrPeso[1] = 0.15f;
    d.CerrCapa[2] = QString::fromUtf8("Cámara"); d.CerrPeso[2] = 0.0f;
    d.CerrPeso[7] = 0.2f;
    // The list counts from 0 and DiaEscalon from 1, hence the shift by one.
    const float dias[] = {7, 14, 28, 60, 30, 50, 0.7f, 1, 1.2f, 1.4f};
    for (int i = 1; i <= 10; ++i)
        d.DiaEscalon[i] = dias[i - 1];
    // The number of height records is storeys plus basements, so this building has exactly one.
    d.AltPlanta[0] = 3;
    d.TipoHormigon = 8; d.TipoArmadura = 0; d.NivelControl = 1; d.HayHormigon = true;
    d.TipoAceroLam = 2; d.CatUsoGral = 3;
    d.ClaseResMadera = 1; d.ClaseServMadera = 2;
    d.ResFabrica = 100; d.CoefFabrica = 1.5f; d.DensFabrica = 1800; d.CatControlFab = 1; d.CatEjecFab = 2;
    d.HayFabrica = true; d.TensAdmTerreno = 20; d.HayTerreno = true; d.AcG = 0.04f;
    return obra;
}

// The exact bytes expected for smallBuilding(): CRLF after each record, no zero before a decimal
// point, logical values as #TRUE# and #FALSE#. The second record holds SistUnidades, NumPlantas
// and NumSotanos, in that order, and the counts decide how many storey, basement and height
// records follow. Other tests damage this text by replacing parts of it, so a change here must
// keep their search strings matching.
const QByteArray kSmallFile =
    "\"Vericasta 3\",3.5\r\n"
    "1,1,0\r\n"
    ".35,.2,.2,.1,\"A\"\r\n"
    ".35,.2,.3,.1,\"A\"\r\n"
    "\"Ladrillo \"\"perforado\"\"\",.15\r\n"
    "\"C\xe1mara\",0\r\n"
    "\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n"
    ".2\r\n"
    "7\r\n14\r\n28\r\n60\r\n30\r\n50\r\n.7\r\n1\r\n1.2\r\n1.4\r\n"
    "3\r\n"
    "8,0,1,0\r\n"
    "#TRUE#\r\n"
    "1998\r\n"
    "2,3\r\n"
    "#FALSE#\r\n"
    "1,2\r\n"
    "#FALSE#\r\n"
    "100,1.5,1800,1,2\r\n"
    "#TRUE#\r\n"
    "20\r\n"
    "#TRUE#\r\n"
    ".04\r\n"
    ".04\r\n"
    "0\r\n"
    "#TRUE#\r\n";

// The same building in the older layout of version 3.01, without AcG.
QByteArray olderFile()
{
    QByteArray f = kSmallFile;
    f.replace("\"Vericasta 3\",3.5", "\"Vericasta 3\",3.01");
    // The older record has three values instead of four, and the 1998 record after its flag is
    // absent.
    f.replace("8,0,1,0\r\n#TRUE#\r\n1998\r\n", "8,0,1\r\n#TRUE#\r\n");
    // Drops the last four records, so the file ends right after the HayTerreno flag.
    f.chop(QByteArray(".04\r\n.04\r\n0\r\n#TRUE#\r\n").size());
    return f;
}

} // namespace

TEST_F(ProjectFileTest, DescriptionRoundTripsAndInspects)
{
    // A missing description is an ordinary state: both inspecting and reading answer "No" without
    // a prompt, whereas missing building data are reported.
    EXPECT_EQ(call("descr.~ce", "i", "keep"), "No");
    EXPECT_EQ(call("descr.~ce", "L", "keep"), "No");
    EXPECT_TRUE(ui.prompts().empty());

    // Named variables are needed here to see the rewritten arguments: the file name comes back in
    // capitals and the mode shortened to its first letter, "G".
    QString file = "descr.~ce", mode = "grabar", text = QString::fromUtf8("a\r\nDescripción b");
    core::LeeGrabaObra(file, mode, text);
    EXPECT_EQ(file, "DESCR.~CE");
    EXPECT_EQ(mode, "G");
    // Writing stores ó as the single byte F3 and ends the text with CRLF. Reading takes that last
    // line end off again, which is why the next check gets the original text back.
    EXPECT_EQ(readFileBytes(path("DESCR.~CE")), "a\r\nDescripci\xf3n b\r\n");
    EXPECT_EQ(call("descr.~ce", "L"), QString::fromUtf8("a\r\nDescripción b"));
    // Inspecting an existing file leaves the caller's text as it was.
    EXPECT_EQ(call("Descr.~CE", "I", "keep"), "keep");

    // An empty file is a valid, empty description and must not be confused with "No".
    put("DESCR.~CE", "");
    EXPECT_EQ(call("descr.~ce", "L", "x"), "");

    // Characters the file cannot hold are told and the file stays as it was.
    ui.expectMsg(core::Msg(core::MsgCaracteresNoGrabables) + QStringLiteral(u"\r\nγ  →"), platform::MsgStyle::Exclamation);
    EXPECT_EQ(call("descr.~ce", "G", QStringLiteral(u"Nave γ → sur")), "No");
    ui.verify();
    EXPECT_EQ(readFileBytes(path("DESCR.~CE")), "");
}

TEST_F(ProjectFileTest, BuildingDataAreWrittenByteForByteAndReadBack)
{
    // LeeGrabaObra writes from the shared globals, so the building has to be published to them
    // first.
    smallBuilding().comparte();
    EXPECT_EQ(call("datos.~ce", "G"), "");
    EXPECT_EQ(readFileBytes(path("DATOS.~CE")), kSmallFile);

    // Clearing all three globals makes sure the values compared below come from the file and not
    // from the earlier comparte().
    Datos.reset();
    core::Units.reset();
    core::Storeys.reset();
    Datos.AltPlanta[5] = 9;   // beyond the counts: kept as it was
    EXPECT_EQ(call("datos.~ce", "L"), "");
    EXPECT_FLOAT_EQ(Datos.VersionDatos, 3.5f);
    DatosObra expected = smallBuilding();
    expected.datos.VersionDatos = 3.5f;
    expected.datos.AltPlanta[5] = 9;
    EXPECT_TRUE(DatosObra::compartidos() == expected);
}

TEST_F(ProjectFileTest, RecordsPerStoreyBasementAndHeight)
{
    DatosObra d = smallBuilding();
    d.NumPlantas = 3;
    d.NumSotanos = 1;
    d.datos.CatUsoS[1] = "S";
    // Splitting at the line feed leaves the carriage return on each piece, hence the "\r" in the
    // whole-line comparisons.
    const QList<QByteArray> lines = core::BytesDatos(d).split('\n');
    EXPECT_TRUE(lines[2].startsWith(".35,"));
    EXPECT_TRUE(lines[5].startsWith("0,0,0,0,\"\""));    // storey 3
    // Basement records count from 1, unlike storey records, which start at 0.
    EXPECT_EQ(lines[6], "0,0,0,0,\"S\"\r");             // basement 1
    EXPECT_EQ(lines[7], "\"Ladrillo \"\"perforado\"\"\",.15\r");
    // Heights 0..3 follow the ten load steps.
    EXPECT_EQ(lines[24], "3\r");
    EXPECT_EQ(lines[27], "0\r");
    EXPECT_EQ(lines[28], "8,0,1,0\r");

    d.comparte();
    EXPECT_EQ(call("datos.~ce", "G"), "");
    // With the counts cleared, the 3 and 1 checked below can only come from the file.
    core::Storeys.reset();
    call("datos.~ce", "L");
    EXPECT_EQ(core::Storeys.NumPlantas, 3);
    EXPECT_EQ(core::Storeys.NumSotanos, 1);
    EXPECT_EQ(core::Units.SistUnidades, 1);
    EXPECT_EQ(Datos.CatUsoS[1], "S");
    EXPECT_FLOAT_EQ(Datos.AcG, 0.04f);
}

TEST_F(ProjectFileTest, OlderLayoutWithAndWithoutSeismicValue)
{
    // This file ends before any AcG record, and AcG is 0.04 after the load.
    put("DATOS.~CE", olderFile());
    EXPECT_EQ(call("datos.~ce", "L"), "");
    EXPECT_FLOAT_EQ(Datos.VersionDatos, 3.01f);
    EXPECT_FLOAT_EQ(Datos.AcG, 0.04f);
    EXPECT_EQ(Datos.TipoAceroLam, 2);   // record 9 had three values
    EXPECT_TRUE(Datos.HayTerreno);

    // One more record supplies AcG, and the blank line after it does no harm.
    put("DATOS.~CE", olderFile() + ".08\r\n\r\n");
    EXPECT_EQ(call("datos.~ce", "L"), "");
    EXPECT_FLOAT_EQ(Datos.AcG, 0.08f);
}

TEST_F(ProjectFileTest, OtherProductsAndVersionsAreRefusedWithoutChanges)
{
    // A newer version, another product name and a version below the accepted ones.
    for (const QByteArray& head : {QByteArray("\"Vericasta 3\",4.0"), QByteArray("\"Otro 3\",3.5"),
                                   QByteArray("\"Vericasta 3\",2.9")}) {
        SCOPED_TRACE(head.toStdString());
        smallBuilding().comparte();
        // A version other than 0 beforehand shows that the refused read itself sets it to 0.
        Datos.VersionDatos = 3.01f;
        QByteArray file = kSmallFile;
        file.replace("\"Vericasta 3\",3.5", head);
        // The counts in the file differ from the shared ones, so any value taken over before the
        // refusal would show in the comparison.
        file.replace("1,1,0", "0,2,1");
        put("DATOS.~CE", file);
        // A refusal is silent and leaves the text alone; "No" is kept for files that fail while
        // being read.
        EXPECT_EQ(call("datos.~ce", "L", "keep"), "keep");
        EXPECT_FLOAT_EQ(Datos.VersionDatos, 0.0f);
        EXPECT_TRUE(DatosObra::compartidos() == smallBuilding());
    }
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ProjectFileTest, CorruptFilesChangeNoBuildingData)
{
    // kSmallFile is constant and replace() works in place, so each case starts from its own copy.
    const QByteArray cases[] = {
        QByteArray(kSmallFile).replace("1,1,0", "1,40,0"),      // more storeys than the arrays hold
        QByteArray(kSmallFile).replace("1,1,0", "1,-1,0"),
        QByteArray(kSmallFile).replace("1,1,0", "1,1,6"),       // more basements
        QByteArray(kSmallFile).replace("1,1,0", "1,99999,0"),   // beyond 16 bits
        kSmallFile.left(kSmallFile.indexOf("1998")),             // ends early
    };
    // Matches the cases by position. A count that is a valid number but does not fit the arrays
    // gives 9, one too large for 16 bits gives 6, and running out of data gives 62.
    const int errors[] = {9, 9, 9, 6, 62};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Stored again on each turn, because the failed read of the previous case empties both
        // settings.
        platform::writeSetting(platform::setting::Directorio, "/obras");
        platform::writeSetting(platform::setting::Nombre, "Casa");
        DatosObra before = smallBuilding();
        // TipoHormigon 3 and NumPlantas 0 differ from the 8 and 1 in the file, so a half-finished
        // load could not pass the comparison below.
        before.datos.TipoHormigon = 3;
        before.NumPlantas = 0;
        before.comparte();
        Datos.VersionDatos = 3.5f;
        put("DATOS.~CE", cases[i]);
        expectFailureMessage(errors[i]);
        EXPECT_EQ(call("datos.~ce", "L", "keep"), "No");
        EXPECT_TRUE(DatosObra::compartidos() == before);
        EXPECT_FLOAT_EQ(Datos.VersionDatos, 0.0f);
        EXPECT_EQ(platform::readSetting(platform::setting::Directorio), "");
        EXPECT_EQ(platform::readSetting(platform::setting::Nombre), "");
        ui.verify();
    }
}

TEST_F(ProjectFileTest, MissingAndUnwritableFilesAreReported)
{
    // A missing file brings two messages in this order: first one with the full path, then the
    // general failure with error 53.
    ui.expectMsg(core::Msg(159) + core::ConBarra(project.path()) + "DATOS.~CE", platform::MsgStyle::Critical);
    expectFailureMessage(53);
    EXPECT_EQ(call("datos.~ce", "L"), "No");
    ui.verify();

    put("DATOS.~CE", kSmallFile);
    smallBuilding().comparte();
    // Two storeys would give different bytes from the stored file, so finding kSmallFile unchanged
    // proves that nothing was written.
    core::Storeys.NumPlantas = 2;
    platform::writeSetting(platform::setting::Nombre, QStringLiteral("Obra"));
    // Returning true makes the write fail whatever the path. It is set only after put() has stored
    // the file.
    platform::setWriteFailureHook([](const QString&) { return true; });
    expectFailureMessage(75, false);
    EXPECT_EQ(call("datos.~ce", "G"), "No");
    EXPECT_EQ(readFileBytes(path("DATOS.~CE")), kSmallFile);
    EXPECT_EQ(platform::readSetting(platform::setting::Nombre), QStringLiteral("Obra"));
    // TearDown does not touch stored settings, so the name is removed by hand.
    platform::writeSetting(platform::setting::Nombre, QString());
}

// A description that cannot be read is named with its reason; the project
// stays selected and stored, and the file as it was.
TEST_F(ProjectFileTest, ADescriptionThatCannotBeReadLeavesTheProjectSelected)
{
    // The first line is ordinary and the second has two million characters, so the failure comes
    // after a part that could be read.
    const QByteArray longLine = "Nave\r\n" + QByteArray(2'000'000, 'a') + "\r\n";
    put("DESCR.~CE", longLine);
    platform::writeSetting(platform::setting::Nombre, QStringLiteral("Obra"));
    expectFailureMessage(75, false);
    EXPECT_EQ(call("descr.~ce", "L", "antes"), "No");
    // A missing description also answers "No", so the text alone does not tell the caller that a
    // read failed.
    EXPECT_TRUE(core::LeeGrabaObraFallo());
    ui.verify();
    EXPECT_EQ(platform::readSetting(platform::setting::Nombre), QStringLiteral("Obra"));
    EXPECT_EQ(readFileBytes(path("DESCR.~CE")), longLine);
    platform::writeSetting(platform::setting::Nombre, QString());
}

// A FIFO with a project file's name is neither opened nor replaced: the
// write is refused with its reason, and the FIFO stays.
TEST_F(ProjectFileTest, AFifoInPlaceOfAProjectFileIsRefusedAndLeftAlone)
{
    smallBuilding().comparte();
    for (const char* name : {"DATOS.~CE", "DESCR.~CE"}) {
        SCOPED_TRACE(name);
        // Opening a FIFO for writing normally waits until someone reads from it, so a writer that
        // opened it could hang the test. encodeName gives the system call the path in the file
        // system's own encoding.
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0644), 0);
        // Error 75, the file and the reason.
        const QString end = platform::plainNumber(75) + "\r" + core::Msg(33) + path(name) + "\r"
            + platform::errorDescription(75) + QStringLiteral(": no es un archivo normal");
        ui.expectMsgMatching([end](const QString& text) { return text.endsWith(end); })
            .style(platform::MsgStyle::Critical)
            .title(core::Msg(34));
        EXPECT_EQ(call(QString::fromLatin1(name).toLower(), "G", "Nave"), "No");
        ui.verify();
        struct stat st {};
        // lstat looks at the directory entry itself without following a link, so it shows that the
        // FIFO is still the thing under this name.
        ASSERT_EQ(::lstat(QFile::encodeName(path(name)).constData(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
}
