// The safe-write routine itself: what a replaced file keeps, what a new-only
// write leaves, and writes inside a sync group.
#include "imaging/io/AtomicFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

using imaging::io::AtomicFile;

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

bool writeAll(const std::string& path, const std::string& bytes, bool onlyNew = false)
{
    AtomicFile file(path);
    return file.create() && file.write(bytes.data(), bytes.size()) && (onlyNew ? file.commitNew() : file.commit());
}

unsigned modeOf(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

TEST(AtomicFileRoutine, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes)
{
    QTemporaryDir dir;
    const std::string kept = dir.filePath("kept").toStdString();
    ASSERT_TRUE(writeAll(kept, "old"));
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    ASSERT_TRUE(writeAll(kept, "new"));
    EXPECT_EQ(readAll(kept), "new");
    EXPECT_EQ(modeOf(kept), 0640u);

    const mode_t mask = ::umask(0);
    ::umask(mask);
    const std::string fresh = dir.filePath("fresh").toStdString();
    ASSERT_TRUE(writeAll(fresh, "x"));
    EXPECT_EQ(modeOf(fresh), 0666u & ~unsigned(mask));
}

TEST(AtomicFileRoutine, ANewOnlyWriteLeavesAnExistingFileAndNothingElse)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("a.jpg").toStdString();
    ASSERT_TRUE(writeAll(path, "first", true));
    AtomicFile second(path);
    ASSERT_TRUE(second.create());
    ASSERT_TRUE(second.write("second", 6));
    EXPECT_FALSE(second.commitNew());
    EXPECT_EQ(second.failure(), AtomicFile::Failure::Exists);
    EXPECT_EQ(readAll(path), "first");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.jpg"}) << "no temporary file left";
}

// A group only puts off the folder's sync: each file is in place, whole, as
// soon as its commit returns, so a run can read what it has just written.
TEST(AtomicFileRoutine, InsideASyncGroupEveryFileIsInPlaceAtOnce)
{
    QTemporaryDir dir;
    imaging::io::SyncGroup outer;
    for (int i = 0; i < 3; ++i) {
        imaging::io::SyncGroup inner;
        const std::string path = dir.filePath(QStringLiteral("f%1").arg(i)).toStdString();
        ASSERT_TRUE(writeAll(path, std::string(1000 + i, 'x')));
        EXPECT_EQ(readAll(path).size(), std::size_t(1000 + i));
        ASSERT_TRUE(writeAll(path, "again"));
        EXPECT_EQ(readAll(path), "again");
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}
