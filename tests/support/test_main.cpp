// Every test executable starts here: a headless application whose home,
// settings, documents and trash live in a temporary folder of its own.
#include "support/forms_ScriptedResponder.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

void pointUserFoldersAt(const QString& root)
{
    const QByteArray base = QDir(root).absolutePath().toUtf8();
    for (const char* sub : {"config", "data", "cache", "documents"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", base);
    qputenv("XDG_CONFIG_HOME", base + "/config");
    qputenv("XDG_DATA_HOME", base + "/data");
    qputenv("XDG_CACHE_HOME", base + "/cache");
    qputenv("XDG_DOCUMENTS_DIR", base + "/documents");
    qputenv("XDG_RUNTIME_DIR", base);
    qputenv("VERICASTA_HOME", base + "/program");
    QDir(root).mkpath(QStringLiteral("program"));
}

} // namespace

int main(int argc, char** argv)
{
    // gtest_discover_tests runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    pointUserFoldersAt(home.path());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vericasta 3"));
    // A steady text cursor: a grab of a window must not depend on when the
    // caret blinks, which under a loaded machine it otherwise would.
    QApplication::setCursorFlashTime(0);
    ::testing::InitGoogleTest(&argc, argv);
    // No test meets a real dialog: a prompt no test scripted fails at once.
    testsupport::ScriptedResponder unscripted;
    return RUN_ALL_TESTS();
}
