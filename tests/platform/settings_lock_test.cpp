// The lock of the settings file never stops the program: whatever another
// run left under "<file>.lock" or beside it, and a write of another program
// under way, a setting is stored or told as not stored at once, and holds
// for the run either way.
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "support/files_Bytes.h"
#include "support/hang_Guard.h"
#include "support/platform_printers.h"
#include "support/settings_Nobody.h"
#include "support/settings_Notices.h"
#include "support/user_Nobody.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

using Notices = testsupport::SettingsNotices;
using testsupport::kindOf;
using testsupport::ownConfigFolder;

void becomeNobody()
{
    testsupport::nobodysTemporaryFolder();
    testsupport::becomeNobody();
}

QString storedValue(const QString& key) { return testsupport::storedSetting(key); }

} // namespace

// What a run that was stopped while it stored the settings may leave, and
// what the user's next run does with it:
// - the superuser's lock (a run with the superuser's rights on the user's
//   home), readable or not, naming a live or a dead program: one they can
//   read is locked, the setting stored, and the lock left as it was; one
//   they cannot open is set aside (their own folder lets them rename it),
//   told once, and the setting stored: it used to keep every setting out,
//   told at every start, until the user removed it by hand;
// - the same unreadable lock in a folder that is not the user's, though
//   they may write in it: told at once, naming the lock, and left as it was;
// - a stale lock of the user's, with a FIFO or a folder beside it where
//   QLockFile takes its second lock: stored, the FIFO or folder untouched;
// - a stale lock in a configuration folder the user cannot write: told at
//   once, naming the settings file.
// Each of them used to keep the program waiting for ever in QSettings'
// sync, before any window.
TEST(SettingsLockTest, ALockLeftByAnotherRunNeverStopsAWrite)
{
    constexpr qint64 kDeadPid = 99999999;   // beyond any pid the system gives
    enum Told { Nothing, LockSetAside, LockNamed, FileNamed };
    const struct {
        const char* what;
        bool usersFolder;
        mode_t folderMode;
        uid_t lockOwner;
        mode_t lockMode;
        bool livePid;
        int rmlock;   // what stands beside it as "<lock>.rmlock": 0, S_IFIFO or S_IFDIR
        bool stored;
        Told told;
    } cases[] = {
        {"superuser's lock 0600, live program", true, 0755, 0, 0600, true, 0, true, LockSetAside},
        {"superuser's lock 0600, dead program", true, 0755, 0, 0600, false, 0, true, LockSetAside},
        {"superuser's lock 0644, live program", true, 0755, 0, 0644, true, 0, true, Nothing},
        {"superuser's lock 0644, dead program", true, 0755, 0, 0644, false, 0, true, Nothing},
        {"superuser's lock 0600 in a folder not the user's", false, 0777, 0, 0600, false, 0, false, LockNamed},
        {"stale lock, FIFO as its .rmlock", true, 0755, testsupport::kNobody, 0644, false, S_IFIFO, true, Nothing},
        {"stale lock, folder as its .rmlock", true, 0755, testsupport::kNobody, 0644, false, S_IFDIR, true, Nothing},
        {"stale lock in a folder the user cannot write", false, 0755, 0, 0644, false, 0, false, FileNamed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(10, [&] {
            const QString config = ownConfigFolder(c.usersFolder ? testsupport::kNobody : 0);
            ASSERT_EQ(::chmod(QFile::encodeName(config).constData(), c.folderMode), 0);
            const QString path = settingsFilePath();
            const QString lock = path + QStringLiteral(".lock");
            {
                QFile file(lock);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                const qint64 pid = c.livePid ? qint64(::getpid()) : kDeadPid;
                file.write(QString::number(pid).toLatin1() + '\n' + QCoreApplication::applicationName().toUtf8() + '\n'
                           + QSysInfo::machineHostName().toUtf8() + '\n');
            }
            const QByteArray lockName = QFile::encodeName(lock);
            ASSERT_EQ(::chown(lockName.constData(), c.lockOwner, c.lockOwner), 0);
            ASSERT_EQ(::chmod(lockName.constData(), c.lockMode), 0);
            const QString rmlock = lock + QStringLiteral(".rmlock");
            if (c.rmlock == S_IFIFO) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(rmlock).constData(), 0644), 0);
            }
            if (c.rmlock == S_IFDIR) {
                ASSERT_TRUE(QDir().mkpath(rmlock));
            }
            if (c.rmlock != 0) {
                ASSERT_EQ(::chown(QFile::encodeName(rmlock).constData(), testsupport::kNobody, testsupport::kNobody), 0);
            }
            becomeNobody();

            Notices notices;
            EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral("English"));
            EXPECT_EQ(writeSetting(setting::Nombre, QStringLiteral("Obra A")), c.stored);
            EXPECT_EQ(writeSetting(setting::Unidades, QStringLiteral(" 1")), c.stored);
            // Stored or not, the values hold for the run.
            EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
            EXPECT_EQ(readSetting(setting::Unidades), QStringLiteral(" 1"));
            EXPECT_EQ(storedValue(QStringLiteral("Obra/Nombre")), c.stored ? QStringLiteral("Obra A") : QString());
            EXPECT_EQ(storedValue(QStringLiteral("Preferencias/Lenguaje")), QStringLiteral("English"));
            QString lockNow = lock;   // where the superuser's lock is now
            if (c.told == Nothing) {
                EXPECT_TRUE(notices.got.empty());
            } else {
                ASSERT_EQ(notices.got.size(), 1u);
                const SettingsNotice& n = notices.got[0];
                EXPECT_EQ(n.kind, c.told == LockSetAside ? SettingsNotice::LockSetAside : SettingsNotice::NotWritten);
                EXPECT_EQ(n.path, c.told == FileNamed ? path : lock);
                if (c.told == FileNamed) {
                    EXPECT_FALSE(n.reason.isEmpty());
                } else {
                    EXPECT_EQ(n.reason, SettingsLock::noPermissionReason());
                }
                if (c.told == LockSetAside) {
                    EXPECT_TRUE(n.aside.startsWith(lock + QStringLiteral(".apartado-")));
                    lockNow = n.aside;
                }
            }
            // Another user's lock, and whatever stands beside it, is kept
            // as it was (set aside, it is renamed only); nothing else is
            // left in the folder.
            if (c.lockOwner == 0) {
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(lockNow).constData(), &st), 0);
                EXPECT_EQ(st.st_uid, 0u);
            }
            EXPECT_EQ(kindOf(rmlock), c.rmlock);
            const QStringList mayBeThere{QStringLiteral("Vericasta 3.ini"), QStringLiteral("Vericasta 3.ini.lock"),
                                         QStringLiteral("Vericasta 3.ini.lock.rmlock"), QFileInfo(lockNow).fileName()};
            for (const QString& name : testsupport::entriesOf(config))
                EXPECT_TRUE(mayBeThere.contains(name)) << name.toStdString();
        });
    }
}

