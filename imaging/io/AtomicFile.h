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
