// The scripted responder and the error trap.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "support/forms_ScriptedResponder.h"

#include <QPushButton>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::PromptKind;
using testsupport::ScriptedResponder;

namespace {

class frmDialogo : public Form {
public:
    frmDialogo() : Form(QStringLiteral("frmDialogo")) {}
    Ctl<TextBox> Nuev{this, "Nuev"};
    Ctl<CommandButton> Si{this, "Si"};
    QString chosen;

protected:
    void build() override
    {
        create(Nuev);
        create(Si);
        Si->onClick([this] {
            chosen = Nuev->text();
            unload();
        });
    }
};

class frmFalla : public Form {
public:
    frmFalla() : Form(QStringLiteral("frmFalla")) {}
    Ctl<CommandButton> Cmd{this, "Cmd"};
    int after = 0;

protected:
    void build() override
    {
        create(Cmd);
        Cmd->onClick([this] {
            Raise(11);
            ++after;
        });
    }
};

struct Responses : ::testing::Test {
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST_F(Responses, PromptsAreAnsweredFromTheScriptAndRecorded)
{
    ScriptedResponder ui;
    ui.expectMsg(QStringLiteral("¿Borrar Viga 1?"), MsgStyle::YesNo + MsgStyle::Question).answer(Answer::Yes);
    ui.expectMsg(QStringLiteral("Hecho")).title(QStringLiteral("Vericasta 3"));
    ui.expectInput(QStringLiteral("Nombre")).answer(QStringLiteral("Obra 2"));
    ui.expectModal(QStringLiteral("FRMDIALOGO"), [](Form& f) {
        auto& d = static_cast<frmDialogo&>(f);
        d.Nuev->setText(QStringLiteral("Copia"));
        d.Si->button()->click();
    });
    ui.expectOpenFile().answer(QStringLiteral("/tmp/a.rtf"));
    ui.expectFolder().cancel();

    EXPECT_EQ(MsgBox(QStringLiteral("¿Borrar Viga 1?"), 36, QStringLiteral("Borrar")), Answer::Yes);
    EXPECT_EQ(MsgBox(QStringLiteral("Hecho")), Answer::Ok);
    EXPECT_EQ(InputBox(QStringLiteral("Nombre")), "Obra 2");
    auto& d = Forms::instance<frmDialogo>();
    d.show(Form::Modal);
    EXPECT_EQ(d.chosen, "Copia");
    EXPECT_FALSE(d.isLoaded());
    EXPECT_EQ(responder().chooseOpenFile({}, {}, {}), "/tmp/a.rtf");
    EXPECT_EQ(responder().chooseFolder({}, {}), "");

    ASSERT_EQ(ui.prompts().size(), 6u);
    EXPECT_EQ(ui.prompts()[0].style, 36);
    EXPECT_EQ(ui.prompts()[0].title, "Borrar");
    EXPECT_EQ(ui.prompts()[1].title, "Vericasta 3"); // no title given: the program's
    EXPECT_EQ(ui.prompts()[3].kind, PromptKind::Modal);
    EXPECT_EQ(ui.prompts()[3].text, "frmDialogo");
}

TEST_F(Responses, AnUnscriptedPromptFailsTheTestAtOnceWithItsText)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder ui;
            EXPECT_THROW(MsgBox(QStringLiteral("¿Seguro?"), MsgStyle::YesNo), RunAborted);
        },
        "unscripted message box \"¿Seguro?\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder ui;
            ui.expectMsg(QStringLiteral("uno"));
            EXPECT_THROW(MsgBox(QStringLiteral("otro")), RunAborted);
            MsgBox(QStringLiteral("uno"));
        },
        "the script expected message box \"uno\"");
    // A trap that runs a failing step again on "Retry" is left, not repeated.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder ui;
            int runs = 0;
            EXPECT_THROW(TrapRetry(QStringLiteral("frmFalla_Cmd_Click"), {[&] { ++runs; Raise(75); }}), RunAborted);
            EXPECT_EQ(runs, 1);
        },
        "unscripted error report \"frmFalla_Cmd_Click\"");
    // A handler entered from the event loop stops there.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedResponder ui;
            bool after = false;
            FromEventLoop([&] {
                InputBox(QStringLiteral("¿Nombre?"));
                after = true;
            });
            EXPECT_FALSE(after);
            EXPECT_FALSE(ProgramEndRequested());
        },
        "unscripted input box \"¿Nombre?\"");
    EXPECT_NONFATAL_FAILURE({ ScriptedResponder ui; ui.expectMsg(QStringLiteral("nunca")); }, "never came");
}

TEST_F(Responses, TrapWithRetryLeavesTheRoutine)
{
    ScriptedResponder ui;
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    int reached = 0;
    const bool finished = Trap(QStringLiteral("Subrut_FormLeeFile"), [&] {
        ++reached;
        Raise(62);
        ++reached;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(ui.prompts().size(), 1u);
    EXPECT_EQ(ui.prompts()[0].style, 62); // the error number
    EXPECT_TRUE(Trap(QStringLiteral("x"), [] {}));
}

TEST_F(Responses, TrapAnsweredOkEndsTheProgram)
{
    ScriptedResponder ui;
    ui.expectError(QStringLiteral("Menu_Convertir")).exit();
    int after = 0;
    EXPECT_THROW(
        {
            Trap(QStringLiteral("Menu_Convertir"), [] { throw std::runtime_error("fallo"); });
            ++after;
        },
        ProgramEnded);
    EXPECT_EQ(after, 0);
}

TEST_F(Responses, TrapRetryRunsTheFailingStepAgain)
{
    ScriptedResponder ui;
    ui.expectError(QStringLiteral("CmdCalcular_Click")).retry();
    int attempts = 0;
    QStringList done;
    TrapRetry(QStringLiteral("CmdCalcular_Click"), {
        [&] { done << "a"; },
        [&] {
            if (++attempts == 1)
                Raise(53);
            done << "b";
        },
        [&] { done << "c"; },
    });
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(done, (QStringList{"a", "b", "c"}));
}

TEST_F(Responses, AHandlerErrorWithoutATrapIsReportedNotFatal)
{
    ScriptedResponder ui;
    ui.expectError(QStringLiteral("frmFalla_Cmd_Click")).retry();
    ui.expectError(QStringLiteral("frmFalla_Cmd_Click")).retry();
    auto& f = Forms::get<frmFalla>();
    f.Cmd->click();                 // from code
    f.show();
    f.Cmd->button()->click();       // from the user, through Qt
    EXPECT_EQ(f.after, 0);
    EXPECT_TRUE(f.isLoaded());
    EXPECT_FALSE(ProgramEndRequested());
    EXPECT_EQ(ui.prompts().at(0).extra, ErrorDescription(11));
}

TEST_F(Responses, AHandlerErrorAnsweredOkFromTheUserEndsTheProgramWithoutCrossingQt)
{
    ScriptedResponder ui;
    ui.expectError(QStringLiteral("frmFalla_Cmd_Click")).exit();
    auto& f = Forms::get<frmFalla>();
    f.show();
    f.Cmd->button()->click();
    EXPECT_TRUE(ProgramEndRequested());
    ClearProgramEndRequest();
}
