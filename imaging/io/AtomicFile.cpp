#include "imaging/io/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace imaging::io {

namespace {

PathKind kindOf(int statResult, const struct stat& st)
{
    if (statResult != 0)
        return errno == ENOENT || errno == ENOTDIR ? PathKind::Absent : PathKind::Unknown;
    if (S_ISREG(st.st_mode))
        return PathKind::RegularFile;
    if (S_ISDIR(st.st_mode))
        return PathKind::Directory;
    if (S_ISLNK(st.st_mode))
        return PathKind::SymbolicLink;
    return PathKind::Special;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string_view fileNameOf(std::string_view path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

thread_local SyncGroup* currentGroup = nullptr;

// Temporary names: the target's name, ".~", eight random letters or digits
// and four that check the name and the random part.
constexpr std::string_view kMark = ".~";
constexpr std::size_t kRandomChars = 8;
constexpr std::size_t kCheckChars = 4;
constexpr std::size_t kSuffixSize = kMark.size() + kRandomChars + kCheckChars;
constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string checkOf(std::string_view base, std::string_view random)
{
    std::uint64_t hash = 14695981039346656037ull;   // FNV-1a
    const auto mix = [&hash](std::string_view bytes) {
        for (const unsigned char c : bytes) {
            hash ^= c;
            hash *= 1099511628211ull;
        }
    };
    mix("temporary file of the safe write/");
    mix(base);
    mix("/");
    mix(random);
    std::string check;
    for (std::size_t i = 0; i < kCheckChars; ++i) {
        check += kDigits[hash % kDigits.size()];
        hash /= kDigits.size();
    }
    return check;
}

std::string randomPart()
{
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> pick(0, kDigits.size() - 1);
    std::string part;
    for (std::size_t i = 0; i < kRandomChars; ++i)
        part += kDigits[pick(random)];
    return part;
}

// An unnamed file is linked in through its entry under /proc (linking it
// by its descriptor alone needs a privilege).
bool canLinkUnnamed()
{
    static const bool usable = ::access("/proc/self/fd", X_OK) == 0;
    return usable;
}

std::string descriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

int openFile(int folder, const char* name, int flags, mode_t mode) { return ::openat(folder, name, flags, mode); }

AtomicFile::Failure folderFailure(int error)
{
    return error == ENOENT || error == ENOTDIR ? AtomicFile::Failure::NoFolder : AtomicFile::Failure::System;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The name the target has in its folder: "." for a path that ends in a
// slash, which names the folder itself.
const char* entryName(const std::string& name) { return name.empty() ? "." : name.c_str(); }

// Whose leftovers the clean-up takes: an ordinary user only their own. The
// superuser, whom the permissions do not stop, takes only those owned by
// the owner of the file they would have replaced (with none there, by the
// folder's owner): what a write of someone else left is theirs.
bool mayTake(int folder, const char* name, const struct stat& seen)
{
    const uid_t me = ::geteuid();
    if (me != 0)
        return seen.st_uid == me;
    const std::string_view leftover = name;
    const std::string target(leftover.substr(0, leftover.size() - kSuffixSize));
    struct stat beside {};
    if (::fstatat(folder, target.c_str(), &beside, AT_SYMLINK_NOFOLLOW) != 0
        && (errno != ENOENT || ::fstat(folder, &beside) != 0))
        return false;
    return seen.st_uid == beside.st_uid;
}

// Removes `name` from the folder when it is a temporary file left by a
// write whose program ended: a regular file (never followed through a
// link) this user may take whose lock the clean-up got. Whatever keeps the
// lock from being taken keeps the file: a write under way holds it, and
// where locks cannot be had (some network file systems lock only files open
// for writing) nothing tells a live write from a dead one.
bool removeIfLeftover(int folder, const char* name)
{
    struct stat seen {};
    if (::fstatat(folder, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode) || !mayTake(folder, name, seen))
        return false;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folder, name, O_WRONLY | flags);
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        fd = ::openat(folder, name, O_RDONLY | flags);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool take = ::fstat(fd, &opened) == 0 && sameFile(seen, opened)
                && systemCalls().flock(fd, LOCK_EX | LOCK_NB) == 0;
    struct stat now {};
    take = take && ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(seen, now);
    const bool removed = take && ::unlinkat(folder, name, 0) == 0;
    ::close(fd);
    return removed;
}

} // namespace

PathKind pathKind(const std::string& path)
{
    struct stat st {};
    const int r = ::stat(path.c_str(), &st);
    return kindOf(r, st);
}

PathKind linkKind(const std::string& path)
{
    struct stat st {};
    const int r = ::lstat(path.c_str(), &st);
    return kindOf(r, st);
}

namespace {

// A file marked read-only is protected from the superuser too, who may
// write anything; the permissions stop anyone else (errno says which).
AtomicFile::Failure writeProtection(int folder, const char* name, unsigned mode)
{
    if ((mode & 0222) == 0)
        return AtomicFile::Failure::ReadOnly;
    if (::faccessat(folder, name, W_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
        return AtomicFile::Failure::NotPermitted;
    return AtomicFile::Failure::None;
}

} // namespace

bool mayReplace(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT;
    return S_ISREG(st.st_mode) && writeProtection(AT_FDCWD, path.c_str(), st.st_mode) == AtomicFile::Failure::None;
}

bool isRegularFileOrAbsent(const std::string& path)
{
    const PathKind kind = pathKind(path);
    return kind == PathKind::RegularFile || kind == PathKind::Absent;
}

bool isTemporaryName(const std::string& fileName)
{
    const std::string_view name = fileName;
    if (name.size() <= kSuffixSize || name.find('/') != std::string_view::npos)
        return false;
    const std::size_t at = name.size() - kSuffixSize;
    if (name.substr(at, kMark.size()) != kMark)
        return false;
    const std::string_view random = name.substr(at + kMark.size(), kRandomChars);
    const std::string_view check = name.substr(name.size() - kCheckChars);
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return kDigits.find(c) != std::string_view::npos; });
    };
    return digits(random) && digits(check) && check == checkOf(name.substr(0, at), random);
}

std::string temporaryNameFor(const std::string& target)
{
    const std::string random = randomPart();
    return target + std::string(kMark) + random + checkOf(fileNameOf(target), random);
}

int removeLeftovers(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int removed = removeLeftovers(fd);
    ::close(fd);
    return removed;
}

int removeLeftovers(int folder)
{
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return 0;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (isTemporaryName(entry->d_name))
            names.emplace_back(entry->d_name);
    ::closedir(dir);
    int removed = 0;
    for (const std::string& name : names)
        removed += removeIfLeftover(folder, name.c_str()) ? 1 : 0;
    return removed;
}

int openFolder(const char* path, bool noLink)
{
    const int flags = O_DIRECTORY | O_CLOEXEC | (noLink ? O_NOFOLLOW : 0);
    const int fd = ::open(path, O_RDONLY | flags);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(path, O_PATH | flags);
}

void giveToFolderOwner(int fd, int folder)
{
    struct stat where {};
    if (::geteuid() == 0 && ::fstat(folder, &where) == 0 && where.st_uid != 0)
        (void)!::fchown(fd, where.st_uid, where.st_gid);
}

SystemCalls realSystemCalls() { return {openFile, ::write, ::fdatasync, ::close, ::linkat, ::renameat, ::flock}; }

SystemCalls& systemCalls()
{
    static SystemCalls calls = realSystemCalls();
    return calls;
}

SyncGroup::SyncGroup()
{
    if (!currentGroup) {
        currentGroup = this;
        owner_ = true;
    }
}

SyncGroup::~SyncGroup()
{
    if (!owner_)
        return;
    currentGroup = nullptr;
    for (const int folder : folders_) {
        ::fsync(folder);
        ::close(folder);
    }
}

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)), name_(fileNameOf(target_)) {}

