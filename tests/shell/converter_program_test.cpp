// The "CONVERTIR" button with the program's own windows: on the shipped
// example project, and on beams whose old files cannot be loaded
// completely, which are left byte for byte as they were and named.
#include "support/run_EndsWithParent.h"
#include "support/converter_StandIns.h"
#include "support/platform_printers.h"
#include "support/language_support.h"
#include "support/menu_Fixture.h"
#include "support/converter_ProgramWindows.h"
#include "support/run_Waits.h"

#include "concrete_members/frmVigHorm.h"
#include "core/elementfiles/FormStateRecords.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "shell/converter/Converter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <cstdio>
#include <random>

#include <unistd.h>

using menu_support::datos;
using menu_support::MenuTest;

namespace {

const QByteArray kTag = "Vericasta 3\t3.50\r\n";
const QByteArray kDescr = "Nave\r\n";

class ConverterProgramTest : public MenuTest {
protected:
    void SetUp() override
    {
        MenuTest::SetUp();
        converter_support::registerProgramWindows();
    }

    void copyExample() { MenuTest::copyExample(before); }

    // A beam in the record layout of version 3, written by the beam window.
    QByteArray oldBeam(const QString& title, const QString& load)
    {
        auto& beam = platform::Forms::get<concrete_members::frmVigHorm>();
        beam.txtTitulo->setText(title);
        beam.TxtQ(1)->setText(load);
        const QByteArray bytes = core::BytesRegistros(beam);
        beam.unload();
        return bytes;
    }

    // Runs the button and gives the completion message.
    QString convert(shell::Menu& m)
    {
        QString shown;
        ui.expectMsgMatching([&](const QString& text) {
            shown = text;
            return text.startsWith("M1307");
        }).style(platform::MsgStyle::Information);
        m.UCBconvertir->click();
        return shown;
    }

    // Version-3.01 projects of `count` beams "V-01", "V-02", ..., each with
    // its listing, and building data with two storeys. The folders exist
    // before the first beam is made: closing the beam window shows the main
    // window, which lists the projects there are then.
    void beamProjects(std::initializer_list<const char*> names, int count)
    {
        for (const char* name : names)
            project(QString::fromLatin1(name), {{"DESCR.~CE", kDescr}, {"DATOS.~CE", kDatos301}});
        for (int i = 1; i <= count; ++i) {
            const QString title = QStringLiteral("V-%1").arg(i, 2, 10, QLatin1Char('0'));
            const QByteArray beam = oldBeam(title, QString::number(1 + i % 7) + QStringLiteral(",25"));
            for (const char* name : names) {
                put(QString::fromLatin1(name) + u'/' + title + ".~HJ", beam);
                put(QString::fromLatin1(name) + u'/' + title + ".lHJ", "{\\rtf1 " + title.toLatin1() + "}");
            }
        }
    }

    // Every file of a project folder, by name.
    QMap<QString, QByteArray> files(const QString& name) const
    {
        QMap<QString, QByteArray> all;
        for (const QString& file : QDir(QDir(root).filePath(name)).entryList(QDir::Files))
            all[file] = read(name + u'/' + file);
        return all;
    }

    QMap<QString, QByteArray> before;

