#pragma once
// Every process a test starts ends when the test program does, however that
// ends: a watchdog or a test command that kills the program alone reaches
// no child of it, and a child left to run (a loop that swaps folders, as
// another user) would go on until the machine restarts. The child asks the
// system for SIGKILL when its parent goes, then checks that its parent is
// still the one that started it: one gone before the request is caught too.
// A change of user clears the request: it is made again after one.
#include <QProcess>

#include <csignal>
#include <cstdlib>

#include <sys/prctl.h>
#include <unistd.h>

namespace testsupport {

// Called in the child, `parent` being the process that started it.
inline void endWithParent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        std::_Exit(125);
}

// fork(), the child ending with this process.
inline pid_t forkEndingWithThisProgram()
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0)
        endWithParent(parent);
    return child;
}

// The programs `process` starts end with this process.
inline void endWithThisProgram(QProcess& process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] { endWithParent(parent); });
}

} // namespace testsupport
