// A hang ends the run naming its test, wherever it happens, and a guarded
// body may run as long as its guard allows, beyond its test's own limit.
// The hangs are planted in a program of their own (tests/planted), each of
// whose tests has a limit of a few seconds.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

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
    // All at once: each mostly waits.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (const Case& c : cases) {
        auto& run = runs.emplace_back(std::make_unique<QProcess>());
        run->setProcessEnvironment(env);
        run->setProcessChannelMode(QProcess::MergedChannels);
        run->start(QStringLiteral(PLANTED_HANGS), {QStringLiteral("--gtest_filter=") + QLatin1String(c.test)});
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
    }
}

} // namespace