AtomicFile::AtomicFile(int folder, std::string name, std::string target)
    : target_(std::move(target)), name_(std::move(name)), folder_(::fcntl(folder, F_DUPFD_CLOEXEC, 0)), folderGiven_(true)
{
}

AtomicFile::~AtomicFile()
{
    discard();
    if (folder_ >= 0)
        ::close(folder_);
}

void AtomicFile::makeNewAs(uid_t owner, gid_t group, mode_t mode)
{
    newFile_ = NewFile::As;
    newOwner_ = owner;
    newGroup_ = group;
    newMode_ = mode & 07777;
}

void AtomicFile::makeNewAsTheFolderOwners() { newFile_ = NewFile::FolderOwners; }

bool AtomicFile::fail(Failure failure, const char* step, int error)
{
    failure_ = failure;
    step_ = step;
    errno_ = error;
    discard();
    return false;
}

// Looks at the target without opening it. Whether the user may replace it
// counts only when it is about to be replaced: a caller may move an older
// file away meanwhile (a picture goes to the recycle bin first).
bool AtomicFile::checkTarget(const char* step, bool replacing)
{
    struct stat st {};
    if (::fstatat(folder_, entryName(name_), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT)
            return fail(errno == ENOTDIR ? Failure::NoFolder : Failure::System, step, errno);
        keep_ = false;
        return true;
    }
    if (S_ISLNK(st.st_mode))
        return fail(Failure::SymbolicLink, step);
    if (S_ISDIR(st.st_mode))
        return fail(Failure::Directory, step);
    if (!S_ISREG(st.st_mode))
        return fail(Failure::NotRegular, step);
    if (replacing) {
        if (const Failure protection = writeProtection(folder_, entryName(name_), st.st_mode); protection != Failure::None)
            return fail(protection, step, protection == Failure::ReadOnly ? EACCES : errno);
    }
    keep_ = true;
    mode_ = st.st_mode & 07777;
    owner_ = st.st_uid;
    group_ = st.st_gid;
    return true;
}

