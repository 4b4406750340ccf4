#include "imaging/jpeg/NewFileWriter.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace imaging::jpeg {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const char* what, const fs::path& p, int error)
{
    throw fs::filesystem_error(what, p, std::error_code(error, std::generic_category()));
}

// Creates a temporary file next to target that did not exist before.
std::FILE* createTemporary(const fs::path& target, fs::path& tmp)
{
    static std::atomic<unsigned> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = target;
        tmp += ".~tmp" + std::to_string((stamp + counter++) % 1000000007);
        errno = 0;
        if (std::FILE* f = std::fopen(tmp.c_str(), "wbx")) return f;   // x: fail if it exists
        if (errno != EEXIST) fail("cannot create temporary file", tmp, errno ? errno : EIO);
    }
    fail("cannot create temporary file", tmp, EEXIST);
}

} // namespace

bool IsExistingFile(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec)) && !fs::is_directory(fs::status(path, ec));
}

NewFileResult WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const fs::path target(path);
    if (IsExistingFile(path)) return NewFileResult::Exists;

    fs::path tmp;
    std::FILE* f = createTemporary(target, tmp);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int writeError = errno;
    if (std::fclose(f) != 0 || !written) {
        const int error = written ? errno : writeError;
        std::error_code ignored;
        fs::remove(tmp, ignored);
        fail("cannot write file", tmp, error ? error : EIO);
    }

    // A hard link publishes the file only if the name is still free; where
    // links are not supported, fall back to a checked rename.
    std::error_code ec;
    fs::create_hard_link(tmp, target, ec);
    std::error_code ignored;
    if (!ec) {
        fs::remove(tmp, ignored);
        return NewFileResult::Written;
    }
    if (ec == std::errc::file_exists) {
        fs::remove(tmp, ignored);
        if (IsExistingFile(path)) return NewFileResult::Exists;
        throw fs::filesystem_error("cannot write file", target, ec);
    }
    if (IsExistingFile(path)) {
        fs::remove(tmp, ignored);
        return NewFileResult::Exists;
    }
    fs::rename(tmp, target, ec);
    if (ec) {
        fs::remove(tmp, ignored);
        throw fs::filesystem_error("cannot write file", target, ec);
    }
    return NewFileResult::Written;
}

} // namespace imaging::jpeg
