// The settings store as an ordinary user meets it: a settings file kept as
// a link to a file of theirs elsewhere, a temporary folder that is missing
// or not theirs to write, and writes killed half-way, each run as the user
// nobody; and the superuser's run over that user's folder, which the user
// can change under it. Each runs in a child of the test.
#include "platform/settings/Settings.h"

#include "imaging/io/AtomicFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include "support/files_Bytes.h"
#include "support/hang_Guard.h"
#include "support/platform_printers.h"
#include "support/run_EndsWithParent.h"
#include "support/settings_Nobody.h"
#include "support/settings_Notices.h"
#include "support/user_Nobody.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using testsupport::entriesOf;
using testsupport::kNobody;

namespace {

using Notices = testsupport::SettingsNotices;

const QByteArray kFileOfTheUser = "[Preferencias]\nLenguaje=English\n";

} // namespace

// Each case writes a setting as nobody and says what must follow:
// - the settings file a link to the user's own file in another folder (as
//   dotfile managers keep it): that file is written, in its own folder, and
//   the link kept; it used to be refused at every save;
// - the same link to a file of another user's that this user may write:
//   refused and told once, that file left as it was;
// - the same link to the user's own file in a folder they may not write:
//   refused and told once, naming that folder; it used to be told as a
//   permission fault of a lock file that is not there;
// - the same link to a file not there (a drive not mounted yet): the link
//   left as the user made it, nothing read or written through it, the
//   values held for the run and told once; the link used to be set aside
//   and replaced by a file;
// - the superuser's file at 0600 in the user's folder: set aside, told
//   with its owner and rights, and a new file stored; it used to be never
//   stored again, told as a full disk;
// - TMPDIR naming a folder that does not exist, or one the user may not
//   write: stored all the same; no setting used to be stored then.
// Nothing is left beside either file, nor in the temporary folder.
TEST(SettingsUserTest, AWriteAsAnOrdinaryUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to make files of several owners and to run as the user nobody";
    enum Link { NoLink, ToFile, ToNothing };
    enum Temporary { Own, Missing, NotWritable };
    enum Outcome { Stored, Refused, LeftAlone, SetAside, FolderRefused };
    const struct {
        const char* what;
        Link link;
        uid_t fileOwner;   // of the file the settings are kept in
        mode_t fileMode;
        Temporary temporary;
        Outcome outcome;
        uid_t linkFolderOwner = kNobody;   // of the folder the link leads to
    } cases[] = {
        {"a link to the user's own file", ToFile, kNobody, 0666, Own, Stored},
        {"a link to another user's file", ToFile, 0, 0666, Own, Refused},
        {"a link to the user's own file in a folder not theirs", ToFile, kNobody, 0666, Own, FolderRefused, 0},
        {"a link to a file not there", ToNothing, kNobody, 0666, Own, LeftAlone},
        {"the superuser's file at 0600", NoLink, 0, 0600, Own, SetAside},
        {"no temporary folder", NoLink, kNobody, 0644, Missing, Stored},
        {"a temporary folder the user may not write", NoLink, kNobody, 0644, NotWritable, Stored},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(10, [&] {
            const QString config = testsupport::ownConfigFolder(kNobody);
            const QString path = settingsFilePath();
            QString file = path;
            const QString dotfiles = qEnvironmentVariable("TMPDIR") + QStringLiteral("/dotfiles");
            if (c.link != NoLink) {
                ASSERT_TRUE(QDir().mkpath(dotfiles));
                ASSERT_EQ(::chown(QFile::encodeName(dotfiles).constData(), c.linkFolderOwner, c.linkFolderOwner), 0);
                file = dotfiles + QStringLiteral("/vericasta.ini");
                ASSERT_TRUE(QFile::rename(path, file));
                ASSERT_TRUE(QFile::link(file, path));
                ASSERT_EQ(::lchown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
            }
            if (c.link == ToNothing) {
                ASSERT_TRUE(QFile::remove(file));
            } else {
                ASSERT_EQ(::chown(QFile::encodeName(file).constData(), c.fileOwner, c.fileOwner), 0);
                ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), c.fileMode), 0);
            }
            QString tmp = testsupport::nobodysTemporaryFolder();
            if (c.temporary == Missing) {
                tmp += QStringLiteral("/no-existe");
                qputenv("TMPDIR", QFile::encodeName(tmp));
            } else if (c.temporary == NotWritable) {
                ASSERT_EQ(::chown(QFile::encodeName(tmp).constData(), 0, 0), 0);
            }
            testsupport::becomeNobody();

            const bool stored = c.outcome == Stored || c.outcome == SetAside;
            const bool fileRead = c.outcome == Stored || c.outcome == Refused || c.outcome == FolderRefused;
            Notices notices;
            EXPECT_EQ(readSetting(setting::Lenguaje), fileRead ? QStringLiteral("English") : QStringLiteral(u"Español"));
            EXPECT_EQ(writeSetting(setting::Nombre, QStringLiteral("Obra A")), stored);
            EXPECT_EQ(writeSetting(setting::Unidades, QStringLiteral(" 1")), stored);
            EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
            EXPECT_EQ(readSetting(setting::Unidades), QStringLiteral(" 1"));
            QStringList inConfig{QStringLiteral("Vericasta 3.ini")};
            if (c.outcome == Stored) {
                EXPECT_TRUE(notices.got.empty());
            } else {
                ASSERT_EQ(notices.got.size(), 1u);
                EXPECT_EQ(notices.got[0].path, c.outcome == FolderRefused ? dotfiles : path);
            }
            if (stored) {
                const QSettings kept(file, QSettings::IniFormat);
                EXPECT_EQ(kept.value(QStringLiteral("Obra/Nombre")).toString(), QStringLiteral("Obra A"));
                EXPECT_EQ(kept.value(QStringLiteral("Preferencias/Unidades")).toString(), QStringLiteral(" 1"));
                EXPECT_EQ(kept.value(QStringLiteral("Preferencias/Lenguaje")).toString(),
                          fileRead ? QStringLiteral("English") : QString());
            }
            if (c.outcome == Refused) {
                EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
                EXPECT_TRUE(notices.got[0].reason.contains(QStringLiteral("enlace simbólico")))
                    << notices.got[0].reason.toStdString();
                EXPECT_EQ(testsupport::readBytes(file), kFileOfTheUser);
            } else if (c.outcome == FolderRefused) {
                EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
                EXPECT_EQ(notices.got[0].reason, SettingsNotice::protectedFolderReason());
                EXPECT_EQ(testsupport::readBytes(file), kFileOfTheUser);
            } else if (c.outcome == LeftAlone) {
                EXPECT_EQ(notices.got[0].kind, SettingsNotice::LinkLeftAlone);
                EXPECT_EQ(notices.got[0].reason, SettingsNotice::linkToNothingReason(file));
            } else if (c.outcome == SetAside) {
                const SettingsNotice& n = notices.got[0];
                EXPECT_EQ(n.kind, SettingsNotice::SetAside);
                EXPECT_EQ(n.reason, SettingsNotice::unreadableReason() + QStringLiteral(": es de root, con permisos 0600"));
                EXPECT_TRUE(n.aside.startsWith(path + QStringLiteral(".apartado-")));
                inConfig << QFileInfo(n.aside).fileName();
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(n.aside).constData(), &st), 0);
                EXPECT_EQ(st.st_uid, 0u);
            }
            if (c.link != NoLink) {
                EXPECT_EQ(QFileInfo(path).symLinkTarget(), file);
                EXPECT_EQ(entriesOf(dotfiles),
                          c.link == ToNothing ? QStringList() : QStringList{QStringLiteral("vericasta.ini")});
            }
            if (c.link == ToFile) {
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
                EXPECT_EQ(st.st_uid, c.fileOwner);
            }
            inConfig.sort();
            EXPECT_EQ(entriesOf(config), inConfig);
            EXPECT_TRUE(entriesOf(tmp).isEmpty()) << entriesOf(tmp).join(u' ').toStdString();
        });
    }
}

