#include "platform/settings/ReadyFile.h"

#include "imaging/io/AtomicFile.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Gives the new file its owner, its permissions and its lock: what cannot
// be given (a file system without owners or permissions) stays as it is.
void makeReady(int fd, int folder, std::optional<mode_t> mode, bool lock, int& lockError)
{
    imaging::io::giveToFolderOwner(fd, folder);
    // After the owner: giving a file away may clear bits of its mode.
    if (mode)
        (void)!::fchmod(fd, *mode);
    lockError = !lock || ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

} // namespace

int makeReadyFile(int folder, const QByteArray& name, std::optional<mode_t> mode, bool lock, int& lockError)
{
    const imaging::io::SystemCalls& sys = imaging::io::systemCalls();
    const int unnamed = sys.openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        makeReady(unnamed, folder, mode, lock, lockError);
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed);
        if (sys.linkat(AT_FDCWD, self.c_str(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return unnamed;
        const int error = errno;
        ::close(unnamed);
        errno = error;
        if (error == EEXIST)
            return -1;
    }
    // No unnamed file, or no way to name it (no /proc, no hard links): made
    // under its name, which also tells why not where nothing can be made
    // (EEXIST before EACCES, as for any file made so).
    const int fd = sys.openat(folder, name.constData(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd >= 0)
        makeReady(fd, folder, mode, lock, lockError);
    return fd;
}

} // namespace platform
