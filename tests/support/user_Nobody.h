#pragma once
// Work done as the user nobody, in a child of the test: what an ordinary
// user may do is seen only as one, since the superuser is stopped by no
// permission.
#include "support/run_InChild.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <unistd.h>

namespace testsupport {

inline constexpr uid_t kNobody = 65534;

// What `work` says when run in a child that has become nobody; nothing
// when the child could not become nobody or ended otherwise.
inline std::optional<std::string> saidAsNobody(const std::function<std::string()>& work)
{
    const pid_t parent = ::getpid();
    return saidInChild([&work, parent] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            std::_Exit(3);
        endWithParent(parent);
        return work();
    });
}

} // namespace testsupport
