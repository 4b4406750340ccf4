// The element-window frame on a small window of its own: load steps in their
// order, the error traps of the load and of the main button, the listing
// toggle and the version label.
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"

#include <QFile>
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

protected:
    void buildControls() override
    {
        create<platform::Frame>(QStringLiteral("Frm1"));
        create(txtTitulo, Frm1)->setText(QStringLiteral("Viga 1"));
        create(CmbA, Frm1);
        create(CmbB, Frm1);
        create(lbST, 0, Frm1)->setCaption(QStringLiteral("t/m"));
        create(lbSI, 0, Frm1)->setCaption(QStringLiteral("kN/m"));
        for (auto* c : {CmbA.get(), CmbB.get()}) {
            c->addItem(QStringLiteral("x"));
            c->addItem(QStringLiteral("y"));
        }
        CmbA->onClick([this] { steps << QStringLiteral("CmbA=%1").arg(CmbA->listIndex()); });
        CmbB->onClick([this] { steps << QStringLiteral("CmbB=%1").arg(CmbB->listIndex()); });
    }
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
        if (failMain)
            platform::Raise(6);
    }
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
    EXPECT_EQ(f.steps, QStringList({"CmbA=0", "CmbB=0", "comboDefaults", "ownDefaults"}));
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

TEST_F(ElementFrame, ExitUnloadsTheWindow)
{
    auto& f = platform::Forms::get<frmVigMet>();
    f.CmdSalir->click();
    EXPECT_FALSE(f.isLoaded());
}

TEST(ElementFrameTitles, CharactersAFileNameCannotHoldAreRefused)
{
    for (QChar c : QStringLiteral("\\:/*?\"<>|"))
        EXPECT_TRUE(controls::TitleCharRefused(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("aZ09 .-_ñ"))
        EXPECT_FALSE(controls::TitleCharRefused(c)) << int(c.unicode());
}
