#include "platform/settings/LockHolders.h"

#include "platform/files/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace platform {
namespace {

// Lines such as "3: FLOCK  ADVISORY  WRITE 4711 fe:00:10953177 0 EOF" (and
// "3: -> FLOCK ..." for a run waiting on it): the file is the one field of
// the form major:minor:inode, the first two in hexadecimal.
bool lineNames(const std::string& line, unsigned major, unsigned minor, unsigned long long inode)
{
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t end = line.find_first_of(" \t", at);
        const std::string field = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        unsigned fieldMajor = 0, fieldMinor = 0;
        unsigned long long fieldInode = 0;
        char rest = 0;
        if (std::sscanf(field.c_str(), "%x:%x:%llu%c", &fieldMajor, &fieldMinor, &fieldInode, &rest) == 3)
            return fieldMajor == major && fieldMinor == minor && fieldInode == inode;
        if (end == std::string::npos)
            break;
        at = line.find_first_not_of(" \t", end);
    }
    return false;
}

} // namespace

bool someRunHoldsLockOn(dev_t device, ino_t inode)
{
    const FileDescriptor fd(::open("/proc/locks", O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return true;
    std::string list;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return true;
        if (n == 0)
            break;
        list.append(buffer, std::size_t(n));
    }
    const unsigned major = ::major(device);
    const unsigned minor = ::minor(device);
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = list.find('\n', at);
        if (lineNames(list.substr(at, end == std::string::npos ? std::string::npos : end - at), major, minor, inode))
            return true;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return false;
}

} // namespace platform
