// The per-user program folder at a start: a code's table held in a version
// the program shipped earlier is replaced by the current one, wherever an
// earlier build kept it; a table the user changed and the catalogues the
// user keeps are never replaced.
#include "FirstStartFixture.h"

#include "building/actions/CalculosAcciones.h"
#include "building/actions/frmNCSE02.h"
#include "platform/files/ShippedFiles.h"

namespace first_start {
namespace {

QByteArray earlier(const QString& name)
{
    return readBytes(language_support::sourceRoot() + QStringLiteral("/tests/fixtures/earlier-data/") + name);
}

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
}

// Every table the program ships is among the versions a later start will
// recognise: a table changed without listing its new version would never
// reach the program folders holding this one.
TEST(ShippedFiles, EveryShippedTableIsAListedVersion)
{
    for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
        const QByteArray bytes = shipped(f.path);
        ASSERT_FALSE(bytes.isEmpty()) << f.path.toStdString();
        if (f.table()) {
            EXPECT_TRUE(platform::isShippedVersion(f.file, bytes)) << f.path.toStdString();
        }
    }
}

} // namespace
} // namespace first_start
