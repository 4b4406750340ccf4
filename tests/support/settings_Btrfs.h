#pragma once
// A btrfs subvolume to keep the settings on, as many desktops keep the home
// folder: an image in the temporary folder, loop-mounted in a mount
// namespace of the process's own, so that the mount goes with the process
// however it ends. Only the superuser can make one, and only where the
// system gives a mount namespace, a loop device and btrfs.
#include "support/run_InChild.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace detail {

// Whether `command` (a program and its arguments) ran and ended well; it says nothing.
inline bool ran(const std::vector<std::string>& command)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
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
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace detail

// Makes, inside `folder`, a btrfs file system of this process's own with a
// subvolume in it, and gives the subvolume's path in `subvolume`; or says
// why it cannot. The mount is this process's (and its children's) alone.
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
        if (fd >= 0)
            ::close(fd);
        if (!sized)
            return "no room for a disk image in the temporary folder";
    }
    if (!detail::ran({"mkfs.btrfs", "-q", image}))
        return "mkfs.btrfs is missing or failed";
    if (!QDir().mkpath(QFile::decodeName(mounted.c_str())) || !detail::ran({"mount", "-o", "loop", image, mounted}))
        return "the image cannot be loop-mounted (no loop device, or no btrfs in the kernel)";
    // The image is the loop device's now, and goes with it.
    ::unlink(image.c_str());
    const std::string made = mounted + "/home";
    if (!detail::ran({"btrfs", "subvolume", "create", made}))
        return "btrfs cannot make a subvolume";
    subvolume = QFile::decodeName(made.c_str());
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
