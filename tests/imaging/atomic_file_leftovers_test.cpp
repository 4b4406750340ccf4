// Temporary files of the safe write never outlive the program: a writer
// killed at any moment leaves every file old or new, and what it leaves of
// its own is taken away by the next clean-up, which takes nothing else.
#include "atomic_file_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/run_EndsWithParent.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include <sys/file.h>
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
constexpr std::size_t kPiece = 4000;

// The calls of the safe write at whose return a writer is killed.
enum class Call { Open, Lock, Write, Sync, Close, Link, Rename };

// In the writer (a child): the call and how many of its successful returns
// to let by before the writer kills itself.
Call stopAt = Call::Open;
int returnsLeft = 0;

int stopAfter(Call call, int result)
{
    if (result >= 0 && call == stopAt && --returnsLeft == 0)
        ::raise(SIGKILL);
    return result;
}
int openThenStop(int folder, const char* name, int flags, mode_t mode)
{
    return stopAfter(Call::Open, ::openat(folder, name, flags, mode));
}
int openNamedThenStop(int folder, const char* name, int flags, mode_t mode)
{
    return stopAfter(Call::Open, openWithoutUnnamedFiles(folder, name, flags, mode));
}
ssize_t writeThenStop(int fd, const void* data, std::size_t size)
{
    const ssize_t n = ::write(fd, data, size);
    stopAfter(Call::Write, n < 0 ? -1 : 0);
    return n;
}
int syncThenStop(int fd) { return stopAfter(Call::Sync, ::fdatasync(fd)); }
int closeThenStop(int fd) { return stopAfter(Call::Close, ::close(fd)); }
int linkThenStop(int a, const char* from, int b, const char* to, int flags)
{
    return stopAfter(Call::Link, ::linkat(a, from, b, to, flags));
}
int renameThenStop(int a, const char* from, int b, const char* to)
{
    return stopAfter(Call::Rename, ::renameat(a, from, b, to));
}
int lockThenStop(int fd, int operation) { return stopAfter(Call::Lock, ::flock(fd, operation)); }

// Said of a file, short: a failure shows no 40,000 letters.
std::string whatIsIn(const std::string& path)
{
    const std::string bytes = readAll(path);
    return bytes == kOld ? "the old file" : bytes == kNew ? "the new file" : std::to_string(bytes.size()) + " other bytes";
}

enum class Kind { Replace, New, OnlyNew };   // commit over kOld, commit, commitNew

// Writes kNew in pieces, killing itself where told; ends normally only when
// it never got there.
[[noreturn]] void writeAndStop(const std::string& path, bool named, Kind kind, Call call, int nth)
{
    SystemCalls calls{named ? openNamedThenStop : openThenStop, writeThenStop, syncThenStop, closeThenStop,
                      linkThenStop, renameThenStop, lockThenStop};
    imaging::io::systemCalls() = calls;
    stopAt = call;
    returnsLeft = nth;
    AtomicFile file(path);
    bool ok = file.create();
    for (std::size_t at = 0; ok && at < kNew.size(); at += kPiece)
        ok = file.write(kNew.data() + at, kPiece);
    ok = ok && (kind == Kind::OnlyNew ? file.commitNew() : file.commit());
    std::_Exit(ok ? 0 : 1);
}

} // namespace

