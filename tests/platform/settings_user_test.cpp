// The settings store as an ordinary user meets it: a settings file kept as
// a link to a file of theirs elsewhere, a temporary folder that is missing
// or not theirs to write, and writes killed half-way. Each runs as the user
// nobody, in a child of the test.
#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include "support/files_Bytes.h"
#include "support/hang_Guard.h"
#include "support/platform_printers.h"
#include "support/settings_Nobody.h"
#include "support/settings_Notices.h"
#include "support/user_Nobody.h"

#include <csignal>
#include <functional>
#include <random>
#include <thread>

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
                const pid_t writer = ::fork();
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