// Writers killed at random moments, one after another, as a user whose
// programs are killed when they hang: the next write takes away whatever
// they left beside the settings file (their copy of it, and the lock and
// temporary file QSettings makes beside a copy), nothing is left in the
// temporary folder, and the file holds every value. So too where the
// settings file is a link to the user's own file in another folder: nothing
// is left beside the link or the file.
TEST(SettingsUserTest, WritesKilledHalfWayLeaveNothingBehind)
{
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked ? "through a link" : "the settings file itself");
        hang_guard::expectFinishesWithin(60, [&] {
            const QString config = testsupport::ownConfigFolder(kNobody);
            const QString dotfiles = qEnvironmentVariable("TMPDIR") + QStringLiteral("/dotfiles");
            QString file = settingsFilePath();
            if (linked) {
                ASSERT_TRUE(QDir().mkpath(dotfiles));
                ASSERT_EQ(::chown(QFile::encodeName(dotfiles).constData(), kNobody, kNobody), 0);
                file = dotfiles + QStringLiteral("/vericasta.ini");
                ASSERT_TRUE(QFile::rename(settingsFilePath(), file));
                ASSERT_TRUE(QFile::link(file, settingsFilePath()));
                ASSERT_EQ(::lchown(QFile::encodeName(settingsFilePath()).constData(), kNobody, kNobody), 0);
            }
            const QString tmp = testsupport::nobodysTemporaryFolder();
            testsupport::becomeNobody();
            std::mt19937 random{std::random_device{}()};
            for (int killed = 0; killed < 10; ++killed) {
                const pid_t writer = testsupport::forkEndingWithThisProgram();
                ASSERT_GE(writer, 0);
                if (writer == 0) {
                    for (int n = 0;; ++n)
                        writeSetting(setting::Directorio, QString::number(n));
                }
                std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(2000, 40000)(random)));
                ::kill(writer, SIGKILL);
                ::waitpid(writer, nullptr, 0);
            }
            Notices notices;
            EXPECT_TRUE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
            EXPECT_TRUE(notices.got.empty());
            EXPECT_EQ(entriesOf(config), QStringList{QStringLiteral("Vericasta 3.ini")});
            if (linked) {
                EXPECT_EQ(QFileInfo(settingsFilePath()).symLinkTarget(), file);
                EXPECT_EQ(entriesOf(dotfiles), QStringList{QStringLiteral("vericasta.ini")});
            }
            EXPECT_TRUE(entriesOf(tmp).isEmpty()) << entriesOf(tmp).join(u' ').toStdString();
            const QSettings kept(file, QSettings::IniFormat);
            EXPECT_EQ(kept.value(QStringLiteral("Obra/Nombre")).toString(), QStringLiteral("Obra A"));
            EXPECT_EQ(kept.value(QStringLiteral("Preferencias/Lenguaje")).toString(), QStringLiteral("English"));
        });
    }
}

