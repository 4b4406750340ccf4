#include "platform/settings/SettingsLock.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/LockHolders.h"
#include "platform/settings/ReadyFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Never follows a link, never waits in open (a FIFO), never takes a terminal.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
constexpr std::chrono::milliseconds kRetryEvery{20};

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Errors of a file system that has no locks at all (or none through a
// descriptor open only for reading, as NFS).
bool noLocksHere(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL || error == EBADF;
}

QString openReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return SettingsLock::noPermissionReason();
    case ELOOP:
    case ENXIO:
        return notARegularFile();
    case EISDIR:
        return isAFolder();
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("su carpeta no existe");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace

QString SettingsLock::inUseReason() { return QStringLiteral("lo tiene en uso otro programa"); }
QString SettingsLock::noPermissionReason() { return QStringLiteral("no tiene permiso para abrirlo"); }
QString SettingsLock::uncheckedReason()
{
    return QStringLiteral("no se ha podido comprobar si lo tiene en uso otro programa; si no lo usa ninguno, puede borrarlo");
}

SettingsLock::SettingsLock(int folder, const QByteArray& name, std::chrono::milliseconds wait)
    : folder_(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), name_(name)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const Attempt result = attempt();
        if (result != Attempt::TryAgain)
            break;
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline)
            break;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kRetryEvery, deadline - now));
    }
    if (held()) {
        busy_ = false;
        reason_.clear();
    }
}

SettingsLock::~SettingsLock()
{
    if (fd_ >= 0) {
        // Removed while still locked: whoever waits on this file finds it
        // gone once they have its lock, and takes the next one. A file put
        // under its name meanwhile is someone else's.
        struct stat held {}, named {};
        if (removeWhenDone_ && ::fstat(fd_, &held) == 0
            && ::fstatat(folder_, name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, named))
            ::unlinkat(folder_, name_.constData(), 0);
        ::close(fd_);
    }
    if (folder_ >= 0)
        ::close(folder_);
}

SettingsLock::Attempt SettingsLock::attempt()
{
    if (folder_ < 0) {
        reason_ = openReason(EBADF);
        return Attempt::GiveUp;
    }
    const imaging::io::SystemCalls& sys = imaging::io::systemCalls();
    const char* name = name_.constData();
    bool created = true;
    bool writable = true;
    // Made readable by all and locked before it has its name, whatever the
    // umask: a run of another user's never meets it unlocked, or one it may
    // not open.
    int madeLockError = 0;
    int fd = makeReadyFile(folder_, name_, 0644, true, madeLockError);
    if (fd < 0 && errno == EEXIST) {
        created = false;
        fd = sys.openat(folder_, name, O_RDWR | kOpenFlags, 0);
        // Another user's lock (left by a run with the superuser's rights):
        // a descriptor for reading can still be locked.
        if (fd < 0 && (errno == EACCES || errno == EPERM)) {
            writable = false;
            fd = sys.openat(folder_, name, O_RDONLY | kOpenFlags, 0);
        }
        if (fd < 0 && errno == ENOENT) {
            reason_ = inUseReason();
            busy_ = true;
            return Attempt::TryAgain;   // let go by its holder in between
        }
    }
    if (fd < 0) {
        const int error = errno;
        // A lock this user may not open, that a run holds (the superuser's,
        // writing now): in use like any other. One that no run holds may be
        // one being made under its name, given to this user a moment later:
        // tried again as well. Where it cannot be told whether a run holds
        // it, it is not waited for: it may be there for good.
        struct stat named {};
        if ((error == EACCES || error == EPERM) && ::fstatat(folder_, name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(named.st_mode)) {
            const LockHolders holders = lockHoldersOf(folder_, name);
            if (holders == LockHolders::Unknown) {
                reason_ = uncheckedReason();
                busy_ = false;
                return Attempt::GiveUp;
            }
            reason_ = holders == LockHolders::Some ? inUseReason() : noPermissionReason();
            busy_ = true;
            return Attempt::TryAgain;
        }
        reason_ = openReason(error);
        busy_ = false;
        return Attempt::GiveUp;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        reason_ = S_ISDIR(opened.st_mode) ? isAFolder() : notARegularFile();
        busy_ = false;
        return Attempt::GiveUp;
    }
    const int error = created ? madeLockError : ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    // Where there are no locks, a lock file made here is the lock, as it is
    // for QLockFile; one found there may be anyone's, live or not.
    if (error == 0 || (created && noLocksHere(error))) {
        struct stat named {};
        if (::fstatat(folder_, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(opened, named)) {
            fd_ = fd;
            removeWhenDone_ = writable;
            return Attempt::Held;
        }
        // Its holder removed it as it let go: the next one is made anew.
        ::close(fd);
        reason_ = inUseReason();
        busy_ = true;
        return Attempt::TryAgain;
    }
    ::close(fd);
    busy_ = error == EWOULDBLOCK || error == EINTR;
    reason_ = busy_ ? inUseReason() : QStringLiteral("no se puede bloquear en este disco");
    return Attempt::TryAgain;
}

} // namespace platform