    // DATOS.~CE of version 3.01: two storeys, concrete and soil.
    static inline const QByteArray kDatos301 =
        "\"Vericasta 3\",3.01\r\n1,2,0\r\n.35,.15,.1,.08,\"G\"\r\n.35,.15,.2,.1,\"A\"\r\n.35,.15,.2,.1,\"A\"\r\n"
        "\"Ladrillo\",.13\r\n\"Enfoscado\",.02\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n\"\",0\r\n.15\r\n"
        "30\r\n90\r\n180\r\n365\r\n30\r\n60\r\n.68\r\n.85\r\n.93\r\n1\r\n3\r\n3\r\n"
        "4,1,2\r\n#TRUE#\r\n0,2\r\n#FALSE#\r\n0,0\r\n#FALSE#\r\n0,0,0,0,0\r\n#FALSE#\r\n2\r\n#TRUE#\r\n.04\r\n";
};

// Why a write through a symbolic link was refused, as the run names it.
QString linkRefused()
{
    return QStringLiteral("(M1913: ") + platform::errorDescription(75)
        + QStringLiteral(": es un enlace simbólico y no se escribe a través de él)");
}

TEST_F(ConverterProgramTest, ExampleProjectConvertsBothBeamsAndTheBuildingData)
{
    copyExample();
    ASSERT_TRUE(before.contains("V-1.~HJ"));
    put("Obra-ejemplo/Acciones.~CK", "\"Frm1\",\"\"\r\n");
    // A beam data file without a listing: no window lists it.
    const QByteArray unlisted =
        converter_support::readBytes(language_support::sourceRoot() + "/tests/fixtures/converter/Sin listado.~HJ");
    ASSERT_FALSE(unlisted.isEmpty());
    put("Obra-ejemplo/Sin listado.~HJ", unlisted);
    shell::Menu& m = open();
    pick(m, "Obra-ejemplo");
    EXPECT_EQ(m.Lbvers->caption(), "3.01");
    ASSERT_TRUE(m.UCBconvertir->enabled());

    // The damaged actions file is refused when the actions window reads it.
    ui.expectMsg("M1355", platform::MsgStyle::Exclamation);
    const QString shown = convert(m);

    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    // Offered again: the listed actions element is still in the old layout.
    EXPECT_TRUE(m.UCBconvertir->enabled());
    EXPECT_TRUE(m.enabled());
    EXPECT_EQ(m.mousePointer(), platform::Form::DefaultPointer);
    EXPECT_TRUE(read("Obra-ejemplo/DATOS.~CE").startsWith("\"Vericasta 3\",3.5\r\n"));
    EXPECT_EQ(read("Obra-ejemplo/DESCR.~CE"), before["DESCR.~CE"]);
    for (const char* beam : {"Obra-ejemplo/V-1.~HJ", "Obra-ejemplo/V-2.~HJ", "Obra-ejemplo/P-3.~HP",
                             "Obra-ejemplo/F-1.~HU", "Obra-ejemplo/PA-1.~LP", "Obra-ejemplo/FM-1.~MD",
                             "Obra-ejemplo/FA-1.~LQ"}) {
        const QByteArray now = read(QString::fromLatin1(beam));
        EXPECT_TRUE(now.startsWith(kTag)) << beam;
        EXPECT_TRUE(now.contains("txtTitulo [TextBox]\t.Text\t")) << beam;
    }
    for (const char* element : {"Z-1.~ZA", "ZB-3-4.~ZB", "ZC-1.~ZC", "MS-1.~ZM", "MA-1.~ZR", "MC-1.~ZO", "T-1.~ZT"})
        EXPECT_TRUE(read(QStringLiteral("Obra-ejemplo/") + QLatin1String(element)).startsWith(kTag)) << element;
    // The loads of each beam survive the conversion.
    EXPECT_TRUE(read("Obra-ejemplo/V-2.~HJ").contains("TxtQ(1) [TextBox]\t.Text\t1.5\r\n"));
    // The deep beam and the corbel keep their values, the corbel its own grade entry.
    EXPECT_TRUE(read("Obra-ejemplo/VP-1.~HY").startsWith(kTag));
    EXPECT_TRUE(read("Obra-ejemplo/VP-1.~HY").contains("TxtQ(0) [TextBox]\t.Text\t18\r\n"));
    EXPECT_TRUE(read("Obra-ejemplo/M-1.~HW").startsWith(kTag));
    EXPECT_TRUE(read("Obra-ejemplo/M-1.~HW").contains("CmbHorm [ComboBox]\t.ListIndex\t2\r\n"));
    // The regular-frame beam keeps its enclosure load and its beam loads.
    const QByteArray frame = read("Obra-ejemplo/VR-1.~HK");
    EXPECT_TRUE(frame.startsWith(kTag));
    EXPECT_TRUE(frame.contains("TxtQ(7) [TextBox]\t.Text\t720\r\n"));
    EXPECT_TRUE(frame.contains("TxtQ(1) [TextBox]\t.Text\t3.11\r\n"));
    // The stair and the lintel.
    EXPECT_TRUE(read("Obra-ejemplo/Escalera E-1.~HZ").startsWith(kTag + "OptLosa(0) [OptionButton]\t.Value\tFalse\r\n"));
    EXPECT_TRUE(read("Obra-ejemplo/Escalera E-1.~HZ").contains("txtAncho(2) [TextBox]\t.Text\t2.50\r\n"));
    EXPECT_TRUE(read("Obra-ejemplo/Dintel D-1.~MI").contains("TxtQ(1) [TextBox]\t.Text\t2.86\r\n"));
    // The damaged actions file and the data file without a listing stay in
    // the old layout and are named.
    EXPECT_EQ(read("Obra-ejemplo/Sin listado.~HJ"), unlisted);
    EXPECT_EQ(shown, "M1307\r\n\r\nM1909\r\nAcciones.~CK M1911\r\nSin listado.~HJ M1914");
    EXPECT_EQ(read("Obra-ejemplo/Acciones.~CK"), "\"Frm1\",\"\"\r\n");
}

TEST_F(ConverterProgramTest, BeamsNotLoadedCompletelyStayByteForByteAndAreNamed)
{
    project("Obra", {{"DESCR.~CE", kDescr}, {"DATOS.~CE", datos("Vericasta 3", "3.01")}});
    const QByteArray good = oldBeam("Buena", "1,5");
    // A record missing: the file no longer matches the window.
    QByteArray shifted = oldBeam("Desfasada", "2");
    const int second = shifted.indexOf("\r\n") + 2;
    shifted.remove(second, shifted.indexOf("\r\n", second) + 2 - second);
    // Renamed outside the program: the title inside names another element.
    const QByteArray renamed = oldBeam("Otra", "3");
    const QByteArray other = oldBeam("Otra", "4");
    const struct {
        const char* title;
        QByteArray bytes;
    } beams[] = {{"Buena", good}, {"Desfasada", shifted}, {"Renombrada", renamed}, {"Otra", other}, {"Sin datos", {}}};
    for (const auto& b : beams) {
        const QString title = QString::fromLatin1(b.title);
        if (!b.bytes.isEmpty())
            put("Obra/" + title + ".~HJ", b.bytes);
        put("Obra/" + title + ".lHJ", "{\\rtf1}");
    }
    shell::Menu& m = open();
    pick(m, "Obra");
    ui.expectMsgMatching([](const QString& text) { return text.startsWith("M1355"); });

    const QString shown = convert(m);

    EXPECT_TRUE(read("Obra/Buena.~HJ").startsWith(kTag));
    EXPECT_EQ(read("Obra/Desfasada.~HJ"), shifted);
    EXPECT_EQ(read("Obra/Renombrada.~HJ"), renamed);
    EXPECT_TRUE(read("Obra/Otra.~HJ").contains("TxtQ(1) [TextBox]\t.Text\t4\r\n"));
    EXPECT_FALSE(exists("Obra/Sin datos.~HJ"));
    EXPECT_FALSE(exists("Obra/.~HJ"));
    EXPECT_EQ(shown, "M1307\r\n\r\nM1909\r\nDesfasada.~HJ M1911\r\nRenombrada.~HJ M1911\r\nSin datos.~HJ M1911");
}

TEST_F(ConverterProgramTest, AnUnfinishedRunIsOfferedAgainAndTheNextRunConvertsOnlyWhatIsLeft)
{
    beamProjects({"Obra"}, 3);
    shell::Menu& m = open();
    pick(m, "Obra");
    platform::setWriteFailureHook([](const QString& path) { return path.endsWith(QLatin1String("V-02.~HJ")); });
    const QString first = convert(m);
    platform::setWriteFailureHook({});
    EXPECT_EQ(first, "M1307\r\n\r\nM1909\r\nV-02.~HJ (M1913: " + platform::errorDescription(75) + ")");
    EXPECT_EQ(m.Lbvers->caption(), "3.50");
    EXPECT_TRUE(m.UCBconvertir->enabled()) << "offered again: V-02 is left";
    const QMap<QString, QByteArray> after = files("Obra");
    ASSERT_TRUE(after["V-01.~HJ"].startsWith(kTag));
    ASSERT_FALSE(after["V-02.~HJ"].startsWith(kTag));

    EXPECT_EQ(convert(m), "M1307");
    EXPECT_FALSE(m.UCBconvertir->enabled());
    const QMap<QString, QByteArray> end = files("Obra");
    EXPECT_EQ(end.keys(), after.keys());
    for (auto it = after.begin(); it != after.end(); ++it)
        if (it.key() != "V-02.~HJ") {
            EXPECT_EQ(end[it.key()], it.value()) << it.key().toStdString() << " changed by the second run";
        }
    EXPECT_TRUE(end["V-02.~HJ"].contains("TxtQ(1) [TextBox]\t.Text\t3,25\r\n"));
}

TEST_F(ConverterProgramTest, NothingIsWrittenThroughALinkAndEveryElementLeftIsNamed)
{
    beamProjects({"Obra"}, 1);
    QTemporaryDir outside;
    const QString outBeam = outside.filePath("viga.~HJ"), outListing = outside.filePath("listado.rtf");
    converter_support::writeBytes(outBeam, oldBeam("V-02", "2"));
    converter_support::writeBytes(outListing, {});
    ASSERT_TRUE(QFile::link(outBeam, QDir(root).filePath("Obra/V-02.~HJ")));
    put("Obra/V-02.lHJ", "{\\rtf1}");
    ASSERT_TRUE(QFile::link(outListing, QDir(root).filePath("Obra/Datos.lCE")));
    // A beam of a project unpacked from an archive of the original system:
    // its names are Windows-1252 bytes, which this system cannot open.
    const QByteArray base = QFile::encodeName(QDir(root).filePath("Obra"));
    // Qt cannot remove what it cannot name: these go by their bytes.
    const auto removeByBytes = qScopeGuard([&] {
        for (const char* name : {"/Viga \xF1.~HJ", "/Viga \xF1.lHJ"})
            ::unlink((base + name).constData());
    });
    for (const char* name : {"/Viga \xF1.~HJ", "/Viga \xF1.lHJ"}) {
        QFile raw;
        ASSERT_TRUE(raw.open(::fopen((base + name).constData(), "wb"), QIODevice::WriteOnly, QFile::AutoCloseHandle));
        raw.write("\"txtTitulo\",\"Viga \xF1\"\r\n");
    }
    const QByteArray outBeamBefore = converter_support::readBytes(outBeam);
    shell::Menu& m = open();
    pick(m, "Obra");
    // The building-data window does not report its listing at each of its
    // two runs: the completion message names it, once.
    const QString shown = convert(m);

    // DATOS.~CE was written: the building data are converted, and only
    // their listing is named, among the files not written.
    EXPECT_EQ(shown, "M1307\r\n\r\nM1909\r\nV-02.~HJ " + linkRefused() + "\r\nViga ñ.~HJ M1915\r\n\r\nM1953\r\nDatos.lCE "
                         + linkRefused());
    EXPECT_EQ(converter_support::readBytes(outBeam), outBeamBefore);
    EXPECT_EQ(converter_support::readBytes(outListing), QByteArray());
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files).size(), 2) << "nothing created outside";
    EXPECT_TRUE(QFileInfo(QDir(root).filePath("Obra/Datos.lCE")).isSymLink());
    EXPECT_TRUE(read("Obra/DATOS.~CE").startsWith("\"Vericasta 3\",3.5\r\n")) << "written before its listing";
    EXPECT_TRUE(read("Obra/V-01.~HJ").startsWith(kTag));
    EXPECT_TRUE(m.UCBconvertir->enabled());
}

