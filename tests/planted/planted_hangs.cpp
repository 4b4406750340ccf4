// Tests that hang on purpose, for the test of what a hang leaves in the
// run's output (tests/run/hang_report_test.cpp), which runs them one at a
// time. Never run by the test command itself.
#include "support/hang_Guard.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

[[noreturn]] void hang()
{
    for (;;)
        ::pause();
}

TEST(PlantedHang, InADeathTestChildWhileTheParentWaits)
{
    // The parent's watchdog ends the run while GoogleTest holds its error
    // output; the child's, far later, must not end the child first.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            testsupport::Watchdog::current()->arm("the planted child", 600);
            hang();
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(PlantedHang, InsideAHangGuard)
{
    hang_guard::expectFinishesWithin(1, [] { hang(); });
}

TEST(PlantedHang, NoneInAGuardedBodyLongerThanItsTestsOwnLimit)
{
    hang_guard::expectFinishesWithin(60, [] { ::sleep(8); });
}

} // namespace
