#pragma once
// Everything that asks the user something goes through one responder:
// message boxes, input boxes, modal windows, file, folder and printer
// choices and the error report. The program's responder shows real
// dialogs; tests install a scripted one (tests/support/forms_Scripted...).
#include <QString>

#include <functional>
#include <optional>

class QPrinter;

namespace platform {

class Form;
struct RunError;

// Message box styles: buttons + icon (+ default button), as the windows use them.
namespace MsgStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
} // namespace MsgStyle

// Message box answers.
namespace Answer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Abort = 3;
inline constexpr int Retry = 4;
inline constexpr int Ignore = 5;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace Answer

// The title a message box gets when the caller gives none.
QString DefaultTitle();

class Responder {
public:
    virtual ~Responder() = default;

    // Returns one of Answer::*. `title` is already resolved (never "default").
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    // Returns the typed text, or "" when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // Runs `form` modally: returns when it is hidden or unloaded. The form is
    // loaded and marked visible before this is called.
    virtual void runModal(Form& form) = 0;
    // File and folder choices: the chosen path, or "" when cancelled.
    // `filter` uses Qt's form: "Texto (*.txt);;Todos (*)".
    virtual QString chooseOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString chooseFolder(const QString& title, const QString& folder) = 0;
    // Printer choice: sets up `printer` and returns true, or false when cancelled.
    virtual bool choosePrinter(QPrinter& printer, const QString& title) = 0;
    // The error report of a trapped routine: true for "Retry".
    virtual bool errorReport(const QString& routine, const RunError& error) = 0;
};

// A responder with nobody to ask, for runs without a user: modal windows
// close at once, input boxes give nothing and every file, folder or printer
// choice is cancelled. What to answer message boxes and error reports is
// the run's own decision.
class UnattendedResponder : public Responder {
public:
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    void runModal(Form& form) override;
    QString chooseOpenFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    bool choosePrinter(QPrinter&, const QString&) override { return false; }
};

// The responder in use (the program's own until another is installed).
Responder& responder();
// Installs `r` (nullptr: back to the program's own); returns the previous one.
Responder* installResponder(Responder* r);

// The program's responder shows the error report through this function
// (the error-report window sets it up); without one, a plain message box.
void SetErrorWindow(std::function<bool(const QString& routine, const RunError& error)> show);

// Shortcuts used by the windows.
int MsgBox(const QString& text, int style = MsgStyle::OkOnly, std::optional<QString> title = std::nullopt);
QString InputBox(const QString& prompt, std::optional<QString> title = std::nullopt, const QString& defaultText = {});

} // namespace platform
