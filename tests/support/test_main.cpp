// Every test executable starts here: a headless application whose home,
// settings, documents, trash, temporary and current folder live in a
// scratch folder of its own, each test under a watchdog.
#include "support/forms_ScriptedResponder.h"
#include "support/run_EndsWithParent.h"
#include "support/run_InstalledFiles.h"
#include "support/run_Scratch.h"
#include "support/run_Watchdog.h"

#include "platform/forms/DesignFonts.h"
#include "platform/forms/Forms.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace {

// Windows a test registers, its own or stand-ins, are forgotten after it:
// the next test finds the registry as the program's start left it.
class RegisteredWindowsPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { saved_ = platform::Forms::registrations(); }
    void OnTestEnd(const ::testing::TestInfo&) override { platform::Forms::restoreRegistrations(saved_); }
    platform::Forms::Registrations saved_;
};

} // namespace

int main(int argc, char** argv)
{
    // Which program started this one, for a death-test child to check; and
    // this one, for the children it starts.
    const QByteArray startedBy = qgetenv("VERICASTA_TEST_PROGRAM");
    qputenv("VERICASTA_TEST_PROGRAM", QByteArray::number(::getpid()));
    // gtest_discover_tests runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    testsupport::Scratch scratch(argc, argv);
    if (!scratch.valid())
        return 2;
    testsupport::Watchdog watchdog([&scratch] { scratch.removeNow(); });

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
    // Windows are looked at and measured in the program's own fonts.
    platform::useDesignFonts();
    // A steady text cursor: a grab of a window must not depend on when the
    // caret blinks, which under a loaded machine it otherwise would.
    QApplication::setCursorFlashTime(0);
    ::testing::InitGoogleTest(&argc, argv);
    // A death-test child hears no test events: it runs its one test from the start.
    if (const std::string test = testsupport::deathTestChildsTest(); !test.empty()) {
        watchdog.arm(test, testsupport::timeLimitSeconds(test));
        // Nor does it outlive its parent (ended by its watchdog, or by the
        // test command), which no longer waits for it.
        testsupport::endWithParent(pid_t(startedBy.toLongLong()));
    }
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new RegisteredWindowsPerTest);
    // Appended after the result printer, so heard before it at a test's end:
    // what they find counts for the test.
    listeners.Append(new testsupport::LeftoverCheck(scratch));
    listeners.Append(new testsupport::InstalledFilesCheck);
    listeners.Append(&watchdog);
    int failed = 0;
    {
        // No test meets a real dialog: a prompt no test scripted fails at once.
        testsupport::ScriptedResponder unscripted;
        failed = RUN_ALL_TESTS();
    }
    // Nothing may be left by what ran outside the tests either.
    for (const QString& left : scratch.leftovers()) {
        std::fprintf(stderr, "left behind outside the tests: %s\n", qPrintable(left));
        failed = 1;
    }
    watchdog.arm("end of the program", testsupport::timeLimitSeconds({}));
    listeners.Release(&watchdog);
    return failed;
}
