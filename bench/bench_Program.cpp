/*
 * Lets a benchmark run the program with nobody at the screen. Control goes in a fixed order:
 * useScratchFolders points the environment at temporary folders, the caller then creates the
 * QApplication, and startProgram installs the responder and loads the windows and texts. Core
 * messages travel through the message sink to platform::MsgBox. startProgram hands over the
 * responder's address, so that object has to outlive the prompts.
 */
#include "bench_Program.h"

#include "core/ElementTable.h"
#include "core/MessageSink.h"
#include "core/language/CargaMensajes.h"
#include "platform/RunError.h"
#include "platform/forms/DesignFonts.h"
#include "shell/RegisterWindows.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace bench {

int AutoResponder::msgBox(const QString& text, int style, const QString&)
{
    note_(text);
    // The low three bits carry the button set; masking drops any other flags added to the style,
    // which would make the comparisons below fail.
    const int buttons = style & 7;
    if (buttons == platform::MsgStyle::YesNo || buttons == platform::MsgStyle::YesNoCancel)
        return platform::Answer::Yes;
    if (buttons == platform::MsgStyle::RetryCancel || buttons == platform::MsgStyle::AbortRetryIgnore)
        return platform::Answer::Retry;
    return platform::Answer::Ok;
}

bool AutoResponder::errorReport(const QString& routine, const platform::RunError& error)
{
    note_(QStringLiteral("error %1 in %2: %3").arg(error.number).arg(routine, error.description));
    return true;
}

void useScratchFolders(const QTemporaryDir& scratch)
{
    // A platform chosen by the caller is kept; offscreen is only the fallback.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "TMPDIR"})
        qputenv(var, QDir(scratch.path()).filePath(QString::fromLatin1(var)).toLocal8Bit());
    // Reads back the value just set, since the loop names the folders without creating them.
    QDir().mkpath(qEnvironmentVariable("TMPDIR"));
    const QString home = QDir(scratch.path()).filePath(QStringLiteral("program"));
    QDir().mkpath(home + QStringLiteral("/lng/Español"));
    for (const char* file : {"MsgVericasta.txt", "LngForms.txt"})
        QFile::copy(QStringLiteral(VERICASTA_SOURCE_DIR "/lng/Español/") + QString::fromLatin1(file),
                    home + QStringLiteral("/lng/Español/") + QString::fromLatin1(file));
    qputenv("VERICASTA_HOME", home.toLocal8Bit());
}

void startProgram(AutoResponder& responder)
{
    QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
    platform::useDesignFonts();
    platform::installResponder(&responder);
    core::setMessageSink([](const QString& prompt, int style, const QString& title) {
        platform::MsgBox(prompt, style, title.isEmpty() ? std::nullopt : std::optional<QString>(title));
    });
    shell::RegistraVentanas();
    core::CargaMensajes();
    core::TablaElementos();
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives the same empty array as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Opening truncates an older file, and a partial write counts as failure.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace bench
