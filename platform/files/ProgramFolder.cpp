#include "platform/files/ProgramFolder.h"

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

void copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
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
    for (const QString& name : {QStringLiteral("lng"), QStringLiteral("data")}) {
        const QString target = QDir(folder).filePath(name);
        if (QFileInfo::exists(target))
            continue;
        const QString installed = installedFolder(name);
        if (!installed.isEmpty())
            copyTree(installed, target);
    }
    QDir().mkpath(folder);
    return folder;
}

QString programFile(const QString& relativePath)
{
    return resolvePath(joinPath(programFolder(), relativePath));
}

} // namespace platform
