#include "platform/files/SeedProgramFolder.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/MakeFolders.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

namespace platform {
namespace {

// Whether nothing on the way from `folder` down to `path` (below it), as far
// as it exists, is a symbolic link, `path` itself included: seeding writes
// and removes nothing through a link, nor the link itself. What is not
// there yet is made a real folder or file.
bool noLinkOnTheWay(const QString& folder, const QString& path)
{
    QString at = folder;
    for (const QString& name : QDir(folder).relativeFilePath(path).split(u'/', Qt::SkipEmptyParts)) {
        at = joinPath(at, name);
        struct stat st {};
        if (::lstat(QFile::encodeName(at).constData(), &st) != 0)
            return errno == ENOENT;
        if (S_ISLNK(st.st_mode))
            return false;
    }
    return true;
}

std::optional<QByteArray> contents(const QString& path)
{
    try {
        return readFileBytes(path);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

// Copies the installed file when the program folder lacks it, or replaces
// the program folder's copy when it holds an earlier shipped version. An
// installed file that is not the current version (cut short, emptied,
// damaged) is never copied: once there, it would be taken for the user's.
void bringUpToDate(const ShippedFileInfo& f, const QString& installed, const QString& folder)
{
    const std::optional<QByteArray> current = contents(joinPath(installed, f.installedPath()));
    if (!current || !f.isCurrentVersion(*current))
        return;
    const QString target = resolvePath(joinPath(folder, f.programFolderPath()));
    if (!noLinkOnTheWay(folder, target))
        return;
    if (entryExists(target) || QFileInfo(target).isDir()) {
        if (!f.upgraded())
            return;
        const std::optional<QByteArray> held = contents(target);
        if (!held || *held == *current || !f.isShippedVersion(*held))
            return;
    }
    try {
        makeFolders(QFileInfo(target).absolutePath());
        writeFileAtomically(target, *current, NewFileOwner::FolderOwner);
    } catch (const RunError&) {
    }
}

void removeStaleCopies(const QString& folder)
{
    const QString old = resolvePath(joinPath(folder, QStringLiteral("data")));
    if (!folderExists(old) || !noLinkOnTheWay(folder, old))
        return;
    for (const ShippedFileInfo& f : shippedFiles()) {
        if (f.pack() || !f.upgraded())
            continue;
        const QString copy = resolvePath(joinPath(old, f.path));
        if (!fileExists(copy) || !noLinkOnTheWay(folder, copy))
            continue;
        const std::optional<QByteArray> held = contents(copy);
        if (held && f.isShippedVersion(*held))
            QFile::remove(copy);
    }
    // Only when nothing else is left in them.
    const QString maps = resolvePath(joinPath(old, QStringLiteral("mapas")));
    if (noLinkOnTheWay(folder, maps))
        QDir().rmdir(maps);
    QDir().rmdir(old);
}

} // namespace

void seedProgramFolder(const QString& folder) { seedProgramFolder(folder, installedFilesFolder()); }

void seedProgramFolder(const QString& folder, const QString& installed)
{
    makeFolders(folder);
    for (const ShippedFileInfo& f : shippedFiles())
        bringUpToDate(f, installed, folder);
    removeStaleCopies(folder);
}

} // namespace platform
