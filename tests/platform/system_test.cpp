#include "platform/system/Desktop.h"

#include <QDir>
#include <QElapsedTimer>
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
    setUrlOpener({});
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://example.org/")});
}

TEST(Desktop, WaitingForAProgramKeepsEventsFlowing)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    QElapsedTimer clock;
    clock.start();
    const RunResult run = runAndWait("sh", {"-c", "sleep 0.4; exit 3"});
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_GE(clock.elapsed(), 350) << "returned before the program ended";
    EXPECT_GE(ticks, 5) << "events stood still while waiting";
}

TEST(Desktop, AProgramThatCannotStartIsReported)
{
    const RunResult missing = runAndWait("/no/existe/buscar", {});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.errorNumber, 53);
    EXPECT_FALSE(missing.errorDescription.isEmpty());
    const RunResult notRunnable = runAndWait(QDir::tempPath(), {});
    EXPECT_FALSE(notRunnable.started);
    EXPECT_EQ(notRunnable.errorNumber, 75);
}
