#include "forms_ScriptedResponder.h"

#include <gtest/gtest.h>

namespace testsupport {

const char* KindName(PromptKind kind)
{
    switch (kind) {
    case PromptKind::Message: return "message box";
    case PromptKind::Input: return "input box";
    case PromptKind::Modal: return "modal window";
    case PromptKind::OpenFile: return "open-file choice";
    case PromptKind::SaveFile: return "save-file choice";
    case PromptKind::Folder: return "folder choice";
    case PromptKind::Printer: return "printer choice";
    case PromptKind::ErrorReport: return "error report";
    }
    return "?";
}

ScriptedResponder::ScriptedResponder()
{
    previous_ = platform::installResponder(this);
    previousEnd_ = platform::SetEndProgram([] { throw platform::ProgramEnded{}; });
}

ScriptedResponder::~ScriptedResponder()
{
    verify();
    platform::installResponder(previous_);
    platform::SetEndProgram(previousEnd_);
}

void ScriptedResponder::verify()
{
    for (const Expectation& e : script_)
        ADD_FAILURE() << "expected " << KindName(e.kind) << " never came: " << e.text.toStdString();
    script_.clear();
}

ScriptedResponder::Step ScriptedResponder::push(Expectation e)
{
    script_.push_back(std::move(e));
    return Step(script_.back());
}

ScriptedResponder::Step ScriptedResponder::expectMsg(const QString& text, std::optional<int> style)
{
    Expectation e{PromptKind::Message, text};
    e.style = style;
    return push(std::move(e));
}

ScriptedResponder::Step ScriptedResponder::expectMsgMatching(std::function<bool(const QString&)> match)
{
    Expectation e{PromptKind::Message, QStringLiteral("(matching)")};
    e.match = std::move(match);
    return push(std::move(e));
}

ScriptedResponder::Step ScriptedResponder::expectInput(const QString& prompt)
{
    return push(Expectation{PromptKind::Input, prompt});
}

ScriptedResponder::Step ScriptedResponder::expectModal(const QString& form, std::function<void(platform::Form&)> drive)
{
    Expectation e{PromptKind::Modal, form};
    e.modal = std::move(drive);
    return push(std::move(e));
}

ScriptedResponder::Step ScriptedResponder::expectOpenFile() { return push(Expectation{PromptKind::OpenFile, {}}); }
ScriptedResponder::Step ScriptedResponder::expectSaveFile() { return push(Expectation{PromptKind::SaveFile, {}}); }
ScriptedResponder::Step ScriptedResponder::expectFolder() { return push(Expectation{PromptKind::Folder, {}}); }
ScriptedResponder::Step ScriptedResponder::expectPrinter() { return push(Expectation{PromptKind::Printer, {}}); }

ScriptedResponder::Step ScriptedResponder::expectError(const QString& routine)
{
    Expectation e{PromptKind::ErrorReport, routine};
    e.answer = platform::Answer::Retry;
    return push(std::move(e));
}

ScriptedResponder::Expectation ScriptedResponder::take(const Prompt& p)
{
    prompts_.push_back(p);
    const auto describe = [&] {
        return std::string(KindName(p.kind)) + " \"" + p.text.toStdString() + "\" (style " + std::to_string(p.style)
            + ", title \"" + p.title.toStdString() + "\")";
    };
    // A prompt nobody scripted fails the test and abandons the run at once:
    // answering it could send the program on (a "Retry" re-running a failing
    // step forever, a real dialog waiting for a click).
    const auto refuse = [&](const std::string& what) {
        ADD_FAILURE() << what;
        throw platform::RunAborted{p.text};
    };
    if (script_.empty())
        refuse("unscripted " + describe());
    const Expectation& e = script_.front();
    bool fits = e.kind == p.kind;
    if (fits && p.kind != PromptKind::OpenFile && p.kind != PromptKind::SaveFile && p.kind != PromptKind::Folder
        && p.kind != PromptKind::Printer) {
        if (e.match)
            fits = e.match(p.text);
        else if (p.kind == PromptKind::Modal)
            fits = e.text.compare(p.text, Qt::CaseInsensitive) == 0;
        else
            fits = e.text == p.text;
    }
    if (fits && e.style && p.kind == PromptKind::Message)
        fits = *e.style == p.style;
    if (fits && e.title)
        fits = *e.title == p.title;
    if (!fits)
        refuse("unscripted " + describe() + "; the script expected " + KindName(e.kind) + " \"" + e.text.toStdString()
               + "\"");
    Expectation taken = e;
    script_.pop_front();
    return taken;
}

int ScriptedResponder::msgBox(const QString& text, int style, const QString& title)
{
    return take(Prompt{PromptKind::Message, text, style, title, {}}).answer;
}

QString ScriptedResponder::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    const Expectation e = take(Prompt{PromptKind::Input, prompt, 0, title, defaultText});
    return e.accept ? e.textAnswer : QString();
}

void ScriptedResponder::runModal(platform::Form& form)
{
    const Expectation e = take(Prompt{PromptKind::Modal, form.name(), 0, {}, {}});
    if (e.modal)
        e.modal(form);
    if (form.isLoaded() && form.isVisible())
        form.hide();
}

QString ScriptedResponder::chooseOpenFile(const QString& title, const QString& folder, const QString& filter)
{
    const Expectation e = take(Prompt{PromptKind::OpenFile, folder, 0, title, filter});
    return e.accept ? e.textAnswer : QString();
}

QString ScriptedResponder::chooseSaveFile(const QString& title, const QString& folder, const QString& filter)
{
    const Expectation e = take(Prompt{PromptKind::SaveFile, folder, 0, title, filter});
    return e.accept ? e.textAnswer : QString();
}

QString ScriptedResponder::chooseFolder(const QString& title, const QString& folder)
{
    const Expectation e = take(Prompt{PromptKind::Folder, folder, 0, title, {}});
    return e.accept ? e.textAnswer : QString();
}

bool ScriptedResponder::choosePrinter(QPrinter&, const QString& title)
{
    return take(Prompt{PromptKind::Printer, {}, 0, title, {}}).accept;
}

bool ScriptedResponder::errorReport(const QString& routine, const platform::RunError& error)
{
    return take(Prompt{PromptKind::ErrorReport, routine, error.number, {}, error.description}).answer
        == platform::Answer::Retry;
}

} // namespace testsupport
