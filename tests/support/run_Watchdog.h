#pragma once
// Ends a test program whose test runs past its time limit (run_TimeLimits.cpp),
// so that a test that hangs fails, naming itself, instead of at the test
// command's limit. Start-up, the time between tests and the end of the
// program have the default limit.
//
// Its message goes to the error output the program started with: GoogleTest
// points descriptor 2 at a file of its own in /tmp while a death test runs,
// and would leave that file there when the program ends before the death
// test does, so the watchdog removes it as it ends the program.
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
// What every limit is multiplied by (1 but for a slower build).
int timeLimitFactor();

class Watchdog : public ::testing::EmptyTestEventListener {
public:
    // `beforeEnding` runs on the watchdog's thread just before it ends the program.
    explicit Watchdog(std::function<void()> beforeEnding);
    ~Watchdog() override;
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The watchdog of this program, while there is one.
    static Watchdog* current();

    // From now on `what` may run `seconds`.
    void arm(const std::string& what, int seconds);
    // What is watched may run at least `seconds` more.
    void allowAtLeast(int seconds);

    void OnTestStart(const ::testing::TestInfo& test) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    void watch();

    std::function<void()> beforeEnding_;
    int errorOutput_;   // descriptor 2 as the program started
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string what_;
    std::chrono::steady_clock::time_point armedAt_;
    std::chrono::steady_clock::time_point deadline_;
    bool stopping_ = false;
    std::thread thread_;
};

// "Suite.Name" of the test running, or empty.
std::string currentTestName();

// In a death-test child (this program started again by GoogleTest to run
// one test up to its death-test statement), the name of that test; empty
// elsewhere. Valid once GoogleTest has read its flags.
std::string deathTestChildsTest();

} // namespace testsupport
