#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ShippedFiles.h"
#include "platform/files/Trash.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <filesystem>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/files_SizeLimit.h"
#include "support/platform_printers.h"
#include "support/run_ShortFolder.h"
#include "support/user_Nobody.h"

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

// Inside a run that looks names up in one listing, every name resolves as
// it does outside one, also the name of a file the run creates meanwhile,
// and the folder is listed once whatever the number of look-ups.
TEST(FileNames, ALookUpInOneListingMatchesAsTheFolderDoes)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    put(root + "/Viga.~HJ", "x");
    put(root + "/viga.~hj", "y");   // two variants: the first in code order is the one matched
    put(root + "/DATOS.~CE", "z");
    const QStringList asked{"datos.~ce", "VIGA.~HJ", "vIGA.~HJ", "Falta.~HJ", "FALTA.~hj", "Nueva.lHJ", "nueva.lhj"};
    const auto resolveAll = [&] {
        QStringList out;
        for (const QString& name : asked) {
            out << resolvePath(root + u'/' + name);
            // The program removes the element it found, and writes a listing
            // under the first name it asked for.
            if (name == u"VIGA.~HJ")
                QFile::remove(out.last());
            if (name == u"Nueva.lHJ")
                put(out.last(), "new");
        }
        return out;
    };
    const QStringList outside = resolveAll();
    QFile::remove(root + "/Nueva.lHJ");
    put(root + "/Viga.~HJ", "x");
    QStringList inside;
    qint64 listings = 0;
    {
        const FolderIndex index(root);
        const qint64 before = folderListings();
        inside = resolveAll();
        listings = folderListings() - before;
    }
    EXPECT_EQ(inside, outside);
    EXPECT_EQ(outside[1], root + "/Viga.~HJ");
    EXPECT_EQ(outside[2], root + "/viga.~hj");
    EXPECT_EQ(outside.last(), root + "/Nueva.lHJ");
    EXPECT_EQ(listings, 0);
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

TEST(AtomicFile, NoWriteGoesThroughASymbolicLinkAndFailuresSayWhy)
{
    QTemporaryDir outside, dir;
    const QString target = outside.filePath("fuera.txt");
    put(target, "de fuera");
    ASSERT_TRUE(QFile::link(target, dir.filePath("Datos.lCE")));
    ASSERT_TRUE(QFile::link(outside.filePath("nueva.txt"), dir.filePath("Viga.~HJ")));   // points at nothing
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("Carpeta.~HJ")));
    const QString longName = QString(NameMax - TemporarySuffixMax + 1, u'a');

    struct Case {
        QString name;
        int number;
        const char* why;
    };
    WriteFailures noted;
    for (const Case& c : {Case{"datos.lce", 75, "es un enlace simbólico"}, Case{"Viga.~HJ", 75, "es un enlace simbólico"},
                          Case{"Carpeta.~HJ", 75, "es un enlace simbólico"},
                          Case{longName, 52, "el nombre es demasiado largo"}}) {
        SCOPED_TRACE(c.name.toStdString());
        try {
            writeFileAtomically(dir.filePath(c.name), "nuevo");
            ADD_FAILURE() << "written";
        } catch (const RunError& e) {
            EXPECT_EQ(e.number, c.number);
            EXPECT_TRUE(e.description.contains(QString::fromUtf8(c.why))) << e.description.toStdString();
        }
    }
    EXPECT_EQ(readFileBytes(target), "de fuera");
    EXPECT_EQ(QDir(outside.path()).entryList(QDir::Files), QStringList{"fuera.txt"}) << "nothing created outside";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(), 3)
        << "only the three links";
    // The failures are noted, with the file each was about.
    ASSERT_EQ(noted.failures().size(), 4u);
    EXPECT_EQ(noted.failures()[0].path, dir.filePath("Datos.lCE"));
    EXPECT_TRUE(noted.failures()[3].reason.contains("demasiado largo"));
    // The longest name that fits is written.
    writeFileAtomically(dir.filePath(longName.left(longName.size() - 1)), "cabe");
    EXPECT_TRUE(nameFits(QString(NameMax - TemporarySuffixMax - 2, u'a') + QStringLiteral("ñ")));
    EXPECT_FALSE(nameFits(QString(NameMax - TemporarySuffixMax - 1, u'a') + QStringLiteral("ñ")));
}

