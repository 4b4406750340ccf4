// A hang ends the run naming its test, wherever it happens, and a guarded
// body may run as long as its guard allows, beyond its test's own limit.
// The hangs are planted in a program of their own (tests/planted), each of
// whose tests has a limit of a few seconds.
#include <gtest/gtest.h>

#include "support/run_EndsWithParent.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <unistd.h>

namespace {

TEST(HangReport, EveryHangNamesItsTestAndAGuardedBodyRunsItsOwnLimit)
{
    struct Case {
        const char* test;
        int exitCode;
        const char* said;   // after "<test>: "
    };
    const Case cases[] = {
        {"PlantedHang.InADeathTestChildWhileTheParentWaits", 124, "still running after its time limit of"},
        {"PlantedHang.InsideAHangGuard", 1, "hung: its hang-guarded part did not finish within"},
        {"PlantedHang.NoneInAGuardedBodyLongerThanItsTestsOwnLimit", 0, nullptr},
    };
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), scratch.path());
    // GoogleTest keeps a death test's captured output in /tmp whatever the
    // temporary folder: where a private /tmp can be given to each run (as the
    // superuser, with the planted program outside /tmp), nothing ended by a
    // hang may be left in it.
    const auto unshareWorks = [] {
        QProcess trial;
        testsupport::endWithThisProgram(trial);
        trial.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("true")});
        return trial.waitForFinished(-1) && trial.exitStatus() == QProcess::NormalExit && trial.exitCode() == 0;
    };
    const bool privateTmp = ::geteuid() == 0
                            && !QFileInfo(QStringLiteral(PLANTED_HANGS)).canonicalFilePath().startsWith(QStringLiteral("/tmp/"))
                            && unshareWorks();
    // All at once: each mostly waits.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (size_t i = 0; i < std::size(cases); ++i) {
        auto& run = runs.emplace_back(std::make_unique<QProcess>());
        testsupport::endWithThisProgram(*run);
        run->setProcessEnvironment(env);
        run->setProcessChannelMode(QProcess::MergedChannels);
        const QStringList planted{QStringLiteral(PLANTED_HANGS),
                                  QStringLiteral("--gtest_filter=") + QLatin1String(cases[i].test)};
        if (!privateTmp) {
            run->start(planted[0], planted.mid(1));
            continue;
        }
        const QString tmp = scratch.filePath(QStringLiteral("tmp%1").arg(i));
        ASSERT_TRUE(QDir().mkpath(tmp));
        QProcessEnvironment inside = env;   // the scratch folder is out of sight there
        inside.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        run->setProcessEnvironment(inside);
        run->start(QStringLiteral("unshare"), QStringList{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                                          QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                          QStringLiteral("mount --bind \"$1\" /tmp && cd / && shift && exec \"$@\""),
                                                          QStringLiteral("planted"), tmp}
                                                  + planted);
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        const Case& c = cases[i];
        QProcess& run = *runs[i];
        SCOPED_TRACE(c.test);
        ASSERT_TRUE(run.waitForFinished(-1)) << run.errorString().toStdString();
        const QByteArray output = run.readAll();
        EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(run.exitCode(), c.exitCode) << output.toStdString();
        if (c.said) {
            EXPECT_TRUE(output.contains(QByteArray(c.test) + ": " + c.said)) << output.toStdString();
        }
        if (privateTmp) {
            EXPECT_EQ(QDir(scratch.filePath(QStringLiteral("tmp%1").arg(i))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList())
                << "left in /tmp";
        }
    }
}

} // namespace
