#pragma once
// For tests of code that used to block or loop for ever: the body runs in a
// child process (this test program started again for this one test) that
// is killed after `seconds`, so a hang fails the test instead of stopping
// the whole run. The child's own expectations count too: it ends with code
// 0 only when the body finished and none of them failed, and it names each
// failed one on its standard error, which the parent shows.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <unistd.h>

namespace hang_guard {

[[noreturn]] inline void runAndExit(unsigned seconds, const std::function<void()>& body)
{
    bool failed = ::testing::Test::HasFailure();
    ::testing::TestPartResultArray results;
    {
        // A child reports nothing to the parent but its exit code and its
        // standard error: its failures are gathered here.
        const ::testing::ScopedFakeTestPartResultReporter gather(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        ::alarm(seconds);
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runAndExit(seconds, body), ::testing::ExitedWithCode(0), "")
        << "did not finish within " << seconds << " s, or an expectation inside it failed";
}

} // namespace hang_guard
