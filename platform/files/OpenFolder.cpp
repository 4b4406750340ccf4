/*
 * Walks a path from the root one name at a time, keeping each folder open until the next one
 * inside it is open. openFolderIn() does one step: it tries the name without following a link,
 * makes it if asked, and follows a link just when the owners allow it. Failures travel back as an
 * errno inside FolderOpening, so errno must be read before another call can change it.
 */
#include "platform/files/OpenFolder.h"

#include "imaging/io/AtomicFile.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FolderOpening failed(int error, const QString& refusedLink = {}) { return FolderOpening{std::nullopt, error, refusedLink}; }

// Takes over `fd`. A negative one is reported with the errno its open left, so no other call may
// come between the two.
FolderOpening opened(int fd, const QString& path)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        return failed(error);
    }
    return FolderOpening{OpenFolder{FileDescriptor(fd), path, st.st_uid, st.st_gid}, 0, {}};
}

// `name` in `at` opened as a folder, through a link at that name too unless
// `noLink`; one this user may search and write but not list is opened as a
// path only.
int openIn(int at, const char* name, bool noLink)
{
    const int flags = O_DIRECTORY | O_CLOEXEC | (noLink ? O_NOFOLLOW : 0);
    const int fd = ::openat(at, name, O_RDONLY | flags);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::openat(at, name, O_PATH | flags);
}

// A link of user 1000 to a folder of user 1000 is followed; the same link to a folder of user 0 is
// not, since 1000 is neither 0 nor that folder's owner.
bool followed(const struct stat& link, const OpenFolder& folder)
{
    return link.st_uid == 0 || link.st_uid == folder.owner;
}

} // namespace

QString OpenFolder::pathOf(const QByteArray& name) const
{
    return path + (path.endsWith(u'/') ? QString() : QStringLiteral("/")) + QFile::decodeName(name);
}

OpenFolder OpenFolder::again() const
{
    return OpenFolder{FileDescriptor(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 0)), path, owner, group};
}

FolderOpening openFolderIn(const OpenFolder& folder, const QByteArray& name, MissingFolders missing,
                           LinksOnTheWay links)
{
    const int at = folder.fd.get();
    const QString path = folder.pathOf(name);
    int fd = openIn(at, name.constData(), true);
    if (fd < 0 && errno == ENOENT && missing == MissingFolders::Made) {
        const bool made = ::mkdirat(at, name.constData(), 0777) == 0;
        // EEXIST means that another process made the name in between: it is opened as found, and
        // its owner is left alone because `made` is false.
        if (!made && errno != EEXIST)
            return failed(errno);
        fd = openIn(at, name.constData(), true);
        if (made && fd >= 0)
            imaging::io::giveToFolderOwner(fd, at);
    }
    // Opening a link with these flags can fail with either errno, and so can a plain file with
    // ENOTDIR; the fstatat below tells them apart.
    if (fd >= 0 || (errno != ELOOP && errno != ENOTDIR))
        return opened(fd, path);
    struct stat link {};
    if (::fstatat(at, name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode))
        return failed(ENOTDIR);
    if (links == LinksOnTheWay::None)
        return failed(ELOOP, path);
    FolderOpening through = opened(openIn(at, name.constData(), false), path);
    if (through.folder && !followed(link, *through.folder))
        return failed(ELOOP, path);
    return through;
}

FolderOpening openFolderOnTheWay(const QString& path, MissingFolders missing)
{
    // ".." is taken out of the text here, before any link is met, so the walk goes downwards at
    // each step.
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    FolderOpening root = opened(imaging::io::openFolder("/", false), QStringLiteral("/"));
    if (!root.folder)
        return root;
    std::optional<OpenFolder> at = std::move(root.folder);
    for (const QString& name : clean.split(u'/', Qt::SkipEmptyParts)) {
        FolderOpening next = openFolderIn(*at, QFile::encodeName(name), missing);
        if (!next.folder)
            return next;
        // The parent can close now that the next folder is open. OpenFolder cannot be assigned, as
        // its descriptor cannot, so it is built anew in place.
        at.reset();
        at.emplace(std::move(*next.folder));
    }
    return FolderOpening{std::move(at), 0, {}};
}

} // namespace platform