TEST_F(ConverterProgramTest, BuildingDataThatCannotBeSavedAreNotCountedAsConverted)
{
    beamProjects({"Obra"}, 1);
    QTemporaryDir outside;
    const QString outDatos = outside.filePath("DATOS.~CE");
    QFile::rename(QDir(root).filePath("Obra/DATOS.~CE"), outDatos);
    ASSERT_TRUE(QFile::link(outDatos, QDir(root).filePath("Obra/DATOS.~CE")));
    shell::Menu& m = open();
    pick(m, "Obra");
    ASSERT_EQ(m.Lbvers->caption(), "3.01");
    // Named once, in the completion message.
    EXPECT_EQ(convert(m), "M1307\r\n\r\nM1909\r\nDATOS.~CE " + linkRefused());
    EXPECT_EQ(converter_support::readBytes(outDatos), kDatos301);
    EXPECT_FALSE(exists("Obra/Datos.lCE"));
    EXPECT_TRUE(read("Obra/V-01.~HJ").startsWith(kTag)) << "the run went on";
}

// A conversion killed at random moments, then run to its end: every file
// as one uninterrupted run writes it. The run to kill is this program,
// started again on one test: it converts the project named by
// VERICASTA_CONVERT_AND_DIE and says "converting" as it begins.
TEST_F(ConverterProgramTest, ConvertsTheProjectOfAnotherTestUntilKilled)
{
    const QString target = qEnvironmentVariable("VERICASTA_CONVERT_AND_DIE");
    // Only the child run converts; in the suite this entry passes at once
    // (not a skip, so that the suite's run ends with its counts).
    if (target.isEmpty())
        return;
    const QFileInfo projectFolder(target);
    core::Obra.CarpetaTrabajo = projectFolder.absolutePath();
    shell::Menu& m = open();
    pick(m, projectFolder.fileName());
    // An earlier run may have finished before it was killed.
    if (!m.UCBconvertir->enabled()) {
        std::printf("nothing left\n");
        return;
    }
    std::printf("converting\n");
    std::fflush(stdout);
    convert(m);
}

