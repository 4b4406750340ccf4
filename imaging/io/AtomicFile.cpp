#include "imaging/io/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include <fcntl.h>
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

thread_local SyncGroup* currentGroup = nullptr;

void syncFolderNow(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Six letters or digits, as mkstemp makes, but the file is opened with the
// usual permissions rather than 0600.
std::string randomSuffix()
{
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, int(sizeof kChars) - 2);
    std::string suffix = ".";
    for (int i = 0; i < 6; ++i)
        suffix += kChars[pick(random)];
    return suffix;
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

bool isRegularFileOrAbsent(const std::string& path)
{
    const PathKind kind = pathKind(path);
    return kind == PathKind::RegularFile || kind == PathKind::Absent;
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
    for (const std::string& folder : folders_)
        syncFolderNow(folder);
}

AtomicFile::AtomicFile(std::string target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::fail(Failure failure, const char* step, int error)
{
    failure_ = failure;
    step_ = step;
    errno_ = error;
    discard();
    return false;
}

// Looks at the target without opening it.
bool AtomicFile::checkTarget()
{
    struct stat st {};
    if (::lstat(target_.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return true;
        return fail(errno == ENOTDIR ? Failure::NoFolder : Failure::System, "create", errno);
    }
    if (S_ISLNK(st.st_mode))
        return fail(Failure::SymbolicLink, "create");
    if (S_ISDIR(st.st_mode))
        return fail(Failure::Directory, "create");
    if (!S_ISREG(st.st_mode))
        return fail(Failure::NotRegular, "create");
    keepMode_ = true;
    mode_ = st.st_mode & 07777;
    return true;
}

bool AtomicFile::create()
{
    if (fd_ >= 0 || !temp_.empty() || committed_)
        return false;
    failure_ = Failure::None;
    if (!checkTarget())
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = target_ + randomSuffix();
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = candidate;
            finished_ = false;
            if (keepMode_ && ::fchmod(fd_, mode_) != 0)
                return fail(Failure::System, "create", errno);
            return true;
        }
        if (errno == EEXIST)
            continue;
        return fail(errno == ENOENT || errno == ENOTDIR ? Failure::NoFolder : Failure::System, "create", errno);
    }
    return fail(Failure::System, "create", EEXIST);
}

bool AtomicFile::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || finished_)
        return false;
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd_, p, size);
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
    // File systems that cannot sync say EINVAL; there is nothing more to do.
    if (::fdatasync(fd_) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(Failure::System, "sync", errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR)
        return fail(Failure::System, "close", errno);
    finished_ = true;
    return true;
}

// The new name is on the disk only once the folder is: without this, a crash
// soon after could bring back the old file (never an empty one). A folder
// that cannot be synced leaves exactly that, so it is no failure.
void AtomicFile::syncFolder() const
{
    const std::string folder = folderOf(target_);
    if (!currentGroup) {
        syncFolderNow(folder);
        return;
    }
    std::vector<std::string>& folders = currentGroup->folders_;
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
        folders.push_back(folder);
}

bool AtomicFile::commit()
{
    if (temp_.empty() || committed_ || !finish())
        return false;
    // Looked at again: something may have taken the name meanwhile.
    const bool keep = keepMode_;
    const unsigned mode = mode_;
    if (!checkTarget())
        return false;
    if (keepMode_ && (!keep || mode != mode_))
        ::chmod(temp_.c_str(), mode_);
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        return fail(Failure::System, "rename", errno);
    committed_ = true;
    temp_.clear();
    syncFolder();
    return true;
}

bool AtomicFile::commitNew()
{
    if (temp_.empty() || committed_ || !finish())
        return false;
    // A hard link publishes the file only while the name is free.
    if (::link(temp_.c_str(), target_.c_str()) == 0) {
        ::unlink(temp_.c_str());
        committed_ = true;
        temp_.clear();
        syncFolder();
        return true;
    }
    const int error = errno;
    if (error == EEXIST || linkKind(target_) != PathKind::Absent)
        return fail(Failure::Exists, "rename", EEXIST);
    // File systems without hard links: the name was free a moment ago.
    if (error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK) {
        if (::rename(temp_.c_str(), target_.c_str()) != 0)
            return fail(Failure::System, "rename", errno);
        committed_ = true;
        temp_.clear();
        syncFolder();
        return true;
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
        ::unlink(temp_.c_str());
        temp_.clear();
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
    case Failure::System:
        break;
    }
    return "cannot " + step_ + " " + target_ + ": " + std::strerror(errno_);
}

} // namespace imaging::io