namespace {

const QByteArray kWindows1252 = "[Preferencias]\r\nLenguaje=Espa\xF1ol\r\n";

struct Owned {
    uid_t owner;
    mode_t mode;
};

Owned ownedOf(const QString& path)
{
    struct stat st {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return {st.st_uid, st.st_mode & 07777};
}

void makeOwned(const QString& path, const QByteArray& bytes, uid_t owner, mode_t mode)
{
    testsupport::writeBytes(path, bytes);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, owner), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

void linkOfNobody(const QString& target, const QString& link)
{
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), kNobody, kNobody), 0);
}

// The names the copy of the settings file kept by a write may take over the
// next `seconds` seconds.
QStringList keptCopyNames(const QString& path, int seconds)
{
    QStringList names;
    const QDateTime now = QDateTime::currentDateTime();
    for (int s = 0; s < seconds; ++s) {
        const QString base = path + QStringLiteral(".apartado-") + now.addSecs(s).toString(QStringLiteral("yyyyMMdd-HHmmss"));
        names << base;
        for (int n = 2; n < 1000; ++n)
            names << base + u'-' + QString::number(n);
    }
    return names;
}

} // namespace

namespace {

// A write of `user`'s (nobody's, or the superuser's at umask 077) ended
// half-way, always at the same step: the limit on a file's size ends it
// (SIGXFSZ) as QSettings writes the new file, when the copy it is made in
// and QSettings' lock beside the copy are there. Whether it ended so.
bool killedWhileComposing(uid_t user)
{
    const pid_t parent = ::getpid();
    const pid_t writer = testsupport::forkEndingWithThisProgram();
    if (writer < 0)
        return false;
    if (writer == 0) {
        if (user != 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)
                std::_Exit(3);
            testsupport::endWithParent(parent);
        }
        ::umask(077);
        ::signal(SIGXFSZ, SIG_DFL);
        const struct rlimit noCore {0, 0}, small {512, 512};
        if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &small) != 0)
            std::_Exit(4);
        writeSetting(setting::ServidorActualizaciones, QString(2000, u'x'));
        std::_Exit(0);
    }
    int status = 0;
    return ::waitpid(writer, &status, 0) == writer && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

} // namespace

