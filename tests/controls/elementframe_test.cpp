// The element-window frame on a small window of its own: load steps in their
// order, the error traps of the load and of the main button, the listing
// toggle and the version label.
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/Messages.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementMessages.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/ErrorTrap.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"
#include "support/platform_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"
#include "core/elementfiles/ElementOps.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::Ctl;

// A steel beam window as far as the frame sees it.
class frmVigMet : public controls::ElementForm {
public:
    frmVigMet() : ElementForm(QStringLiteral("frmVigMet")) {}

    Ctl<platform::ComboBox> CmbA{this, "CmbA"}, CmbB{this, "CmbB"};
    QStringList steps;
    int failLoad = 0;      // ownDefaults raises this many times
    bool failMain = false;
    PickForm form = PickForm::Single;

protected:
    void buildControls() override
    {
        create<platform::Frame>(QStringLiteral("Frm1"));
        create(txtTitulo, Frm1)->setText(QStringLiteral("Viga 1"));
        create(CmbA, Frm1);
        create(CmbB, Frm1);
        create(lbST, 0, Frm1)->setCaption(QStringLiteral("t/m"));
        create(lbSI, 0, Frm1)->setCaption(QStringLiteral("kN/m"));
        create(TxtQ, 0, Frm1)->setText(QStringLiteral("1,5"));
        for (auto* c : {CmbA.get(), CmbB.get()}) {
            c->addItem(QStringLiteral("x"));
            c->addItem(QStringLiteral("y"));
        }
        CmbA->onClick([this] {
            steps << QStringLiteral("CmbA=%1 elem=%2 own=%3")
                         .arg(CmbA->listIndex())
                         .arg(int(core::Run.LeyendoElem))
                         .arg(int(Leyendo));
        });
        CmbB->onClick([this] { steps << QStringLiteral("CmbB=%1").arg(CmbB->listIndex()); });
        // CmbA stands for a box computed from CmbB and the load box.
        controls::ResultsFollow(*this).add({CmbB, TxtQ(0)}, [this] {
            steps << QStringLiteral("refresh %1 %2").arg(CmbB->listIndex()).arg(TxtQ(0)->text());
        });
    }
    PickForm pickForm() const override { return form; }
    void comboDefaults() override { steps << QStringLiteral("comboDefaults"); }
    void ownDefaults() override
    {
        steps << QStringLiteral("ownDefaults");
        if (failLoad-- > 0)
            platform::Raise(11);
    }
    void mainValues() override
    {
        steps << QStringLiteral("mainValues");
        TxtQ(0)->setText(QStringLiteral("1.50"));
        if (failMain)
            platform::Raise(6);
    }
    // Writes the element's listing, as the calculation of a window does.
    void calculationEntry() override
    {
        if (writesListing)
            platform::writeTextLines(core::RutaListado(*this, txtTitulo->text()), {QStringLiteral("{\\rtf1}")});
    }

public:
    bool writesListing = false;
};

struct ElementFrame : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
    ElementFrame()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Units.SistUnidades = 1;
    }
    ~ElementFrame() override { platform::Forms::reset(); }
};

} // namespace

TEST_F(ElementFrame, LoadSelectsCombosInOrderThenTheWindowsDefaults)
{
    auto& f = platform::Forms::get<frmVigMet>();
    EXPECT_EQ(f.steps, QStringList({"CmbA=0 elem=0 own=0", "CmbB=0", "comboDefaults", "ownDefaults"}));
    EXPECT_EQ(f.elementCode(), "LJ");
    EXPECT_EQ(f.Lbvers->caption(), "vers: ");
    EXPECT_FALSE(f.CmdCalcular->enabled());
    EXPECT_TRUE(f.lbST(0)->visible());
    EXPECT_FALSE(f.lbSI(0)->visible());
}

TEST_F(ElementFrame, LoadErrorIsReportedUnderFormLoadAndRetryRunsTheStepAgain)
{
    auto& f = platform::Forms::instance<frmVigMet>();
    f.failLoad = 2;
    ui.expectError(QStringLiteral("Form_Load")).retry();
    ui.expectError(QStringLiteral("Form_Load")).retry();
    f.ensureLoaded();
    EXPECT_EQ(f.steps.count(QStringLiteral("ownDefaults")), 3);
    EXPECT_EQ(core::Run.RutinaError, "Form_Load");
}

TEST_F(ElementFrame, MainButtonErrorEndsTheProgramOnOk)
{
    auto& f = platform::Forms::get<frmVigMet>();
    f.failMain = true;
    ui.expectError(QStringLiteral("CmdCalcular_Click")).exit();
    EXPECT_THROW(f.CmdCalcular_Click(), platform::ProgramEnded);
    EXPECT_EQ(core::Run.RutinaError, "CmdCalcular_Click");
    EXPECT_FALSE(f.lastSaveDone());
}