// Keeps `fd` as the file written to, and a second descriptor of it that
// holds its lock until the end: the lock tells the clean-up of another
// program that the file is in use. Whether the lock was had: where no locks
// can be had the write goes on (the clean-up there takes nothing), but one
// someone else holds is not.
bool AtomicFile::hold(int fd, bool& locked)
{
    fd_ = fd;
    holder_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (holder_ < 0)
        return fail(Failure::System, "create", errno);
    locked = systemCalls().flock(holder_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    return true;
}

// Whether `name` still stands for the file held.
bool AtomicFile::isNamed(const std::string& name) const
{
    struct stat held {}, there {};
    return ::fstat(holder_, &held) == 0 && held.st_nlink > 0
           && ::fstatat(folder_, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(held, there);
}

bool AtomicFile::openTemporary()
{
    const SystemCalls& sys = systemCalls();
    bool locked = false;
    if (canLinkUnnamed()) {
        // Locked before it has any name.
        const int fd = sys.openat(folder_, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0)
            return hold(fd, locked);
        // A file system without unnamed files takes a named one.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return fail(folderFailure(errno), "create", errno);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryNameFor(name_);
        const int fd = sys.openat(folder_, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST)
                return fail(folderFailure(errno), "create", errno);
            continue;
        }
        temp_ = candidate;
        if (!hold(fd, locked))
            return false;
        // The name came before the lock, and a clean-up that ran in between
        // may have taken the file (or holds it now, about to). Once locked
        // and still under its name, it is this write's to the end; else it
        // is let go and another one made.
        const bool stillNamed = isNamed(candidate);
        if (locked && stillNamed)
            return true;
        if (!stillNamed)
            temp_.clear();   // no longer this write's to remove
        discard();
    }
    return fail(Failure::System, "create", EEXIST);
}

// Gives the new file the permissions, owner and group of the file it
// replaces. Only the superuser may give a file away, and anyone else only
// to a group of their own: what the system refuses stays as it is.
bool AtomicFile::adopt(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return false;
    if ((st.st_uid != owner_ || st.st_gid != group_) && ::fchown(fd, owner_, group_) != 0 && st.st_gid != group_) {
        const int groupOnly = ::fchown(fd, uid_t(-1), group_);
        (void)groupOnly;
    }
    // After the owner: giving a file away may clear its set-id bits.
    return ::fchmod(fd, mode_) == 0;
}

// Gives a new file the owner, group and permissions it was asked to have,
// as far as the system lets them be given.
bool AtomicFile::makeNew(int fd)
{
    struct stat st {};
    switch (newFile_) {
    case NewFile::Mine:
        return true;
    case NewFile::As:
        if (::fstat(fd, &st) != 0)
            return false;
        if ((st.st_uid != newOwner_ || st.st_gid != newGroup_) && ::fchown(fd, newOwner_, newGroup_) != 0
            && st.st_gid != newGroup_) {
            const int groupOnly = ::fchown(fd, uid_t(-1), newGroup_);
            (void)groupOnly;
        }
        return ::fchmod(fd, newMode_) == 0;
    case NewFile::FolderOwners:
        giveToFolderOwner(fd, folder_);
        return true;
    }
    return true;
}

bool AtomicFile::openTheFolder()
{
    if (folder_ >= 0)
        return true;
    // A folder given open that could not be kept.
    if (folderGiven_)
        return fail(Failure::System, "create", EBADF);
    folder_ = openFolder(folderOf(target_).c_str(), false);
    return folder_ >= 0 || fail(folderFailure(errno), "create", errno);
}

bool AtomicFile::create()
{
    if (fd_ >= 0 || holder_ >= 0 || committed_)
        return false;
    failure_ = Failure::None;
    errno_ = 0;
    step_.clear();
    if (!openTheFolder() || !checkTarget("create", false) || !openTemporary())
        return false;
    finished_ = false;
    if (!(keep_ ? adopt(fd_) : makeNew(fd_)))
        return fail(Failure::System, "create", errno);
    return true;
}

bool AtomicFile::replaceOnly(const struct stat* file)
{
    if (fd_ < 0 || finished_ || committed_)
        return false;
    if (!file) {
        if (keep_)
            return fail(Failure::Changed, "create");
        replaces_ = Replaces::Nothing;
        return true;
    }
    replaces_ = Replaces::This;
    device_ = file->st_dev;
    inode_ = file->st_ino;
    keep_ = true;
    mode_ = file->st_mode & 07777;
    owner_ = file->st_uid;
    group_ = file->st_gid;
    return adopt(fd_) || fail(Failure::System, "create", errno);
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || finished_)
        return false;
    const auto put = systemCalls().write;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = put(fd_, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(Failure::System, "write", errno);
        }
        if (n == 0)
            return fail(Failure::System, "write", EIO);
        p += n;
        size -= std::size_t(n);
    }
    return true;
}

