#include "platform/files/SeedProgramFolder.h"

#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ShippedFiles.h"

#include "imaging/io/AtomicFile.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The entry of the open folder `at` that matches `name` without regard to
// case, the exact name first; `name` itself when none does.
QByteArray matchIn(int at, const QString& name)
{
    const QByteArray exact = QFile::encodeName(name);
    struct stat st {};
    if (::fstatat(at, exact.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return exact;
    const int fd = ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!listing) {
        if (fd >= 0)
            ::close(fd);
        return exact;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> closing(listing, ::closedir);
    QStringList names;
    while (const dirent* entry = ::readdir(listing)) {
        const QByteArray found(entry->d_name);
        if (found != "." && found != "..")
            names << QFile::decodeName(found);
    }
    std::sort(names.begin(), names.end());
    const QString match = matchAmong(names, name);
    return match.isEmpty() ? exact : QFile::encodeName(match);
}

// Where a file below the program folder lies: its folder, open, and its
// name there.
struct Place {
    OpenFolder folder;
    QByteArray name;

    QString path() const { return folder.pathOf(name); }
    int at() const { return folder.fd.get(); }
};

// The place of `relative` (a path below `top`), every folder on the way
// matched without regard to case and opened without following a link: the
// seeding writes and removes nothing through a link under the program
// folder, nor the link itself. With `Made`, the folders that are not there
// yet are made real ones. Nothing when one of them is a link, or cannot be
// opened or made.
std::optional<Place> placeOf(const OpenFolder& top, const QString& relative, MissingFolders missing)
{
    QStringList names = relative.split(u'/', Qt::SkipEmptyParts);
    const QString last = names.takeLast();
    std::optional<OpenFolder> at(top.again());
    for (const QString& name : names) {
        FolderOpening next = openFolderIn(*at, matchIn(at->fd.get(), name), missing, LinksOnTheWay::None);
        if (!next.folder)
            return std::nullopt;
        at.reset();
        at.emplace(std::move(*next.folder));
    }
    const QByteArray name = matchIn(at->fd.get(), last);
    return Place{std::move(*at), name};
}

// What stands at the place, not through a link; nothing when nothing does.
std::optional<mode_t> kindAt(const Place& place)
{
    struct stat st {};
    if (::fstatat(place.at(), place.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return std::nullopt;
    return st.st_mode & S_IFMT;
}

// The bytes of the regular file at the place, read as every file is read.
std::optional<QByteArray> contentsAt(const Place& place)
{
    const FileDescriptor fd(
        ::openat(place.at(), place.name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    QString why;
    try {
        return readOpenFile(fd.get(), place.path(), why);
    } catch (const RunError&) {
        return std::nullopt;
    }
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
void bringUpToDate(const ShippedFileInfo& f, const QString& installed, const OpenFolder& folder)
{
    const std::optional<QByteArray> current = contents(joinPath(installed, f.installedPath()));
    if (!current || !f.isCurrentVersion(*current))
        return;
    const std::optional<Place> place = placeOf(folder, f.programFolderPath(), MissingFolders::Made);
    if (!place)
        return;
    if (const std::optional<mode_t> kind = kindAt(*place)) {
        if (*kind == S_IFLNK || !f.upgraded())
            return;
        const std::optional<QByteArray> held = contentsAt(*place);
        if (!held || *held == *current || !f.isShippedVersion(*held))
            return;
    }
    // A copy that cannot be written is tried again at the next start.
    imaging::io::AtomicFile file(place->at(), place->name.toStdString(), QFile::encodeName(place->path()).toStdString());
    file.makeNewAsTheFolderOwners();
    (void)(file.create() && file.write(current->constData(), std::size_t(current->size())) && file.commit());
}

void removeStaleCopies(const OpenFolder& folder)
{
    const std::optional<Place> old = placeOf(folder, QStringLiteral("data"), MissingFolders::Left);
    if (!old || kindAt(*old) != S_IFDIR)
        return;
    const FolderOpening data = openFolderIn(old->folder, old->name, MissingFolders::Left, LinksOnTheWay::None);
    if (!data.folder)
        return;
    for (const ShippedFileInfo& f : shippedFiles()) {
        if (f.pack() || !f.upgraded())
            continue;
        const std::optional<Place> copy = placeOf(*data.folder, f.path, MissingFolders::Left);
        if (!copy || kindAt(*copy) != S_IFREG)
            continue;
        const std::optional<QByteArray> held = contentsAt(*copy);
        if (held && f.isShippedVersion(*held))
            ::unlinkat(copy->at(), copy->name.constData(), 0);
    }
    // Only when nothing else is left in them; a link there is not a folder.
    ::unlinkat(data.folder->fd.get(), matchIn(data.folder->fd.get(), QStringLiteral("mapas")).constData(), AT_REMOVEDIR);
    ::unlinkat(old->at(), old->name.constData(), AT_REMOVEDIR);
}

} // namespace

void seedProgramFolder(const QString& folder) { seedProgramFolder(folder, installedFilesFolder()); }

void seedProgramFolder(const QString& folder, const QString& installed)
{
    const FolderOpening opening = openFolderOnTheWay(folder, MissingFolders::Made);
    if (opening.folder)
        seedProgramFolder(*opening.folder, installed);
}

void seedProgramFolder(const OpenFolder& folder, const QString& installed)
{
    for (const ShippedFileInfo& f : shippedFiles())
        bringUpToDate(f, installed, folder);
    removeStaleCopies(folder);
}

} // namespace platform
