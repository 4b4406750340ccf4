/*
 * Answers whether a lock is held on a file by matching the file's inode and device against the
 * text of the system's lock list. lockHoldersOf takes the file's identity from statx, reads the
 * list whole, looks up the device of the file's mount, and then tests the list line by line until
 * one matches. The parsing helpers work on views into the text read, so that text must outlive
 * them. The one piece of shared state is the path of the list, which readLockListFrom replaces.
 */
#include "platform/settings/LockHolders.h"

#include "platform/files/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#ifndef STATX_MNT_ID
// For headers without the name. A kernel that does not fill in the mount id leaves this bit out of
// stx_mask, which is tested before stx_mnt_id is used.
#define STATX_MNT_ID 0x00001000U
#endif

namespace platform {
namespace {

std::string& lockList()
{
    static std::string name;
    return name;
}

std::optional<std::string> contentsOf(const char* name)
{
    const FileDescriptor fd(::open(name, O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return std::nullopt;
    std::string contents;
    char buffer[8192];
    // Files under /proc give no useful size beforehand, so reading goes on until read returns 0.
    // An error midway drops what was read: half a list could hide a lock.
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            return contents;
        contents.append(buffer, std::size_t(n));
    }
}

// Each line of `text`, until `take` returns true; whether it did.
template <typename Take>
bool anyLine(std::string_view text, Take take)
{
    for (std::size_t at = 0; at < text.size();) {
        // With no line break left, find gives npos and min turns it into the end of the text, so
        // an unterminated last line still counts.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (take(text.substr(at, end - at)))
            return true;
        at = end + 1;
    }
    return false;
}

// The fields of a line, separated by blanks.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t at = line.find_first_not_of(" \t"); at != std::string_view::npos;
         at = line.find_first_not_of(" \t", at)) {
        const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
        fields.push_back(line.substr(at, end - at));
        at = end;
    }
    return fields;
}

struct Device {
    unsigned major = 0, minor = 0;
    bool operator==(const Device&) const = default;
};

// The device of mount `id`, as /proc/self/mountinfo gives it ("51 32 0:44 / /home ...").
std::optional<Device> mountDevice(unsigned long long id)
{
    const std::optional<std::string> mounts = contentsOf("/proc/self/mountinfo");
    if (!mounts)
        return std::nullopt;
    std::optional<Device> found;
    anyLine(*mounts, [&](std::string_view line) {
        const std::vector<std::string_view> fields = fieldsOf(line);
        unsigned long long mountId = 0;
        Device device;
        char rest = 0;
        // The trailing %c catches leftovers: "51" converts one item, "51x" two, and is refused.
        // These device numbers are decimal, those of the lock list hexadecimal: "0:44" here equals
        // "00:2c" there.
        if (fields.size() < 3 || std::sscanf(std::string(fields[0]).c_str(), "%llu%c", &mountId, &rest) != 1
            || mountId != id
            || std::sscanf(std::string(fields[2]).c_str(), "%u:%u%c", &device.major, &device.minor, &rest) != 2)
            return false;
        found = device;
        return true;
    });
    return found;
}

// The file a line of the list names: its one field of the form
// major:minor:inode, the first two in hexadecimal, as in
// "3: FLOCK  ADVISORY  WRITE 4711 fe:00:10953177 0 EOF" (and
// "3: -> FLOCK ..." for a run waiting on it).
bool lineNames(std::string_view line, Device& device, unsigned long long& inode)
{
    for (const std::string_view field : fieldsOf(line)) {
        char rest = 0;
        // "fe:00:10953177" gives 254, 0 and 10953177. A field such as "4711" converts only the
        // first number but still overwrites `major`, so the outputs mean something only when this
        // returns true.
        if (std::sscanf(std::string(field).c_str(), "%x:%x:%llu%c", &device.major, &device.minor, &inode, &rest) == 3)
            return true;
    }
    return false;
}

} // namespace

LockHolders lockHoldersOf(int folder, const char* name)
{
    struct statx file {};
    if (::statx(folder, name, AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_MNT_ID, &file) != 0)
        return errno == ENOENT || errno == ENOTDIR ? LockHolders::None : LockHolders::Unknown;
    const std::optional<std::string> list = contentsOf(lockList().empty() ? "/proc/locks" : lockList().c_str());
    if (!list)
        return LockHolders::Unknown;
    const Device ownDevice{file.stx_dev_major, file.stx_dev_minor};
    const std::optional<Device> mount =
        (file.stx_mask & STATX_MNT_ID) ? mountDevice(file.stx_mnt_id) : std::optional<Device>();
    const bool held = anyLine(*list, [&](std::string_view line) {
        Device device;
        unsigned long long inode = 0;
        return lineNames(line, device, inode) && inode == file.stx_ino
               && (!mount || device == ownDevice || device == *mount);
    });
    return held ? LockHolders::Some : LockHolders::None;
}

void readLockListFrom(const char* list) { lockList() = list; }

} // namespace platform