// What writes killed half-way left in the user nobody's folder, the next
// write takes away, be it the user's or the superuser's:
// - the superuser's write (umask 077) killed: what it left there (the copy
//   the new file is made in, the lock QSettings made beside it) is the
//   user's, nothing of it the superuser's; these used to be the
//   superuser's at 0600, and the user's next write took none of them, the
//   superuser's next one never the copy;
// - the user's write killed: the superuser's next write takes what it left;
// - what a killed write of the superuser's left as earlier versions made it
//   (the superuser's at 0600: the copy, QSettings' lock and temporary file
//   beside it, the safe write's temporary file): taken by either.
// Only names a write makes are taken: a file of another name, the
// superuser's too, is left where it is.
TEST(SettingsUserTest, WhatAKilledWriteLeftInTheUsersFolderTheNextWriteOfEitherTakes)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to write in a folder of another user's and to run as that user";
    enum Left { KilledSuperusers, KilledUsers, EarlierVersions };
    const struct {
        const char* what;
        Left left;
        uid_t next;   // whose the next write is
    } cases[] = {
        {"the superuser's write killed, then the user's", KilledSuperusers, kNobody},
        {"the superuser's write killed, then the superuser's", KilledSuperusers, 0},
        {"the user's write killed, then the superuser's", KilledUsers, 0},
        {"left by an earlier version's superuser's write, then the user's", EarlierVersions, kNobody},
        {"left by an earlier version's superuser's write, then the superuser's", EarlierVersions, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(20, [&] {
            const QString config = testsupport::ownConfigFolder(kNobody);
            const QString path = settingsFilePath();
            // Names the program does not make, beside the settings file.
            const QString notItsOwn = path + QStringLiteral(".~abcdefghijkl");
            ASSERT_FALSE(imaging::io::isTemporaryName(QFileInfo(notItsOwn).fileName().toStdString()));
            const QString copy = QFile::decodeName(imaging::io::temporaryNameFor(QFile::encodeName(path).toStdString()).c_str());
            makeOwned(notItsOwn, "x", 0, 0600);
            makeOwned(copy + QStringLiteral(".guardada"), "x", 0, 0600);
            const QStringList others{QFileInfo(notItsOwn).fileName(), QFileInfo(copy).fileName() + QStringLiteral(".guardada")};
            if (c.left == EarlierVersions) {
                const QString temporary =
                    QFile::decodeName(imaging::io::temporaryNameFor(QFile::encodeName(path).toStdString()).c_str());
                for (const QString& name : {copy, copy + QStringLiteral(".lock"), copy + QStringLiteral(".a1B2c3"), temporary})
                    makeOwned(name, "[Preferencias]\nLenguaje=English\n", 0, 0600);
            } else {
                ASSERT_TRUE(killedWhileComposing(c.left == KilledSuperusers ? 0 : kNobody)) << "the write never reached the step";
                QStringList left = entriesOf(config);
                for (const QString& name : others)
                    left.removeOne(name);
                EXPECT_GE(left.size(), 3) << "the copy and the lock beside it: " << left.join(u' ').toStdString();
                for (const QString& name : left) {
                    EXPECT_EQ(ownedOf(config + u'/' + name).owner, kNobody) << name.toStdString();
                }
            }
            if (c.next == kNobody) {
                testsupport::becomeNobody();
            } else {
                ::umask(077);
            }

            Notices notices;
            EXPECT_TRUE(writeSetting(setting::Nombre, QStringLiteral("Obra A")));
            EXPECT_TRUE(notices.got.empty());
            QStringList expected = others;
            expected << QStringLiteral("Vericasta 3.ini");
            expected.sort();
            EXPECT_EQ(entriesOf(config).join(u' ').toStdString(), expected.join(u' ').toStdString());
            EXPECT_EQ(ownedOf(path).owner, kNobody);
            EXPECT_EQ(testsupport::storedSetting(QStringLiteral("Obra/Nombre")), QStringLiteral("Obra A"));
            EXPECT_EQ(testsupport::storedSetting(QStringLiteral("Preferencias/Lenguaje")), QStringLiteral("English"));
        });
    }
}

