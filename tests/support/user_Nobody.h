#pragma once
// Work done as the user nobody, in a child of the test: what an ordinary
// user may do is seen only as one, since the superuser is stopped by no
// permission.
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

inline constexpr uid_t kNobody = 65534;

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

} // namespace testsupport
