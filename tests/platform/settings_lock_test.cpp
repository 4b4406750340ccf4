// The lock of the settings file never stops the program: whatever another
// run left under "<file>.lock" or beside it, and a write of another program
// under way, a setting is stored or told as not stored at once, and holds
// for the run either way.
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "support/hang_Guard.h"
#include "support/settings_Notices.h"
#include "support/user_Nobody.h"

#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

using Notices = testsupport::SettingsNotices;

// A configuration folder of the hang-guarded child's own, which an ordinary
// user can reach, holding a settings file of the user's.
QString ownConfigFolder(uid_t folderOwner)
{
    const QString config = qEnvironmentVariable("TMPDIR") + QStringLiteral("/config");
    EXPECT_TRUE(QDir().mkpath(config));
    EXPECT_EQ(::chown(QFile::encodeName(config).constData(), folderOwner, folderOwner), 0);
    EXPECT_EQ(::chmod(QFile::encodeName(config).constData(), 0755), 0);
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString path = settingsFilePath();
    EXPECT_EQ(path, config + QStringLiteral("/Vericasta 3.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Preferencias]\nLenguaje=English\n");
    file.close();
    EXPECT_EQ(::chown(QFile::encodeName(path).constData(), testsupport::kNobody, testsupport::kNobody), 0);
    return config;
}

void becomeNobody()
{
    // A temporary folder of the user's own, as every user has.
    const QString tmp = qEnvironmentVariable("TMPDIR") + QStringLiteral("/user-tmp");
    ASSERT_TRUE(QDir().mkpath(tmp));
    ASSERT_EQ(::chown(QFile::encodeName(tmp).constData(), testsupport::kNobody, testsupport::kNobody), 0);
    qputenv("TMPDIR", QFile::encodeName(tmp));
    ASSERT_EQ(::setegid(testsupport::kNobody), 0);
    ASSERT_EQ(::seteuid(testsupport::kNobody), 0);
}

QString storedValue(const QString& key) { return QSettings(settingsFilePath(), QSettings::IniFormat).value(key).toString(); }

int kindOf(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & S_IFMT) : 0;
}

} // namespace

// What a run that was stopped while it stored the settings may leave, and
// what the user's next run does with it:
// - the superuser's lock (a run with the superuser's rights on the user's
//   home), readable or not, naming a live or a dead program: one the user
//   cannot open is told at once, one they can read is locked and the
//   setting stored; it is left as it was;
// - a stale lock of the user's, with a FIFO or a folder beside it where
//   QLockFile takes its second lock: stored, the FIFO or folder untouched;
// - a stale lock in a configuration folder the user cannot write: told at
//   once, naming the settings file.
// Each of them used to keep the program waiting for ever in QSettings'
// sync, before any window.
TEST(SettingsLockTest, ALockLeftByAnotherRunNeverStopsAWrite)
{
    constexpr qint64 kDeadPid = 99999999;   // beyond any pid the system gives
    const struct {
        const char* what;
        bool usersFolder;
        uid_t lockOwner;
        mode_t lockMode;
        bool livePid;
        int rmlock;   // what stands beside it as "<lock>.rmlock": 0, S_IFIFO or S_IFDIR
        bool stored;
        bool toldAboutLock;
    } cases[] = {
        {"superuser's lock 0600, live program", true, 0, 0600, true, 0, false, true},
        {"superuser's lock 0600, dead program", true, 0, 0600, false, 0, false, true},
        {"superuser's lock 0644, live program", true, 0, 0644, true, 0, true, false},
        {"superuser's lock 0644, dead program", true, 0, 0644, false, 0, true, false},
        {"stale lock, FIFO as its .rmlock", true, testsupport::kNobody, 0644, false, S_IFIFO, true, false},
        {"stale lock, folder as its .rmlock", true, testsupport::kNobody, 0644, false, S_IFDIR, true, false},
        {"stale lock in a folder the user cannot write", false, 0, 0644, false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(10, [&] {
            const QString config = ownConfigFolder(c.usersFolder ? testsupport::kNobody : 0);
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
            if (c.stored) {
                EXPECT_TRUE(notices.got.empty());
            } else {
                ASSERT_EQ(notices.got.size(), 1u);
                EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
                EXPECT_EQ(notices.got[0].path, c.toldAboutLock ? lock : path);
                EXPECT_FALSE(notices.got[0].reason.isEmpty());
            }
            // Another user's lock, and whatever stands beside it, is left
            // as it was; nothing else is left in the folder.
            if (c.lockOwner == 0) {
                struct stat st {};
                ASSERT_EQ(::stat(lockName.constData(), &st), 0);
                EXPECT_EQ(st.st_uid, 0u);
            }
            EXPECT_EQ(kindOf(rmlock), c.rmlock);
            const QStringList mayBeThere{QStringLiteral("Vericasta 3.ini"), QStringLiteral("Vericasta 3.ini.lock"),
                                         QStringLiteral("Vericasta 3.ini.lock.rmlock")};
            for (const QString& name : QDir(config).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                EXPECT_TRUE(mayBeThere.contains(name)) << name.toStdString();
        });
    }
}

// Another program stores the settings meanwhile (QSettings, holding its
// lock): a write waits for it only briefly, then the value holds for the
// run, the user is told once, and the next write after it stores them all.
TEST(SettingsLockTest, AWriteUnderWayElsewhereKeepsTheValueForTheRun)
{
    hang_guard::expectFinishesWithin(20, [&] {
        ownConfigFolder(0);
        const QString lock = settingsFilePath() + QStringLiteral(".lock");
        Notices notices;
        QLockFile other(lock);
        ASSERT_TRUE(other.tryLock(0));
        EXPECT_FALSE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
        EXPECT_FALSE(writeSetting(setting::Unidades, QStringLiteral(" 1")));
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
