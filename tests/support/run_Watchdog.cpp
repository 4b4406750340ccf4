#include "support/run_Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

namespace {

std::string fullName(const ::testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + '.' + test.name();
}

} // namespace

Watchdog::Watchdog(std::function<void()> beforeEnding) : beforeEnding_(std::move(beforeEnding))
{
    arm("start-up", timeLimitSeconds({}));
    thread_ = std::thread([this] { watch(); });
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
}

void Watchdog::arm(const std::string& what, int seconds)
{
    {
        const std::lock_guard lock(mutex_);
        what_ = what;
        seconds_ = seconds;
        deadline_ = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    }
    changed_.notify_one();
}

void Watchdog::OnTestStart(const ::testing::TestInfo& test)
{
    const std::string name = fullName(test);
    arm(name, timeLimitSeconds(name));
}

void Watchdog::OnTestEnd(const ::testing::TestInfo& test) { arm("after " + fullName(test), timeLimitSeconds({})); }

void Watchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (changed_.wait_until(lock, deadline_) == std::cv_status::no_timeout)
            continue;   // re-armed, stopping, or woken for nothing: look again
        if (stopping_ || std::chrono::steady_clock::now() < deadline_)
            continue;
        std::fprintf(stderr, "\n%s: still running after its time limit of %d s; ended by the watchdog\n",
                     what_.c_str(), seconds_);
        std::fflush(stderr);
        if (beforeEnding_)
            beforeEnding_();
        std::_Exit(124);
    }
}

} // namespace testsupport