// The superuser's run (umask 077) writes a setting in the folder of the
// user nobody, who can put anything there:
// - the settings file a link of theirs to a file of the superuser's
//   elsewhere (a copy of the system's list of users): that file used to be
//   rewritten as INI text, keeping its owner; now it is left as it was and
//   the link told, as any link not followed is;
// - the same link to a file of the superuser's at 0600 in Windows-1252,
//   in the user's own folder: it used to be rewritten and a copy of it kept
//   beside it given to the user, who could then read it; now it is left as
//   it was and the link told, and no copy is made;
// - links of theirs to that file under every name the kept copy of their
//   Windows-1252 file may take: nothing is written through them, the
//   settings file is kept as it was and the link told;
// - a link of theirs to a file of theirs in a folder of theirs (dotfiles):
//   followed, as the user's own runs follow it; that file is written and
//   stays theirs; it used to be refused;
// - their Windows-1252 file at 0640: the copy kept is theirs and 0640, as
//   the file it copies; it used to be 0600;
// - a hard link to a file of the superuser's at 0600 in Windows-1252 (made
//   by the superuser): a file of another owner's than the folder's, told,
//   and neither read into the user's settings nor replaced; a copy of it
//   used to be given to the user; the superuser's file is left as it was;
// - the settings folder given as XDG_CONFIG_HOME=~/x/cfg, ~/x a link of
//   theirs to a folder of the superuser's that holds "cfg" and a settings
//   file in it: nothing is written there and the link told; only the last
//   name used to be looked at, and that file was rewritten.
// Nothing else is left in either folder.
TEST(SettingsUserTest, TheSuperusersWriteInAUsersFolderGivesThemNothingOfAnotherOwners)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to write in a folder of another user's and to make files of two owners";
    enum Setup { LinkToOthers, LinkToOthersHere, LinksAtTheCopysNames, LinkToTheirs, Theirs, HardLinkToOthers, LinkOnTheWay };
    enum Outcome { LinkTold, FileTold, Stored };
    const struct {
        const char* what;
        Setup setup;
        Outcome outcome;
    } cases[] = {
        {"a link to a file of the superuser's", LinkToOthers, LinkTold},
        {"a link to a Windows-1252 file of the superuser's at 0600 in the user's folder", LinkToOthersHere, LinkTold},
        {"links at the kept copy's names to a file of the superuser's", LinksAtTheCopysNames, LinkTold},
        {"a link to a file of the user's in a folder of theirs", LinkToTheirs, Stored},
        {"the user's Windows-1252 file at 0640", Theirs, Stored},
        {"a hard link to a Windows-1252 file of the superuser's at 0600", HardLinkToOthers, FileTold},
        {"a link on the way to the settings folder, to a folder of the superuser's", LinkOnTheWay, LinkTold},
    };
    const QByteArray kList = "root:x:0:0:root:/root:/bin/bash\nnobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(20, [&] {
            const QString config = testsupport::ownConfigFolder(kNobody);
            const QString path = settingsFilePath();
            const QString tmp = qEnvironmentVariable("TMPDIR");
            const QString elsewhere = tmp + QStringLiteral("/elsewhere");
            ASSERT_TRUE(QDir().mkpath(elsewhere));
            // The file the settings lead to, and what it must hold after.
            QString file = path;
            QByteArray before = testsupport::readBytes(path);
            Owned owned{kNobody, 0644};
            QStringList inConfig{QStringLiteral("Vericasta 3.ini")};
            QStringList inElsewhere;
            switch (c.setup) {
            case LinkToOthers:
                file = elsewhere + QStringLiteral("/passwd");
                before = kList;
                owned = {0, 0644};
                break;
            case LinkToOthersHere:
                file = config + QStringLiteral("/secreto");
                before = kWindows1252;
                owned = {0, 0600};
                inConfig << QStringLiteral("secreto");
                break;
            case LinksAtTheCopysNames:
            case Theirs:
                before = kWindows1252;
                owned = {kNobody, 0640};
                break;
            case LinkToTheirs:
                ASSERT_EQ(::chown(QFile::encodeName(elsewhere).constData(), kNobody, kNobody), 0);
                file = elsewhere + QStringLiteral("/vericasta.ini");
                break;
            case HardLinkToOthers:
                file = elsewhere + QStringLiteral("/secreto");
                before = kWindows1252;
                owned = {0, 0600};
                break;
            case LinkOnTheWay:
                ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/cfg")));
                file = elsewhere + QStringLiteral("/cfg/Vericasta 3.ini");
                before = kList;
                owned = {0, 0644};
                inElsewhere << QStringLiteral("cfg");
                break;
            }
            if (c.setup == LinkOnTheWay) {
                // The user's own settings folder stays as it was.
                makeOwned(file, before, owned.owner, owned.mode);
                linkOfNobody(elsewhere, tmp + QStringLiteral("/x"));
                qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp + QStringLiteral("/x/cfg")));
            } else if (file != path) {
                ASSERT_TRUE(QFile::remove(path));
                makeOwned(file, before, owned.owner, owned.mode);
                if (file.startsWith(elsewhere))
                    inElsewhere << QFileInfo(file).fileName();
                if (c.setup == HardLinkToOthers) {
                    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(path).constData()), 0);
                } else {
                    linkOfNobody(file, path);
                }
            } else {
                makeOwned(path, before, owned.owner, owned.mode);
            }
            QStringList copyNames;
            if (c.setup == LinksAtTheCopysNames) {
                makeOwned(elsewhere + QStringLiteral("/passwd"), kList, 0, 0644);
                inElsewhere << QStringLiteral("passwd");
                copyNames = keptCopyNames(path, 10);
                for (const QString& name : copyNames) {
                    linkOfNobody(elsewhere + QStringLiteral("/passwd"), name);
                    inConfig << QFileInfo(name).fileName();
                }
            }
            ::umask(077);

            Notices notices;
            const bool stored = writeSetting(setting::Nombre, QStringLiteral("Obra A"));
            if (c.setup == LinksAtTheCopysNames) {
                ASSERT_TRUE(copyNames.contains(path + QStringLiteral(".apartado-")
                                               + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))))
                    << "the write came after the names taken by links";
            }
            EXPECT_EQ(stored, c.outcome == Stored);
            EXPECT_EQ(readSetting(setting::Nombre), QStringLiteral("Obra A"));
            if (c.outcome != Stored) {
                ASSERT_EQ(notices.got.size(), 1u);
                EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
                if (c.outcome == LinkTold) {
                    EXPECT_TRUE(notices.got[0].reason.contains(QStringLiteral("enlace simbólico")))
                        << notices.got[0].reason.toStdString();
                    // The link is named, also where it lies above the folder.
                    if (c.setup == LinkOnTheWay) {
                        EXPECT_EQ(notices.got[0].path.toStdString(), (tmp + QStringLiteral("/x")).toStdString());
                    }
                } else {
                    EXPECT_EQ(notices.got[0].reason, SettingsNotice::notTheFolderOwnersReason()
                                                         + QStringLiteral(": es de root, con permisos 0600"));
                }
                EXPECT_EQ(testsupport::readBytes(file), before);
                EXPECT_EQ(ownedOf(file).owner, owned.owner);
                EXPECT_EQ(ownedOf(file).mode, owned.mode);
                if (c.setup == LinksAtTheCopysNames) {
                    EXPECT_EQ(testsupport::readBytes(elsewhere + QStringLiteral("/passwd")), kList);
                }
            } else {
                const bool copied = before == kWindows1252;
                ASSERT_EQ(notices.got.size(), copied ? 1u : 0u);
                EXPECT_EQ(testsupport::storedSetting(QStringLiteral("Obra/Nombre")), QStringLiteral("Obra A"));
                // The new file takes the owner and mode of the one it replaces.
                const QString written = c.setup == LinkToTheirs ? file : path;
                EXPECT_EQ(ownedOf(written).owner, owned.owner);
                EXPECT_EQ(ownedOf(written).mode, owned.mode);
                if (c.setup == LinkToTheirs) {
                    EXPECT_EQ(QFileInfo(path).symLinkTarget(), file);
                }
                if (copied) {
                    const SettingsNotice& n = notices.got[0];
                    EXPECT_EQ(n.kind, SettingsNotice::CopyKept);
                    EXPECT_EQ(testsupport::readBytes(n.aside), before);
                    EXPECT_EQ(ownedOf(n.aside).owner, owned.owner);
                    EXPECT_EQ(ownedOf(n.aside).mode, owned.mode);
                    inConfig << QFileInfo(n.aside).fileName();
                }
            }
            inConfig.sort();
            inElsewhere.sort();
            if (c.setup == LinksAtTheCopysNames) {
                EXPECT_EQ(entriesOf(config), inConfig);
            } else {
                EXPECT_EQ(entriesOf(config).join(u' ').toStdString(), inConfig.join(u' ').toStdString());
            }
            EXPECT_EQ(entriesOf(elsewhere).join(u' ').toStdString(), inElsewhere.join(u' ').toStdString());
            if (c.setup == LinkOnTheWay) {
                EXPECT_EQ(entriesOf(elsewhere + QStringLiteral("/cfg")).join(u' ').toStdString(), "Vericasta 3.ini");
            }
        });
    }
}

