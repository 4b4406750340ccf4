// The lock of the settings file never stops the program: whatever another
// run left under "<file>.lock" or beside it, and a write of another program
// under way, a setting is stored or told as not stored at once, and holds
// for the run either way.
#include "imaging/io/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/settings/LockHolders.h"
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
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/files_Bytes.h"
#include "support/hang_Guard.h"
#include "support/platform_printers.h"
#include "support/run_EndsWithParent.h"
#include "support/settings_Btrfs.h"
#include "support/settings_Nobody.h"
#include "support/settings_Notices.h"
#include "support/user_Nobody.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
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

// The line of the system's list of held locks for a flock held on `path`.
QByteArray lockListLine(int number, const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    return QByteArray::number(number) + ": FLOCK  ADVISORY  WRITE 4711 "
           + QByteArray::number(major(st.st_dev), 16).rightJustified(2, '0') + ':'
           + QByteArray::number(minor(st.st_dev), 16).rightJustified(2, '0') + ':'
           + QByteArray::number(qulonglong(st.st_ino)) + " 0 EOF\n";
}

using imaging::io::SystemCalls;

// The lock that a run of the superuser's is making under its name, finished
// as that run finishes it (given to the user, readable by all) once the
// user's run, refused opening it, comes to try again.
QByteArray lockToFinish;
bool lockRefused = false;
int openatFinishingTheLock(int folder, const char* name, int flags, mode_t mode)
{
    // A new attempt begins by making a lock of its own.
    if (lockRefused && (flags & O_TMPFILE) == O_TMPFILE) {
        const uid_t user = ::geteuid();
        const gid_t group = ::getegid();
        if (::seteuid(0) == 0 && ::setegid(0) == 0) {
            (void)!::chown(lockToFinish.constData(), user, group);
            (void)!::chmod(lockToFinish.constData(), 0644);
            lockToFinish.clear();
            lockRefused = false;
        }
        (void)!::setegid(group);
        (void)!::seteuid(user);
    }
    const int fd = ::openat(folder, name, flags, mode);
    const int error = errno;
    if (fd < 0 && error == EACCES && !lockToFinish.isEmpty() && lockToFinish.endsWith("/" + QByteArray(name)))
        lockRefused = true;
    errno = error;
    return fd;
}

