#pragma once
// Writes a whole file under a name that must not exist yet, through a
// temporary file in the same folder, so the name either appears complete or
// not at all.
#include <cstdint>
#include <string>
#include <vector>

namespace imaging::jpeg {

enum class NewFileResult { Written, Exists };

// True when something other than a folder has that name (a file of any
// attributes, or a link, even a broken one).
bool IsExistingFile(const std::string& path);

// Exists when a file (of any attributes) already has the name, before or at
// the moment of publishing; nothing is then changed. A folder of that name,
// like any other failure, throws std::filesystem::filesystem_error and leaves
// no temporary file behind.
NewFileResult WriteNewFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace imaging::jpeg
