#include "platform/system/Desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/platform_printers.h"

using namespace platform;

TEST(Desktop, DocumentsFolderFollowsTheXdgUserFolder)
{
    const QByteArray saved = qgetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(documentsFolder(), QDir::cleanPath(QString::fromUtf8(saved)));
    qputenv("XDG_DOCUMENTS_DIR", "/no/existe/docs");
    EXPECT_EQ(documentsFolder(), QDir::cleanPath(QDir::homePath())) << "a missing folder falls back to home";
    qputenv("XDG_DOCUMENTS_DIR", saved);
}

TEST(Desktop, UrlsGoToTheInstalledOpener)
{
    QList<QUrl> opened;
    setUrlOpener([&](const QUrl& u) { opened << u; return true; });
    EXPECT_TRUE(openUrl(QUrl("https://example.org/")));
    // The installed lambda holds a reference to the local list, so it must be gone before the test
    // returns.
    setUrlOpener({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/")});
}

TEST(Desktop, WaitingForAProgramKeepsEventsFlowing)
{
    // The program ends (code 3) only once a timer of ours has run while we
    // wait for it; had events stood still, it gives up (code 9).
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString flag = folder.filePath(QStringLiteral("tick"));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks == 1)
            QFile(flag).open(QIODevice::WriteOnly);
    });
    timer.start(20);
    // The second "sh" becomes $0, which makes the flag path $1; 600 rounds of 0.05 s wait some 30
    // s for it.
    const RunResult run = runAndWait(
        "sh", {"-c", "for i in $(seq 600); do [ -e \"$1\" ] && exit 3; sleep 0.05; done; exit 9", "sh", flag});
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 3) << "events stood still while waiting, or it returned before the program ended";
    EXPECT_GE(ticks, 1);
}

TEST(Desktop, AProgramThatCannotStartIsReported)
{
    const RunResult missing = runAndWait("/no/existe/buscar", {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.errorNumber, 53);
    EXPECT_FALSE(missing.errorDescription.isEmpty());
    // A folder exists but cannot be executed, hence another number than for a missing program.
    const RunResult notRunnable = runAndWait(QDir::tempPath(), {});
    EXPECT_FALSE(notRunnable.started);
    EXPECT_EQ(notRunnable.errorNumber, 75);
}
