#pragma once
// Work done in a child of the test, which tells its outcome as text: what it
// changes of the process (its user, its mounts) ends with the child, and
// the child ends with the test program.
#include "support/run_EndsWithParent.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// What `work` says when run in a child; nothing when the child ended
// otherwise (work may end it with std::_Exit and a code other than 0).
inline std::optional<std::string> saidInChild(const std::function<std::string()>& work)
{
    int report[2];
    if (::pipe(report) != 0)
        return std::nullopt;
    const pid_t child = forkEndingWithThisProgram();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        ::close(report[0]);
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

} // namespace testsupport