TEST_F(ConverterProgramTest, KilledRunsRunAgainEndAsOneRunWould)
{
    constexpr int kBeams = 24, kKills = 4;
    beamProjects({"Una", "Obra"}, kBeams);
    shell::Menu& m = open();
    pick(m, "Una");
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(convert(m), "M1307");
    const int span = int(timer.elapsed()) + 50;
    const QMap<QString, QByteArray> expected = files("Una");

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // A killed child cannot remove its scratch folder: it goes with this one.
    QTemporaryDir childrenScratch;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess child;
        testsupport::endWithThisProgram(child);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VERICASTA_CONVERT_AND_DIE"), QDir(root).filePath("Obra"));
        env.insert(QStringLiteral("TMPDIR"), childrenScratch.path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=ConverterProgramTest.ConvertsTheProjectOfAnotherTestUntilKilled")});
        ASSERT_TRUE(child.waitForStarted(testsupport::kWaitCeilingMs));
        QByteArray said;
        const auto begun = [&] { return said.contains("converting\n") || said.contains("nothing left\n"); };
        while (!begun() && child.waitForReadyRead(testsupport::kWaitCeilingMs))
            said += child.readAllStandardOutput();
        ASSERT_TRUE(begun()) << said.toStdString();
        QThread::msleep(std::uniform_int_distribution<int>(0, span)(random));
        child.kill();
        child.waitForFinished(testsupport::kWaitCeilingMs);
    }

    pick(m, "Obra");
    if (m.UCBconvertir->enabled()) {
        EXPECT_EQ(convert(m), "M1307");
    }
    EXPECT_FALSE(m.UCBconvertir->enabled());
    const QMap<QString, QByteArray> now = files("Obra");
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_TRUE(now.value(it.key()) == it.value()) << it.key().toStdString() << " differs";
    // A write killed half-way leaves its temporary file beside the target
    // ("<name>.XXXXXX"); nothing else may differ.
    for (const QString& name : now.keys())
        if (!expected.contains(name)) {
            const QString target = name.left(name.lastIndexOf(u'.'));
            EXPECT_TRUE(expected.contains(target) && name.size() == target.size() + 7) << name.toStdString();
        }
}

