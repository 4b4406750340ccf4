// Damaged and unusual outside files (tests/fixtures/readers): each reader
// reads a file completely and correctly or refuses it with its message,
// changing nothing. One table per reader.
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/language/CargaMensajes.h"
#include "core/language/PackFiles.h"
#include "core/language/TextosVentana.h"
#include "core/projectfiles/ProjectFiles.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "support/forms_ScriptedResponder.h"
#include "support/platform_printers.h"
#include "support/readers_Fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using core::LoadStatus;

// Every message text "M<n>", restored afterwards.
struct Messages {
    Messages()
    {
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
    }
    // Runs on an early return from a failed ASSERT as well, so the numbered texts do not leak into
    // other tests.
    ~Messages() { core::Msg.reset(); }
};

// ---------------------------------------------------------------- DATOS.~CE

struct DatosCase {
    // Name inside the "datos" fixture folder; the bytes are copied into the project under the
    // fixed name DATOS.~CE.
    const char* file;
    int error;          // the error number the failure message names; 0: no message
    float version;      // VersionDatos afterwards
};

// Members are built before SetUp and destroyed after TearDown, in reverse order, so the numbered
// messages are in place for the whole life of the responder.
class DatosFixtures : public ::testing::Test {
protected:
    void SetUp() override { core::Obra.RutaObra = project.path(); }
    void TearDown() override
    {
        core::Obra.reset();
        core::Datos.reset();
        core::Units.reset();
        core::Storeys.reset();
    }
    Messages messages;
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
};

TEST_F(DatosFixtures, FieldsOfTheWrongKindOrCutOffGoToTheErrorPathAndChangeNothing)
{
    // The error tells the kinds of damage apart: 6 for a number out of range, 13 for a field of
    // the wrong kind, 62 for a file that ends too soon. Version 3.5 marks the files that must
    // load; the others must leave version 0.
    const DatosCase cases[] = {
        {"DATOS.~CE", 0, 3.5f},
        {"bom.~CE", 0, 3.5f},
        {"version-1e400.~CE", 6, 0.0f},     // a version that is no finite number: damaged
        {"version-nan.~CE", 13, 0.0f},
        {"storeys-abc.~CE", 13, 0.0f},      // a text where the storey count stands
        {"number-quoted.~CE", 13, 0.0f},    // a quoted soil stress
        {"text-unquoted.~CE", 13, 0.0f},    // an unquoted layer name
        {"text-cut.~CE", 62, 0.0f},         // the file ends inside a layer name
        {"single-overflow.~CE", 6, 0.0f},   // 1e39 does not fit a single
    };
    for (const DatosCase& c : cases) {
        SCOPED_TRACE(c.file);
        core::Datos.reset();
        core::Storeys.reset();
        // Marker values the good fixtures do not contain (they hold 0.12 and 1), so the checks
        // below can tell "loaded" from "left alone".
        core::Datos.AcG = 0.5f;
        core::Storeys.NumPlantas = 7;
        platform::writeFileAtomically(QDir(project.path()).filePath(QStringLiteral("DATOS.~CE")),
                                      readers_fixtures::bytes(QStringLiteral("datos"), QString::fromLatin1(c.file)));
        // Registered before the call, and only for damaged files; the two good ones must load
        // without a message.
        if (c.error != 0)
            ui.expectMsgMatching([&](const QString& text) {
                // The "\r" after the number matters: without it, error 6 would also match a
                // message with error 62.
                return text.startsWith(QStringLiteral("M160")) && text.contains(QStringLiteral("M32 %1\r").arg(c.error));
            }).style(platform::MsgStyle::Critical);
        QString file = QStringLiteral("datos.~ce"), mode = QStringLiteral("L"), text;
        core::LeeGrabaObra(file, mode, text);
        ui.verify();
        EXPECT_FLOAT_EQ(core::Datos.VersionDatos, c.version);
        // Comparing floats with == is exact here, since both sides are the literal 3.5f.
        if (c.version == 3.5f) {
            EXPECT_EQ(core::Storeys.NumPlantas, 1);
            EXPECT_FLOAT_EQ(core::Datos.AcG, 0.12f);
            EXPECT_EQ(core::Datos.CerrCapa[1], "Ladrillo");
            EXPECT_EQ(core::Datos.CerrCapa[2], QString::fromUtf8("Cámara"));
        } else {
            // The markers survive even where the damage lies well behind the storey count, so
            // nothing is taken over until the whole file has been read.
            EXPECT_EQ(core::Storeys.NumPlantas, 7);
            EXPECT_FLOAT_EQ(core::Datos.AcG, 0.5f);
        }
    }
}