// The user exchanges their settings file with a hard link of theirs to a
// file of the superuser's at 0600 (renameat2; a system without protected
// hard links lets them make one) while the superuser's run writes a
// setting, at the steps the test chooses:
// - at every look the write takes at the file: the superuser's lines used
//   to be read into the user's new file, theirs at 0644; now the file read
//   is the superuser's, which is told and not read;
// - once, after the file was read and before the new one takes its place:
//   the new file used to take the superuser's owner and mode and replace
//   that link; now the write is refused and told.
// No file of the user's holds the superuser's lines, and both files are as
// they were.
TEST(SettingsUserTest, TheFileReadIsTheFileReplaced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to write in a folder of another user's and to make files of two owners";
    const QByteArray kSecret = "[Secreto]\nClave=root:x:0:0:root\n";
    const struct {
        const char* what;
        bool everyLook;
        QString told;   // what the reason says
    } cases[] = {
        {"exchanged at every look", true, SettingsNotice::notTheFolderOwnersReason()},
        {"exchanged once, before the new file takes its place", false,
         QStringLiteral("otro programa lo ha cambiado mientras se guardaba")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(20, [&] {
            const QString config = testsupport::ownConfigFolder(kNobody);
            const QString path = settingsFilePath();
            const QString theirs = qEnvironmentVariable("TMPDIR") + QStringLiteral("/superuser");
            ASSERT_TRUE(QDir().mkpath(theirs));
            ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0700), 0);
            const QString secret = theirs + QStringLiteral("/secreto");
            makeOwned(secret, kSecret, 0, 0600);
            const QString hardLink = config + QStringLiteral("/hl");
            ASSERT_EQ(::link(QFile::encodeName(secret).constData(), QFile::encodeName(hardLink).constData()), 0);
            const QByteArray pathName = QFile::encodeName(path), linkName = QFile::encodeName(hardLink);
            ::umask(077);

            int looks = 0;
            setBetweenLooksHook([&] {
                if (c.everyLook || ++looks == 2) {
                    ASSERT_EQ(::renameat2(AT_FDCWD, pathName.constData(), AT_FDCWD, linkName.constData(), RENAME_EXCHANGE), 0);
                }
            });
            Notices notices;
            const bool stored = writeSetting(setting::Nombre, QStringLiteral("Obra A"));
            setBetweenLooksHook({});
            EXPECT_FALSE(stored);
            for (const QString& name : entriesOf(config)) {
                const QString file = config + u'/' + name;
                if (ownedOf(file).owner == kNobody) {
                    EXPECT_FALSE(testsupport::readBytes(file).contains("root:x")) << name.toStdString();
                }
            }
            EXPECT_EQ(testsupport::readBytes(secret), kSecret);
            EXPECT_EQ(ownedOf(secret).owner, 0u);
            EXPECT_EQ(ownedOf(secret).mode, 0600u);
            // Whichever name it has by now.
            const QString usersFile = ownedOf(path).owner == kNobody ? path : hardLink;
            EXPECT_EQ(testsupport::readBytes(usersFile).toStdString(), kFileOfTheUser.toStdString());
            EXPECT_EQ(ownedOf(usersFile).mode, 0644u);
            EXPECT_EQ(entriesOf(config).join(u' ').toStdString(), "Vericasta 3.ini hl");
            ASSERT_EQ(notices.got.size(), 1u);
            EXPECT_EQ(notices.got[0].kind, SettingsNotice::NotWritten);
            EXPECT_EQ(notices.got[0].path, path);
            EXPECT_TRUE(notices.got[0].reason.contains(c.told)) << notices.got[0].reason.toStdString();
        });
    }
}

