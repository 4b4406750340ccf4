// The loading flag is put back also when a load fails.
#include "core/RunState.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(RunState, LeyendoGuardRestoresThePreviousValue)
{
    core::Run.reset();
    try {
        core::LeyendoGuard outer;
        EXPECT_TRUE(core::Run.LeyendoElem);
        {
            core::LeyendoGuard inner; // nested loads keep the flag up
        }
        EXPECT_TRUE(core::Run.LeyendoElem);
        throw std::runtime_error("read failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(core::Run.LeyendoElem);
}
