/*
 * A thread sleeps until a deadline and ends the program if the deadline has not been moved by
 * then. Test events and direct calls move it under mutex_ and notify the thread, which then waits
 * for the new one. On expiry it writes what overran, runs the caller's last step, unlinks a
 * captured error file and exits without unwinding.
 */
#include "support/run_Watchdog.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace testsupport {

namespace {

std::atomic<Watchdog*> running{nullptr};

std::string fullName(const ::testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + '.' + test.name();
}

// While a death test runs, GoogleTest holds this program's error output in a
// file of its own in /tmp, removed once it has read it back; a program ended
// meanwhile removes it itself.
void removeCapturedErrorOutput()
{
    char target[4096];
    // readlink adds no final zero, so one byte is kept for it.
    const ssize_t length = ::readlink("/proc/self/fd/2", target, sizeof target - 1);
    if (length <= 0)
        return;
    target[length] = '\0';
    if (std::strncmp(target, "/tmp/gtest_captured_stream.", std::strlen("/tmp/gtest_captured_stream.")) == 0)
        ::unlink(target);
}

} // namespace

Watchdog::Watchdog(std::function<void()> beforeEnding)
    : beforeEnding_(std::move(beforeEnding)), errorOutput_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3))
{
    if (errorOutput_ < 0)
        errorOutput_ = STDERR_FILENO;
    // The deadline must be set before the thread starts, as watch() reads it at once. The empty
    // name matches no pattern and gets the default limit.
    arm("start-up", timeLimitSeconds({}));
    thread_ = std::thread([this] { watch(); });
    running = this;
}

Watchdog::~Watchdog()
{
    running = nullptr;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_one();
    thread_.join();
    if (errorOutput_ != STDERR_FILENO)
        ::close(errorOutput_);
}

Watchdog* Watchdog::current() { return running; }

void Watchdog::arm(const std::string& what, int seconds)
{
    {
        const std::lock_guard lock(mutex_);
        what_ = what;
        armedAt_ = std::chrono::steady_clock::now();
        deadline_ = armedAt_ + std::chrono::seconds(seconds);
    }
    changed_.notify_one();
}

void Watchdog::allowAtLeast(int seconds)
{
    {
        const std::lock_guard lock(mutex_);
        const auto later = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        // Only ever extends: with 40 s left, asking for 30 changes nothing and asking for 90 moves
        // the deadline. armedAt_ stays, so the message counts the whole time allowed.
        if (later <= deadline_)
            return;
        deadline_ = later;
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
        // The deadline may have moved between the timeout and the lock being taken again.
        if (stopping_ || std::chrono::steady_clock::now() < deadline_)
            continue;
        char message[1024];
        const int length = std::snprintf(message, sizeof message,
                                         "\n%s: still running after its time limit of %d s; ended by the watchdog\n",
                                         what_.c_str(), int(std::chrono::round<std::chrono::seconds>(deadline_ - armedAt_).count()));
        // _Exit flushes no stream, so the output printed so far would be lost.
        std::fflush(stdout);
        if (length > 0)
            (void)!::write(errorOutput_, message, std::min<size_t>(size_t(length), sizeof message - 1));
        // Called with mutex_ held: a callback that calls arm() or allowAtLeast() would block for
        // good.
        if (beforeEnding_)
            beforeEnding_();
        removeCapturedErrorOutput();
        std::_Exit(124);
    }
}

std::string currentTestName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Outside a test GoogleTest gives a null pointer here.
    return test ? fullName(*test) : std::string();
}

std::string deathTestChildsTest()
{
    // GoogleTest starts the child with a filter naming the one test.
    if (GTEST_FLAG_GET(internal_run_death_test).empty())
        return {};
    return GTEST_FLAG_GET(filter);
}

} // namespace testsupport