// The user swaps their configuration folder, in a loop, with a link of
// theirs to a folder of the superuser's (renameat2 exchanging the two names)
// while the superuser's run writes settings in it: each write is stored in
// the user's folder, whatever its name by then, or refused and told. The
// superuser's folder is given nothing, and nothing is left behind in
// either: the writes used to name the folder again at each step, which gave
// a settings file of the user's in the superuser's folder and left copies
// of the superuser's in both.
TEST(SettingsUserTest, AFolderSwappedDuringTheSuperusersWritesIsGivenNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to write in a folder of another user's and to run as that user";
    hang_guard::expectFinishesWithin(60, [&] {
        constexpr int kWrites = 400;
        const QString tmp = qEnvironmentVariable("TMPDIR");
        const QString home = tmp + QStringLiteral("/home");
        ASSERT_TRUE(QDir().mkpath(home));
        ASSERT_EQ(::chown(QFile::encodeName(home).constData(), kNobody, kNobody), 0);
        qputenv("TMPDIR", QFile::encodeName(home));
        const QString config = testsupport::ownConfigFolder(kNobody);
        qputenv("TMPDIR", QFile::encodeName(tmp));
        const QString theirs = tmp + QStringLiteral("/superuser");
        ASSERT_TRUE(QDir().mkpath(theirs));
        const QString swap = home + QStringLiteral("/otra");
        linkOfNobody(theirs, swap);
        const QByteArray configName = QFile::encodeName(config), swapName = QFile::encodeName(swap);
        ::umask(077);

        const pid_t parent = ::getpid();
        const pid_t swapper = ::fork();
        ASSERT_GE(swapper, 0);
        if (swapper == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                std::_Exit(3);
            testsupport::endWithParent(parent);
            for (;;)
                ::renameat2(AT_FDCWD, configName.constData(), AT_FDCWD, swapName.constData(), RENAME_EXCHANGE);
        }
        Notices notices;
        int stored = 0, lastStored = -1;
        for (int i = 0; i < kWrites; ++i)
            if (writeSetting(setting::Nombre, QString::number(i))) {
                ++stored;
                lastStored = i;
            }
        ::kill(swapper, SIGKILL);
        ::waitpid(swapper, nullptr, 0);
        if (testsupport::kindOf(config) == S_IFLNK) {
            ASSERT_EQ(::renameat2(AT_FDCWD, configName.constData(), AT_FDCWD, swapName.constData(), RENAME_EXCHANGE), 0);
        }
        std::printf("%d writes: %d stored, %d refused\n", kWrites, stored, kWrites - stored);
        std::fflush(stdout);

        EXPECT_EQ(entriesOf(theirs).join(u' ').toStdString(), "");
        EXPECT_EQ(entriesOf(config).join(u' ').toStdString(), "Vericasta 3.ini");
        EXPECT_EQ(entriesOf(home).join(u' ').toStdString(), "config otra");
        EXPECT_EQ(ownedOf(settingsFilePath()).owner, kNobody);
        EXPECT_EQ(testsupport::storedSetting(QStringLiteral("Obra/Nombre")),
                  lastStored < 0 ? QString() : QString::number(lastStored));
        for (const SettingsNotice& n : notices.got)
            EXPECT_EQ(n.kind, SettingsNotice::NotWritten);
    });
}

