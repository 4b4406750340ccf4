// The per-user program folder at a start: a code's table or a language-pack
// file held in a version the program shipped earlier is replaced by the
// current one, wherever an earlier build kept it; a table or pack the user
// changed and the catalogues the user keeps are never replaced, and a kept
// pack still shows every message of this version. Only the listed files ship.
#include "FirstStartFixture.h"

#include "building/actions/CalculosAcciones.h"
#include "building/actions/frmNCSE02.h"
#include "core/Messages.h"
#include "core/language/CargaMensajes.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ShippedFiles.h"

#include <QCryptographicHash>
#include <QDirIterator>

namespace first_start {
namespace {

TEST_F(FirstStart, EarlierShippedTablesAreBroughtUpToDateAndNoStaleCopyIsLeft)
{
    const QByteArray joists = shipped(QStringLiteral("Viguetas")) + "    Mia 1\r\n";
    ASSERT_FALSE(earlier(QStringLiteral("Nieve")).isEmpty());
    writeBytes(folder() + "/Nieve", earlier(QStringLiteral("Nieve")));
    writeBytes(folder() + "/ncse02.TXT", earlier(QStringLiteral("NCSE02.txt")));
    writeBytes(folder() + "/Viguetas", joists);
    writeBytes(folder() + "/README.md", earlier(QStringLiteral("data-notes.md")));
    // Where earlier builds' readers looked first.
    writeBytes(folder() + "/data/Nieve", earlier(QStringLiteral("Nieve")));
    writeBytes(folder() + "/data/NCSE02.txt", shipped(QStringLiteral("NCSE02.txt")));
    writeBytes(folder() + "/data/mapas/MapaNieveColores.png", shipped(QStringLiteral("mapas/MapaNieveColores.png")));

    ASSERT_EQ(platform::programFolder(), folder());

    EXPECT_EQ(readBytes(folder() + "/Nieve"), shipped(QStringLiteral("Nieve")));
    EXPECT_EQ(readBytes(folder() + "/ncse02.TXT"), shipped(QStringLiteral("NCSE02.txt"))) << "written over its own name";
    EXPECT_FALSE(QFile::exists(folder() + "/NCSE02.txt"));
    EXPECT_EQ(readBytes(folder() + "/Viguetas"), joists);
    EXPECT_EQ(readBytes(folder() + "/README.md"), shipped(QStringLiteral("README.md"))) << "the notes on the files";
    EXPECT_FALSE(QFileInfo::exists(folder() + "/data"));
    EXPECT_EQ(readBytes(folder() + "/mapas/MapaSismico.png"), shipped(QStringLiteral("mapas/MapaSismico.png")));
    // What the readers find.
    EXPECT_EQ(building::acciones::RutaTablaNieve(), folder() + "/Nieve");
    EXPECT_EQ(building::RutaMunicipios(), folder() + "/ncse02.TXT");
}

TEST_F(FirstStart, TablesTheUserChangedAreKeptWhereverTheyAre)
{
    // The earlier list asked the user to add municipalities to it.
    const QByteArray list = earlier(QStringLiteral("NCSE02.txt")) + "Mi pueblo\t0,04\t1,0\r\n";
    QByteArray snow = shipped(QStringLiteral("Nieve"));
    snow.replace("0.5,0.5,0.2,0.2,0.3,0.2,0.2", "0.6,0.5,0.2,0.2,0.3,0.2,0.2");
    ASSERT_NE(snow, shipped(QStringLiteral("Nieve")));
    writeBytes(folder() + "/NCSE02.txt", list);
    writeBytes(folder() + "/Nieve", snow);
    writeBytes(folder() + "/data/Nieve", snow);

    platform::programFolder();

    EXPECT_EQ(readBytes(folder() + "/NCSE02.txt"), list);
    EXPECT_EQ(readBytes(folder() + "/Nieve"), snow);
    EXPECT_EQ(readBytes(folder() + "/data/Nieve"), snow);
    // And they are what the readers read.
    EXPECT_EQ(building::RutaMunicipios(), folder() + "/NCSE02.txt");
    EXPECT_EQ(building::acciones::RutaTablaNieve(), folder() + "/Nieve");
}

class ShippedPacks : public FirstStart {
protected:
    void SetUp() override
    {
        FirstStart::SetUp();
        language_support::forgetLanguageSetting();
        core::Msg.reset();
    }
    void TearDown() override
    {
        core::Msg.reset();
        FirstStart::TearDown();
    }
};

TEST_F(ShippedPacks, APackAsThePreviousBuildShippedItIsReplaced)
{
    ASSERT_NE(previousPack(), shippedPack());
    writeBytes(messageFile(), previousPack());

    ASSERT_TRUE(core::CargaMensajes());

    EXPECT_EQ(readBytes(messageFile()), shippedPack());
    for (int n : {1917, 1958, 1963, 1974}) {
        EXPECT_FALSE(core::Msg(n).isEmpty()) << n;
        EXPECT_EQ(core::Msg(n), shippedText(n)) << n;
    }
}

TEST_F(ShippedPacks, APackTheUserChangedIsKeptAndTheMessagesItLacksComeFromTheShippedOne)
{
    QByteArray mine = previousPack();
    mine.replace(0, mine.indexOf("\r\n"), "Mi propio texto");
    writeBytes(messageFile(), mine);

    ASSERT_TRUE(core::CargaMensajes());

    EXPECT_EQ(readBytes(messageFile()), mine);
    EXPECT_EQ(core::Msg(1), QStringLiteral("Mi propio texto"));
    EXPECT_EQ(core::Msg(1917), language_support::packLines(previousPack()).value(1916)) << "the user's file says it";
    for (int n : {1958, 1959, 1960, 1963, 1972, 1973, 1974}) {
        EXPECT_FALSE(core::Msg(n).isEmpty()) << n;
        EXPECT_EQ(core::Msg(n), shippedText(n)) << n;
    }
}

// Every file the program ships is the newest of the versions a later start
// will recognise: a table or pack file changed without listing its new
// version would never reach the program folders holding this one, and the
// readers take any version before the last for a superseded one. The start
// checks every installed file, the catalogues too, against that version.
TEST(ShippedFiles, EveryShippedFileIsTheNewestListedVersion)
{
    for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
        const QByteArray bytes = readBytes(language_support::sourceRoot() + u'/' + f.installedPath());
        ASSERT_FALSE(bytes.isEmpty()) << f.installedPath().toStdString();
        const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        ASSERT_FALSE(f.versions.empty()) << f.installedPath().toStdString();
        EXPECT_TRUE(hash == f.versions.back())
            << f.installedPath().toStdString() << ": list its SHA-256 " << hash.toStdString() << " last";
    }
}

// What the build lays out beside the programs, and an install under its
// prefix, is the program's list of shipped files: no file of it missing, no
// other file (a tool of the source tree, a file not listed).
TEST(ShippedFiles, TheInstalledFilesAreExactlyTheListedOnes)
{
    const QString installed = platform::installedFilesFolder();
    QStringList found;
    QDirIterator it(installed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(installed).relativeFilePath(it.next());
    QStringList listed;
    for (const platform::ShippedFileInfo& f : platform::shippedFiles())
        listed << f.installedPath();
    found.sort();
    listed.sort();
    EXPECT_EQ(found, listed) << installed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("lng/Español/MsgVericasta.txt")));
    EXPECT_TRUE(listed.contains(QStringLiteral("data/Nieve")));
}

} // namespace
} // namespace first_start
