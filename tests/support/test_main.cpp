// Every test executable starts here: a headless application whose home,
// settings, documents and trash live in a temporary folder of its own.
#include "support/forms_ScriptedResponder.h"
#include "support/user_Folders.h"

#include "platform/forms/DesignFonts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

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
    // No test meets a real dialog: a prompt no test scripted fails at once.
    testsupport::ScriptedResponder unscripted;
    return RUN_ALL_TESTS();
}