// Another program stores the settings meanwhile (QSettings, holding its
// lock): a write waits for it only briefly, then the value holds for the
// run, the user is told once, and the next write after it stores them all.
// A write after one that waited in vain does not wait again.
TEST(SettingsLockTest, AWriteUnderWayElsewhereKeepsTheValueForTheRun)
{
    hang_guard::expectFinishesWithin(20, [&] {
        ownConfigFolder(0);
        const QString lock = settingsFilePath() + QStringLiteral(".lock");
        Notices notices;
        QLockFile other(lock);
        ASSERT_TRUE(other.tryLock(0));
        QElapsedTimer waited;
        waited.start();
        EXPECT_FALSE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
        EXPECT_GE(waited.restart(), SettingsLockWait.count());
        EXPECT_FALSE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
        EXPECT_LT(waited.elapsed(), SettingsLockWait.count());
        EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
        ASSERT_EQ(notices.got.size(), 1u);
        EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
        EXPECT_EQ(notices.got[0].path, lock);
        EXPECT_EQ(notices.got[0].reason, SettingsLock::inUseReason());

        other.unlock();
        EXPECT_TRUE(writeSetting(setting::Aviso, QStringLiteral("No")));
        EXPECT_EQ(storedValue(QStringLiteral("Obra/Nombre")), QStringLiteral("Obra A"));
        EXPECT_EQ(storedValue(QStringLiteral("Preferencias/Unidades")), QStringLiteral(" 1"));
        EXPECT_EQ(storedValue(QStringLiteral("Preferencias/Aviso")), QStringLiteral("No"));
        EXPECT_EQ(storedValue(QStringLiteral("Preferencias/Lenguaje")), QStringLiteral("English"));
        // Our own lock goes with the write.
        EXPECT_FALSE(QFile::exists(lock));
        EXPECT_EQ(notices.got.size(), 1u);
    });
}

