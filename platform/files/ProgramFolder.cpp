#include "platform/files/ProgramFolder.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace platform {
namespace {

QString installedFolder(const QString& name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int level = 0; level < 4; ++level) {
        if (dir.exists(name))
            return dir.filePath(name);
        if (dir.exists(QStringLiteral("share/vericasta/") + name))
            return dir.filePath(QStringLiteral("share/vericasta/") + name);
        if (!dir.cdUp())
            break;
    }
    return {};
}

// Copies every file of `from` into `to`, keeping its relative path, unless a
// file of that name (any case) is there already.
void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (fileExists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        // Not there, it is seeded again at the next start.
        try {
            copyFileAtomically(file, target);
        } catch (const RunError&) {
        }
    }
}

} // namespace

QString programFolder()
{
    const QString home = qEnvironmentVariable("VERICASTA_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(home);
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = QDir(base).filePath(QStringLiteral("Vericasta 3"));
    // The language packs keep their folder, seeded when it is missing; the
    // catalogues of "data" (Viguetas ...) are looked up in the program folder
    // itself, and each one missing there is seeded from the installed copy.
    const QString packs = QDir(folder).filePath(QStringLiteral("lng"));
    if (!QFileInfo::exists(packs)) {
        const QString installed = installedFolder(QStringLiteral("lng"));
        if (!installed.isEmpty())
            copyTree(installed, packs);
    }
    const QString data = installedFolder(QStringLiteral("data"));
    if (!data.isEmpty())
        copyTree(data, folder);
    QDir().mkpath(folder);
    return folder;
}

QString programFile(const QString& relativePath)
{
    return resolvePath(joinPath(programFolder(), relativePath));
}

} // namespace platform
