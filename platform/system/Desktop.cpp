#include "platform/system/Desktop.h"

#include "platform/RunError.h"

#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {
namespace {

UrlOpener& opener()
{
    static UrlOpener current;
    return current;
}

} // namespace

QString documentsFolder()
{
    QString folder = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir::cleanPath(folder);
}

bool openUrl(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener newOpener) { opener() = std::move(newOpener); }

RunResult runAndWait(const QString& program, const QStringList& arguments)
{
    RunResult result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart || error == QProcess::Crashed)
            loop.quit();
    });
    process.start();
    if (!process.waitForStarted()) {
        const bool missing = !QFileInfo(program).isRelative() ? !QFileInfo::exists(program)
                             : QStandardPaths::findExecutable(program).isEmpty();
        result.errorNumber = missing ? 53 : 75;
        result.errorDescription = errorDescription(result.errorNumber);
        return result;
    }
    result.started = true;
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    result.exitCode = process.exitCode();
    return result;
}

} // namespace platform