namespace {

// The value of `key` ("Section/Key") in the settings file as it stands, read
// from its bytes (no cache of any kind); -1 when it is not there.
int numberIn(const QByteArray& bytes, const QByteArray& section, const QByteArray& key)
{
    const qsizetype at = bytes.indexOf("[" + section + "]");
    if (at < 0)
        return -1;
    const QList<QByteArray> lines = bytes.mid(at).split('\n');
    for (qsizetype i = 1; i < lines.size() && !lines[i].startsWith('['); ++i)
        if (lines[i].startsWith(key + '='))
            return lines[i].mid(key.size() + 1).toInt();
    return -1;
}

} // namespace

// Two programs store their settings at once, each changing a key of its own
// many times: every write is made on the file as the other left it (read
// under the lock), so no value ever goes back to an earlier one, and both
// last values are kept.
TEST(SettingsLockTest, TwoWritersAtOnceLoseNothing)
{
    hang_guard::expectFinishesWithin(60, [&] {
        ownConfigFolder(0);
        constexpr int kChanges = 40;
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const auto writer = [&](const SettingKey& key) {
            const pid_t child = ::fork();
            if (child != 0)
                return child;
            ::close(go[1]);
            char start;
            (void)!::read(go[0], &start, 1);
            resetSettingsState();
            std::minstd_rand pause(unsigned(::getpid()));
            bool stored = false;
            for (int i = 1; i <= kChanges; ++i) {
                stored = writeSetting(key, QString::number(i));
                std::this_thread::sleep_for(std::chrono::microseconds(pause() % 4000));
            }
            // A last value kept out by a busy lock goes with the next write,
            // once the other writer lets go: tried for as long as the hang
            // guard allows, so that a busy machine cannot fail it, and no
            // longer, so that no writer outlives the test.
            for (int tries = 0; !stored && tries < 5000; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                stored = writeSetting(key, QString::number(kChanges));
            }
            std::_Exit(stored ? 0 : 1);
        };
        const pid_t writers[] = {writer(setting::Nombre), writer(setting::Directorio)};
        ::close(go[0]);
        ::close(go[1]);   // both start now

        // Watched while they write: neither value ever goes back.
        const QString path = settingsFilePath();
        int highest[2] = {-1, -1};
        int status[2] = {};
        bool ended[2] = {false, false};
        while (!ended[0] || !ended[1]) {
            const QByteArray bytes = testsupport::readBytes(path);
            const int now[2] = {numberIn(bytes, "Obra", "Nombre"), numberIn(bytes, "Obra", "Directorio")};
            for (int k = 0; k < 2; ++k) {
                EXPECT_GE(now[k], highest[k]) << (k == 0 ? "Nombre" : "Directorio") << " went back";
                highest[k] = std::max(highest[k], now[k]);
                ended[k] = ended[k] || ::waitpid(writers[k], &status[k], WNOHANG) == writers[k];
            }
        }
        for (const int s : status)
            EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << "a writer could not store its last value";
        EXPECT_EQ(storedValue(QStringLiteral("Obra/Nombre")), QString::number(kChanges));
        EXPECT_EQ(storedValue(QStringLiteral("Obra/Directorio")), QString::number(kChanges));
        EXPECT_EQ(storedValue(QStringLiteral("Preferencias/Lenguaje")), QStringLiteral("English"));
    });
}
