// The safe write when a step fails that only a sick disk fails (sync, close,
// a full disk), when the target is protected, and when the target changes
// while the new file is written: the old file stays byte for byte and no
// temporary file is left.
#include "atomic_file_support.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using imaging::io::AtomicFile;
using imaging::io::SystemCalls;
using namespace atomic_test;

namespace {

const std::string kOld(3000, 'o');
const std::string kNew(5000, 'n');

bool replace(const std::string& path, AtomicFile& file)
{
    return file.create() && file.write(kNew.data(), kNew.size()) && file.commit();
}

struct stat statOf(const std::string& path)
{
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

// Fail with the errno of the case; a close still closes.
int failingSync(int) { return errno = EIO, -1; }
int failingClose(int fd) { return ::close(fd), errno = EIO, -1; }
ssize_t failingWrite(int, const void*, std::size_t) { return errno = ENOSPC, -1; }
int failingRename(int, const char*, int, const char*) { return errno = EIO, -1; }
int failingLink(int, const char*, int, const char*, int) { return errno = EMLINK, -1; }

} // namespace

// Each failing call makes the write fail at its own step, before anything
// replaces the target: the data are synced and the file closed, both
// checked, before the rename.
TEST(SafeWriteFailures, AFailingCallLeavesTheOldFileAndNothingElse)
{
    struct Case {
        const char* name;
        void (*swap)(SystemCalls&);
        const char* step;
        int error;
        bool unnamedOnly;   // a named temporary file is only renamed
    };
    const Case cases[] = {
        {"sync", [](SystemCalls& c) { c.fdatasync = failingSync; }, "sync", EIO, false},
        {"close", [](SystemCalls& c) { c.close = failingClose; }, "close", EIO, false},
        {"write", [](SystemCalls& c) { c.write = failingWrite; }, "write", ENOSPC, false},
        {"rename", [](SystemCalls& c) { c.renameat = failingRename; }, "rename", EIO, false},
        {"link", [](SystemCalls& c) { c.linkat = failingLink; }, "rename", EMLINK, true},
    };
    for (const bool named : {false, true}) {
        for (const Case& c : cases) {
            if (named && c.unnamedOnly)
                continue;
            SCOPED_TRACE(std::string(c.name) + (named ? ", named temporary file" : ", unnamed temporary file"));
            QTemporaryDir dir;
            const std::string path = dir.filePath("Viga.~HJ").toStdString();
            putPlain(path, kOld);
            SystemCalls calls = named ? namedTemporaryCalls() : imaging::io::realSystemCalls();
            c.swap(calls);
            {
                const SwappedCalls swapped(calls);
                AtomicFile file(path);
                EXPECT_FALSE(replace(path, file));
                EXPECT_EQ(file.failure(), AtomicFile::Failure::System);
                EXPECT_EQ(file.step(), c.step);
                EXPECT_EQ(file.errorNumber(), c.error);
            }
            EXPECT_EQ(readAll(path), kOld);
            EXPECT_EQ(entries(dir.path()), QStringList{"Viga.~HJ"});
        }
    }
}

// A file marked read-only is never replaced, whoever runs the program (the
// superuser included); a writable one is, keeping its permissions.
TEST(SafeWriteFailures, AFileMarkedReadOnlyIsNotReplaced)
{
    const struct {
        unsigned mode;
        bool replaced;
    } cases[] = {{0444, false}, {0400, false}, {0000, false}, {0640, true}, {0600, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        QTemporaryDir dir;
        const std::string path = dir.filePath("Viga.~HJ").toStdString();
        putPlain(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        AtomicFile file(path);
        EXPECT_EQ(replace(path, file), c.replaced);
        if (!c.replaced) {
            EXPECT_EQ(file.failure(), AtomicFile::Failure::ReadOnly);
            EXPECT_EQ(file.errorNumber(), EACCES);
        }
        ::chmod(path.c_str(), 0600);
        EXPECT_EQ(readAll(path), c.replaced ? kNew : kOld);
        EXPECT_EQ(entries(dir.path()), QStringList{"Viga.~HJ"});
        if (c.replaced) {
            ::chmod(path.c_str(), c.mode);
            EXPECT_EQ(statOf(path).st_mode & 07777, c.mode);
        }
    }
}

// The new file takes the owner and group of the one it replaces.
TEST(SafeWriteFailures, AReplacedFileKeepsItsOwnerAndGroup)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file of another owner to replace";
    QTemporaryDir dir;
    const std::string path = dir.filePath("Viga.~HJ").toStdString();
    putPlain(path, kOld);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    AtomicFile file(path);
    ASSERT_TRUE(replace(path, file)) << file.error();
    const struct stat st = statOf(path);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(readAll(path), kNew);
}

// What stands at the target is looked at again just before the rename: a
// link, a folder or a protection that came while the file was written
// stops the write, and what is there is left as it is.
TEST(SafeWriteFailures, TheTargetIsLookedAtAgainBeforeTheRename)
{
    QTemporaryDir outside;
    const std::string elsewhere = outside.filePath("privado").toStdString();
    struct Case {
        const char* name;
        void (*change)(const std::string& path, const std::string& elsewhere);
        AtomicFile::Failure failure;
    };
    const Case cases[] = {
        {"a link",
         [](const std::string& p, const std::string& e) {
             ::unlink(p.c_str());
             ASSERT_EQ(::symlink(e.c_str(), p.c_str()), 0);
         },
         AtomicFile::Failure::SymbolicLink},
        {"a folder",
         [](const std::string& p, const std::string&) {
             ::unlink(p.c_str());
             ASSERT_EQ(::mkdir(p.c_str(), 0755), 0);
         },
         AtomicFile::Failure::Directory},
        {"read-only", [](const std::string& p, const std::string&) { ::chmod(p.c_str(), 0444); },
         AtomicFile::Failure::ReadOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putPlain(elsewhere, "de otro");
        QTemporaryDir dir;
        const std::string path = dir.filePath("Viga.~HJ").toStdString();
        putPlain(path, kOld);
        AtomicFile file(path);
        ASSERT_TRUE(file.create());
        ASSERT_TRUE(file.write(kNew.data(), kNew.size()));
        c.change(path, elsewhere);
        EXPECT_FALSE(file.commit());
        EXPECT_EQ(file.failure(), c.failure);
        EXPECT_EQ(readAll(elsewhere), "de otro");
        if (c.failure == AtomicFile::Failure::ReadOnly) {
            EXPECT_EQ(readAll(path), kOld);
        }
        EXPECT_EQ(entries(dir.path()), QStringList{"Viga.~HJ"});
    }
}

namespace {

int linkError = 0;
int failingLinkWith(int, const char*, int, const char*, int) { return errno = linkError, -1; }

} // namespace

// When the link that puts the file in place fails, the write fails with the
// link's own error (a full disk is no file that exists), and where there are
// no hard links the new-only write falls back on a rename whose failure is
// its own; nothing is left beside the target.
TEST(SafeWriteFailures, AFailingLinkOrItsFallbackIsReportedAsItIs)
{
    struct Case {
        const char* name;
        bool named;
        bool onlyNew;
        int linkError;
        bool renameFails;
        int error;   // the write's errno, 0 when it succeeds
    };
    const Case cases[] = {
        {"disk full at the link", false, false, ENOSPC, false, ENOSPC},
        {"quota spent at the link", false, false, EDQUOT, false, EDQUOT},
        {"disk full at the link, only new", false, true, ENOSPC, false, ENOSPC},
        {"quota spent at the link, only new", false, true, EDQUOT, false, EDQUOT},
        {"named, disk full at the link, only new", true, true, ENOSPC, false, ENOSPC},
        {"named, quota spent at the link, only new", true, true, EDQUOT, false, EDQUOT},
        {"named, no hard links, only new", true, true, EPERM, false, 0},
        {"named, no hard links, failing rename, only new", true, true, EPERM, true, EIO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = dir.filePath("Viga.~HJ").toStdString();
        if (!c.onlyNew)
            putPlain(path, kOld);
        SystemCalls calls = c.named ? namedTemporaryCalls() : imaging::io::realSystemCalls();
        calls.linkat = failingLinkWith;
        linkError = c.linkError;
        if (c.renameFails)
            calls.renameat = failingRename;
        {
            const SwappedCalls swapped(calls);
            AtomicFile file(path);
            ASSERT_TRUE(file.create() && file.write(kNew.data(), kNew.size()));
            EXPECT_EQ(c.onlyNew ? file.commitNew() : file.commit(), c.error == 0);
            if (c.error != 0) {
                EXPECT_EQ(file.failure(), AtomicFile::Failure::System);
                EXPECT_EQ(file.step(), "rename");
                EXPECT_EQ(file.errorNumber(), c.error);
            }
        }
        const bool written = c.error == 0;
        EXPECT_EQ(entries(dir.path()), written || !c.onlyNew ? QStringList{"Viga.~HJ"} : QStringList{});
        if (written || !c.onlyNew) {
            EXPECT_EQ(readAll(path), written ? kNew : kOld);
        }
    }
}

// A change of the target's permissions, owner or group while the new file
// is written, or a target that came meanwhile, is what the new file takes.
TEST(SafeWriteFailures, AChangeOfTheTargetDuringTheWriteIsCarriedToTheNewFile)
{
    struct Case {
        const char* name;
        bool there;   // at create()
        unsigned mode;
        uid_t owner;
        gid_t group;
        bool superuser;   // only the superuser can make the change
    };
    const uid_t me = ::geteuid();
    const gid_t mine = ::getegid();
    const Case cases[] = {
        {"permissions", true, 0604, me, mine, false},
        {"owner", true, 0640, kNobody, mine, true},
        {"group", true, 0640, me, kNobody, true},
        {"came meanwhile", false, 0604, kNobody, kNobody, true},
    };
    for (const Case& c : cases) {
        if (c.superuser && me != 0)
            continue;
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string path = dir.filePath("Viga.~HJ").toStdString();
        if (c.there) {
            putPlain(path, kOld);
            ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
        }
        AtomicFile file(path);
        ASSERT_TRUE(file.create() && file.write(kNew.data(), kNew.size()));
        if (!c.there)
            putPlain(path, kOld);
        ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        ASSERT_TRUE(file.commit()) << file.error();
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_EQ(st.st_uid, c.owner);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(readAll(path), kNew);
    }
}
