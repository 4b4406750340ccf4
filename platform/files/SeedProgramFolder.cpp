#include "platform/files/SeedProgramFolder.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ShippedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace platform {
namespace {

std::optional<QByteArray> contents(const QString& path)
{
    try {
        return readFileBytes(path);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

// Copies the installed file when the program folder lacks it, or replaces
// the program folder's copy when it holds an earlier shipped version.
void bringUpToDate(const ShippedFileInfo& f, const QString& installed, const QString& folder)
{
    const std::optional<QByteArray> current = contents(joinPath(installed, f.installedPath()));
    if (!current)
        return;
    const QString target = resolvePath(joinPath(folder, f.programFolderPath()));
    if (entryExists(target) || QFileInfo(target).isDir()) {
        if (!f.upgraded())
            return;
        const std::optional<QByteArray> held = contents(target);
        if (!held || *held == *current || !f.isShippedVersion(*held))
            return;
    }
    try {
        QDir().mkpath(QFileInfo(target).absolutePath());
        writeFileAtomically(target, *current);
    } catch (const RunError&) {
    }
}

void removeStaleCopies(const QString& folder)
{
    const QString old = resolvePath(joinPath(folder, QStringLiteral("data")));
    if (!folderExists(old))
        return;
    for (const ShippedFileInfo& f : shippedFiles()) {
        if (f.pack() || !f.upgraded())
            continue;
        const QString copy = resolvePath(joinPath(old, f.path));
        if (!fileExists(copy))
            continue;
        const std::optional<QByteArray> held = contents(copy);
        if (held && f.isShippedVersion(*held))
            QFile::remove(copy);
    }
    // Only when nothing else is left in them.
    QDir().rmdir(resolvePath(joinPath(old, QStringLiteral("mapas"))));
    QDir().rmdir(old);
}

} // namespace

void seedProgramFolder(const QString& folder)
{
    QDir().mkpath(folder);
    const QString installed = installedFilesFolder();
    for (const ShippedFileInfo& f : shippedFiles())
        bringUpToDate(f, installed, folder);
    removeStaleCopies(folder);
}

} // namespace platform
