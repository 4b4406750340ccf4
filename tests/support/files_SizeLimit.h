#pragma once
// A disk that fills up, without mounting one: while a FileSizeLimit lives,
// this process cannot make a file longer than the given number of bytes. A
// write past it fails with EFBIG (SIGXFSZ is ignored meanwhile), as it would
// with ENOSPC on a full disk: the bytes below the limit land, the rest do
// not. The limit and the signal's disposition are restored when it goes, so
// later tests in the same process write as usual; other processes (ctest
// runs each test in its own) are not affected.
//
// Output of the test program to a redirected file longer than the limit is
// lost while the limit holds: keep the limited part short.
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>

#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
        rlimit limited = previous_;
        limited.rlim_cur = rlim_t(bytes);
        set_ = ::setrlimit(RLIMIT_FSIZE, &limited) == 0;
        EXPECT_TRUE(set_) << "cannot limit the file size";
    }
    ~FileSizeLimit()
    {
        if (set_) {
            EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &previous_), 0);
        }
        std::signal(SIGXFSZ, previousSignal_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    bool set_ = false;
    void (*previousSignal_)(int) = SIG_DFL;
};

} // namespace testsupport
