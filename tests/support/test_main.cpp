// Every test executable starts here: a headless application whose home,
// settings, documents and trash live in a temporary folder of its own.
#include "support/forms_ScriptedResponder.h"
#include "support/user_Folders.h"

#include "platform/forms/DesignFonts.h"
#include "platform/forms/Forms.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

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
    // gtest_discover_tests runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    testsupport::pointUserFoldersAt(home.path());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
    // Windows are looked at and measured in the program's own fonts.
    platform::useDesignFonts();
    // A steady text cursor: a grab of a window must not depend on when the
    // caret blinks, which under a loaded machine it otherwise would.
    QApplication::setCursorFlashTime(0);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegisteredWindowsPerTest);
    // No test meets a real dialog: a prompt no test scripted fails at once.
    testsupport::ScriptedResponder unscripted;
    return RUN_ALL_TESTS();
}
