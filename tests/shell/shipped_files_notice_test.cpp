// Without its data and language packs beside it the program cannot show a
// text nor look up a table: the start checks every file it ships against
// the SHA-256 of the version this build ships, tells the user, in words of
// its own, what is missing, cannot be read or is damaged, and ends; and no
// program folder is ever seeded with a file that is not the shipped one.
#include "core/Messages.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ReadFile.h"
#include "platform/files/SeedProgramFolder.h"
#include "platform/files/ShippedFiles.h"
#include "platform/forms/Responder.h"
#include "shell/splash/FicherosDistribuidos.h"
#include "support/files_Bytes.h"
#include "support/forms_ScriptedResponder.h"
#include "support/source_Files.h"
#include "support/user_Nobody.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using testsupport::ScriptedResponder;

// A copy of the installed files that everyone may read.
void copyInstalledTree(const QString& to)
{
    const QString from = platform::installedFilesFolder();
    ::chmod(QFile::encodeName(to).constData(), 0755);
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + u'/' + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

QString packFile(const QString& root, const char* name)
{
    return root + QStringLiteral("/lng/Español/") + QString::fromUtf8(name);
}

// Every pack file of the list, each named as missing.
QStringList everyPackFile(const QString& root, const QString& why = {})
{
    QStringList lines;
    for (const platform::ShippedFileInfo& f : platform::shippedFiles())
        if (f.pack())
            lines << root + u'/' + f.installedPath() + why;
    return lines;
}

// A fixture (under tests/fixtures) holding a version of the shipped file
// `installed` that a build before this one shipped.
QByteArray earlierVersion(const QString& installed, const QString& fixture)
{
    const QByteArray bytes =
        testsupport::readBytes(testsupport::sourceFolder(__FILE__).absoluteFilePath("../fixtures/" + fixture));
    const auto& files = platform::shippedFiles();
    const auto f = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.installedPath() == installed; });
    EXPECT_TRUE(f != files.end() && f->isEarlierVersion(bytes)) << fixture.toStdString();
    return bytes;
}

