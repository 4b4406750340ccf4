#pragma once
// What the program hands to the desktop: the user's documents folder (from
// the XDG user folders), opening a document, web page or mail address with
// the program registered for it, and running another program while the
// user interface keeps working.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform {

// $XDG_DOCUMENTS_DIR, else the XDG documents folder; the home folder when
// that folder does not exist.
QString documentsFolder();

// Opens through QDesktopServices unless a test installed its own opener.
using UrlOpener = std::function<bool(const QUrl&)>;
bool openUrl(const QUrl& url);
void setUrlOpener(UrlOpener opener);   // an empty function restores the desktop's

struct RunResult {
    bool started = false;
    int errorNumber = 0;       // when not started: 53 program not found, 75 not runnable
    QString errorDescription;
    int exitCode = 0;
};

// Starts the program with its own argument list (no shell) and waits for it
// to end while pending events keep being processed.
RunResult runAndWait(const QString& program, const QStringList& arguments);

} // namespace platform
