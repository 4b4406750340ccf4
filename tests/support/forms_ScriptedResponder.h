#pragma once
// A responder for tests: every prompt (message box, input box, modal
// window, file/folder/printer choice, error report) is recorded and
// answered from a script given in advance, in order. A prompt the script
// does not expect, or one that differs from the next expected one, fails
// the current test with the prompt's text and abandons the run at once
// (platform::RunAborted, which no trap catches): the test ends there, or
// at the event loop, and never waits on a dialog. Expectations left unused
// fail the test when the responder goes away. Every test program installs
// one with an empty script at start, so a test without its own fails the
// same way at its first prompt.
//
//     ScriptedResponder ui;                          // installs itself
//     ui.expectMsg(core::Msg(173) + "Viga 1?", 36).answer(platform::Answer::Yes);
//     ui.expectModal("NuevaEst", [](platform::Form& f) { ... f.unload(); });
//     ui.expectError("frmVigHorm_Form_Load").retry();
//     ... run the code ...
//     EXPECT_EQ(ui.prompts().size(), 3u);
//
// Ending the program throws platform::ProgramEnded while it is installed.
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Form.h"
#include "platform/forms/Responder.h"

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

enum class PromptKind { Message, Input, Modal, OpenFile, SaveFile, Folder, Printer, ErrorReport };

const char* KindName(PromptKind kind);

struct Prompt {
    PromptKind kind = PromptKind::Message;
    QString text;       // message or prompt text; window name; routine name
    int style = 0;      // message style; error number for error reports
    QString title;
    QString extra;      // input default text; file filter; error description
};

class ScriptedResponder : public platform::Responder {
public:
    struct Expectation {
        Expectation(PromptKind k, QString t) : kind(k), text(std::move(t)) {}
        PromptKind kind;
        QString text;
        std::optional<int> style;
        std::optional<QString> title;
        int answer = platform::Answer::Ok;
        QString textAnswer;
        bool accept = true;
        std::function<void(platform::Form&)> modal;
        std::function<bool(const QString&)> match; // instead of exact text
    };

    class Step {
    public:
        explicit Step(Expectation& e) : e_(e) {}
        Step& answer(int a) { e_.answer = a; return *this; }
        Step& answer(const QString& text) { e_.textAnswer = text; return *this; }
        Step& title(const QString& t) { e_.title = t; return *this; }
        Step& style(int s) { e_.style = s; return *this; }
        Step& cancel() { e_.accept = false; e_.textAnswer.clear(); return *this; }
        Step& retry() { e_.answer = platform::Answer::Retry; return *this; }
        Step& exit() { e_.answer = platform::Answer::Ok; return *this; }

    private:
        Expectation& e_;
    };

    ScriptedResponder();
    ~ScriptedResponder() override;

    // Message box with exactly this text (style checked when given).
    Step expectMsg(const QString& text, std::optional<int> style = std::nullopt);
    Step expectMsgMatching(std::function<bool(const QString&)> match);
    Step expectInput(const QString& prompt);
    // The modal window named `form` (without regard to case); `drive` acts
    // as the user (fill boxes, click buttons, unload). A window still shown
    // afterwards is hidden, which ends the modal show.
    Step expectModal(const QString& form, std::function<void(platform::Form&)> drive);
    Step expectOpenFile();
    Step expectSaveFile();
    Step expectFolder();
    Step expectPrinter();
    // The error report of the routine named `routine`: answer with .retry()
    // (the default) or .exit() (ends the program).
    Step expectError(const QString& routine);

    const std::vector<Prompt>& prompts() const { return prompts_; }
    int remaining() const { return int(script_.size()); }
    // Forgets the prompts recorded so far and fails on leftovers.
    void verify();

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void runModal(platform::Form& form) override;
    QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseSaveFile(const QString& title, const QString& folder, const QString& filter) override;
    QString chooseFolder(const QString& title, const QString& folder) override;
    bool choosePrinter(QPrinter& printer, const QString& title) override;
    bool errorReport(const QString& routine, const platform::RunError& error) override;

private:
    Step push(Expectation e);
    // Records the prompt and takes the next expectation; one that does not
    // fit fails the test and throws platform::RunAborted.
    Expectation take(const Prompt& p);

    std::deque<Expectation> script_;
    std::vector<Prompt> prompts_;
    platform::Responder* previous_ = nullptr;
    platform::EndFunction previousEnd_;
};

} // namespace testsupport