// A writer killed at each step of the safe write leaves the file old (or
// absent) or whole and new, never anything between; the temporary file it
// leaves where it has one is taken by the clean-up, which leaves the file.
TEST(SafeWriteLeftovers, AWriterKilledAtAnyMomentLeavesOldOrNewFilesAndTheCleanUpTheRest)
{
    enum Left { Old, Absent, New };
    struct Case {
        const char* name;
        bool named;   // a file system without unnamed temporary files
        Kind kind;
        Call call;
        int nth;
        Left left;
        int temporaries;   // left beside it, for the clean-up
    };
    const Case cases[] = {
        {"unnamed: created", false, Kind::Replace, Call::Open, 1, Old, 0},
        {"unnamed: locked", false, Kind::Replace, Call::Lock, 1, Old, 0},
        {"unnamed: mid-write", false, Kind::Replace, Call::Write, 3, Old, 0},
        {"unnamed: synced", false, Kind::Replace, Call::Sync, 1, Old, 0},
        {"unnamed: closed", false, Kind::Replace, Call::Close, 1, Old, 0},
        {"unnamed: linked in", false, Kind::Replace, Call::Link, 1, Old, 1},
        {"unnamed: renamed", false, Kind::Replace, Call::Rename, 1, New, 0},
        {"unnamed, new file: linked in", false, Kind::New, Call::Link, 1, Absent, 1},
        {"unnamed, new file: renamed", false, Kind::New, Call::Rename, 1, New, 0},
        {"unnamed, only new: mid-write", false, Kind::OnlyNew, Call::Write, 8, Absent, 0},
        {"unnamed, only new: linked as the file", false, Kind::OnlyNew, Call::Link, 1, New, 0},
        {"named: created, not yet locked", true, Kind::Replace, Call::Open, 1, Old, 1},
        {"named: locked", true, Kind::Replace, Call::Lock, 1, Old, 1},
        {"named: mid-write", true, Kind::Replace, Call::Write, 3, Old, 1},
        {"named: synced", true, Kind::Replace, Call::Sync, 1, Old, 1},
        {"named: closed", true, Kind::Replace, Call::Close, 1, Old, 1},
        {"named: renamed", true, Kind::Replace, Call::Rename, 1, New, 0},
        {"named, new file: closed", true, Kind::New, Call::Close, 1, Absent, 1},
        {"named, only new: linked as the file", true, Kind::OnlyNew, Call::Link, 1, New, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string path = folder + "/Viga.~HJ";
        if (c.kind == Kind::Replace)
            putPlain(path, kOld);
        const pid_t child = testsupport::forkEndingWithThisProgram();
        ASSERT_GE(child, 0);
        if (child == 0)
            writeAndStop(path, c.named, c.kind, c.call, c.nth);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer never reached the step";

        const QStringList before = entries(dir.path());
        const auto temporaries = std::count_if(before.begin(), before.end(), [](const QString& name) {
            return imaging::io::isTemporaryName(name.toStdString());
        });
        EXPECT_EQ(temporaries, c.temporaries) << before.join(u' ').toStdString();
        EXPECT_EQ(imaging::io::removeLeftovers(folder), c.temporaries);
        EXPECT_EQ(entries(dir.path()), c.left == Absent ? QStringList{} : QStringList{"Viga.~HJ"});
        if (c.left != Absent) {
            EXPECT_EQ(whatIsIn(path), c.left == Old ? "the old file" : "the new file");
        }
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

namespace {

// The folder a clean-up is run in from inside the writer's own calls, once,
// at the moment the temporary file gets a name.
std::string cleanUpIn;
int cleanUpTook = -1;

void cleanUpNow()
{
    if (cleanUpIn.empty())
        return;
    cleanUpTook = imaging::io::removeLeftovers(cleanUpIn);
    cleanUpIn.clear();
}
int openNamedThenCleanUp(int folder, const char* name, int flags, mode_t mode)
{
    const int fd = openWithoutUnnamedFiles(folder, name, flags, mode);
    if (fd >= 0)
        cleanUpNow();
    return fd;
}
int linkThenCleanUp(int a, const char* from, int b, const char* to, int flags)
{
    const int result = ::linkat(a, from, b, to, flags);
    cleanUpNow();
    return result;
}

} // namespace

// A clean-up that runs the moment a write's temporary file has its name
// does not make the write fail: a named file it finds before its lock and
// takes is made again, one already locked is kept.
TEST(SafeWriteLeftovers, ACleanUpAsTheTemporaryFileIsNamedLeavesTheWriteWhole)
{
    struct Case {
        const char* name;
        SystemCalls calls;
        bool onlyNew;
        int took;   // by the clean-up: the file not yet locked
    };
    SystemCalls named = namedTemporaryCalls();
    named.openat = openNamedThenCleanUp;
    SystemCalls unnamed = imaging::io::realSystemCalls();
    unnamed.linkat = linkThenCleanUp;
    const Case cases[] = {
        {"named, created", named, false, 1},
        {"named, created, only new", named, true, 1},
        {"unnamed, linked in", unnamed, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = dir.filePath("Viga.~HJ").toStdString();
        if (!c.onlyNew)
            putPlain(path, kOld);
        cleanUpIn = dir.path().toStdString();
        cleanUpTook = -1;
        {
            const SwappedCalls swapped(c.calls);
            AtomicFile file(path);
            ASSERT_TRUE(file.create()) << file.error();
            ASSERT_TRUE(file.write(kNew.data(), kNew.size())) << file.error();
            EXPECT_TRUE(c.onlyNew ? file.commitNew() : file.commit()) << file.error();
        }
        EXPECT_EQ(cleanUpTook, c.took);
        EXPECT_EQ(readAll(path), kNew);
        EXPECT_EQ(entries(dir.path()), QStringList{"Viga.~HJ"});
    }
}

namespace {

// A clean-up that has just got the lock of a named temporary file when its
// writer asks for that lock, and removes the file at the writer's next call,
// as removeLeftovers() does with a file whose lock it got.
bool cleanUpWaiting = false;
bool cleanUpHeldTheLock = false;
int cleanUpFd = -1;
std::string cleanUpsFile;

int lockAfterACleanUp(int fd, int operation)
{
    if (cleanUpWaiting) {
        cleanUpWaiting = false;
        char path[4096];
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof path - 1);
        if (n > 0) {
            cleanUpsFile.assign(path, std::size_t(n));
            cleanUpFd = ::open(cleanUpsFile.c_str(), O_WRONLY | O_CLOEXEC);
            cleanUpHeldTheLock = cleanUpFd >= 0 && ::flock(cleanUpFd, LOCK_EX | LOCK_NB) == 0;
        }
    }
    return ::flock(fd, operation);
}

void cleanUpRemoves()
{
    if (cleanUpFd < 0)
        return;
    struct stat locked {}, there {};
    if (::fstat(cleanUpFd, &locked) == 0 && ::lstat(cleanUpsFile.c_str(), &there) == 0
        && locked.st_dev == there.st_dev && locked.st_ino == there.st_ino)
        ::unlink(cleanUpsFile.c_str());
    ::close(cleanUpFd);
    cleanUpFd = -1;
}

int openAfterACleanUp(int folder, const char* name, int flags, mode_t mode)
{
    cleanUpRemoves();
    return openWithoutUnnamedFiles(folder, name, flags, mode);
}
ssize_t writeAfterACleanUp(int fd, const void* data, std::size_t size)
{
    cleanUpRemoves();
    return ::write(fd, data, size);
}

} // namespace

// A named temporary file whose lock a clean-up holds is the clean-up's,
// about to be removed: the writer lets it go and makes another one.
TEST(SafeWriteLeftovers, AWriterMeetingTheLockOfACleanUpWritesAnotherFile)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("Viga.~HJ").toStdString();
    putPlain(path, kOld);
    SystemCalls calls = namedTemporaryCalls();
    calls.flock = lockAfterACleanUp;
    calls.openat = openAfterACleanUp;
    calls.write = writeAfterACleanUp;
    cleanUpWaiting = true;
    cleanUpHeldTheLock = false;
    {
        const SwappedCalls swapped(calls);
        AtomicFile file(path);
        ASSERT_TRUE(file.create()) << file.error();
        ASSERT_TRUE(file.write(kNew.data(), kNew.size())) << file.error();
        EXPECT_TRUE(file.commit()) << file.error();
        cleanUpRemoves();
    }
    EXPECT_TRUE(cleanUpHeldTheLock);
    EXPECT_EQ(whatIsIn(path), "the new file");
    EXPECT_EQ(entries(dir.path()), QStringList{"Viga.~HJ"});
}

namespace {

int lockError = 0;
int failingLock(int, int) { return errno = lockError, -1; }
// As some network file systems: a lock only on a file open for writing.
int lockOnlyForWriting(int fd, int operation)
{
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
        return errno = EBADF, -1;
    return ::flock(fd, operation);
}

} // namespace

// A temporary file is taken only when the clean-up got its lock: a lock
// that fails for whatever reason keeps it, as nothing then tells a write
// under way from a dead one.
TEST(SafeWriteLeftovers, TheCleanUpKeepsWhatItCannotLock)
{
    struct Case {
        const char* name;
        int (*lock)(int, int);
        int error;
        int took;
    };
    const Case cases[] = {
        {"no locks here", failingLock, ENOLCK, 0},
        {"not open for writing", failingLock, EBADF, 0},
        {"not supported", failingLock, EOPNOTSUPP, 0},
        {"interrupted", failingLock, EINTR, 0},
        {"locks only for writing", lockOnlyForWriting, 0, 1},
        {"locks", ::flock, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string target = dir.filePath("Viga.~HJ").toStdString();
        putPlain(target, kOld);
        putPlain(imaging::io::temporaryNameFor(target), "a medias");
        // And a write under way, on a named temporary file.
        const SwappedCalls named(namedTemporaryCalls());
        AtomicFile live(dir.filePath("Otra.~HJ").toStdString());
        ASSERT_TRUE(live.create());
        SystemCalls calls = namedTemporaryCalls();
        calls.flock = c.lock;
        lockError = c.error;
        {
            const SwappedCalls swapped(calls);
            EXPECT_EQ(imaging::io::removeLeftovers(dir.path().toStdString()), c.took);
        }
        EXPECT_EQ(entries(dir.path()).size(), 3 - c.took);
        ASSERT_TRUE(live.write("viva", 4));
        EXPECT_TRUE(live.commit()) << live.error();
        EXPECT_EQ(readAll(dir.filePath("Otra.~HJ").toStdString()), "viva");
        EXPECT_EQ(readAll(target), kOld);
    }
}

// The superuser, whom no permission stops, takes only the leftovers owned
// by the owner of the file they would have replaced, or with none there by
// the folder's owner.
TEST(SafeWriteLeftovers, TheSuperuserTakesOnlyLeftoversOfTheOwnerOfTheFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser";
    struct Case {
        const char* name;
        uid_t leftover;
        int target;   // its owner, or -1 for none there
        uid_t folder;
        bool taken;
    };
    const Case cases[] = {
        {"another's, beside the superuser's file", kNobody, 0, 0, false},
        {"the owner's, beside their file", kNobody, int(kNobody), 0, true},
        {"the superuser's, beside another's file", 0, int(kNobody), 0, false},
        {"the superuser's, beside their file", 0, 0, kNobody, true},
        {"another's, nothing beside, the superuser's folder", kNobody, -1, 0, false},
        {"the owner's, nothing beside, their folder", kNobody, -1, kNobody, true},
        {"the superuser's, nothing beside, another's folder", 0, -1, kNobody, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string folder = dir.filePath("carpeta").toStdString();
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
        ASSERT_EQ(::chown(folder.c_str(), c.folder, c.folder), 0);
        const std::string target = folder + "/Viga.~HJ";
        if (c.target >= 0) {
            putPlain(target, kOld);
            ASSERT_EQ(::chown(target.c_str(), uid_t(c.target), uid_t(c.target)), 0);
        }
        const std::string leftover = imaging::io::temporaryNameFor(target);
        putPlain(leftover, "a medias");
        ASSERT_EQ(::chown(leftover.c_str(), c.leftover, c.leftover), 0);
        EXPECT_EQ(imaging::io::removeLeftovers(folder), c.taken ? 1 : 0);
        EXPECT_EQ(::access(leftover.c_str(), F_OK) == 0, !c.taken);
    }
}

// An ordinary user, in a folder anyone may write, takes their own leftovers
// and not another user's, which the folder would let them remove.
TEST(SafeWriteLeftovers, AnOrdinaryUserTakesOnlyTheirOwnLeftovers)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to make files of two owners and to become an ordinary user";
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(dir.path().toUtf8().constData(), 0777), 0);
    const std::string folder = dir.path().toStdString();
    const std::string mine = imaging::io::temporaryNameFor(folder + "/Propia.~HJ");
    const std::string theirs = imaging::io::temporaryNameFor(folder + "/Ajena.~HJ");
    for (const auto& [path, owner] : {std::pair{mine, kNobody}, std::pair{theirs, uid_t(0)}}) {
        putPlain(path, "a medias");
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    }
    const std::optional<std::string> took = saidAsNobody([&] { return std::to_string(imaging::io::removeLeftovers(folder)); });
    ASSERT_TRUE(took) << "the child could not become an ordinary user";
    EXPECT_EQ(*took, "1");
    EXPECT_NE(::access(mine.c_str(), F_OK), 0);
    EXPECT_EQ(readAll(theirs), "a medias");
}