// ---------------------------------------------------------- element files

class frmPrueba : public platform::Form {
public:
    // A small form with one control of each kind the element fixtures fill: a single text box, a
    // combo box and a control array.
    frmPrueba() : Form(QStringLiteral("frmPrueba")) {}

    platform::Ctl<platform::TextBox> txtTitulo{this, "txtTitulo"};
    platform::Ctl<platform::ComboBox> CmbHorm{this, "CmbHorm"};
    platform::CtlArray<platform::TextBox> TxtQ{this, "TxtQ"};

protected:
    // The list order is part of the test: "Idem gral." is 0, "HA-10" is 1, and "HA-25" is 4, the
    // index expected after a load.
    void build() override
    {
        create(txtTitulo);
        create(CmbHorm);
        create(TxtQ, 0);
        for (const char* t : {"Idem gral.", "HA-10", "HA-15", "HA-20", "HA-25", "HA-30", "HA-35", "HA-40",
                              "HA-45", "HA-50"})
            CmbHorm->addItem(QString::fromLatin1(t));
        // "previo" marks a control that the file did not reach.
        txtTitulo->setText(QStringLiteral("previo"));
        TxtQ(0)->setText(QStringLiteral("previo"));
    }
};

// One row gives a fixture and the full state expected after reading it: the result, the version,
// the prompt and two control texts.
struct ElementCase {
    const char* file;
    LoadStatus status;
    float version;
    // The value also selects the kind of expectation: empty registers none, "1355" the warning
    // with that message, and any other text an error report under that name.
    const char* prompt;   // "1355": the refusal; "Subrut_...": that reader's error report; "": none
    const char* title;    // txtTitulo afterwards
    const char* load;     // TxtQ(0) afterwards
};

TEST(ElementFileFixtures, EachFileIsReadCompletelyOrRefusedWithItsMessage)
{
    Messages messages;
    // Failed and Refused leave different traces. A refused file changes no control, so both texts
    // stay "previo". A failed one stops at the damage: the title read before it is already "Viga
    // 1", while the load keeps "previo".
    const ElementCase cases[] = {
        {"records.~HJ", LoadStatus::Loaded, 3.01f, "", "Viga 1", "30"},
        {"records-bom.~HJ", LoadStatus::Loaded, 3.01f, "", "Viga 1", "30"},
        // Cut inside its last text: nothing shortened is taken, and the load
        // is no complete one (the converter leaves such an element alone).
        {"records-cut-inside-last-text.~HJ", LoadStatus::Failed, 3.01f, "Subrut_FormLeeFile", "Viga 1", "previo"},
        // A number field that holds no finite number is damaged, not 0.
        {"records-nan.~HJ", LoadStatus::Failed, 3.01f, "Subrut_FormLeeFile", "Viga 1", "previo"},
        {"records-inf.~HJ", LoadStatus::Failed, 3.01f, "Subrut_FormLeeFile", "Viga 1", "previo"},
        {"records-1e999.~HJ", LoadStatus::Failed, 3.01f, "Subrut_FormLeeFile", "Viga 1", "previo"},
        {"tab.~HJ", LoadStatus::Loaded, 3.5f, "", "Viga 1", "30"},
        {"tab-bom.~HJ", LoadStatus::Loaded, 3.5f, "", "Viga 1", "30"},
        {"tab-without-version.~HJ", LoadStatus::Loaded, 0.0f, "", "Viga 1", "30"},
        {"tab-version-1e400.~HJ", LoadStatus::Refused, 0.0f, "1355", "previo", "previo"},
        {"tab-version-not-plain.~HJ", LoadStatus::Refused, 0.0f, "1355", "previo", "previo"},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.file);
        // A new responder for each file keeps the prompts of one case from counting in the next.
        testsupport::ScriptedResponder ui;
        const QString prompt = QString::fromLatin1(c.prompt);
        if (prompt == QLatin1String("1355"))
            ui.expectMsg(core::Msg(1355), platform::MsgStyle::Exclamation).title(core::Msg(34));
        else if (!prompt.isEmpty())
            ui.expectError(prompt).retry();
        // A new form brings back both "previo" texts, and ensureLoaded comes first because the
        // reader needs existing controls to fill.
        frmPrueba f;
        f.ensureLoaded();
        // The fixture is read where it lies, as FormLeeFile takes a path and not a project file
        // name.
        EXPECT_EQ(core::FormLeeFile(f, readers_fixtures::path(QStringLiteral("elementfiles"), QString::fromLatin1(c.file))),
                  c.status);
        ui.verify();
        // ElemFile is shared between the cases and not reset in between. The file without a
        // version follows one with 3.5, so the 0 expected there shows that each load sets the
        // version anew.
        EXPECT_FLOAT_EQ(core::ElemFile.VersionElem, c.version);
        EXPECT_EQ(f.txtTitulo->text(), QString::fromLatin1(c.title));
        EXPECT_EQ(f.TxtQ(0)->text(), QString::fromLatin1(c.load));
        // The combo box is checked only after a complete load; the table says nothing about it for
        // the other results.
        if (c.status == LoadStatus::Loaded) {
            EXPECT_EQ(f.CmbHorm->listIndex(), 4);   // "HA-25" in either layout
        }
        f.unload();
    }
    // The version of the last file would otherwise stay behind for later tests.
    core::ElemFile.reset();
}

