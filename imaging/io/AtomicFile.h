#pragma once
// A file written in full under a temporary name in the target's folder and
// then renamed to the target, so the target is never left half-written: a
// failed write leaves any existing file as it was.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace imaging::io {

// What stands at a path. A symbolic link counts as what it points to (a link
// to nothing as Absent); `linkKind` tells links apart.
enum class PathKind {
    Absent,
    RegularFile,
    Directory,
    SymbolicLink,  // only from linkKind()
    Special,       // FIFO, socket, character or block device
    Unknown,       // cannot be told (no permission to look, ...): errno says why
};
PathKind pathKind(const std::string& path);
PathKind linkKind(const std::string& path);

// Whether `path` names a regular file (through a link too) or nothing at all.
// Anything else must not be opened for reading or replaced: opening a FIFO
// blocks until someone writes to it.
bool isRegularFileOrAbsent(const std::string& path);

class AtomicFile {
public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile(); // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; false when none can be made.
    bool create();
    // Writes the bytes and closes the temporary file; false on any failure.
    bool write(const std::vector<std::uint8_t>& bytes);
    // Puts the written file in place of the target; false on failure.
    bool commit();
    // Removes the temporary file.
    void discard();

    const std::filesystem::path& target() const { return target_; }
    // What went wrong, for a message.
    const std::string& error() const { return error_; }

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    std::string error_;
};

} // namespace imaging::io