TEST(ShippedFilesNotice, EachMissingFolderOrFileIsNamed)
{
    core::Msg.reset();   // no pack loaded: the notice needs none
    struct Case {
        const char* what;
        std::function<void(const QString& root)> damage;
        std::function<QStringList(const QString& root)> named;
    };
    const Case cases[] = {
        {"complete", [](const QString&) {}, [](const QString&) { return QStringList(); }},
        {"nothing at all",
         [](const QString& root) {
             QDir(root).removeRecursively();
             QDir().mkpath(root);
         },
         [](const QString& root) { return QStringList{root + "/data", root + "/lng"}; }},
        {"no packs", [](const QString& root) { QDir(root + "/lng").removeRecursively(); },
         [](const QString& root) { return QStringList{root + "/lng"}; }},
        {"no data", [](const QString& root) { QDir(root + "/data").removeRecursively(); },
         [](const QString& root) { return QStringList{root + "/data"}; }},
        {"an empty pack folder",
         [](const QString& root) {
             QDir(root + "/lng/Español").removeRecursively();
             QDir().mkpath(root + "/lng/Español");
         },
         [](const QString& root) { return everyPackFile(root); }},
        {"one pack file and one table gone",
         [](const QString& root) {
             QFile::remove(packFile(root, "LngForms.txt"));
             QFile::remove(root + "/data/mapas/MapaSismico.png");
         },
         [](const QString& root) {
             return QStringList{root + "/data/mapas/MapaSismico.png", packFile(root, "LngForms.txt")};
         }},
        // Every numbered text would be blank, every window untranslated.
        {"empty pack files",
         [](const QString& root) {
             QFile(packFile(root, "MsgVericasta.txt")).resize(0);
             QFile(packFile(root, "LngForms.txt")).resize(0);
         },
         [](const QString& root) {
             return QStringList{packFile(root, "MsgVericasta.txt") + " (está vacío)",
                                packFile(root, "LngForms.txt") + " (está vacío)"};
         }},
        // A full disk while installing, a broken copy: a table cut short
        // reads as no table at all.
        {"a table cut to half its bytes and a help text with one byte changed",
         [](const QString& root) {
             QFile snow(root + "/data/Nieve");
             snow.resize(snow.size() / 2);
             QByteArray help = testsupport::readBytes(packFile(root, "Cime.rtf"));
             help[help.size() / 2] = help[help.size() / 2] == 'x' ? 'y' : 'x';
             testsupport::writeBytes(packFile(root, "Cime.rtf"), help);
         },
         [](const QString& root) {
             return QStringList{root + "/data/Nieve (está dañado o incompleto)",
                                packFile(root, "Cime.rtf") + " (está dañado o incompleto)"};
         }},
        // An install left over from an earlier build: a version shipped
        // before is not this build's, and no program folder is given it.
        {"a table and a pack file as an earlier build shipped them",
         [](const QString& root) {
             testsupport::writeBytes(root + "/data/Nieve", earlierVersion("data/Nieve", "earlier-data/Nieve"));
             testsupport::writeBytes(packFile(root, "MsgVericasta.txt"),
                                     earlierVersion("lng/Español/MsgVericasta.txt",
                                                    "lng/Español anterior/MsgVericasta.txt"));
         },
         [](const QString& root) {
             return QStringList{root + "/data/Nieve (está dañado o incompleto)",
                                packFile(root, "MsgVericasta.txt") + " (está dañado o incompleto)"};
         }},
        // The user's catalogue is checked as it is installed too.
        {"the joist catalogue with a line more",
         [](const QString& root) {
             testsupport::writeBytes(root + "/data/Viguetas",
                                     testsupport::readBytes(root + "/data/Viguetas") + "    Otra 1\r\n");
         },
         [](const QString& root) { return QStringList{root + "/data/Viguetas (está dañado o incompleto)"}; }},
        // Reading a FIFO would wait for ever.
        {"a folder and a FIFO in place of files",
         [](const QString& root) {
             QFile::remove(root + "/data/Nieve");
             QDir().mkpath(root + "/data/Nieve");
             QFile::remove(packFile(root, "MsgVericasta.txt"));
             ::mkfifo(QFile::encodeName(packFile(root, "MsgVericasta.txt")).constData(), 0644);
         },
         [](const QString& root) {
             return QStringList{root + "/data/Nieve (" + platform::isAFolder() + ')',
                                packFile(root, "MsgVericasta.txt") + " (" + platform::notARegularFile() + ')'};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString root = dir.path() + QStringLiteral("/vericasta");
        ASSERT_NO_FATAL_FAILURE(copyInstalledTree(root));
        c.damage(root);
        const QStringList named = c.named(root);
        ASSERT_EQ(shell::DistribuidosQueFaltan(root), named);

        // A program folder seeded from it gets every shipped file as
        // shipped, and none that is missing or damaged.
        const QString seeded = dir.path() + QStringLiteral("/programa");
        platform::seedProgramFolder(seeded, root);
        for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
            const QString installed = root + u'/' + f.installedPath();
            const QString copy = seeded + u'/' + f.programFolderPath();
            // Named itself, or its folder named.
            const bool intact = std::none_of(named.begin(), named.end(), [&](const QString& line) {
                return line == installed || line.startsWith(installed + " (") || installed.startsWith(line + u'/');
            });
            EXPECT_EQ(QFileInfo(copy).isFile(), intact) << copy.toStdString();
            if (intact) {
                EXPECT_TRUE(f.isCurrentVersion(testsupport::readBytes(copy))) << copy.toStdString();
            }
        }

        if (named.isEmpty()) {
            EXPECT_TRUE(shell::CompruebaFicherosDistribuidos(root));
            continue;
        }
        const QString notice = shell::AvisoSinFicherosDistribuidos(named);
        EXPECT_TRUE(notice.startsWith(QStringLiteral("No se encuentran los archivos"))) << notice.toStdString();
        for (const QString& line : named)
            EXPECT_TRUE(notice.contains(QStringLiteral("\r\n") + line + QStringLiteral("\r\n"))) << notice.toStdString();

        ScriptedResponder ui;
        ui.expectMsg(notice, platform::MsgStyle::Critical);
        EXPECT_FALSE(shell::CompruebaFicherosDistribuidos(root));
        ui.verify();
    }
}

// A file the installer left readable by its owner only, or a pack folder an
// ordinary user cannot open: for that user the files are as good as missing.
TEST(ShippedFilesNotice, FilesAnOrdinaryUserCannotReadAreNamed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to become an ordinary user";
    QTemporaryDir dir;
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString fileShut = dir.path() + QStringLiteral("/a");
    const QString folderShut = dir.path() + QStringLiteral("/b");
    ASSERT_NO_FATAL_FAILURE(copyInstalledTree(fileShut));
    ASSERT_NO_FATAL_FAILURE(copyInstalledTree(folderShut));
    ASSERT_EQ(::chmod(QFile::encodeName(packFile(fileShut, "MsgVericasta.txt")).constData(), 0600), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folderShut + "/lng/Español").constData(), 0700), 0);

    const std::optional<std::string> heard = testsupport::saidAsNobody([&] {
        return (shell::DistribuidosQueFaltan(fileShut) + QStringList{"|"} + shell::DistribuidosQueFaltan(folderShut))
            .join(u'\n')
            .toStdString();
    });
    ASSERT_TRUE(heard) << "the child could not become an ordinary user";
    const QStringList expected = QStringList{packFile(fileShut, "MsgVericasta.txt") + " (no se puede leer)", "|"}
        + everyPackFile(folderShut, QStringLiteral(" (no se puede leer)"));
    EXPECT_EQ(QString::fromStdString(*heard), expected.join(u'\n'));
    // The superuser reads them all.
    EXPECT_TRUE(shell::DistribuidosQueFaltan(fileShut).isEmpty());
}

TEST(ShippedFilesNotice, FoundBesideTheProgramNothingIsSaid)
{
    ScriptedResponder ui;   // fails on any prompt
    ASSERT_TRUE(shell::DistribuidosQueFaltan(platform::installedFilesFolder()).isEmpty());
    EXPECT_TRUE(shell::CompruebaFicherosDistribuidos());
    EXPECT_TRUE(ui.prompts().empty());
}

} // namespace
