#pragma once
// For tests of files the user protected: the superuser may write anything,
// so what an ordinary user meets is seen only as one. Run as an ordinary
// user already, the body simply runs. Run as the superuser (as CI does), it
// runs in a child (this test program started again for this one test) that
// hands its own scratch folder to user "nobody", runs `asSuperuser` while it
// still may (to give a file another owner), and then becomes that user. The
// child's expectations count: it ends with code 0 only when none failed.
#include "support/hang_Guard.h"

#include "platform/RunError.h"
#include "platform/forms/ErrorTrap.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <filesystem>
#include <exception>
#include <functional>
#include <system_error>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace ordinary_user {

inline constexpr uid_t kNobody = 65534;

inline bool superuser() { return ::geteuid() == 0; }

// Gives `path` and everything under it to user and group nobody.
inline bool handOver(const QString& path)
{
    namespace fs = std::filesystem;
    const fs::path top(QFile::encodeName(path).toStdString());
    if (::lchown(top.c_str(), kNobody, kNobody) != 0)
        return false;
    std::error_code error;
    for (fs::recursive_directory_iterator it(top, error), end; !error && it != end; it.increment(error))
        if (::lchown(it->path().c_str(), kNobody, kNobody) != 0)
            return false;
    return !error;
}

inline void run(const std::function<void()>& asSuperuser, const std::function<void()>& body)
{
    if (!superuser()) {
        body();
        return;
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(hang_guard::runAndExit(120, [&] {
        // The child's scratch folder holds its temporary folder, home and
        // settings: all of it becomes the ordinary user's.
        const QString scratch = QFileInfo(qEnvironmentVariable("TMPDIR")).absolutePath();
        ASSERT_TRUE(handOver(scratch)) << scratch.toStdString();
        if (asSuperuser)
            asSuperuser();
        ASSERT_TRUE(::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            << "could not become an ordinary user";
        try {
            body();
        } catch (const platform::RunError& e) {
            ADD_FAILURE() << "error " << e.number << " reached the test: " << e.description.toStdString() << " "
                          << e.source.toStdString();
        } catch (const platform::RunAborted& e) {
            ADD_FAILURE() << "abandoned at an unscripted prompt: " << e.why.toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "an error reached the test: " << e.what();
        }
    }), ::testing::ExitedWithCode(0), "")
        << "an expectation failed as an ordinary user (its message is above)";
}

} // namespace ordinary_user
