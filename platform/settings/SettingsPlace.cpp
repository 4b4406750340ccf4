#include "platform/settings/SettingsPlace.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

SettingsPlace settingsPlace(OpenFolder folder, const QByteArray& name)
{
    const auto itself = [&] {
        OpenFolder target = folder.again();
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
    FolderOpening opening = openFolderOnTheWay(where.absolutePath());
    std::optional<OpenFolder>& targetFolder = opening.folder;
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
