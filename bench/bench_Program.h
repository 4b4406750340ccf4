#pragma once
// What the headless benchmarks share: a scratch home and program folder,
// the program started without a user, and plain file helpers.
#include "platform/forms/Responder.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace bench {

// Answers every prompt as a patient user would (Yes, Retry, Ok, the
// suggested text) and hands each message and error report to `note`.
class AutoResponder : public platform::UnattendedResponder {
public:
    explicit AutoResponder(std::function<void(const QString&)> note) : note_(std::move(note)) {}
    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString&, const QString&, const QString& defaultText) override { return defaultText; }
    bool errorReport(const QString& routine, const platform::RunError& error) override;

private:
    std::function<void(const QString&)> note_;
};

// Home, settings, temporary files and the program folder (with the Spanish
// language pack) inside `scratch`; call before the application is made.
void useScratchFolders(const QTemporaryDir& scratch);

// After the application is made: the program's fonts, `responder`, the
// windows, the messages and the element table, as the program starts.
void startProgram(AutoResponder& responder);

QByteArray readFile(const QString& path);
// Makes the file's folder when needed.
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace bench