TEST(AtomicFile, OnlyRegularFilesOrNothingCanBeReadOrReplaced)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    put(dir.filePath("normal.~HJ"), "x");
    ASSERT_EQ(::mkfifo((base + "/fifo.~HJ").constData(), 0644), 0);
    QDir(dir.path()).mkdir("Carpeta.~HJ");
    ASSERT_TRUE(QFile::link(dir.filePath("normal.~HJ"), dir.filePath("enlace.~HJ")));
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.~HJ"), dir.filePath("enlace-fifo.~HJ")));
    const struct {
        const char* name;
        bool plain;
    } cases[] = {{"normal.~HJ", true}, {"no-hay.~HJ", true},  {"fifo.~HJ", false},
                 {"Carpeta.~HJ", false}, {"enlace.~HJ", true}, {"enlace-fifo.~HJ", false}};
    for (const auto& c : cases)
        EXPECT_EQ(isRegularFileOrAbsent(dir.filePath(c.name)), c.plain) << c.name;
    EXPECT_FALSE(isRegularFileOrAbsent(QStringLiteral("/dev/null")));
    EXPECT_EQ(notARegularFile(), QStringLiteral("no es un archivo normal"));
}

// The disk fills up half-way through a file: the write fails with the reason
// and the old file stays as it was; a new file is not made at all.
TEST(AtomicFile, ADiskThatFillsUpLeavesTheOldFileAndSaysWhy)
{
    QTemporaryDir dir;
    const QByteArray old("\"txtTitulo\",\"Viga 1\"\r\n");
    const QString path = dir.filePath("Viga 1.~HJ");
    put(path, old);
    const QByteArray big(100000, 'x');
    struct Case {
        QString path;
        QByteArray bytes;
    };
    WriteFailures noted;
    {
        testsupport::FileSizeLimit full(4096);
        for (const Case& c : {Case{path, big}, Case{dir.filePath("Nueva.~HJ"), big}, Case{path, QByteArray(4097, 'y')}}) {
            try {
                writeFileAtomically(c.path, c.bytes);
                ADD_FAILURE() << "written: " << c.path.toStdString();
            } catch (const RunError& e) {
                EXPECT_EQ(e.number, 75);
                EXPECT_EQ(e.source, c.path);
                EXPECT_TRUE(e.description.contains(QStringLiteral("tamaño máximo"))) << e.description.toStdString();
            }
        }
        // What fits is written.
        writeFileAtomically(dir.filePath("Cabe.~HJ"), QByteArray(4096, 'z'));
    }
    EXPECT_EQ(readFileBytes(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"Cabe.~HJ", "Viga 1.~HJ"})) << "no temporary left";
    EXPECT_EQ(noted.failures().size(), 3u);
}

// A FIFO, socket or device where a file is to be written is refused and left
// alone: it is never opened (a FIFO without a reader would block for ever).
TEST(AtomicFile, AFifoOrDeviceInTheFilesPlaceIsRefusedAndLeftAlone)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("DATOS.~CE");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    // A reader of our own, so that a write into the FIFO would not block the
    // test but show up as bytes.
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // A socket stands for the rest (never a real device: a faulty writer
    // running as root would replace it).
    const QString socketPath = dir.filePath("Viga.~HJ");
    const int sock = testsupport::bindSocketAt(socketPath);
    ASSERT_GE(sock, 0);
    const QByteArray socketName = QFile::encodeName(socketPath);
    for (const QString& path : {fifo, dir.filePath("datos.~ce"), socketPath}) {
        try {
            writeFileAtomically(path, "nuevo");
            ADD_FAILURE() << "written: " << path.toStdString();
        } catch (const RunError& e) {
            EXPECT_EQ(e.number, 75);
            EXPECT_EQ(e.description, errorDescription(75) + QStringLiteral(": ") + notARegularFile());
        }
    }
    // Nor is one copied: reading it would block as well.
    try {
        copyFileAtomically(fifo, dir.filePath("copia.~CE"));
        ADD_FAILURE() << "copied";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 75);
        EXPECT_TRUE(e.description.endsWith(notARegularFile()));
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "written into the FIFO";
    ::close(reader);
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::lstat(socketName.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    ::close(sock);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"DATOS.~CE", "Viga.~HJ"}));
}