TEST_F(ElementFrame, ListingToggleShowsTheListingInsteadOfTheData)
{
    auto& f = platform::Forms::get<frmVigMet>();
    f.Listado1->click();
    EXPECT_TRUE(f.Listado1->value());
    EXPECT_TRUE(f.RichTextBox1->visible());
    EXPECT_FALSE(f.Frm1->visible());
    f.Listado1->click();
    EXPECT_FALSE(f.RichTextBox1->visible());
    EXPECT_TRUE(f.Frm1->visible());
}

// Element windows declare their buttons' look through the frame: style 2
// and colour scheme 2 unless a window says otherwise.
TEST_F(ElementFrame, ButtonsTakeTheFramesLook)
{
    auto& f = platform::Forms::get<frmVigMet>();
    for (controls::UCButton* b : {f.CmdCalcular.get(), f.Listado1.get(), f.UCBhelp.get(), f.CmdSalir.get()}) {
        EXPECT_EQ(b->button()->buttonType(), 2) << b->name().toStdString();
        EXPECT_EQ(b->button()->colorScheme(), 2) << b->name().toStdString();
    }
}

TEST_F(ElementFrame, ExitUnloadsTheWindow)
{
    auto& f = platform::Forms::get<frmVigMet>();
    f.CmdSalir->click();
    EXPECT_FALSE(f.isLoaded());
}

