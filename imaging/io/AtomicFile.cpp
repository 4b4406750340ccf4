#include "imaging/io/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include <sys/stat.h>

namespace imaging::io {

namespace fs = std::filesystem;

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

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile()
{
    discard();
}

bool AtomicFile::create()
{
    // No file is ever written in the place of a symbolic link.
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target_, ec))) {
        error_ = target_.string() + " is a symbolic link; nothing is written through it";
        return false;
    }
    std::random_device random;
    for (int attempt = 0; attempt < 64; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x.tmp", unsigned(random()));
        fs::path candidate = target_;
        candidate += suffix;
        // "x": fail rather than open a file that already exists.
        file_ = std::fopen(candidate.c_str(), "wbx");
        if (file_) {
            temp_ = std::move(candidate);
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    error_ = "cannot create a file beside " + target_.string() + ": " + std::strerror(errno);
    return false;
}

bool AtomicFile::write(const std::vector<std::uint8_t>& bytes)
{
    if (!file_)
        return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
    const int savedErrno = errno;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (written && closed)
        return true;
    error_ = "cannot write " + temp_.string() + ": " + std::strerror(written ? errno : savedErrno);
    return false;
}

bool AtomicFile::commit()
{
    if (temp_.empty() || file_)
        return false;
    std::error_code ec;
    fs::rename(temp_, target_, ec);
    if (ec) {
        error_ = "cannot replace " + target_.string() + ": " + ec.message();
        return false;
    }
    committed_ = true;
    temp_.clear();
    return true;
}

void AtomicFile::discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty() && !committed_) {
        std::error_code ec;
        fs::remove(temp_, ec);
        temp_.clear();
    }
}

} // namespace imaging::io
