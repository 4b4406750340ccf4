#pragma once
// Small helpers of the safe-write tests: files read and written plainly,
// folder contents, and the routine's system calls swapped for a while.
#include "imaging/io/AtomicFile.h"
#include "support/user_Nobody.h"

#include <QDir>
#include <QStringList>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace atomic_test {

using testsupport::kNobody;
using testsupport::saidAsNobody;

inline std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void putPlain(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Every entry of a folder, hidden and special ones too, sorted.
inline QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// While one lives, the routine makes the system calls it was given; the
// real ones come back when it goes.
class SwappedCalls {
public:
    explicit SwappedCalls(const imaging::io::SystemCalls& calls) : saved_(imaging::io::systemCalls())
    {
        imaging::io::systemCalls() = calls;
    }
    ~SwappedCalls() { imaging::io::systemCalls() = saved_; }
    SwappedCalls(const SwappedCalls&) = delete;
    SwappedCalls& operator=(const SwappedCalls&) = delete;

private:
    imaging::io::SystemCalls saved_;
};

// An open() that has no unnamed files, as some file systems: the routine
// then writes a named temporary file.
inline int openWithoutUnnamedFiles(int folder, const char* name, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::openat(folder, name, flags, mode);
}

inline imaging::io::SystemCalls namedTemporaryCalls()
{
    imaging::io::SystemCalls calls = imaging::io::realSystemCalls();
    calls.openat = openWithoutUnnamedFiles;
    return calls;
}

} // namespace atomic_test