// ------------------------------------------- DESCR.~CE and the language packs

TEST(TextFileFixtures, AByteOrderMarkAtTheStartIsSkipped)
{
    // Both files must give exactly this text; a mark left in place would show up as extra
    // characters before "Nave".
    const QString descr = QStringLiteral("Nave industrial\r\nDos plantas");
    for (const char* file : {"DESCR.~CE", "bom.~CE"}) {
        SCOPED_TRACE(file);
        // LeeDescripcion works on bytes already read, while LeeLineas below opens the file itself.
        // The mark has to be skipped on both ways in.
        EXPECT_EQ(core::LeeDescripcion(readers_fixtures::bytes(QStringLiteral("descr"), QString::fromLatin1(file))),
                  descr);
    }

    for (const char* file : {"LngForms.txt", "bom.txt"}) {
        SCOPED_TRACE(file);
        const auto lines = core::LeeLineas(readers_fixtures::path(QStringLiteral("lngforms"), QString::fromLatin1(file)));
        // ASSERT leaves the test here, because the result is dereferenced right below.
        ASSERT_TRUE(lines);
        // The first section is found, and its window's texts come out whole.
        const auto section = core::SeccionVentana(*lines, QStringLiteral("frmPrueba"));
        ASSERT_TRUE(section);
        EXPECT_EQ(section->caption, QStringLiteral("Ventana de prueba"));
        // The size is asserted before element 0 is used.
        ASSERT_EQ(section->controles.size(), 1u);
        EXPECT_EQ(section->controles[0].valor, QString::fromUtf8("Luz de cálculo"));
    }

    for (const char* file : {"MsgVericasta.txt", "bom.txt"}) {
        SCOPED_TRACE(file);
        const auto lines =
            core::LeeLineas(readers_fixtures::path(QStringLiteral("msgvericasta"), QString::fromLatin1(file)));
        ASSERT_TRUE(lines);
        // A local table receives the texts, so the shared core::Msg stays untouched.
        core::MessageTable table;
        core::CargaLineasMensajes(*lines, table);
        // The first message is the one a leftover mark could spoil; the third shows that the lines
        // after it keep their numbers.
        EXPECT_EQ(table(1), "Uno");
        EXPECT_EQ(table(3), "Tres");
    }
}

} // namespace
