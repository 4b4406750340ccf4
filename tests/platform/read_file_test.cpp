// Reading outside files: only regular files are read, none waits for a
// writer, and sizes no real project reaches are refused with their reason.
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"
#include "platform/text/TextFile.h"
#include "support/hang_Guard.h"
#include "support/run_ShortFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// What a read left behind; error stays 0 and the texts stay empty when nothing was thrown.
struct Outcome {
    int error = 0;
    QString description;
    QString source;
    QByteArray bytes;
};

// Turns a RunError into data, so one table can hold both successes and refusals. Bytes stay empty
// after a failure, which is why refused cases expect size 0.
Outcome attempt(const std::function<QByteArray()>& read)
{
    Outcome o;
    try {
        o.bytes = read();
    } catch (const RunError& e) {
        o.error = e.number;
        o.description = e.description;
        o.source = e.source;
    }
    return o;
}

// A failed ASSERT returns only from this helper; the calling test is marked as failed but carries
// on.
void put(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Builds "description: reason". The table test later cuts the description and the two characters
// of ": " off again to get the bare reason.
QString because(const QString& reason) { return errorDescription(75) + QStringLiteral(": ") + reason; }

TEST(ReadFile, OnlyRegularFilesOfASaneSizeAreReadAndNothingWaits)
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path());
    put(dir.filePath("Viga.~HJ"), "datos");
    put(dir.filePath("vacio.~HJ"), {});
    {
        QFile f(dir.filePath("grande.~HJ"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing the content from here. One byte over the limit
        // is refused, while the next file, exactly at the limit, must be read.
        ASSERT_TRUE(f.resize(MaxFileBytes + 1));
    }
    {
        QFile f(dir.filePath("justo.~HJ"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxFileBytes));
    }
    ASSERT_EQ(::mkfifo((base + "/fifo.~HJ").constData(), 0644), 0);
    // The link has a regular-looking name but leads to the fifo, so the refusal has to depend on
    // what the link points to.
    ASSERT_TRUE(QFile::link(dir.filePath("fifo.~HJ"), dir.filePath("enlace.~HJ")));
    QDir(dir.path()).mkdir("carpeta.~HJ");
    const int sock = testsupport::bindSocketAt(dir.filePath("socket.~HJ"));
    ASSERT_GE(sock, 0);

    // A link without a target reads as a missing file, error 53, yet the converter is told that it
    // is not a regular file. The name with no entry at all gets no reason.
    ASSERT_TRUE(QFile::link(dir.filePath("no-hay.~HJ"), dir.filePath("roto.~HJ")));
    const struct {
        const char* name;
        int error;
        QString description;   // "" when read
        qint64 size;
        QString unreadable;    // what the converter is told, when not the description's reason
    } cases[] = {
        {"viga.~hj", 0, {}, 5, {}},   // any case
        {"vacio.~HJ", 0, {}, 0, {}},
        {"justo.~HJ", 0, {}, MaxFileBytes, {}},
        {"grande.~HJ", 75, because(fileTooLarge()), 0, {}},
        {"fifo.~HJ", 75, because(notARegularFile()), 0, {}},
        {"enlace.~HJ", 75, because(notARegularFile()), 0, {}},
        {"socket.~HJ", 75, because(notARegularFile()), 0, {}},
        {"carpeta.~HJ", 53, errorDescription(53), 0, isAFolder()},
        {"roto.~HJ", 53, errorDescription(53), 0, notARegularFile()},
        {"no-hay.~HJ", 53, errorDescription(53), 0, {}},
    };
    // Opening a fifo for reading normally blocks until a writer appears, and this one has none.
    // The time limit turns such a wait into a failure instead of a stuck test run.
    hang_guard::expectFinishesWithin(30, [&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const QString path = dir.filePath(QString::fromLatin1(c.name));
            const Outcome o = attempt([&] { return readFileBytes(path); });
            EXPECT_EQ(o.error, c.error);
            EXPECT_EQ(o.description, c.description);
            EXPECT_EQ(o.bytes.size(), c.size);
            if (c.error != 0) {
                EXPECT_TRUE(o.source.endsWith(QString::fromLatin1(c.name), Qt::CaseInsensitive));
            }
            // What the converter asks before it hands a file to a window.
            EXPECT_EQ(unreadableReason(path), c.error == 75 ? c.description.mid(errorDescription(75).size() + 2)
                                                             : c.unreadable);
            // Folders and broken links count as absent here, like a missing name; the fifo, the
            // socket and the oversized file count as present.
            EXPECT_EQ(entryExists(path), c.error != 53);
        }
        // The start of a file of any size; the same refusals otherwise.
        EXPECT_EQ(readFileStart(dir.filePath("Viga.~HJ"), 3), "dat");
        // The size limit applies to whole reads only: the file refused above still gives its first
        // 256 bytes.
        EXPECT_EQ(readFileStart(dir.filePath("grande.~HJ"), 256).size(), 256);
        EXPECT_EQ(attempt([&] { return readFileStart(dir.filePath("fifo.~HJ"), 256); }).error, 75);
    });
    ::close(sock);
}

TEST(ReadFile, TextFilesWithALineLongerThanAnyoneTypesAreRefused)
{
    QTemporaryDir dir;
    // The limit counts the characters of one line without its line end. Exactly this many pass and
    // one more is refused, also on a last line that has no line end. CR, LF and CRLF each start a
    // new count, so a file may be longer than the limit as a whole.
    const QByteArray limit(MaxLineChars, 'a');
    const struct {
        const char* name;
        QByteArray bytes;
        bool refused;
    } cases[] = {
        {"justo.txt", "uno\r\n" + limit + "\r\ndos\r\n", false},
        {"sin-fin.txt", "uno\r\n" + limit, false},
        {"larga.txt", "uno\r\n" + limit + "a\r\ndos\r\n", true},
        {"larga-al-final.txt", "uno\r\n" + limit + 'a', true},
        {"solo-cr.txt", limit + '\r' + limit + '\r', false},   // CR alone ends a line in a box too
        {"solo-lf.txt", limit + '\n' + limit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        put(path, c.bytes);
        Outcome o;
        // attempt() takes only calls that yield a QByteArray, so the error is collected by hand
        // and the lines read are dropped.
        try {
            readTextLines(path);
        } catch (const RunError& e) {
            o.error = e.number;
            o.description = e.description;
            o.source = e.source;
        }
        EXPECT_EQ(o.error, c.refused ? 75 : 0);
        if (c.refused) {
            EXPECT_EQ(o.description, because(lineTooLong()));
            EXPECT_EQ(o.source, path);
        }
    }
}

} // namespace