namespace {

// The processes below `root`, from the system's list of processes.
std::vector<pid_t> descendantsOf(pid_t root)
{
    std::map<pid_t, std::vector<pid_t>> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = entry.toInt(&number);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold anything but the last ')'.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> after = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (after.size() > 1)
            children[pid_t(after[1].toInt())].push_back(pid);
    }
    std::vector<pid_t> found;
    std::vector<pid_t> next{root};
    while (!next.empty()) {
        const pid_t pid = next.back();
        next.pop_back();
        for (const pid_t child : children[pid]) {
            found.push_back(child);
            next.push_back(child);
        }
    }
    return found;
}

uid_t userOf(pid_t pid)
{
    struct stat st {};
    return ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

} // namespace

// The test program running the folder-swap test is killed alone, as a
// watchdog or a test command's time limit kills it, while the user's
// swapper runs: no process of it is left. The swapper, the user nobody's,
// used to go on swapping for good, a core busy until the machine restarted.
// What the killed program leaves running comes to this test, the nearest
// that takes in orphans, which waits for all of it to end.
TEST(SettingsUserTest, TheSwapTestKilledAloneLeavesNoProcessOfIt)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, for the folder-swap test to run";
    hang_guard::expectFinishesWithin(60, [&] {
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        const QString scratch = qEnvironmentVariable("TMPDIR") + QStringLiteral("/program");
        ASSERT_TRUE(QDir().mkpath(scratch));
        const QByteArray self = QFile::encodeName(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
        const QByteArray filter = "--gtest_filter=SettingsUserTest.AFolderSwappedDuringTheSuperusersWritesIsGivenNothing";
        const pid_t program = testsupport::forkEndingWithThisProgram();
        ASSERT_GE(program, 0);
        if (program == 0) {
            ::setenv("TMPDIR", QFile::encodeName(scratch).constData(), 1);
            const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
            ::dup2(quiet, STDOUT_FILENO);
            ::dup2(quiet, STDERR_FILENO);
            ::execl(self.constData(), self.constData(), filter.constData(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        // Until the swapper runs as the user.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
        bool swapping = false;
        while (!swapping && std::chrono::steady_clock::now() < deadline) {
            for (const pid_t pid : descendantsOf(program))
                swapping = swapping || userOf(pid) == kNobody;
            if (!swapping)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(swapping) << "the swapper never ran";
        ASSERT_EQ(::kill(program, SIGKILL), 0);
        ASSERT_EQ(::waitpid(program, nullptr, 0), program);
        // Everything it left comes here as it is orphaned, and ends.
        std::vector<pid_t> left;
        while (std::chrono::steady_clock::now() < deadline) {
            while (::waitpid(-1, nullptr, WNOHANG) > 0) {
            }
            left = descendantsOf(::getpid());
            if (left.empty())
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (const pid_t pid : left)
            ::kill(pid, SIGKILL);
        while (::waitpid(-1, nullptr, 0) > 0) {
        }
        EXPECT_TRUE(left.empty()) << left.size() << " processes of the killed program still ran";
    });
}
