#include "platform/settings/SettingsPlace.h"

#include "imaging/io/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

std::optional<OpenFolder> opened(int fd, const QString& path)
{
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        errno = error;
        return std::nullopt;
    }
    return OpenFolder{FileDescriptor(fd), path, st.st_uid, st.st_gid};
}

OpenFolder again(const OpenFolder& folder)
{
    return OpenFolder{FileDescriptor(::fcntl(folder.fd.get(), F_DUPFD_CLOEXEC, 0)), folder.path, folder.owner,
                      folder.group};
}

} // namespace

QString OpenFolder::pathOf(const QByteArray& name) const
{
    return path + (path.endsWith(u'/') ? QString() : QStringLiteral("/")) + QFile::decodeName(name);
}

std::optional<OpenFolder> openSettingsFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = imaging::io::openFolder(name.constData(), true);
    if (fd >= 0 || (errno != ELOOP && errno != ENOTDIR))
        return opened(fd, path);
    // A link at its name: whose the link is is looked at before the folder
    // is opened through it, whose the folder is on the folder opened, so a
    // link replaced in between is judged by the folder it led to.
    struct stat link {};
    if (::lstat(name.constData(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        errno = ENOTDIR;
        return std::nullopt;
    }
    std::optional<OpenFolder> folder = opened(imaging::io::openFolder(name.constData(), false), path);
    if (folder && link.st_uid != 0 && link.st_uid != folder->owner) {
        errno = ELOOP;
        return std::nullopt;
    }
    return folder;
}

SettingsPlace settingsPlace(OpenFolder folder, const QByteArray& name)
{
    const auto itself = [&] {
        OpenFolder target = again(folder);
        return SettingsPlace{std::move(folder), name, std::move(target), name};
    };
    struct stat link {};
    if (::fstatat(folder.fd.get(), name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(link.st_mode))
        return itself();
    // Resolved from the folder opened, not from its path.
    const QString resolved = QFileInfo(QStringLiteral("/proc/self/fd/%1/").arg(folder.fd.get()) + QFile::decodeName(name))
                                 .canonicalFilePath();
    if (resolved.isEmpty())
        return itself();
    const QFileInfo where(resolved);
    std::optional<OpenFolder> targetFolder = openSettingsFolder(where.absolutePath());
    const QByteArray target = QFile::encodeName(where.fileName());
    struct stat file {};
    if (!targetFolder || ::fstatat(targetFolder->fd.get(), target.constData(), &file, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISREG(file.st_mode))
        return itself();
    const uid_t me = ::geteuid();
    const bool follow = me == folder.owner
                            ? file.st_uid == me
                            : link.st_uid == folder.owner && file.st_uid == folder.owner
                                  && targetFolder->owner == folder.owner;
    if (!follow)
        return itself();
    return SettingsPlace{std::move(folder), name, std::move(*targetFolder), target};
}

} // namespace platform