TEST_F(ConverterProgramTest, ElementsOfTheWindowsInDevelopmentStayByteForByte)
{
    // A base plate, a steel stair and a timber stair, each with its listing:
    // the converter has no window for their codes and leaves them alone.
    copyExample();
    const QByteArray old = "\"CmbTornillos\",3\r\n\"CmbAcero\",1\r\n";
    const QByteArray tab = "Vericasta 3\t3.50\r\nCmbAcero [ComboBox]\t.ListIndex\t2\r\n";
    const QByteArray timber = "\"CmbPlanta\",-1\r\n";
    put("Obra-ejemplo/B-1.~LS", old);
    put("Obra-ejemplo/B-1.lLS", "{\\rtf1 B-1}");
    put("Obra-ejemplo/E-1.~LZ", tab);
    put("Obra-ejemplo/E-1.lLZ", "{\\rtf1 E-1}");
    put("Obra-ejemplo/E-2.~ME", timber);
    put("Obra-ejemplo/E-2.lME", "{\\rtf1 E-2}");
    put("Obra-ejemplo/Acciones.~CK", "\"Frm1\",\"\"\r\n");
    shell::Menu& m = open();
    pick(m, "Obra-ejemplo");
    ui.expectMsg("M1355", platform::MsgStyle::Exclamation);
    convert(m);
    EXPECT_EQ(read("Obra-ejemplo/B-1.~LS"), old);
    EXPECT_EQ(read("Obra-ejemplo/E-1.~LZ"), tab);
    EXPECT_EQ(read("Obra-ejemplo/E-2.~ME"), timber);
    EXPECT_TRUE(read("Obra-ejemplo/FM-1.~MD").contains("TextDviga(1) [TextBox]\t.Text\t22\r\n"));
}

} // namespace
