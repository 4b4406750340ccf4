// Temporary files of the safe write never outlive the program: a writer
// killed at any moment leaves every file old or new, and what it leaves of
// its own is taken away by the next clean-up, which takes nothing else.
#include "atomic_file_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using imaging::io::AtomicFile;
using imaging::io::SystemCalls;
using namespace atomic_test;

namespace {

const std::string kOld(40000, 'o');
const std::string kNew(64000, 'n');

bool writeFile(const std::string& path, bool onlyNew)
{
    AtomicFile file(path);
    if (!file.create())
        return false;
    for (std::size_t at = 0; at < kNew.size(); at += 4000)
        if (!file.write(kNew.data() + at, 4000))
            return false;
    return onlyNew ? file.commitNew() : file.commit();
}

// In the writer, every step waits a random moment first, so that kills land
// in each of them: above all between linking the file in and the rename,
// the one moment an unnamed temporary file has a name. Nothing is synced:
// a kill loses nothing the kernel holds.
unsigned seed = 1;
void wait(unsigned upTo) { ::usleep(::rand_r(&seed) % upTo); }
ssize_t slowWrite(int fd, const void* data, std::size_t size)
{
    wait(100);
    return ::write(fd, data, size);
}
int noSync(int) { return wait(200), 0; }
int slowLink(int a, const char* from, int b, const char* to, int flags)
{
    wait(200);
    return ::linkat(a, from, b, to, flags);
}
int slowRename(const char* from, const char* to)
{
    wait(3000);
    return ::rename(from, to);
}

// Replaces "Viga.~HJ", makes "Nueva.~HJ" and "Unica.~HJ" (only while
// absent), over and over, until killed.
[[noreturn]] void writeUntilKilled(const std::string& folder, bool named, unsigned childSeed)
{
    SystemCalls calls = named ? namedTemporaryCalls() : imaging::io::realSystemCalls();
    calls.write = slowWrite;
    calls.fdatasync = noSync;
    calls.linkat = slowLink;
    calls.rename = slowRename;
    imaging::io::systemCalls() = calls;
    seed = childSeed;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
        writeFile(folder + "/Viga.~HJ", false);
        writeFile(folder + "/Nueva.~HJ", false);
        writeFile(folder + "/Unica.~HJ", true);
    }
    std::_Exit(0);
}

} // namespace

TEST(SafeWriteLeftovers, AWriterKilledAtAnyMomentLeavesOldOrNewFilesAndTheCleanUpTheRest)
{
    std::mt19937 random(12345);
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named temporary files" : "unnamed temporary files");
        int leftBehind = 0;
        for (int kill = 0; kill < 60; ++kill) {
            QTemporaryDir dir;
            const std::string folder = dir.path().toStdString();
            putPlain(folder + "/Viga.~HJ", kOld);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0)
                writeUntilKilled(folder, named, random());
            ::usleep(std::uniform_int_distribution<unsigned>(0, 12000)(random));
            ::kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";

            for (const QString& name : entries(dir.path()))
                leftBehind += imaging::io::isTemporaryName(name.toStdString()) ? 1 : 0;
            imaging::io::removeLeftovers(folder);
            const QStringList left = entries(dir.path());
            for (const QString& name : left)
                EXPECT_TRUE(name == "Viga.~HJ" || name == "Nueva.~HJ" || name == "Unica.~HJ")
                    << name.toStdString() << " left after kill " << kill;
            const std::string viga = readAll(folder + "/Viga.~HJ");
            EXPECT_TRUE(viga == kOld || viga == kNew) << "kill " << kill << ": " << viga.size() << " bytes";
            for (const char* made : {"/Nueva.~HJ", "/Unica.~HJ"})
                if (::access((folder + made).c_str(), F_OK) == 0) {
                    EXPECT_EQ(readAll(folder + made), kNew) << made << ", kill " << kill;
                }
        }
        // Else the clean-up was never put to work.
        EXPECT_GT(leftBehind, 0);
    }
}

// The clean-up takes only regular files with the routine's own names that
// no write under way holds; a live write goes on to its end.
TEST(SafeWriteLeftovers, TheCleanUpTakesOnlyWhatTheRoutineLeft)
{
    QTemporaryDir dir, outside;
    const QString folder = dir.path();
    const std::string base = folder.toStdString() + "/Viga.~HJ";
    const auto nameOf = [](const std::string& path) { return QString::fromStdString(path.substr(path.rfind('/') + 1)); };

    const std::string leftover = imaging::io::temporaryNameFor(base);
    putPlain(leftover, "a medias");
    // Names that look like the routine's but are not, and entries that have
    // its names but are no file it made.
    std::string wrongCheck = imaging::io::temporaryNameFor(base);
    wrongCheck.back() = wrongCheck.back() == 'a' ? 'b' : 'a';
    std::string capitals = imaging::io::temporaryNameFor(base);
    capitals[capitals.size() - 5] = 'Z';
    const std::string kept[] = {base + ".m5UeMN", base + ".~", wrongCheck, capitals};
    for (const std::string& path : kept)
        putPlain(path, "del usuario");
    const std::string link = imaging::io::temporaryNameFor(base);
    const std::string privado = outside.filePath("privado").toStdString();
    putPlain(privado, "privado");
    ASSERT_EQ(::symlink(privado.c_str(), link.c_str()), 0);
    const std::string folderNamed = imaging::io::temporaryNameFor(base);
    ASSERT_EQ(::mkdir(folderNamed.c_str(), 0755), 0);
    const std::string fifo = imaging::io::temporaryNameFor(base);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);

    // A write under way in this folder, on a named temporary file.
    const SwappedCalls named(namedTemporaryCalls());
    AtomicFile live(folder.toStdString() + "/Otra.~HJ");
    ASSERT_TRUE(live.create());
    ASSERT_TRUE(live.write("viva", 4));
    ASSERT_TRUE(imaging::io::isTemporaryName(nameOf(live.temporary()).toStdString()));

    EXPECT_EQ(imaging::io::removeLeftovers(folder.toStdString()), 1);
    QStringList expected{nameOf(link), nameOf(folderNamed), nameOf(fifo), nameOf(live.temporary())};
    for (const std::string& path : kept)
        expected << nameOf(path);
    expected.sort();
    EXPECT_EQ(entries(folder), expected);
    EXPECT_EQ(readAll(privado), "privado");
    ASSERT_TRUE(live.commit()) << live.error();
    EXPECT_EQ(readAll(folder.toStdString() + "/Otra.~HJ"), "viva");
    EXPECT_FALSE(imaging::io::isTemporaryName("Viga.~HJ"));
    EXPECT_EQ(imaging::io::removeLeftovers(outside.filePath("no-hay").toStdString()), 0);
}
