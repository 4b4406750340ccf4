#pragma once
// A btrfs subvolume to keep the settings on, as many desktops keep the home
// folder: an image in the temporary folder, loop-mounted in a mount
// namespace of the process's own, so that the mount goes with the process
// however it ends. Only the superuser can make one, and only where the
// system gives a mount namespace, a loop device and btrfs.
#include "support/run_EndsWithParent.h"
#include "support/run_InChild.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/loop.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace detail {

struct Ran {
    int exitCode = -1;   // 127: the program is not there
    std::string said;    // the last line of its error output
};

// Runs `command` (a program and its arguments) and waits for it.
inline Ran run(const std::vector<std::string>& command)
{
    int errors[2];
    if (::pipe2(errors, O_CLOEXEC) != 0)
        return {-1, std::strerror(errno)};
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0)
        return {-1, std::strerror(errno)};
    if (child == 0) {
        endWithParent(parent);
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(errors[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        // The file system tools live in the superuser's folders, which a
        // test's PATH may lack.
        const char* path = std::getenv("PATH");
        const std::string folders = std::string(path ? path : "") + ":/usr/sbin:/sbin:/usr/bin:/bin";
        ::setenv("PATH", folders.c_str(), 1);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(errors[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(errors[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR);)
        if (n > 0)
            said.append(buffer, std::size_t(n));
    ::close(errors[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    while (!said.empty() && (said.back() == '\n' || said.back() == ' '))
        said.pop_back();
    said = said.substr(said.find_last_of('\n') == std::string::npos ? 0 : said.find_last_of('\n') + 1);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

// Why `what` failed, with what the tool said.
inline std::string failed(const std::string& what, const Ran& ran)
{
    std::string why = what + " failed (exit code " + std::to_string(ran.exitCode) + ")";
    return ran.said.empty() ? why : why + ": " + ran.said;
}

// A free loop device given `image`, open as `loop` (its path in `device`),
// cleared once it is no longer open nor mounted; another program may take
// the one the system offers first, and the next one is tried. Or why there
// is none.
inline std::string attachLoopDevice(const std::string& image, int& loop, std::string& device)
{
    const int backing = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
    if (backing < 0)
        return std::string("the image cannot be opened: ") + std::strerror(errno);
    const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    if (control < 0) {
        const int error = errno;
        ::close(backing);
        return std::string("no loop devices (/dev/loop-control): ") + std::strerror(error);
    }
    std::string why;
    loop = -1;
    for (int attempt = 0; attempt < 50 && loop < 0; ++attempt) {
        const int number = ::ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0) {
            why = std::string("no free loop device: ") + std::strerror(errno);
            break;
        }
        device = "/dev/loop" + std::to_string(number);
        const int fd = ::open(device.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            const int error = errno;
            why = "the loop device " + device + " cannot be opened: " + std::strerror(error);
            if (error == ENOENT || error == ENXIO || error == EBUSY)
                continue;   // not made yet, or taken meanwhile
            break;
        }
        struct loop_config config {};
        config.fd = std::uint32_t(backing);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        int configured = ::ioctl(fd, LOOP_CONFIGURE, &config);
        if (configured != 0 && (errno == EINVAL || errno == ENOTTY)) {
            // A kernel older than LOOP_CONFIGURE.
            configured = ::ioctl(fd, LOOP_SET_FD, backing);
            if (configured == 0 && (configured = ::ioctl(fd, LOOP_SET_STATUS64, &config.info)) != 0)
                ::ioctl(fd, LOOP_CLR_FD, 0);
        }
        const int error = errno;
        if (configured == 0) {
            loop = fd;
            break;
        }
        ::close(fd);
        why = "the loop device " + device + " cannot be given the image: " + std::strerror(error);
        if (error != EBUSY && error != EAGAIN)
            break;
    }
    ::close(control);
    ::close(backing);
    return loop >= 0 ? std::string() : why;
}

} // namespace detail

// Makes, inside `folder`, a btrfs file system of this process's own with a
// subvolume in it, and gives the subvolume's path in `subvolume`; or says
// which step failed, and why. The mount is this process's (and its
// children's) alone.
inline std::string makeBtrfsSubvolume(const QString& folder, QString& subvolume)
{
    if (::geteuid() != 0)
        return "only the superuser can mount a file system";
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the mounts cannot be made its own: ") + std::strerror(errno);
    const std::string image = QFile::encodeName(folder + QStringLiteral("/btrfs.img")).toStdString();
    const std::string mounted = QFile::encodeName(folder + QStringLiteral("/btrfs")).toStdString();
    {
        const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        const bool sized = fd >= 0 && ::ftruncate(fd, 128 << 20) == 0;
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        if (!sized)
            return std::string("the disk image cannot be made in the temporary folder: ") + std::strerror(error);
    }
    const detail::Ran made = detail::run({"mkfs.btrfs", "-q", "-f", image});
    if (made.exitCode == 127)
        return "mkfs.btrfs is missing (the package btrfs-progs)";
    if (made.exitCode != 0)
        return detail::failed("mkfs.btrfs on the image", made);
    std::string device;
    int loop = -1;
    if (const std::string why = detail::attachLoopDevice(image, loop, device); !why.empty())
        return why;
    // The image is the loop device's now, and goes with it.
    ::unlink(image.c_str());
    const bool mountPoint = QDir().mkpath(QFile::decodeName(mounted.c_str()));
    const int result = mountPoint ? ::mount(device.c_str(), mounted.c_str(), "btrfs", 0, nullptr) : -1;
    const int error = errno;
    ::close(loop);   // held by the mount from now on
    if (!mountPoint)
        return "the mount point cannot be made";
    if (result != 0)
        return "the loop device " + device + " cannot be mounted as btrfs: " + std::strerror(error);
    const std::string home = mounted + "/home";
    const detail::Ran created = detail::run({"btrfs", "subvolume", "create", home});
    if (created.exitCode != 0)
        return detail::failed("btrfs subvolume create", created);
    subvolume = QFile::decodeName(home.c_str());
    return std::string();
}

// Why no btrfs subvolume can be made here ("" when one can), tried in a
// child of its own inside `folder`, which it leaves empty.
inline std::string btrfsUnavailableBecause(const QString& folder)
{
    const std::string why = saidInChild([&folder] {
                                QString subvolume;
                                return makeBtrfsSubvolume(folder, subvolume);
                            }).value_or("the trial ended before it said");
    QFile::remove(folder + QStringLiteral("/btrfs.img"));
    QDir(folder + QStringLiteral("/btrfs")).removeRecursively();
    return why;
}

} // namespace testsupport