// What a run that was stopped while it stored the settings may leave, and
// what the user's next run does with it:
// - the superuser's lock (a run with the superuser's rights on the user's
//   home), readable or not, naming a live or a dead program: one they can
//   read is locked, the setting stored, and the lock left as it was; one
//   they cannot open is set aside (their own folder lets them rename it),
//   told once, and the setting stored: it used to keep every setting out,
//   told at every start, until the user removed it by hand;
// - the same unreadable lock held by a run of the superuser's writing now:
//   waited for and told as a lock in use, and left where it is, in the
//   user's folder or not; it used to be set aside at once, and the two
//   runs wrote over each other;
// - the same unreadable lock in a folder that is not the user's, though
//   they may write in it: told, naming the lock, and left as it was;
// - the same lock given its owner and rights by its maker while the write
//   waits (as a run of the superuser's on a file system without unnamed
//   files makes it under its name first): the setting stored; it used to be
//   refused at once, told as a lock the user may not open;
// - a stale lock of the user's, with a FIFO or a folder beside it where
//   QLockFile takes its second lock: stored, the FIFO or folder untouched;
// - a stale lock in a configuration folder the user cannot write: told at
//   once, naming that folder;
// - the unreadable lock where the system's list of held locks cannot be
//   read: told at once that it could not be checked, naming the lock, and
//   left where it is; it used to be waited for at every start and told as
//   in use by another program;
// - the unreadable lock, held or not, while another program holds a lock on
//   another file of the same disk: only a lock on the lock file itself
//   counts as its holder.
// Each of them used to keep the program waiting for ever in QSettings'
// sync, before any window. `onItsFileSystem` makes, in the child that runs
// a case, the temporary folder the case keeps its settings in.
void aLockLeftByAnotherRunNeverStopsAWrite(const std::function<void()>& onItsFileSystem)
{
    constexpr qint64 kDeadPid = 99999999;   // beyond any pid the system gives
    enum Told { Nothing, LockSetAside, LockNamed, LockInUse, FolderNamed, LockUnchecked };
    const struct {
        const char* what;
        bool usersFolder;
        mode_t folderMode;
        uid_t lockOwner;
        mode_t lockMode;
        bool livePid;
        bool held;    // flock-ed by a run all the while
        int rmlock;   // what stands beside it as "<lock>.rmlock": 0, S_IFIFO or S_IFDIR
        bool stored;
        Told told;
        bool listUnreadable = false;   // the system's list of held locks
        // The list names a lock on another file of the lock's device (as on
        // any desktop), and the lock's own where it is held.
        bool otherFileLocked = false;
        bool finishedWhileWaited = false;   // by its maker, at the first open of it refused
    } cases[] = {
        {"superuser's lock 0600, live program", true, 0755, 0, 0600, true, false, 0, true, LockSetAside},
        {"superuser's lock 0600, dead program", true, 0755, 0, 0600, false, false, 0, true, LockSetAside},
        {"superuser's lock 0600, held by a run", true, 0755, 0, 0600, true, true, 0, false, LockInUse},
        {"superuser's lock 0644, live program", true, 0755, 0, 0644, true, false, 0, true, Nothing},
        {"superuser's lock 0644, dead program", true, 0755, 0, 0644, false, false, 0, true, Nothing},
        {"superuser's lock 0600 in a folder not the user's", false, 0777, 0, 0600, false, false, 0, false, LockNamed},
        {"superuser's lock 0600 in a folder not the user's, held by a run", false, 0777, 0, 0600, true, true, 0, false,
         LockInUse},
        {"stale lock, FIFO as its .rmlock", true, 0755, testsupport::kNobody, 0644, false, false, S_IFIFO, true, Nothing},
        {"stale lock, folder as its .rmlock", true, 0755, testsupport::kNobody, 0644, false, false, S_IFDIR, true, Nothing},
        {"stale lock in a folder the user cannot write", false, 0755, 0, 0644, false, false, 0, false, FolderNamed},
        {"superuser's lock 0600, the list of held locks unreadable", true, 0755, 0, 0600, false, false, 0, false,
         LockUnchecked, true},
        {"superuser's lock 0600 in a folder not the user's, the list of held locks unreadable", false, 0777, 0, 0600,
         false, false, 0, false, LockUnchecked, true},
        {"superuser's lock 0600, dead program, another file locked on its disk", true, 0755, 0, 0600, false, false, 0,
         true, LockSetAside, false, true},
        {"superuser's lock 0600, held by a run, another file locked on its disk", true, 0755, 0, 0600, true, true, 0,
         false, LockInUse, false, true},
        {"superuser's lock 0600 in a folder not the user's, finished by its maker while the write waits", false, 0777, 0,
         0600, true, false, 0, true, Nothing, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(10, [&] {
            ASSERT_NO_FATAL_FAILURE(onItsFileSystem());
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
            // The run writing now: this child, for as long as it lives.
            const FileDescriptor holder(c.held ? ::open(lockName.constData(), O_RDONLY | O_CLOEXEC) : -1);
            if (c.held) {
                ASSERT_EQ(::flock(holder.get(), LOCK_EX | LOCK_NB), 0);
            }
            const QByteArray noList = QFile::encodeName(qEnvironmentVariable("TMPDIR") + QStringLiteral("/no-locks-list"));
            if (c.listUnreadable)
                readLockListFrom(noList.constData());
            if (c.otherFileLocked) {
                const QString list = qEnvironmentVariable("TMPDIR") + QStringLiteral("/locks");
                const QString other = qEnvironmentVariable("TMPDIR") + QStringLiteral("/other-program.db");
                testsupport::writeBytes(other, "data");
                testsupport::writeBytes(list, lockListLine(1, other) + (c.held ? lockListLine(2, lock) : QByteArray()));
                readLockListFrom(QFile::encodeName(list).constData());
            }
            if (c.finishedWhileWaited) {
                lockToFinish = lockName;
                SystemCalls calls = imaging::io::realSystemCalls();
                calls.openat = openatFinishingTheLock;
                imaging::io::systemCalls() = calls;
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
                EXPECT_EQ(n.path, c.told == FolderNamed ? config : lock);
                const QString reason = c.told == FolderNamed     ? SettingsNotice::protectedFolderReason()
                                       : c.told == LockInUse     ? SettingsLock::inUseReason()
                                       : c.told == LockUnchecked ? SettingsLock::uncheckedReason()
                                                                 : SettingsLock::noPermissionReason();
                EXPECT_EQ(n.reason, reason);
                if (c.told == LockSetAside) {
                    EXPECT_TRUE(n.aside.startsWith(lock + QStringLiteral(".apartado-")));
                    lockNow = n.aside;
                }
            }
            // Another user's lock, and whatever stands beside it, is kept
            // as it was (set aside, it is renamed only); nothing else is
            // left in the folder.
            if (c.finishedWhileWaited) {
                EXPECT_TRUE(lockToFinish.isEmpty()) << "the lock was never refused";
                EXPECT_EQ(kindOf(lock), 0);
            } else if (c.lockOwner == 0) {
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

} // namespace

TEST(SettingsLockTest, ALockLeftByAnotherRunNeverStopsAWrite)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to leave locks of another owner's and to run as the user nobody";
    aLockLeftByAnotherRunNeverStopsAWrite([] {});
}

// The same on a btrfs subvolume, where a file's device is the subvolume's
// and the list of held locks gives the file system's: the superuser's lock
// that a run held used to be set aside at once, and the two runs wrote over
// each other.
TEST(SettingsLockTest, ALockLeftByAnotherRunNeverStopsAWriteOnABtrfsSubvolume)
{
    {
        const QTemporaryDir trial;
        const std::string unavailable = testsupport::btrfsUnavailableBecause(trial.path());
        if (!unavailable.empty())
            GTEST_SKIP() << "no btrfs subvolume can be made here: " << unavailable;
    }
    aLockLeftByAnotherRunNeverStopsAWrite([] {
        QString subvolume;
        const std::string unavailable = testsupport::makeBtrfsSubvolume(qEnvironmentVariable("TMPDIR"), subvolume);
        ASSERT_EQ(unavailable, std::string());
        qputenv("TMPDIR", QFile::encodeName(subvolume));
    });
}

// Another program stores the settings meanwhile (QSettings, holding its
// lock): a write waits for it only briefly, then the value holds for the
// run, the user is told once, and the next write after it stores them all.
// A write after one that waited in vain does not wait again.
TEST(SettingsLockTest, AWriteUnderWayElsewhereKeepsTheValueForTheRun)
{
    hang_guard::expectFinishesWithin(20, [&] {
        ownConfigFolder(::geteuid());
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

// Two programs store their settings at once, each changing a key of its own
// many times: every write is made on the file as the other left it (read
// under the lock), so no value ever goes back to an earlier one, both last
// values are kept, and nothing is left beside the file. `who` says whose
// runs they are and where the settings are kept; `onItsFileSystem` makes the
// temporary folder they are kept in, in the child that runs the cases.
struct TwoWriters {
    const char* what;
    bool throughLinks = false;   // each has a folder of its own whose settings file links to one file
    bool ofTwoUsers = false;     // the user's run and the superuser's with umask 077, in the user's folder
    bool madeBySuperuser = false;   // the settings file was made by the superuser's run (umask 077) before
};

void twoWritersAtOnceLoseNothing(const std::vector<TwoWriters>& cases, const std::function<void()>& onItsFileSystem)
{
    for (const TwoWriters& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(60, [&] {
            ASSERT_NO_FATAL_FAILURE(onItsFileSystem());
            const QString config = ownConfigFolder(c.ofTwoUsers ? testsupport::kNobody : ::geteuid());
            const QString path = settingsFilePath();
            // The configuration folder of each writer.
            QStringList writerConfig{config, config};
            if (c.throughLinks) {
                // A file of the writers' own, as a link is followed only to one.
                ASSERT_EQ(::chown(QFile::encodeName(path).constData(), ::geteuid(), ::getegid()), 0);
                writerConfig = {config + QStringLiteral("-a"), config + QStringLiteral("-b")};
                for (const QString& folder : writerConfig) {
                    ASSERT_TRUE(QDir().mkpath(folder));
                    ASSERT_TRUE(QFile::link(path, folder + QStringLiteral("/Vericasta 3.ini")));
                }
            }
            if (c.madeBySuperuser) {
                ASSERT_TRUE(QFile::remove(path));
                const std::optional<std::string> made = testsupport::saidInChild([] {
                    ::umask(077);
                    return std::string(writeSetting(setting::Aviso, QStringLiteral("No")) ? "stored" : "not stored");
                });
                ASSERT_EQ(made, std::string("stored"));
            }
            constexpr int kChanges = 40;
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            const auto writer = [&](const SettingKey& key, const QString& folder, bool asNobody) {
                const pid_t parent = ::getpid();
                const pid_t child = testsupport::forkEndingWithThisProgram();
                if (child != 0)
                    return child;
                if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(testsupport::kNobody) != 0
                                 || ::setuid(testsupport::kNobody) != 0))
                    std::_Exit(3);
                testsupport::endWithParent(parent);
                if (c.ofTwoUsers && !asNobody)
                    ::umask(077);
                ::close(go[1]);
                char start;
                (void)!::read(go[0], &start, 1);
                qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder));
                Notices notices;
                std::minstd_rand pause(unsigned(::getpid()));
                bool stored = false;
                for (int i = 1; i <= kChanges; ++i) {
                    stored = writeSetting(key, QString::number(i));
                    std::this_thread::sleep_for(std::chrono::microseconds(pause() % 4000));
                }
                // A last value kept out by a busy lock goes with the next
                // write, once the other writer lets go: tried for as long as
                // the hang guard allows, so that a busy machine cannot fail
                // it, and no longer, so that no writer outlives the test.
                for (int tries = 0; !stored && tries < 5000; ++tries) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    stored = writeSetting(key, QString::number(kChanges));
                }
                // The other writer's lock, held past the wait, is all there
                // may be to tell.
                for (const SettingsNotice& n : notices.got)
                    if (n.reason != SettingsLock::inUseReason()) {
                        std::fprintf(stderr, "told: %s (%s)\n", qPrintable(n.path), qPrintable(n.reason));
                        std::_Exit(2);
                    }
                std::_Exit(stored ? 0 : 1);
            };
            const pid_t writers[] = {writer(setting::Nombre, writerConfig[0], c.ofTwoUsers),
                                     writer(setting::Directorio, writerConfig[1], false)};
            ::close(go[0]);
            ::close(go[1]);   // both start now

            // Watched while they write: neither value ever goes back.
            int highest[2] = {-1, -1};
            bool wentBack[2] = {false, false};
            int status[2] = {};
            bool ended[2] = {false, false};
            while (!ended[0] || !ended[1]) {
                const QByteArray bytes = testsupport::readBytes(path);
                const int now[2] = {numberIn(bytes, "Obra", "Nombre"), numberIn(bytes, "Obra", "Directorio")};
                for (int k = 0; k < 2; ++k) {
                    if (now[k] < highest[k] && !wentBack[k]) {
                        wentBack[k] = true;
                        ADD_FAILURE() << (k == 0 ? "Nombre" : "Directorio") << " went back from " << highest[k] << " to "
                                      << now[k];
                    }
                    highest[k] = std::max(highest[k], now[k]);
                    ended[k] = ended[k] || ::waitpid(writers[k], &status[k], WNOHANG) == writers[k];
                }
            }
            for (const int s : status) {
                EXPECT_TRUE(WIFEXITED(s)) << "a writer did not end by itself";
                EXPECT_NE(WEXITSTATUS(s), 1) << "a writer could not store its last value";
                EXPECT_NE(WEXITSTATUS(s), 2) << "a writer was told of something other than the other's lock";
                EXPECT_NE(WEXITSTATUS(s), 3) << "a writer could not become nobody";
            }
            EXPECT_EQ(storedValue(QStringLiteral("Obra/Nombre")), QString::number(kChanges));
            EXPECT_EQ(storedValue(QStringLiteral("Obra/Directorio")), QString::number(kChanges));
            EXPECT_EQ(storedValue(QStringLiteral("Preferencias/Lenguaje")), c.madeBySuperuser ? QString() : QStringLiteral("English"));
            // Nothing is left beside the file or the links; the user's
            // settings file stays theirs, whoever wrote it last or made it.
            EXPECT_EQ(testsupport::entriesOf(config), QStringList{QStringLiteral("Vericasta 3.ini")});
            for (const QString& folder : writerConfig)
                EXPECT_EQ(testsupport::entriesOf(folder), QStringList{QStringLiteral("Vericasta 3.ini")});
            if (c.ofTwoUsers) {
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
                EXPECT_EQ(st.st_uid, testsupport::kNobody);
            }
        });
    }
}

// Why no tmpfs of its own can be mounted here ("" when one can): the
// superuser alone can, and only where the system gives a mount namespace.
std::string mountTmpfsOn(const QString& folder)
{
    if (::geteuid() != 0)
        return "only the superuser can mount a file system and run as another user";
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace of its own: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return std::string("the mounts cannot be made its own: ") + std::strerror(errno);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "mode=0755") != 0)
        return std::string("no tmpfs can be mounted: ") + std::strerror(errno);
    return std::string();
}

} // namespace