TEST(FileNames, NamesThisSystemCannotReadAreGivenInWindows1252)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    // Qt cannot name what it cannot read, so it cannot remove it: these go by their bytes.
    const auto removeByBytes = qScopeGuard([&] { std::filesystem::remove_all(base.toStdString()); });
    for (const QByteArray& name : {QByteArray("Viga \xF1.~HJ"), QByteArray(".oculta \xF1.~HJ"), QByteArray("Buena.~HJ")}) {
        const int fd = ::open((base + '/' + name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    ASSERT_EQ(::mkdir((base + "/Carpeta \xF1").constData(), 0755), 0);
    EXPECT_EQ(unreadableFileNames(dir.path()), QStringList{QStringLiteral("Viga ñ.~HJ")});
    EXPECT_EQ(listFolder(dir.path(), QDir::Files), QStringList{"Buena.~HJ"}) << "the others cannot be seen";
    EXPECT_TRUE(unreadableFileNames(dir.filePath("no hay")).isEmpty());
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

TEST_F(TrashTest, ABrokenLinkIsThereAndCannotBeTrashed)
{
    qputenv("XDG_DATA_HOME", dir.filePath("datos-xdg").toUtf8());
    ASSERT_TRUE(QFile::link(dir.filePath("no existe"), dir.filePath("Roto.lHJ")));
    // Not "missing": the caller reports that it could not be trashed.
    EXPECT_EQ(moveToTrash(dir.filePath("Roto.lHJ")), TrashResult::Failed);
    EXPECT_TRUE(QFileInfo(dir.filePath("Roto.lHJ")).isSymLink());
}

TEST_F(TrashTest, WhenTheTrashCannotBeReachedTheFileStays)
{
    put(dir.filePath("bloqueo"), "a file where the data folder should be");
    qputenv("XDG_DATA_HOME", dir.filePath("bloqueo/data").toUtf8());
    put(dir.filePath("Viga 1.lHJ"), "rtf");
    EXPECT_EQ(moveToTrash(dir.filePath("Viga 1.lHJ")), TrashResult::Failed);
    EXPECT_TRUE(QFile::exists(dir.filePath("Viga 1.lHJ")));
}

// Seeded from the installed files the build lays out beside the test
// programs (share/vericasta), which the test only reads: it used to put a
// language pack beside the test program, which another user cannot.
TEST(ProgramFolder, WithoutTheVariableIsSeededOnceFromTheInstalledFolders)
{
    const QByteArray savedHome = qgetenv("VERICASTA_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    QTemporaryDir data;
    qunsetenv("VERICASTA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    ASSERT_TRUE(QFile::exists(installedFilesFolder() + "/lng/Español/MsgVericasta.txt"));

    const QString folder = programFolder();
    EXPECT_EQ(folder, data.path() + "/Vericasta 3");
    EXPECT_TRUE(QFile::exists(folder + "/lng/Español/MsgVericasta.txt"));
    put(folder + "/lng/Español/MsgVericasta.txt", "cambiado");
    programFolder();
    EXPECT_EQ(readFileBytes(folder + "/lng/Español/MsgVericasta.txt"), "cambiado") << "seeded only once";

    qputenv("VERICASTA_HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
}

// The superuser's run (umask 077) over a user's home makes the user's
// program folder, and ~/.local and ~/.local/share that are not there yet:
// each of them and every file seeded is the user's, who can read them. They
// used to be the superuser's, 0700, and the user's own runs read the
// installed files instead.
TEST(ProgramFolder, WhatTheSuperuserSeedsInAUsersHomeIsTheirs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to seed a program folder in another user's home";
    using testsupport::kNobody;
    const QByteArray savedHome = qgetenv("VERICASTA_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const mode_t savedMask = ::umask(077);
    QTemporaryDir home;
    ASSERT_EQ(::chown(QFile::encodeName(home.path()).constData(), kNobody, kNobody), 0);
    qunsetenv("VERICASTA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));

    const QString folder = programFolder();
    ::umask(savedMask);
    qputenv("VERICASTA_HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    ASSERT_EQ(folder, home.path() + "/.local/share/Vericasta 3");
    QStringList made{home.path() + "/.local", home.path() + "/.local/share", folder};
    QDirIterator inside(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (inside.hasNext())
        made << inside.next();
    EXPECT_GT(made.size(), 5);
    for (const QString& path : made) {
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
        EXPECT_EQ(st.st_uid, kNobody) << path.toStdString();
        EXPECT_EQ(st.st_gid, kNobody) << path.toStdString();
    }
    const QString pack = folder + "/lng/Español/MsgVericasta.txt";
    const std::optional<std::string> read = testsupport::saidAsNobody([&pack] {
        QFile file(pack);
        return std::string(file.open(QIODevice::ReadOnly) && !file.readAll().isEmpty() ? "read" : "not read");
    });
    EXPECT_EQ(read, std::string("read"));
}

// The superuser's start over a user's home where a name on the way to the
// program folder (the folder itself, ~/.local/share or ~/.local) is a link
// of the user's:
// - to a folder of the superuser's, or of a third user's: nothing is made
//   or given there, the link is told, naming it, and the readers are given
//   the installed files; the seeding used to write the shipped files there,
//   the superuser's at 0600 or given to the third user, and say nothing;
// - to a folder of the user's own (a dotfiles folder): seeded there, every
//   file theirs, as before.
TEST(ProgramFolder, TheSuperusersStartFollowsOnlyTheUsersOwnLinksOnTheWay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to seed a program folder in another user's home";
    using testsupport::kNobody;
    constexpr uid_t kThirdUser = 1234;
    const QByteArray savedHome = qgetenv("VERICASTA_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("VERICASTA_HOME", savedHome);
        qputenv("XDG_DATA_HOME", savedData);
    });
    qunsetenv("VERICASTA_HOME");
    for (const char* linked : {".local/share/Vericasta 3", ".local/share", ".local"}) {
        for (const uid_t targetOwner : {uid_t(0), kThirdUser, kNobody}) {
            SCOPED_TRACE(std::string(linked) + " a link to a folder of uid " + std::to_string(targetOwner));
            QTemporaryDir home, elsewhere;
            const QString target = elsewhere.path() + "/target";
            ASSERT_TRUE(QDir().mkpath(target));
            ASSERT_EQ(::chown(QFile::encodeName(target).constData(), targetOwner, targetOwner), 0);
            const QString link = home.path() + u'/' + QString::fromUtf8(linked);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(link).absolutePath()));
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
            // The home and all in it, the link too, are the user's.
            const std::filesystem::path top(QFile::encodeName(home.path()).toStdString());
            ASSERT_EQ(::lchown(top.c_str(), kNobody, kNobody), 0);
            for (const auto& entry : std::filesystem::recursive_directory_iterator(top))
                ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
            qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/.local/share"));
            const mode_t savedMask = ::umask(077);
            const QString folder = programFolder();
            const QString snow = shippedFilePath(ShippedFile::SnowTable);
            // A file the run writes there later (the error report) goes
            // where the seeding went, or nowhere, the link named.
            QString refusedWrite;
            try {
                writeFileAtomically(folder + "/Error.txt", "informe");
            } catch (const RunError& e) {
                refusedWrite = e.source;
            }
            ::umask(savedMask);

            ASSERT_EQ(folder, home.path() + "/.local/share/Vericasta 3");
            QStringList inTarget;
            QDirIterator inside(target, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDirIterator::Subdirectories);
            while (inside.hasNext())
                inTarget << inside.next();
            if (targetOwner == kNobody) {
                EXPECT_TRUE(QFileInfo(folder + "/Nieve").isFile());
                EXPECT_EQ(snow.toStdString(), (folder + "/Nieve").toStdString());
                EXPECT_GT(inTarget.size(), 5);
                for (const QString& path : inTarget) {
                    struct stat st {};
                    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
                    EXPECT_EQ(st.st_uid, kNobody) << path.toStdString();
                }
                EXPECT_EQ(programFolderRefusedLink().toStdString(), "");
                EXPECT_EQ(refusedWrite.toStdString(), "");
                EXPECT_TRUE(QFileInfo(folder + "/Error.txt").isFile());
            } else {
                EXPECT_EQ(refusedWrite.toStdString(), link.toStdString());
                EXPECT_TRUE(inTarget.isEmpty()) << inTarget.size() << " made there, " << inTarget[0].toStdString();
                EXPECT_EQ(snow.toStdString(), (installedFilesFolder() + "/data/Nieve").toStdString());
                EXPECT_EQ(programFolderRefusedLink().toStdString(), link.toStdString());
            }
            EXPECT_EQ(QFileInfo(link).symLinkTarget().toStdString(), target.toStdString()) << "the link is left as it was";
        }
    }
}
