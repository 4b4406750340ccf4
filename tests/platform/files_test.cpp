#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Trash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/platform_printers.h"

using namespace platform;

namespace {

void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const RunError& e) {
        return e.number;
    }
    return 0;
}

} // namespace

TEST(FileNames, NamesAreMatchedWithoutRegardToCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Obras/Casa");
    put(dir.filePath("Obras/Casa/DESCR.~CE"), "x");
    const QString root = dir.path();

    EXPECT_EQ(resolvePath(root + "/obras/casa/descr.~ce"), root + "/Obras/Casa/DESCR.~CE");
    EXPECT_EQ(resolvePath(root + "/Obras/Casa/DESCR.~CE"), root + "/Obras/Casa/DESCR.~CE");
    EXPECT_TRUE(fileExists(root + "/OBRAS/casa/Descr.~Ce"));
    EXPECT_TRUE(folderExists(root + "/obras/CASA"));
    EXPECT_FALSE(fileExists(root + "/obras/casa"));
    // Nothing matches: the path comes back as given, so a new file keeps its capitals.
    EXPECT_EQ(resolvePath(root + "/obras/casa/DATOS.~CE"), root + "/Obras/Casa/DATOS.~CE");
    EXPECT_EQ(resolvePath(root + "/nada/DATOS.~CE"), root + "/nada/DATOS.~CE");
    EXPECT_FALSE(pathExists(QString()));
}

TEST(FileNames, ListingsAreSortedWithoutRegardToCase)
{
    QTemporaryDir dir;
    for (const char* name : {"b.lHJ", "A.LHJ", "c.~HJ", "a2.lhj", "Viga.lHP"})
        put(dir.filePath(name), "");
    QDir(dir.path()).mkdir("Zona.lHJ");
    EXPECT_EQ(listFolder(dir.path(), QDir::Files, ".lHJ"), (QStringList{"A.LHJ", "a2.lhj", "b.lHJ"}));
    EXPECT_EQ(listFolder(dir.path(), QDir::Dirs), QStringList{"Zona.lHJ"});
    EXPECT_EQ(joinPath("/a/", "b"), "/a/b");
    EXPECT_EQ(joinPath("/a", "b"), "/a/b");
}

TEST(AtomicFile, ReplacesWholeFilesAndWritesOverTheCaseVariant)
{
    QTemporaryDir dir;
    put(dir.filePath("datos.~ce"), "viejo");
    writeFileAtomically(dir.filePath("DATOS.~CE"), "nuevo\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"datos.~ce"});
    EXPECT_EQ(readFileBytes(dir.filePath("datos.~ce")), "nuevo\r\n");
    EXPECT_EQ(errorOf([&] { readFileBytes(dir.filePath("otro")); }), 53);
}

TEST(AtomicFile, AFailedWriteLeavesTheOldFileByteIdentical)
{
    QTemporaryDir dir;
    const QByteArray old("\"txtTitulo\",\"Viga 1\"\r\n\xF1\x80");
    const QString path = dir.filePath("Viga 1.~HJ");
    put(path, old);

    setWriteFailureHook([](const QString&) { return true; });
    EXPECT_EQ(errorOf([&] { writeFileAtomically(path, "a medio escribir"); }), 75);
    setWriteFailureHook({});
    EXPECT_EQ(readFileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Viga 1.~HJ"}) << "no temporary left";

    // A folder standing where the file should go, and a missing folder.
    QDir(dir.path()).mkdir("Carpeta.~HJ");
    EXPECT_EQ(errorOf([&] { writeFileAtomically(dir.filePath("Carpeta.~HJ"), "x"); }), 75);
    EXPECT_EQ(errorOf([&] { writeFileAtomically(dir.filePath("no/existe.txt"), "x"); }), 76);
}

TEST(ProgramFolder, ComesFromTheEnvironmentWhenSet)
{
    const QString home = qEnvironmentVariable("VERICASTA_HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_EQ(programFolder(), QDir::cleanPath(home));
    QDir(home).mkpath("lng/Español");
    put(home + "/lng/Español/MsgVericasta.txt", "");
    EXPECT_EQ(programFile("LNG/español/msgvericasta.TXT"), home + "/lng/Español/MsgVericasta.txt");
}

class TrashTest : public ::testing::Test {
protected:
    void SetUp() override { savedData = qgetenv("XDG_DATA_HOME"); }
    void TearDown() override { qputenv("XDG_DATA_HOME", savedData); }
    QByteArray savedData;
    QTemporaryDir dir;
};

TEST_F(TrashTest, FilesAndFoldersGoToTheTrashOfTheDataFolder)
{
    const QString data = dir.filePath("datos-xdg");   // not there yet: it must be created first
    qputenv("XDG_DATA_HOME", data.toUtf8());
    put(dir.filePath("Viga 1.lHJ"), "rtf");
    QDir(dir.path()).mkpath("Obra/sub");

    EXPECT_EQ(moveToTrash(dir.filePath("viga 1.lhj")), TrashResult::Moved);
    EXPECT_EQ(moveToTrash(dir.filePath("obra")), TrashResult::Moved);
    EXPECT_FALSE(QFile::exists(dir.filePath("Viga 1.lHJ")));
    EXPECT_FALSE(QFile::exists(dir.filePath("Obra")));
    EXPECT_TRUE(QFile::exists(data + "/Trash/files/Viga 1.lHJ"));
    EXPECT_TRUE(QFile::exists(data + "/Trash/files/Obra/sub"));
    EXPECT_EQ(moveToTrash(dir.filePath("nada")), TrashResult::Missing);
    EXPECT_EQ(moveToTrash(QString()), TrashResult::Missing);
}

TEST_F(TrashTest, WhenTheTrashCannotBeReachedTheFileStays)
{
    put(dir.filePath("bloqueo"), "a file where the data folder should be");
    qputenv("XDG_DATA_HOME", dir.filePath("bloqueo/data").toUtf8());
    put(dir.filePath("Viga 1.lHJ"), "rtf");
    EXPECT_EQ(moveToTrash(dir.filePath("Viga 1.lHJ")), TrashResult::Failed);
    EXPECT_TRUE(QFile::exists(dir.filePath("Viga 1.lHJ")));
}

TEST(ProgramFolder, WithoutTheVariableIsSeededOnceFromTheInstalledFolders)
{
    const QByteArray savedHome = qgetenv("VERICASTA_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    QTemporaryDir data;
    qunsetenv("VERICASTA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // An installed language pack beside the executable.
    const QString installed = QCoreApplication::applicationDirPath() + "/lng";
    const bool madeInstalled = !QFile::exists(installed);
    if (madeInstalled) {
        QDir().mkpath(installed + "/Español");
        put(installed + "/Español/MsgVericasta.txt", "uno\r\n");
    }

    const QString folder = programFolder();
    EXPECT_EQ(folder, data.path() + "/Vericasta 3");
    EXPECT_TRUE(QFile::exists(folder + "/lng/Español/MsgVericasta.txt"));
    put(folder + "/lng/Español/MsgVericasta.txt", "cambiado");
    programFolder();
    EXPECT_EQ(readFileBytes(folder + "/lng/Español/MsgVericasta.txt"), "cambiado") << "seeded only once";

    if (madeInstalled)
        QDir(installed).removeRecursively();
    qputenv("VERICASTA_HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
}