// So too when each program has a configuration folder of its own whose
// settings file links to one file (a dotfiles folder): the writers through
// the two links used to miss each other's lock and remove each other's copy,
// and a write in two failed, told as a full disk.
TEST(SettingsLockTest, TwoWritersAtOnceLoseNothing)
{
    twoWritersAtOnceLoseNothing({{"one settings file"}, {"two links to one file", true}}, [] {});
}

// The user's run and one of the superuser's (umask 077) write the user's
// settings on tmpfs, where a lock made is locked only a moment later: the
// lock the superuser's run had just made, unreadable to the user, used to be
// set aside, told, and left in the user's folder; and the settings file that
// run made (the superuser's, 0600) was set aside whole by the user's next
// write.
TEST(SettingsLockTest, TwoWritersOfTwoUsersAtOnceLoseNothingOnTmpfs)
{
    {
        const std::string unavailable = testsupport::saidInChild([] {
                                            return mountTmpfsOn(qEnvironmentVariable("TMPDIR"));
                                        }).value_or("the trial ended before it said");
        if (!unavailable.empty())
            GTEST_SKIP() << "the runs of two users cannot race on a tmpfs here: " << unavailable;
    }
    const auto onTmpfs = [] {
        const QString folder = qEnvironmentVariable("TMPDIR") + QStringLiteral("/tmpfs");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(mountTmpfsOn(folder), std::string());
        qputenv("TMPDIR", QFile::encodeName(folder));
    };
    twoWritersAtOnceLoseNothing({{"the user's settings file", false, true},
                                 {"a settings file the superuser's run made", false, true, true}},
                                onTmpfs);
}

