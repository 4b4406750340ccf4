#pragma once
// For tests of code that used to block or loop for ever: the body runs in a
// child process (this test program started again for this one test) that
// is ended after `seconds`, naming the test, so a hang fails the test
// instead of stopping the whole run. The child's own expectations count
// too: it ends with code 0 only when the body finished and none of them
// failed, and it names each failed one on its standard error, which the
// parent shows.
//
// `seconds` is the body's own limit, in place of the test's (times the
// factor of a slower build, as every limit): the watchdog of the child
// follows it, and the parent's waits for the child.
#include "support/run_Watchdog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <unistd.h>

namespace hang_guard {

// The child's watchdog ends it only if the alarm could not.
constexpr unsigned kWatchdogAfterAlarmSeconds = 10;

namespace detail {

inline char alarmMessage[512];
inline int alarmMessageLength = 0;

inline void sayHungAndExit(int)
{
    (void)!::write(STDERR_FILENO, alarmMessage, size_t(alarmMessageLength));
    ::_exit(124);
}

// What the alarm says, written before it can ring: a signal handler may not format.
inline void setAlarm(const std::string& test, unsigned seconds)
{
    const int n = std::snprintf(alarmMessage, sizeof alarmMessage,
                                "\n%s: hung: its hang-guarded part did not finish within %u s; ended by its alarm\n",
                                test.c_str(), seconds);
    alarmMessageLength = n < 0 ? 0 : std::min(n, int(sizeof alarmMessage) - 1);
    struct sigaction action = {};
    action.sa_handler = sayHungAndExit;
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(seconds);
}

} // namespace detail

[[noreturn]] inline void runAndExit(unsigned seconds, const std::function<void()>& body)
{
    seconds *= unsigned(testsupport::timeLimitFactor());
    const std::string test = testsupport::currentTestName();
    if (testsupport::Watchdog* watchdog = testsupport::Watchdog::current())
        watchdog->arm(test + " (its hang-guarded part)", int(seconds + kWatchdogAfterAlarmSeconds));
    bool failed = ::testing::Test::HasFailure();
    ::testing::TestPartResultArray results;
    {
        // A child reports nothing to the parent but its exit code and its
        // standard error: its failures are gathered here.
        const ::testing::ScopedFakeTestPartResultReporter gather(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        detail::setAlarm(test, seconds);
        body();
    }
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& r = results.GetTestPartResult(i);
        if (!r.failed())
            continue;
        failed = true;
        std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(), r.message());
    }
    std::fflush(stderr);
    std::_Exit(failed ? 1 : 0);
}

inline void expectFinishesWithin(unsigned seconds, const std::function<void()>& body)
{
    // The child starts this program again (the default limit), runs the
    // test up to here (the test's limit), then the body.
    if (testsupport::Watchdog* watchdog = testsupport::Watchdog::current())
        watchdog->allowAtLeast(testsupport::timeLimitSeconds({})
                               + testsupport::timeLimitSeconds(testsupport::currentTestName())
                               + int(seconds) * testsupport::timeLimitFactor() + int(kWatchdogAfterAlarmSeconds));
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndExit(seconds, body), ::testing::ExitedWithCode(0), "")
        << "did not finish within " << seconds * unsigned(testsupport::timeLimitFactor())
        << " s, or an expectation inside it failed";
}

} // namespace hang_guard
