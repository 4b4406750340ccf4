#include "platform/files/SeedProgramFolder.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ShippedFiles.h"

#include <QDir>
#include <QDirIterator>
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

// Copies every file of `from` into `to`, keeping its relative path, unless a
// file of that name (any case) is there already.
void copyMissing(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(source.relativeFilePath(file));
        if (fileExists(target))
            continue;
        QDir().mkpath(QFileInfo(target).absolutePath());
        try {
            copyFileAtomically(file, target);
        } catch (const RunError&) {
        }
    }
}

void bringTablesUpToDate(const QString& data, const QString& folder)
{
    for (const ShippedFileInfo& f : shippedFiles()) {
        if (!f.table())
            continue;
        const std::optional<QByteArray> installed = contents(joinPath(data, f.path));
        const QString target = resolvePath(joinPath(folder, f.path));
        const std::optional<QByteArray> held = fileExists(target) ? contents(target) : std::nullopt;
        if (!installed || !held || *held == *installed || !isShippedVersion(f.file, *held))
            continue;
        try {
            writeFileAtomically(target, *installed);
        } catch (const RunError&) {
        }
    }
}

void removeStaleCopies(const QString& folder)
{
    const QString old = resolvePath(joinPath(folder, QStringLiteral("data")));
    if (!folderExists(old))
        return;
    for (const ShippedFileInfo& f : shippedFiles()) {
        if (!f.table())
            continue;
        const QString copy = resolvePath(joinPath(old, f.path));
        if (!fileExists(copy))
            continue;
        const std::optional<QByteArray> held = contents(copy);
        if (held && isShippedVersion(f.file, *held))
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
    const QString packs = joinPath(folder, QStringLiteral("lng"));
    if (!QFileInfo::exists(packs)) {
        const QString installed = installedFolder(QStringLiteral("lng"));
        if (!installed.isEmpty())
            copyMissing(installed, packs);
    }
    const QString data = installedFolder(QStringLiteral("data"));
    if (!data.isEmpty()) {
        copyMissing(data, folder);
        bringTablesUpToDate(data, folder);
    }
    removeStaleCopies(folder);
}

} // namespace platform