namespace {

// A writer that stops after each call of its safe writes and its lock that
// can give a name to a file, until the test has looked at the folder.
int stepDone = -1;
int stepGo = -1;
void waitForTheLook()
{
    const int error = errno;
    char step = 's';
    if (::write(stepDone, &step, 1) != 1 || ::read(stepGo, &step, 1) != 1)
        std::_Exit(4);
    errno = error;
}
int openatThenWait(int folder, const char* name, int flags, mode_t mode)
{
    const int fd = ::openat(folder, name, flags, mode);
    waitForTheLook();
    return fd;
}
int linkatThenWait(int fromFolder, const char* from, int toFolder, const char* to, int flags)
{
    const int result = ::linkat(fromFolder, from, toFolder, to, flags);
    waitForTheLook();
    return result;
}
int renameatThenWait(int fromFolder, const char* from, int toFolder, const char* to)
{
    const int result = ::renameat(fromFolder, from, toFolder, to);
    waitForTheLook();
    return result;
}

} // namespace

// The lock of a write of the superuser's run (umask 077) in a folder of the
// user's, looked at the moment its name appears in the folder (a watch on
// the folder; the writer waits at each step while the test looks): already
// locked, readable by all and the user's. Made under its name and given the
// rest only after, it was for a moment a lock the user's run could neither
// open nor see held, and set aside as left over.
TEST(SettingsLockTest, TheLockIsReadyTheMomentItsNameAppears)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to write in a folder of another user's";
    hang_guard::expectFinishesWithin(20, [&] {
        constexpr int kWrites = 3;
        const QString config = ownConfigFolder(testsupport::kNobody);
        const QByteArray lock = QFile::encodeName(settingsFilePath() + QStringLiteral(".lock"));
        const QByteArray lockName = QFile::encodeName(QFileInfo(QFile::decodeName(lock)).fileName());
        const FileDescriptor watch(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
        ASSERT_GE(watch.get(), 0);
        ASSERT_GE(::inotify_add_watch(watch.get(), QFile::encodeName(config).constData(), IN_CREATE | IN_MOVED_TO), 0);
        int done[2], go[2];
        ASSERT_EQ(::pipe(done), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t writer = testsupport::forkEndingWithThisProgram();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(done[0]);
            ::close(go[1]);
            stepDone = done[1];
            stepGo = go[0];
            ::umask(077);
            SystemCalls calls = imaging::io::realSystemCalls();
            calls.openat = openatThenWait;
            calls.linkat = linkatThenWait;
            calls.renameat = renameatThenWait;
            imaging::io::systemCalls() = calls;
            int stored = 0;
            for (int i = 0; i < kWrites; ++i)
                stored += writeSetting(setting::Nombre, QString::number(i)) ? 1 : 0;
            std::_Exit(stored == kWrites ? 0 : 1);
        }
        ::close(done[1]);
        ::close(go[0]);
        int looked = 0;
        for (char step; ::read(done[0], &step, 1) == 1;) {
            bool appeared = false;
            alignas(struct inotify_event) char events[4096];
            for (ssize_t n; (n = ::read(watch.get(), events, sizeof events)) > 0;)
                for (const char* at = events; at < events + n;) {
                    const auto* event = reinterpret_cast<const struct inotify_event*>(at);
                    appeared = appeared || (event->len > 0 && lockName == event->name);
                    at += sizeof(struct inotify_event) + event->len;
                }
            if (appeared) {
                ++looked;
                struct stat st {};
                ASSERT_EQ(::lstat(lock.constData(), &st), 0) << "gone before it was looked at";
                EXPECT_TRUE(S_ISREG(st.st_mode));
                EXPECT_EQ(st.st_mode & 07777, 0644u);
                EXPECT_EQ(st.st_uid, testsupport::kNobody);
                EXPECT_EQ(st.st_gid, testsupport::kNobody);
                const FileDescriptor other(::open(lock.constData(), O_RDONLY | O_CLOEXEC));
                ASSERT_GE(other.get(), 0);
                EXPECT_EQ(::flock(other.get(), LOCK_EX | LOCK_NB), -1) << "not locked";
                EXPECT_EQ(errno, EWOULDBLOCK);
            }
            ASSERT_EQ(::write(go[1], &step, 1), 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was not stored";
        EXPECT_EQ(looked, kWrites);
        EXPECT_EQ(testsupport::entriesOf(config).join(u' ').toStdString(), "Vericasta 3.ini");
    });
}