TEST(ElementFrameTitles, CharactersAFileNameOrTheFilesCannotHoldAreRefused)
{
    for (QChar c : QStringLiteral("\\:/*?\"<>|\t\x7fΩ\u4e2d"))
        EXPECT_TRUE(controls::TitleCharRefused(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ09 .-_ñ€"))
        EXPECT_FALSE(controls::TitleCharRefused(c)) << int(c.unicode());
}

namespace {

// Each element's listing fragment names it.
QByteArray listingOf(const QString& title) { return "{\\rtf1\\ansi " + title.toLatin1() + "\\par}"; }

void writeElement(const QString& folder, const QString& title)
{
    QFile data(folder + u'/' + title + QStringLiteral(".~LJ"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write(platform::encodeCp1252(u'"' + QStringLiteral("txtTitulo\",\"") + title
                                      + QStringLiteral("\"\r\n\"CmbA\",1\r\n\"CmbB\",1\r\n\"TxtQ\",\"2\"\r\n")));
    QFile listing(folder + u'/' + title + QStringLiteral(".lLJ"));
    ASSERT_TRUE(listing.open(QIODevice::WriteOnly));
    listing.write(listingOf(title));
}

} // namespace

TEST_F(ElementFrame, PickFormsDecideTheFlagTheReadsAndTheVersion)
{
    writeElement(project.path(), QStringLiteral("Viga 1"));
    struct Case {
        controls::ElementForm::PickForm form;
        const char* step;
        bool enabled;
        const char* version;
    };
    using PF = controls::ElementForm::PickForm;
    for (const Case& c : {Case{PF::Single, "CmbA=1 elem=1 own=0", true, "vers:  3.01"},
                          Case{PF::WindowFlag, "CmbA=1 elem=1 own=1", true, "vers:  3.01"},
                          Case{PF::Double, "CmbA=1 elem=1 own=0", true, "vers:  3.01"},
                          Case{PF::Template, "CmbA=1 elem=1 own=0", false, "vers: "}}) {
        auto& f = platform::Forms::instance<frmVigMet>();
        f.form = c.form;
        f.ensureLoaded();
        f.steps.clear();
        f.List1->setListIndex(0);
        EXPECT_EQ(f.steps.value(0), c.step) << int(c.form);
        EXPECT_TRUE(f.lastLoadComplete()) << int(c.form);
        EXPECT_EQ(f.CmdCalcular->enabled(), c.enabled) << int(c.form);
        EXPECT_EQ(f.Lbvers->caption(), c.version) << int(c.form);
        EXPECT_FALSE(f.Leyendo);
        EXPECT_FALSE(core::Run.LeyendoElem);
        platform::Forms::reset();
    }
}

// A computed box follows its inputs when a user changes them, after the
// input's own handler; not while the window loads, an element is read or
// the main button runs.
TEST_F(ElementFrame, ComputedBoxesFollowTheirInputsOnlyOnTheUsersEdits)
{
    writeElement(project.path(), QStringLiteral("Viga 1"));
    auto& f = platform::Forms::get<frmVigMet>();
    f.List1->setListIndex(0);
    f.CmdCalcular_Click();
    EXPECT_EQ(f.TxtQ(0)->text(), "1.50");
    EXPECT_FALSE(f.steps.join(u'|').contains(QStringLiteral("refresh"))) << f.steps.join(u'|').toStdString();
    f.steps.clear();
    f.CmbB->setListIndex(0);
    f.TxtQ(0)->setText(QStringLiteral("2.5"));
    f.CmbA->setListIndex(0);     // not an input of the table
    f.TxtQ(0)->setText(QStringLiteral("2.5"));   // no change
    EXPECT_EQ(f.steps, QStringList({"CmbB=0", "refresh 0 1.50", "refresh 0 2.5", "CmbA=0 elem=0 own=0"}));
    f.CmdSalir->click();
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(ElementFrame, ConverterStepSavesOnlyACompleteLoadOfTheListedTitle)
{
    writeElement(project.path(), QStringLiteral("Viga 1"));
    QFile other(project.path() + QStringLiteral("/Viga 2.lLJ"));   // listed, no data file
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    auto& f = platform::Forms::get<frmVigMet>();
    ASSERT_EQ(f.List1->listCount(), 2);
    EXPECT_TRUE(f.ConvertElement(0));
    EXPECT_TRUE(QFile(project.path() + QStringLiteral("/Viga 1.~LJ")).open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.ConvertElement(1));
    EXPECT_FALSE(QFile::exists(project.path() + QStringLiteral("/Viga 2.~LJ")));
    EXPECT_FALSE(f.ConvertElement(2));
    EXPECT_FALSE(f.ConvertElement(-1));
}

// The window goes back to what it showed before a pick that failed: the
// entries, the listing pane and the version (the elements differ in all).
TEST_F(ElementFrame, APickThatDoesNotReadCompletelyShowsAndOffersNothingNew)
{
    // Listed without a data file, and a data file of the newer layout that
    // names a control the window does not have.
    QFile listed(project.path() + QStringLiteral("/Sin datos.lLJ"));
    ASSERT_TRUE(listed.open(QIODevice::WriteOnly));
    listed.close();
    writeElement(project.path(), QStringLiteral("Viga 2"));
    QFile cut(project.path() + QStringLiteral("/Viga 2.~LJ"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly | QIODevice::Truncate));
    cut.write("Vericasta 3\t3.2\r\ntxtTitulo [TextBox]\t.Text\tViga 2\r\nCmbA [ComboBox]\t.ListIndex\t0\r\n"
              "Nada [TextBox]\t.Text\tx\r\n");
    cut.close();
    writeElement(project.path(), QStringLiteral("Viga 1"));

    auto& f = platform::Forms::get<frmVigMet>();
    ASSERT_EQ(f.List1->listCount(), 3);   // "Sin datos", "Viga 1", "Viga 2"
    f.List1->setListIndex(0);
    EXPECT_FALSE(f.CmdCalcular->enabled()) << "nothing to save under the window's default title";
    EXPECT_EQ(f.txtTitulo->text(), "Viga 1");

    f.List1->setListIndex(1);
    ASSERT_TRUE(f.lastLoadComplete());
    EXPECT_EQ(f.TxtQ(0)->text(), "2");
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
    f.TxtQ(0)->setText(QStringLiteral("3,5"));   // typed after the pick
    ui.expectError(QStringLiteral("Subrut_FormLeeFile2")).retry();
    f.List1->setListIndex(2);
    ui.verify();
    EXPECT_FALSE(f.lastLoadComplete());
    EXPECT_EQ(f.txtTitulo->text(), "Viga 1");
    EXPECT_EQ(f.CmbA->listIndex(), 1);
    EXPECT_EQ(f.TxtQ(0)->text(), "3,5");
    EXPECT_TRUE(f.CmdCalcular->enabled());
    EXPECT_EQ(f.RichTextBox1->textRtf(), listingOf(QStringLiteral("Viga 1")));
    // A save then shows the version of the element the window holds.
    f.CmdCalcular_Click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_EQ(f.Lbvers->caption(), "vers:  3.01");
}

TEST_F(ElementFrame, AFailedSaveIsAMessageNamingTheFileAndTheWindowKeepsItsEntries)
{
    // A folder where the element file should go: the write cannot succeed.
    ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("Viga 1.~LJ")));
    const QString path = project.path() + QStringLiteral("/Viga 1.~LJ");
    const QString why = platform::errorDescription(75) + QStringLiteral(": en su lugar hay una carpeta");
    auto& f = platform::Forms::get<frmVigMet>();
    f.CmbA->setListIndex(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        ui.expectMsg(core::Msg(core::MsgNoEscrito) + u' ' + path + QStringLiteral("\r\n") + why,
                     platform::MsgStyle::Exclamation);
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_FALSE(f.lastSaveDone());
        EXPECT_TRUE(f.isLoaded());
        EXPECT_EQ(f.CmbA->listIndex(), 1);
        EXPECT_EQ(f.txtTitulo->text(), "Viga 1");
    }
    EXPECT_FALSE(platform::ProgramEndRequested());
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(ElementFrame, AListingThatCannotBeWrittenIsToldTheSameWayAndNothingIsSaved)
{
    ASSERT_TRUE(QDir(project.path()).mkdir(QStringLiteral("Viga 1.lLJ")));
    auto& f = platform::Forms::get<frmVigMet>();
    f.writesListing = true;
    ui.expectMsg(core::Msg(core::MsgNoEscrito) + u' ' + project.path() + QStringLiteral("/Viga 1.lLJ\r\n")
                     + platform::errorDescription(75) + QStringLiteral(": en su lugar hay una carpeta"),
                 platform::MsgStyle::Exclamation);
    f.CmdCalcular_Click();
    ui.verify();
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_FALSE(QFile::exists(project.path() + QStringLiteral("/Viga 1.~LJ")));
    EXPECT_EQ(f.Lbvers->caption(), "vers: ") << "the version is shown only after a save";
}

// A box's text the files cannot hold is named with message 1918; a title
// that names no file (one Windows-1252 cannot store among them) has its own
// rule's message. Either is told before the calculation runs or anything,
// the listing included, is written.
TEST_F(ElementFrame, TextTheFilesCannotHoldIsToldBeforeAnythingIsWritten)
{
    const QString titleRule = core::Msg(core::MsgTituloNoValido);
    const struct Case {
        QString title;
        QString box;
        QString message;
        bool refused;   // by the text check; otherwise by the title rule
    } cases[] = {
        {QStringLiteral("Viga 1"), QStringLiteral(u"1,5 → 2"),
         core::Msg(core::MsgCaracteresNoGrabables) + QStringLiteral(u"\r\n→"), true},
        {QStringLiteral(u"Viga Ω"), QStringLiteral("1,5"), titleRule, false},
        {QStringLiteral(u"Viga Ω"), QStringLiteral(u"1,5 → 2"), titleRule, false},
        {QString(), QStringLiteral("1,5"), titleRule, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " / " + c.box.toStdString());
        auto& f = platform::Forms::get<frmVigMet>();
        f.writesListing = true;
        f.txtTitulo->setText(c.title);
        f.TxtQ(0)->setText(c.box);
        auto expected = ui.expectMsg(c.message, platform::MsgStyle::Exclamation);
        if (!c.refused)
            expected.title(core::Msg(34));
        f.CmdCalcular_Click();
        ui.verify();
        EXPECT_EQ(f.lastSaveRefused(), c.refused);
        EXPECT_EQ(f.lastSaveFailure().porTitulo, !c.refused);
        EXPECT_FALSE(f.lastSaveDone());
        EXPECT_EQ(f.steps.count(QStringLiteral("mainValues")), 0);
        EXPECT_TRUE(QDir(project.path()).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << "neither the listing nor the data";
        EXPECT_EQ(f.txtTitulo->text(), c.title);
        EXPECT_EQ(f.TxtQ(0)->text(), c.box);
        platform::Forms::reset();
    }
}

TEST_F(ElementFrame, InAConversionAFailureIsToldToTheConverterAndRetryLeavesTheElement)
{
    writeElement(project.path(), QStringLiteral("Viga 1"));
    writeElement(project.path(), QStringLiteral("Viga 2"));
    const QByteArray before = platform::readFileBytes(project.path() + QStringLiteral("/Viga 1.~LJ"));
    platform::setWriteFailureHook([](const QString& p) { return p.endsWith(QLatin1String("Viga 1.~LJ")); });
    auto& f = platform::Forms::get<frmVigMet>();
    EXPECT_FALSE(f.ConvertElement(0));   // no message: the converter names it
    platform::setWriteFailureHook({});
    EXPECT_TRUE(f.lastSaveFailure().fallida());
    EXPECT_EQ(f.lastSaveFailure().fichero, project.path() + QStringLiteral("/Viga 1.~LJ"));
    EXPECT_EQ(f.lastSaveFailure().motivo, platform::errorDescription(75));
    EXPECT_EQ(platform::readFileBytes(project.path() + QStringLiteral("/Viga 1.~LJ")), before);

    // An error in the main routine answered "Retry" leaves this element
    // instead of running the failing step again.
    f.failMain = true;
    ui.expectError(QStringLiteral("CmdCalcular_Click")).retry();
    EXPECT_FALSE(f.ConvertElement(1));
    ui.verify();
    EXPECT_EQ(f.steps.count(QStringLiteral("mainValues")), 2);
    EXPECT_EQ(f.lastSaveFailure().motivo, platform::errorDescription(6));
    f.failMain = false;
    EXPECT_TRUE(f.ConvertElement(1));
    EXPECT_FALSE(f.lastSaveFailure().fallida());
}