bool AtomicFile::finish()
{
    if (fd_ < 0 || finished_)
        return finished_;
    const SystemCalls& sys = systemCalls();
    // File systems that cannot sync say EINVAL; there is nothing more to do.
    if (sys.fdatasync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(Failure::System, "sync", errno);
    const int fd = fd_;
    fd_ = -1;
    if (sys.close(fd) != 0 && errno != EINTR)
        return fail(Failure::System, "close", errno);
    finished_ = true;
    return true;
}

bool AtomicFile::published()
{
    committed_ = true;
    temp_.clear();
    ::close(holder_);
    holder_ = -1;
    syncFolder();
    return true;
}

// The new name is on the disk only once the folder is: without this, a crash
// soon after could bring back the old file (never an empty one). A folder
// that cannot be synced leaves exactly that, so it is no failure.
void AtomicFile::syncFolder() const
{
    if (!currentGroup) {
        ::fsync(folder_);
        return;
    }
    struct stat mine {};
    if (::fstat(folder_, &mine) != 0)
        return;
    std::vector<int>& folders = currentGroup->folders_;
    const bool listed = std::any_of(folders.begin(), folders.end(), [&mine](int folder) {
        struct stat st {};
        return ::fstat(folder, &st) == 0 && sameFile(st, mine);
    });
    if (!listed) {
        const int kept = ::fcntl(folder_, F_DUPFD_CLOEXEC, 0);
        if (kept >= 0)
            folders.push_back(kept);
    }
}

// Links the unnamed file in under a temporary name, for the rename: a kill
// between the two can leave that name, which removeLeftovers() knows.
bool AtomicFile::nameUnnamed()
{
    const std::string self = descriptorPath(holder_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = temporaryNameFor(name_);
        if (systemCalls().linkat(AT_FDCWD, self.c_str(), folder_, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temp_ = candidate;
            return true;
        }
        if (errno != EEXIST)
            return fail(folderFailure(errno), "rename", errno);
    }
    return fail(Failure::System, "rename", EEXIST);
}

// A write given its target by path puts the file in place only while that
// path still leads to the folder it opened: a folder renamed or swapped
// away meanwhile is not the one the caller named, and is left as it was;
// the folder now at the path is given nothing either.
bool AtomicFile::folderStillAtItsPath()
{
    struct stat opened {}, named {};
    if ((folderGiven_ && !atItsPath_)
        || (::fstat(folder_, &opened) == 0 && ::stat(folderOf(target_).c_str(), &named) == 0 && sameFile(opened, named)))
        return true;
    return fail(Failure::NoFolder, "rename", ENOENT);
}

bool AtomicFile::commit()
{
    if (replaces_ == Replaces::Nothing) {
        if (commitNew() || failure_ != Failure::Exists)
            return committed_;
        failure_ = Failure::Changed;
        return false;
    }
    if (holder_ < 0 || committed_ || !finish() || !folderStillAtItsPath())
        return false;
    // Looked at again: something may have taken the name, or the file may
    // have been protected, meanwhile.
    const bool kept = keep_;
    const unsigned mode = mode_;
    const uid_t owner = owner_;
    const gid_t group = group_;
    if (!checkTarget("rename", true))
        return false;
    if (replaces_ == Replaces::This) {
        // Only the file the write was to replace, never another one found
        // there by now.
        struct stat there {};
        if (!keep_ || ::fstatat(folder_, entryName(name_), &there, AT_SYMLINK_NOFOLLOW) != 0 || there.st_dev != device_
            || there.st_ino != inode_)
            return fail(Failure::Changed, "rename");
    } else if (keep_ && (!kept || mode != mode_ || owner != owner_ || group != group_)) {
        adopt(holder_);
    }
    if (temp_.empty() && !nameUnnamed())
        return false;
    if (systemCalls().renameat(folder_, temp_.c_str(), folder_, entryName(name_)) != 0)
        return fail(Failure::System, "rename", errno);
    return published();
}

bool AtomicFile::commitNew()
{
    if (holder_ < 0 || committed_ || !finish() || !folderStillAtItsPath())
        return false;
    const SystemCalls& sys = systemCalls();
    // A link publishes the file only while the name is free.
    if (temp_.empty()) {
        const std::string self = descriptorPath(holder_);
        if (sys.linkat(AT_FDCWD, self.c_str(), folder_, entryName(name_), AT_SYMLINK_FOLLOW) == 0)
            return published();
        const int error = errno;
        return fail(error == EEXIST ? Failure::Exists : folderFailure(error), "rename", error);
    }
    if (sys.linkat(folder_, temp_.c_str(), folder_, entryName(name_), 0) == 0) {
        ::unlinkat(folder_, temp_.c_str(), 0);
        return published();
    }
    const int error = errno;
    struct stat there {};
    if (error == EEXIST || ::fstatat(folder_, entryName(name_), &there, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
        return fail(Failure::Exists, "rename", EEXIST);
    // File systems without hard links: the name was free a moment ago.
    if (error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK) {
        if (sys.renameat(folder_, temp_.c_str(), folder_, entryName(name_)) != 0)
            return fail(Failure::System, "rename", errno);
        return published();
    }
    return fail(error == ENOENT ? Failure::NoFolder : Failure::System, "rename", error);
}

void AtomicFile::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty() && !committed_) {
        ::unlinkat(folder_, temp_.c_str(), 0);
        temp_.clear();
    }
    // Last: the lock goes once the file has.
    if (holder_ >= 0) {
        ::close(holder_);
        holder_ = -1;
    }
}

std::string AtomicFile::error() const
{
    switch (failure_) {
    case Failure::None:
        return {};
    case Failure::SymbolicLink:
        return target_ + " is a symbolic link; nothing is written through it";
    case Failure::Directory:
        return target_ + " is a folder";
    case Failure::NotRegular:
        return target_ + " is not a regular file";
    case Failure::NoFolder:
        return "the folder of " + target_ + " does not exist";
    case Failure::Exists:
        return target_ + " exists already";
    case Failure::ReadOnly:
        return target_ + " is marked read-only";
    case Failure::NotPermitted:
        return target_ + " may not be written by this user";
    case Failure::Changed:
        return target_ + " is no longer the file that was to be replaced";
    case Failure::System:
        break;
    }
    return "cannot " + step_ + " " + target_ + ": " + std::strerror(errno_);
}

} // namespace imaging::io
