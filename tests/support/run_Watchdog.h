#pragma once
// Ends a test program whose test runs past its time limit (run_TimeLimits.cpp),
// so that a test that hangs fails in seconds, naming itself, instead of at
// the test command's limit. Start-up, the time between tests and the end of
// the program have the default limit.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace testsupport {

// Seconds the test named "Suite.Name" may run.
int timeLimitSeconds(const std::string& test);

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    // `beforeEnding` runs on the watchdog's thread just before it ends the program.
    explicit Watchdog(std::function<void()> beforeEnding);
    ~Watchdog() override;
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // From now on `what` may run `seconds`.
    void arm(const std::string& what, int seconds);

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    void watch();

    std::function<void()> beforeEnding_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string what_;
    int seconds_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace testsupport
