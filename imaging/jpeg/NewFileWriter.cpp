/*
 * Publishes a byte buffer under a name that must still be free. The name is checked first, then
 * the data goes through create, write and commitNew of an AtomicFile, in that order. A taken name
 * is a normal result, while other failures are turned into an exception by fail.
 */
#include "imaging/jpeg/NewFileWriter.h"

#include "imaging/io/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace imaging::jpeg {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(const io::AtomicFile& file)
{
    using Failure = io::AtomicFile::Failure;
    // The stored error number is kept unless the failure kind has a fixed errno; a zero falls back
    // to EIO below.
    int error = file.errorNumber();
    switch (file.failure()) {
    case Failure::Directory: error = EISDIR; break;
    case Failure::NoFolder: error = ENOENT; break;
    case Failure::NotRegular: error = EINVAL; break;
    case Failure::SymbolicLink: error = ELOOP; break;
    default: break;
    }
    throw fs::filesystem_error("cannot write file", fs::path(file.target()),
                               std::error_code(error ? error : EIO, std::generic_category()));
}

} // namespace

bool IsExistingFile(const std::string& path)
{
    const io::PathKind kind = io::linkKind(path);
    return kind != io::PathKind::Absent && kind != io::PathKind::Directory;
}

NewFileResult WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    if (IsExistingFile(path)) return NewFileResult::Exists;
    io::AtomicFile file(path);
    if (!file.create() || !file.write(bytes)) fail(file);
    if (file.commitNew()) return NewFileResult::Written;
    // The name can be taken between the first check and the commit, so this case is reported like
    // the early one.
    if (file.failure() == io::AtomicFile::Failure::Exists) return NewFileResult::Exists;
    fail(file);
}

} // namespace imaging::jpeg
