// What the program says when the safe write fails where only a failing
// system call shows it (a full disk, a spent quota, a sick disk), and when
// the file is protected: its mode, or another owner for an ordinary user.
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "support/files_Bytes.h"
#include "support/user_Nobody.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;
using imaging::io::SystemCalls;

namespace {

const QByteArray kOld("\"txtTitulo\",\"Viga 1\"\r\n");

const auto put = testsupport::writeBytes;
const auto bytesOf = testsupport::readBytes;

// The error a write raises, or none (number 0).
RunError errorOf(const QString& path, const QByteArray& bytes)
{
    try {
        writeFileAtomically(path, bytes);
    } catch (const RunError& e) {
        return e;
    }
    return RunError(0, QStringLiteral("-"));
}

class Swapped {
public:
    explicit Swapped(const SystemCalls& calls) : saved_(imaging::io::systemCalls()) { imaging::io::systemCalls() = calls; }
    ~Swapped() { imaging::io::systemCalls() = saved_; }

private:
    SystemCalls saved_;
};

ssize_t diskFull(int, const void*, std::size_t) { return errno = ENOSPC, -1; }
ssize_t quotaSpent(int, const void*, std::size_t) { return errno = EDQUOT, -1; }
int syncFindsNoRoom(int) { return errno = ENOSPC, -1; }
int syncFails(int) { return errno = EIO, -1; }
int closeFindsQuotaSpent(int fd) { return ::close(fd), errno = EDQUOT, -1; }

const QString kQuota = QStringLiteral(": se ha agotado la cuota de disco");

} // namespace

// A full disk or a spent quota is said as such, whichever call finds it
// (a file system may tell only at the sync or the close); an error of the
// disk itself as an input/output error. The old file stays.
TEST(SafeWriteErrors, AFullDiskASpentQuotaAndASickDiskAreNamedAsSuch)
{
    struct Case {
        const char* name;
        void (*swap)(SystemCalls&);
        int number;
        QString detail;
    };
    const Case cases[] = {
        {"write ENOSPC", [](SystemCalls& c) { c.write = diskFull; }, 61, {}},
        {"write EDQUOT", [](SystemCalls& c) { c.write = quotaSpent; }, 61, kQuota},
        {"sync ENOSPC", [](SystemCalls& c) { c.fdatasync = syncFindsNoRoom; }, 61, {}},
        {"close EDQUOT", [](SystemCalls& c) { c.close = closeFindsQuotaSpent; }, 61, kQuota},
        {"sync EIO", [](SystemCalls& c) { c.fdatasync = syncFails; }, 57, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("Viga 1.~HJ");
        put(path, kOld);
        SystemCalls calls = imaging::io::realSystemCalls();
        c.swap(calls);
        WriteFailures noted;
        RunError e(0);
        {
            const Swapped swapped(calls);
            e = errorOf(path, QByteArray(5000, 'n'));
        }
        EXPECT_EQ(e.number, c.number);
        EXPECT_EQ(e.description, errorDescription(c.number) + c.detail);
        EXPECT_EQ(e.source, path);
        EXPECT_EQ(bytesOf(path), kOld);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Viga 1.~HJ"});
        ASSERT_EQ(noted.failures().size(), 1u);
        EXPECT_EQ(noted.failures()[0].reason, e.description);
    }
}

// A file marked read-only is not replaced, even by the superuser, and the
// program says so with the error of a file it cannot open for writing.
TEST(SafeWriteErrors, AFileMarkedReadOnlyIsNamedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Viga 1.~HJ");
    put(path, kOld);
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const RunError e = errorOf(path, "nuevo");
    EXPECT_EQ(e.number, 75);
    EXPECT_EQ(e.description, errorDescription(75) + QStringLiteral(": el archivo es de solo lectura"));
    EXPECT_EQ(bytesOf(path), kOld);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Viga 1.~HJ"});
}

// An ordinary user, in a folder they may write, does not replace a file they
// could not open for writing (another owner's), nor their own marked
// read-only; they do write a file of another owner that everyone may write,
// and their own new ones. As the superuser ignores permissions, the writes
// run in a child that has become an ordinary user.
TEST(SafeWriteErrors, AnOrdinaryUserDoesNotReplaceAnotherOwnersFile)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs the superuser, to make files of two owners and to become an ordinary user";
    using testsupport::kNobody;
    QTemporaryDir dir;
    const QString folder = dir.path();
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));   // anyone may write in it
    const QByteArray base = QFile::encodeName(folder);
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
        const char* outcome;   // what the child reports
    };
    const Case cases[] = {
        {"De otro.~HJ", 0, 0644, "75: no tiene permiso para escribir en el archivo"},
        {"Propio protegido.~HJ", kNobody, 0444, "75: el archivo es de solo lectura"},
        {"De todos.~HJ", 0, 0666, "written"},
        {"Nuevo.~HJ", 0, 0, "written"},
    };
    for (const Case& c : cases) {
        if (c.mode == 0)
            continue;
        const QString path = folder + u'/' + QString::fromLatin1(c.name);
        put(path, kOld);
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), c.owner, c.owner), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
    }

    const std::optional<std::string> heard = testsupport::saidAsNobody([&] {
        std::string said;
        for (const Case& c : cases) {
            const RunError e = errorOf(folder + u'/' + QString::fromLatin1(c.name), "nuevo");
            said += e.number == 0 ? std::string("written")
                                  : std::to_string(e.number) + e.description.mid(errorDescription(e.number).size()).toStdString();
            said += '\n';
        }
        return said;
    });
    ASSERT_TRUE(heard) << "the child could not become an ordinary user";

    std::string expected;
    for (const Case& c : cases)
        expected += std::string(c.outcome) + '\n';
    EXPECT_EQ(*heard, expected);
    for (const Case& c : cases) {
        const QString path = folder + u'/' + QString::fromLatin1(c.name);
        EXPECT_EQ(bytesOf(path), std::string(c.outcome) == "written" ? QByteArray("nuevo") : kOld) << c.name;
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 4) << "no temporary file left";
}
