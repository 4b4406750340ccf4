/*
 * Makes a folder with a short name and binds a socket through a link inside it, so that the
 * address stays short while the socket's file lands in the target folder. Failures are reported to
 * the running test as well as returned.
 */
#include "support/run_ShortFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

ShortFolder::ShortFolder() : dir_(QStringLiteral("/tmp/vc-XXXXXX"))
{
    if (!dir_.isValid())
        ADD_FAILURE() << "no folder of its own under /tmp: " << dir_.errorString().toStdString();
}

int bindSocketAt(const QString& path)
{
    const ShortFolder near;
    if (!near.valid())
        return -1;
    const QFileInfo target(path);
    const QString folder = near.filePath(QStringLiteral("d"));
    // The link needs an absolute target: a relative one would be resolved from the short folder.
    if (!QFile::link(target.absolutePath(), folder)) {
        ADD_FAILURE() << "no link to " << target.absolutePath().toStdString() << " in " << near.path().toStdString();
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray where = QFile::encodeName(folder + u'/' + target.fileName());
    // The address is "/tmp/vc-XXXXXX/d/" (17 bytes) plus the file's name. With 108 bytes in
    // sun_path, >= keeps one for the final zero, so a name may take 90.
    if (size_t(where.size()) >= sizeof address.sun_path) {
        ADD_FAILURE() << "a socket's name too long for its address: " << target.fileName().toStdString();
        return -1;
    }
    std::memcpy(address.sun_path, where.constData(), size_t(where.size()));
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ADD_FAILURE() << "no socket bound at " << path.toStdString() << ": " << std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    // The link goes first, so that the folder's removal meets nothing that leads out of it.
    QFile::remove(folder);
    return fd;
}

} // namespace testsupport
