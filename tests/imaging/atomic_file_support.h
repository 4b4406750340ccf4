#pragma once
// Small helpers of the safe-write tests: files read and written plainly,
// folder contents, and the routine's system calls swapped for a while.
#include "imaging/io/AtomicFile.h"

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
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace atomic_test {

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
inline int openWithoutUnnamedFiles(const char* path, int flags, mode_t mode)
{
    if ((flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return ::open(path, flags, mode);
}

inline imaging::io::SystemCalls namedTemporaryCalls()
{
    imaging::io::SystemCalls calls = imaging::io::realSystemCalls();
    calls.open = openWithoutUnnamedFiles;
    return calls;
}

// The user nobody, as which the tests of what an ordinary user may do run
// (the superuser is stopped by no permission).
constexpr uid_t kNobody = 65534;

// What `work` says when run in a child that has become nobody; nothing
// when the child could not become nobody or ended otherwise.
inline std::optional<std::string> saidAsNobody(const std::function<std::string()>& work)
{
    int report[2];
    if (::pipe(report) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(report[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            std::_Exit(3);
        const std::string said = work();
        const bool sent = ::write(report[1], said.data(), said.size()) == ssize_t(said.size());
        std::_Exit(sent ? 0 : 4);
    }
    ::close(report[1]);
    std::string heard;
    char buffer[512];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, std::size_t(n));
    ::close(report[0]);
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return heard;
}

} // namespace atomic_test
