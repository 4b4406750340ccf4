// The listing window driven headless on a fixture project: the list of
// fragments, the merge into listado.rtf (exact lines, titles dropped,
// nothing ticked, fragments that cannot be read or are too large, a write
// that fails, a full disk), the preview and listing states, saving, the
// older text listing, deletion to the recycle bin, opening with the desktop
// and the code explanation.
#include "ListadoFixture.h"

#include "core/language/TraduceForm.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "support/hang_Guard.h"
#include "support/language_support.h"
#include "support/run_Scratch.h"
#include "platform/forms/Twips.h"
#include "platform/rtf/RichTextEdit.h"

#include "imaging/io/AtomicFile.h"
#include "listings/ArchivosListado.h"
#include "platform/RunError.h"

#include <QImage>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <utility>

#include <sys/stat.h>

namespace listado_test {
namespace {

const QByteArray P3 = "\\par\\par\\par";

TEST_F(ListadoWindow, ListsOnlyTheFragmentsSortedAndTickedPreviewingTheFirst)
{
    fixtureProject();
    Listado& w = window();
    EXPECT_EQ(items(*w.Lista), (QStringList{"CE: Datos generales", "CE: Descripción de la obra", "HJ: V-1", "HJ: V-2",
                                            "ZA: Z-1"}));
    EXPECT_EQ(ticks(*w.Lista), (QList<bool>{true, true, true, true, true}));
    EXPECT_EQ(w.Chk->value(), 1);
    EXPECT_FALSE(w.tachado->visible());
    EXPECT_TRUE(w.Lista->enabled() && w.Listar->enabled() && w.CmElimina->enabled());
    // No merged listing yet: the first fragment was previewed, then the notice.
    EXPECT_EQ(w.Texto->text(), M(237));
    EXPECT_TRUE(w.Texto->locked());
    EXPECT_TRUE(w.CmListado->visible());
    EXPECT_FALSE(w.CmListado->enabled());
    EXPECT_FALSE(w.Guardar->visible());
    EXPECT_FALSE(w.TxListado->visible());
    EXPECT_TRUE(w.Salir->enabled());
    EXPECT_EQ(w.Label1->caption(), core::AbreviaRuta(project.path(), 55));
}

TEST_F(ListadoWindow, MergeWritesTheListingLineByLine)
{
    fixtureProject();
    put(QStringLiteral("listado.rtf"), "{\\rtf1 viejo}\r\n");
    Listado& w = window();
    expectMergeDone();
    w.Listar->click();

    const QByteArray expected =
        opening()
        // Building data: its type title; the description shares its code.
        + crlf({"\\f0\\b\\cf1\\fs28 Datos generales de la obra\\par\\par", "\\f0\\b0\\cf3\\fs20 \\tab Plantas:\\tab 2\\par",
                P3, "\\f0\\b0\\cf3\\fs20 \\tab Nave industrial\\tab \\par", P3,
                // Two beams under one title.
                "\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par", "\\f0\\b\\cf2\\fs24 Viga V-1\\par",
                "{\\i Armado inferior} ", P3,
                "\\f0\\b\\cf2\\fs24 Viga V-2\\par", P3,
                // Bytes copied as they are, line ends made CR LF.
                "\\f0\\b\\cf1\\fs28 Zapatas aisladas\\par\\par", "\\f0\\b\\cf2\\fs24 Zapata Z-1 ESQUINA \xD1\\par", P3})
        + closing();
    EXPECT_EQ(read(QStringLiteral("listado.rtf")), expected);

    // The merged listing is shown, editable, with nothing to save yet.
    EXPECT_EQ(w.ArchivoVisto, path(QStringLiteral("listado.rtf")));
    EXPECT_FALSE(w.Texto->locked());
    EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Zapata Z-1 ESQUINA Ñ")));
    EXPECT_TRUE(w.Guardar->visible());
    EXPECT_FALSE(w.Guardar->enabled());
    EXPECT_FALSE(w.CmListado->visible());
    EXPECT_TRUE(w.CmListado->enabled());
    EXPECT_TRUE(w.TxListado->visible());
    EXPECT_TRUE(w.Listar->enabled());
    EXPECT_TRUE(w.Salir->enabled());
    EXPECT_EQ(w.Lista->listIndex(), -1);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(project.path()).entryList({QStringLiteral("*listado*")}, QDir::Files),
              QStringList{QStringLiteral("listado.rtf")});
}

TEST_F(ListadoWindow, TypeTitlesFollowTheTickedFragmentsOnly)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("V-2.lHJ"), kViga2);
    put(QStringLiteral("V-3.lHJ"), crlf({kCabecera, "TITULO VIGAS", "Viga V-3", "}"}));
    put(QStringLiteral("W-1.lZA"), kZapata);
    Listado& w = window();
    // V-2 unticked between two beams: the third beam still has no title.
    w.Lista->setSelected(indexOf(*w.Lista, QStringLiteral("HJ: V-2")), false);
    expectMergeDone();
    w.Listar->click();
    const QStringList lines = platform::decodeCp1252(read(QStringLiteral("listado.rtf"))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.mid(8, 7), (QStringList{"\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par",
                                            "\\f0\\b\\cf2\\fs24 Viga V-1\\par", "{\\i Armado inferior} ", "\\par\\par\\par", "Viga V-3",
                                            "\\par\\par\\par", "\\f0\\b\\cf1\\fs28 Zapatas aisladas\\par\\par"}));
}

TEST_F(ListadoWindow, NothingTickedWritesTheOpeningAndClosingLinesOnly)
{
    fixtureProject();
    Listado& w = window();
    w.Chk->setValue(0);
    EXPECT_EQ(ticks(*w.Lista), (QList<bool>{false, false, false, false, false}));
    expectMergeDone();
    w.Listar->click();
    EXPECT_EQ(read(QStringLiteral("listado.rtf")), opening() + closing());
}

TEST_F(ListadoWindow, AFragmentThatCannotBeReadIsLeftOutWithAMessage)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("V-2.lHJ"), kViga2);
    put(QStringLiteral("notas.lHJ"), "Notas sueltas, no es un listado\r\n}\r\n");
    Listado& w = window();
    ASSERT_EQ(w.Lista->listCount(), 3);
    QFile::remove(path(QStringLiteral("V-1.lHJ")));   // gone since the list was filled
    ui.expectMsg(M(1987) + QStringLiteral("\r\nnotas.lHJ"), MsgStyle::Exclamation);
    ui.expectMsg(M(1987) + QStringLiteral("\r\nV-1.lHJ"), MsgStyle::Exclamation);
    expectMergeDone();
    w.Listar->click();
    EXPECT_EQ(read(QStringLiteral("listado.rtf")),
              opening() + crlf({"\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par", "\\f0\\b\\cf2\\fs24 Viga V-2\\par", P3})
                  + closing());
}

// Putting the new listing in place is refused (as by a folder this user
// may not write) as many times as asked.
int renamesToRefuse = 0;
int renamesRefused = 0;
int refusingRename(int fromFolder, const char* from, int toFolder, const char* to)
{
    if (renamesToRefuse > 0 && QByteArray(to) == "listado.rtf") {
        --renamesToRefuse;
        ++renamesRefused;
        errno = EACCES;
        return -1;
    }
    return imaging::io::realSystemCalls().renameat(fromFolder, from, toFolder, to);
}

struct RefusedRenames {
    explicit RefusedRenames(int times)
    {
        renamesToRefuse = times;
        renamesRefused = 0;
        imaging::io::systemCalls().renameat = refusingRename;
    }
    ~RefusedRenames() { imaging::io::systemCalls() = imaging::io::realSystemCalls(); }
};

TEST_F(ListadoWindow, AFailingWriteKeepsTheOldListingAndOffersRetryAndCancel)
{
    fixtureProject();
    put(QStringLiteral("notas.lHJ"), "Notas sueltas, no es un listado\r\n");
    const QByteArray old = crlf({"{\\rtf1\\ansi Listado anterior\\par", "}"});
    put(QStringLiteral("listado.rtf"), old);
    Listado& w = window();
    auto accessDenied = [&](const QString& text) {
        return text.startsWith(M(1297) + QStringLiteral("\r\n\r\n") + path(QStringLiteral("listado.rtf"))
                               + QStringLiteral("\r\n"));
    };
    {
        RefusedRenames refused(2);
        // Each attempt composes the listing again; what is left out is named once.
        ui.expectMsg(M(1987) + QStringLiteral("\r\nnotas.lHJ"), MsgStyle::Exclamation);
        ui.expectMsgMatching(accessDenied)
            .style(MsgStyle::RetryCancel + MsgStyle::Exclamation)
            .title(QStringLiteral("Vericasta 3"))
            .answer(Answer::Retry);
        ui.expectMsgMatching(accessDenied).answer(Answer::Cancel);
        w.Listar->click();
        ui.verify();
        EXPECT_EQ(renamesRefused, 2);
    }
    EXPECT_EQ(read(QStringLiteral("listado.rtf")), old);
    // The old listing is shown again and the window can be used and closed.
    EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Listado anterior")));
    EXPECT_EQ(w.ArchivoVisto, path(QStringLiteral("listado.rtf")));
    EXPECT_TRUE(w.Listar->enabled());
    EXPECT_TRUE(w.Salir->enabled());
    EXPECT_EQ(QDir(project.path()).entryList({QStringLiteral("*listado*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("listado.rtf")});

    // Retry after the cause is gone writes the listing.
    RefusedRenames refused(1);
    ui.expectMsg(M(1987) + QStringLiteral("\r\nnotas.lHJ"), MsgStyle::Exclamation);
    ui.expectMsgMatching(accessDenied).answer(Answer::Retry);
    expectMergeDone();
    w.Listar->click();
    ui.verify();
    EXPECT_EQ(renamesRefused, 1);
    EXPECT_TRUE(read(QStringLiteral("listado.rtf")).startsWith(opening()));
    EXPECT_TRUE(read(QStringLiteral("listado.rtf")).endsWith(closing()));
    EXPECT_EQ(QDir(project.path()).entryList({QStringLiteral("*listado*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("listado.rtf")});
}

// The listing's writes go through `write` while one lives.
struct WritesThrough {
    explicit WritesThrough(ssize_t (*write)(int, const void*, std::size_t))
    {
        imaging::io::systemCalls().write = write;
    }
    ~WritesThrough() { imaging::io::systemCalls() = imaging::io::realSystemCalls(); }
};

qint64 bytesWritten = 0;
ssize_t countingWrite(int fd, const void* data, std::size_t size)
{
    const ssize_t n = imaging::io::realSystemCalls().write(fd, data, size);
    if (n > 0)
        bytesWritten += n;
    return n;
}

// A beam fragment of exactly `size` bytes: its header, the type title,
// lines up to the size and the closing brace; `lines` gets what the
// listing takes of it after another beam (neither header, title nor brace).
QByteArray beamsOfSize(qint64 size, QByteArray& lines)
{
    const QByteArray start = kCabecera + "\r\n\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par\r\n";
    const QByteArray end = "}\r\n";
    lines.clear();
    for (int i = 0; size - start.size() - lines.size() - end.size() > 200; ++i)
        lines += "\\f0\\b0\\cf3\\fs20 \\tab Viga V-3, linea " + QByteArray::number(i) + "\\par\r\n";
    lines += QByteArray(size - start.size() - lines.size() - end.size() - 2, 'x') + "\r\n";
    return start + lines + end;
}

// Fragments beyond the size the listing takes of one, by a byte and by a
// gigabyte (sparse files, a few kilobytes on the disk), are left out and
// named once each without being read through; the rest, one of exactly
// that size among them, is merged byte for byte and written once. A type
// left out gives the next fragment of its type its title.
TEST_F(ListadoWindow, AFragmentBeyondTheLimitIsLeftOutUnreadAndOneOfExactlyTheLimitIsMerged)
{
    const qint64 limit = listings::MaxFragmentoBytes;
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("V-2.lHJ"), kViga2);
    ASSERT_TRUE(QFile::resize(path(QStringLiteral("V-2.lHJ")), limit + 1));
    QByteArray lines;
    put(QStringLiteral("V-3.lHJ"), beamsOfSize(limit, lines));
    ASSERT_EQ(QFileInfo(path(QStringLiteral("V-3.lHJ"))).size(), limit);
    put(QStringLiteral("Z-1.lZA"), kZapata);
    ASSERT_TRUE(QFile::resize(path(QStringLiteral("Z-1.lZA")), qint64(1) << 30));
    put(QStringLiteral("Z-2.lZA"), kZapata);
    Listado& w = window();
    ui.expectMsg(M(1987) + QStringLiteral("\r\nV-2.lHJ"), MsgStyle::Exclamation);
    ui.expectMsg(M(1987) + QStringLiteral("\r\nZ-1.lZA"), MsgStyle::Exclamation);
    expectMergeDone();
    {
        bytesWritten = 0;
        WritesThrough counted(countingWrite);
        w.Listar->click();
    }
    ui.verify();
    const QByteArray expected =
        opening()
        + crlf({"\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par", "\\f0\\b\\cf2\\fs24 Viga V-1\\par",
                "{\\i Armado inferior} ", P3})
        + lines + crlf({P3, "\\f0\\b\\cf1\\fs28 Zapatas aisladas\\par\\par",
                        "\\f0\\b\\cf2\\fs24 Zapata Z-1 ESQUINA \xD1\\par", P3})
        + closing();
    const QByteArray listing = read(QStringLiteral("listado.rtf"));
    EXPECT_EQ(listing.size(), expected.size());
    EXPECT_TRUE(listing == expected);
    EXPECT_EQ(bytesWritten, expected.size()) << "nothing written and given up";
}

// A fragment that grows past the limit while it is merged (within it when
// opened), by far: it is read no further than the limit, what was taken of
// it is given up, the listing composed again without it, and it is named
// once.
std::function<void()> beforeFirstWrite;
ssize_t writeAfterHook(int fd, const void* data, std::size_t size)
{
    if (auto hook = std::exchange(beforeFirstWrite, {}))
        hook();
    return countingWrite(fd, data, size);
}

TEST_F(ListadoWindow, AFragmentThatGrowsPastTheLimitWhileMergedIsLeftOutOnce)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    QByteArray lines;
    put(QStringLiteral("V-2.lHJ"), beamsOfSize(listings::MaxFragmentoBytes, lines));
    put(QStringLiteral("Z-1.lZA"), kZapata);
    Listado& w = window();
    // The opening lines and V-1 fit the composer's first piece: its first
    // write comes while V-2 is being read.
    beforeFirstWrite = [&] {
        ASSERT_TRUE(QFile::resize(path(QStringLiteral("V-2.lHJ")), listings::MaxFragmentoBytes + (qint64(64) << 20)));
    };
    ui.expectMsg(M(1987) + QStringLiteral("\r\nV-2.lHJ"), MsgStyle::Exclamation);
    expectMergeDone();
    {
        bytesWritten = 0;
        WritesThrough hooked(writeAfterHook);
        w.Listar->click();
    }
    ui.verify();
    EXPECT_FALSE(beforeFirstWrite);
    EXPECT_LT(bytesWritten, listings::MaxFragmentoBytes + 100'000) << "read no further than the limit";
    EXPECT_EQ(read(QStringLiteral("listado.rtf")),
              opening()
                  + crlf({"\\f0\\b\\cf1\\fs28 Vigas de hormig\\'f3n\\par\\par", "\\f0\\b\\cf2\\fs24 Viga V-1\\par",
                          "{\\i Armado inferior} ", P3, "\\f0\\b\\cf1\\fs28 Zapatas aisladas\\par\\par",
                          "\\f0\\b\\cf2\\fs24 Zapata Z-1 ESQUINA \xD1\\par", P3})
                  + closing());
    EXPECT_EQ(QDir(project.path()).entryList({QStringLiteral("*listado*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("listado.rtf")});
}

// A disk with `diskRoom` bytes left: writes land up to it, then fail as on
// a full disk.
qint64 diskRoom = 0;
ssize_t writeOnSmallDisk(int fd, const void* data, std::size_t size)
{
    if (diskRoom <= 0)
        return errno = ENOSPC, -1;
    const std::size_t fits = std::min<std::size_t>(size, std::size_t(diskRoom));
    const ssize_t n = imaging::io::realSystemCalls().write(fd, data, fits);
    if (n > 0)
        diskRoom -= n;
    return n;
}

// The disk fills while the listing is composed: the old listing (or none)
// stays as it was, one message names listado.rtf and says the disk is full,
// no error report; the window goes on, merges once there is room, and
// closes.
TEST_F(ListadoWindow, AFullDiskKeepsTheOldListingNamesItAndTheWindowGoesOn)
{
    const QByteArray old = crlf({"{\\rtf1\\ansi Listado anterior\\par", "}"});
    for (const bool hadListing : {true, false}) {
        SCOPED_TRACE(hadListing ? "with a listing" : "without a listing");
        fixtureProject();
        QByteArray lines;
        put(QStringLiteral("V-3.lHJ"), beamsOfSize(300'000, lines));
        if (hadListing)
            put(QStringLiteral("listado.rtf"), old);
        else
            QFile::remove(path(QStringLiteral("listado.rtf")));
        Listado& w = window();
        const size_t promptsBefore = ui.prompts().size();
        ui.expectMsg(M(1988) + QStringLiteral("\r\n") + path(QStringLiteral("listado.rtf")) + QStringLiteral("\r\n")
                         + platform::errorDescription(61),
                     MsgStyle::Exclamation);
        {
            diskRoom = 100'000;
            WritesThrough small(writeOnSmallDisk);
            w.Listar->click();
            EXPECT_EQ(diskRoom, 0) << "the disk filled";
        }
        EXPECT_EQ(ui.prompts().size(), promptsBefore + 1);
        ui.verify();
        EXPECT_TRUE(w.isLoaded());
        if (hadListing) {
            EXPECT_EQ(read(QStringLiteral("listado.rtf")), old);
            EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Listado anterior")));
            EXPECT_EQ(w.ArchivoVisto, path(QStringLiteral("listado.rtf")));
            EXPECT_TRUE(w.TxListado->visible());
        } else {
            EXPECT_FALSE(exists(QStringLiteral("listado.rtf")));
            EXPECT_EQ(w.Texto->text(), M(237));
        }
        EXPECT_TRUE(w.Listar->enabled());
        EXPECT_TRUE(w.Salir->enabled());
        EXPECT_TRUE(QDir(project.path()).entryList({QStringLiteral("*listado*")}, QDir::Files | QDir::Hidden).size()
                    == (hadListing ? 1 : 0));

        // With room again the same window merges, and closes.
        expectMergeDone();
        w.Listar->click();
        ui.verify();
        EXPECT_TRUE(read(QStringLiteral("listado.rtf")).startsWith(opening()));
        EXPECT_TRUE(read(QStringLiteral("listado.rtf")).contains(lines + crlf({P3})));
        EXPECT_TRUE(read(QStringLiteral("listado.rtf")).endsWith(closing()));
        w.Salir->click();
        EXPECT_FALSE(w.isLoaded());
    }
}

// A FIFO where a fragment was is refused with its name and reason, never
// opened to wait for a writer; Cancel gives the merge up, the old listing
// kept.
TEST_F(ListadoWindow, AFifoInPlaceOfAFragmentIsRefusedWithoutWaiting)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("V-2.lHJ"), kViga2);
    const QByteArray old = crlf({"{\\rtf1\\ansi Listado anterior\\par", "}"});
    put(QStringLiteral("listado.rtf"), old);
    hang_guard::expectFinishesWithin(20, [&] {
        Listado& w = window();
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("V-2.lHJ"))));
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("V-2.lHJ"))).constData(), 0644), 0);
        auto refused = [&](const QString& t) {
            return t.startsWith(M(1297) + QStringLiteral("\r\n\r\n") + path(QStringLiteral("V-2.lHJ")) + QStringLiteral("\r\n"))
                   && t.endsWith(platform::notARegularFile());
        };
        ui.expectMsgMatching(refused).answer(Answer::Retry);
        ui.expectMsgMatching(refused).answer(Answer::Cancel);
        w.Listar->click();
        ui.verify();
        EXPECT_EQ(read(QStringLiteral("listado.rtf")), old);
        EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Listado anterior")));
        EXPECT_TRUE(w.Salir->enabled());
        EXPECT_EQ(QDir(project.path()).entryList({QStringLiteral("*listado*")}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("listado.rtf")});
        QDir(path(QString())).removeRecursively();
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
}

TEST_F(ListadoWindow, AFolderInPlaceOfTheListingIsAnAccessFailure)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    Listado& w = window();
    QDir(project.path()).mkdir(QStringLiteral("listado.rtf"));
    ui.expectMsgMatching([](const QString& t) { return t.startsWith(M(1297)); }).answer(Answer::Cancel);
    w.Listar->click();
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("listado.rtf"))).isDir());
    EXPECT_TRUE(w.Salir->enabled());
}

TEST_F(ListadoWindow, PreviewAndListingStates)
{
    fixtureProject();
    put(QStringLiteral("listado.rtf"), crlf({"{\\rtf1\\ansi Listado general de la obra\\par", "}"}));
    Listado& w = window();
    // Opened on the merged listing.
    EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Listado general de la obra")));
    EXPECT_FALSE(w.Texto->locked());
    EXPECT_EQ(w.Lista->listIndex(), -1);
    EXPECT_TRUE(w.Guardar->visible());
    EXPECT_FALSE(w.Guardar->enabled());
    EXPECT_FALSE(w.CmListado->visible());
    EXPECT_TRUE(w.TxListado->visible());

    // A fragment previewed, read-only.
    w.Lista->setListIndex(indexOf(*w.Lista, QStringLiteral("HJ: V-2")));
    EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Viga V-2")));
    EXPECT_TRUE(w.Texto->locked());
    EXPECT_EQ(w.ArchivoVisto, path(QStringLiteral("V-2.lHJ")));
    EXPECT_FALSE(w.Guardar->visible());
    EXPECT_TRUE(w.CmListado->visible());
    EXPECT_TRUE(w.CmListado->enabled());
    EXPECT_FALSE(w.TxListado->visible());

    // Back to the listing; an edit enables "Guardar", which saves it.
    w.CmListado->click();
    EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Listado general de la obra")));
    EXPECT_EQ(w.ArchivoVisto, path(QStringLiteral("listado.rtf")));
    EXPECT_EQ(w.Lista->listIndex(), -1);
    EXPECT_FALSE(w.Texto->locked());
    EXPECT_FALSE(w.Guardar->enabled());
    w.Texto->edit()->moveCursor(QTextCursor::End);
    w.Texto->edit()->insertPlainText(QStringLiteral(" Revisado"));
    EXPECT_TRUE(w.Guardar->enabled());
    w.Guardar->click();
    EXPECT_FALSE(w.Guardar->enabled());
    EXPECT_TRUE(read(QStringLiteral("listado.rtf")).contains("Revisado"));
}

TEST_F(ListadoWindow, ASaveThatFailsSaysSoAndKeepsTheFile)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    const QByteArray old = crlf({"{\\rtf1\\ansi Listado\\par", "}"});
    put(QStringLiteral("listado.rtf"), old);
    Listado& w = window();
    w.Texto->edit()->insertPlainText(QStringLiteral("cambio "));
    ASSERT_TRUE(w.Guardar->enabled());
    platform::setWriteFailureHook([](const QString&) { return true; });
    ui.expectMsgMatching([&](const QString& t) {
        return t.startsWith(M(1988) + QStringLiteral("\r\n") + path(QStringLiteral("listado.rtf")) + QStringLiteral("\r\n"));
    }).style(MsgStyle::Exclamation);
    w.Guardar->click();
    EXPECT_EQ(read(QStringLiteral("listado.rtf")), old);
    EXPECT_TRUE(w.Guardar->enabled());
    EXPECT_TRUE(w.isLoaded());
}

TEST_F(ListadoWindow, AnOlderTextListingBecomesTheListingOnlyWhenThereIsNone)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("listado.txt"), "Listado antiguo en texto\r\n");
    Listado& w = window();
    EXPECT_EQ(read(QStringLiteral("listado.rtf")), QByteArray("Listado antiguo en texto\r\n"));
    EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Listado antiguo en texto")));
    w.unload();

    const QByteArray rtf = crlf({"{\\rtf1\\ansi Listado nuevo\\par", "}"});
    put(QStringLiteral("listado.rtf"), rtf);
    window();
    EXPECT_EQ(read(QStringLiteral("listado.rtf")), rtf);
}

TEST_F(ListadoWindow, ACopyOfTheTextListingThatFailsCanBeGivenUp)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("listado.txt"), "Listado antiguo\r\n");
    platform::setWriteFailureHook([](const QString&) { return true; });
    auto accessFailure = [](const QString& t) { return t.startsWith(M(1296) + QStringLiteral("\r\n")); };
    ui.expectMsgMatching(accessFailure).style(MsgStyle::RetryCancel + MsgStyle::Exclamation).title(QStringLiteral("Vericasta 3")).answer(Answer::Retry);
    ui.expectMsgMatching(accessFailure).answer(Answer::Cancel);
    Listado& w = window();
    EXPECT_FALSE(exists(QStringLiteral("listado.rtf")));
    EXPECT_EQ(w.Texto->text(), M(237));
    EXPECT_TRUE(w.Salir->enabled());
}

TEST_F(ListadoWindow, AnotherFailureGoesToTheErrorReportWhoseRetryRunsTheStepAgain)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    Listado& w = window();
    w.Chk->setValue(0);
    // The project folder is gone: the listing has nowhere to go.
    core::Obra.RutaObra = project.path() + QStringLiteral("/ya-no-existe");
    ui.expectError(QStringLiteral("Listado_Listar_Click")).retry();
    ui.expectError(QStringLiteral("Listado_Listar_Click")).exit();
    EXPECT_THROW(w.Listar->click(), platform::ProgramEnded);
    EXPECT_EQ(ui.prompts().size(), 2u);
    EXPECT_EQ(ui.prompts()[0].style, 76);
}

TEST_F(ListadoWindow, AProjectWithoutFragmentsShowsTheCrossedOutList)
{
    put(QStringLiteral("DATOS.~CE"), "x\r\n");
    put(QStringLiteral("notas.log"), "x\r\n");
    Listado& w = window();
    EXPECT_EQ(w.Lista->listCount(), 0);
    EXPECT_TRUE(w.tachado->visible());
    EXPECT_FALSE(w.Lista->enabled());
    EXPECT_FALSE(w.Listar->enabled());
    EXPECT_FALSE(w.CmElimina->enabled());
    EXPECT_EQ(w.Texto->text(), M(237));
    EXPECT_TRUE(w.Texto->locked());
    EXPECT_TRUE(w.CmListado->visible());
    EXPECT_FALSE(w.CmListado->enabled());
    EXPECT_FALSE(w.Guardar->visible());
    EXPECT_FALSE(exists(QStringLiteral("listado.rtf")));
}

QString trashed(const QString& name)
{
    return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files/") + name;
}

TEST_F(ListadoWindow, DeletingSendsFragmentDataAndPictureToTheBinAndNeverTheProjectFiles)
{
    // The building data's list text made equal to its data file's name.
    core::Msg.set(179, QStringLiteral("DATOS"));
    put(QStringLiteral("Datos.lCE"), kDatos);
    put(QStringLiteral("DATOS.~CE"), "datos de la obra\r\n");
    put(QStringLiteral("DESCR.~CE"), "Nave\r\n");
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("V-1.~HJ"), "viga\r\n");
    put(QStringLiteral("V-1.bmp"), "BM");
    put(QStringLiteral("V-1.~HJ.png"), "png");
    put(QStringLiteral("V-2.lHJ"), kViga2);
    put(QStringLiteral("V-2.~HJ"), "viga 2\r\n");
    Listado& w = window();
    ASSERT_EQ(items(*w.Lista), (QStringList{"CE: DATOS", "HJ: V-1", "HJ: V-2"}));
    w.Lista->setSelected(2, false);

    const QString question = M(212) + QStringLiteral(" 2") + M(213) + QStringLiteral(".\r") + M(214) + u'?';
    ui.expectMsg(question, MsgStyle::YesNo + MsgStyle::Exclamation).title(M(215)).answer(Answer::No);
    w.CmElimina->click();
    EXPECT_TRUE(exists(QStringLiteral("V-1.lHJ")));
    EXPECT_EQ(w.Lista->listCount(), 3);

    ui.expectMsg(question, MsgStyle::YesNo + MsgStyle::Exclamation).title(M(215)).answer(Answer::Yes);
    w.CmElimina->click();
    for (const char* gone : {"Datos.lCE", "V-1.lHJ", "V-1.~HJ", "V-1.bmp"}) {
        EXPECT_FALSE(exists(QString::fromLatin1(gone))) << gone;
        EXPECT_TRUE(QFileInfo::exists(trashed(QString::fromLatin1(gone)))) << gone;
    }
    for (const char* kept : {"DATOS.~CE", "DESCR.~CE", "V-1.~HJ.png", "V-2.lHJ", "V-2.~HJ"})
        EXPECT_TRUE(exists(QString::fromLatin1(kept))) << kept;
    EXPECT_EQ(read(QStringLiteral("DATOS.~CE")), QByteArray("datos de la obra\r\n"));
    // Refilled; the box was already ticked, so nothing is ticked now.
    EXPECT_EQ(items(*w.Lista), QStringList{QStringLiteral("HJ: V-2")});
    EXPECT_EQ(ticks(*w.Lista), QList<bool>{false});
    EXPECT_EQ(w.Chk->value(), 1);
}

TEST_F(ListadoWindow, DeletingTheProjectListingsKeepsBothProjectFilesWhateverTheCapitals)
{
    // A language whose list texts name both project files in other capitals.
    core::Msg.set(179, QStringLiteral("datos"));
    core::Msg.set(883, QStringLiteral("Descr"));
    put(QStringLiteral("Datos.lCE"), kDatos);
    put(QStringLiteral("Descripcion.lCE"), kDescripcion);
    put(QStringLiteral("DATOS.~CE"), "datos de la obra\r\n");
    put(QStringLiteral("DESCR.~CE"), "Nave\r\n");
    Listado& w = window();
    ASSERT_EQ(items(*w.Lista), (QStringList{"CE: datos", "CE: Descr"}));
    ui.expectMsg(M(212) + QStringLiteral(" 2") + M(213) + QStringLiteral(".\r") + M(214) + u'?',
                 MsgStyle::YesNo + MsgStyle::Exclamation)
        .answer(Answer::Yes);
    w.CmElimina->click();
    EXPECT_FALSE(exists(QStringLiteral("Datos.lCE")));
    EXPECT_FALSE(exists(QStringLiteral("Descripcion.lCE")));
    EXPECT_EQ(read(QStringLiteral("DATOS.~CE")), QByteArray("datos de la obra\r\n"));
    EXPECT_EQ(read(QStringLiteral("DESCR.~CE")), QByteArray("Nave\r\n"));
}

TEST_F(ListadoWindow, DeletingWithNothingTickedAsksNothing)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    Listado& w = window();
    w.Chk->setValue(0);
    w.CmElimina->click();
    EXPECT_TRUE(exists(QStringLiteral("V-1.lHJ")));
    EXPECT_TRUE(ui.prompts().empty());
}

TEST_F(ListadoWindow, OpensTheListingAndTheAnnexWithTheDesktopWhenTheyExist)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    put(QStringLiteral("listado.rtf"), crlf({"{\\rtf1 L\\par", "}"}));
    QList<QUrl> opened;
    platform::setUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    Listado& w = window();
    w.CmdListado->click();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(path(QStringLiteral("listado.rtf"))));

    ui.expectMsg(M(900), MsgStyle::Exclamation).title(M(901));
    w.CmdAnexos->click();
    EXPECT_EQ(opened.size(), 1);
    put(QStringLiteral("ANEJOS.RTF"), "{\\rtf1 A}\r\n");
    w.CmdAnexos->click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[1], QUrl::fromLocalFile(path(QStringLiteral("ANEJOS.RTF"))));

    QFile::remove(path(QStringLiteral("listado.rtf")));
    ui.expectMsg(M(902), MsgStyle::Exclamation).title(M(901));
    w.CmdListado->click();
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(ListadoWindow, ExplainsTheElementCodesInOneBox)
{
    put(QStringLiteral("V-1.lHJ"), kViga1);
    Listado& w = window();
    QString text = M(235) + u'\r';
    for (int n : {216, 217, 218, 219, 220, 965, 221, 966, 974, 222, 223, 967, 224, 225, 975, 968, 969, 226, 227, 976,
                  970, 228, 971, 229, 230, 231, 232, 233, 234, 972, 973})
        text += M(n) + u'\r';
    ui.expectMsg(text, MsgStyle::Question).title(M(236));
    w.Command1->click();
}

TEST_F(ListadoWindow, ClosingShowsTheMainWindow)
{
    struct MainStandIn : platform::Form {
        MainStandIn() : Form(QStringLiteral("Menu")) {}
        void build() override {}
    };
    platform::Forms::registerClass<MainStandIn>(QStringLiteral("Menu"));
    put(QStringLiteral("V-1.lHJ"), kViga1);
    Listado& w = window();
    w.show();
    w.Salir->click();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(platform::Forms::instance(QStringLiteral("Menu"))->isVisible());
}

// A listing and a fragment each holding one paragraph of 10 MB, and a
// fragment of 10 MB of table rows (no listing has either; laying them out
// used to freeze the window): the window shows their beginning and says
// they are cut, within seconds, and the box takes no edit, so it still
// holds, and would save, exactly what the file holds.
TEST_F(ListadoWindow, TenMegabytesInOneParagraphOrInTableRowsAreShownCutAndTheFileKept)
{
    fixtureProject();
    const QByteArray huge = "{\\rtf1\\ansi Principio " + QByteArray(10'000'000, 'a') + "\\par}";
    put(QStringLiteral("listado.rtf"), huge);
    put(QStringLiteral("V-1.lHJ"), huge);
    QByteArray rows = "{\\rtf1\\ansi ";
    while (rows.size() < 10'000'000)
        rows += "\\trowd\\cellx1000\\cellx2000\\cellx3000\\intbl 12.5\\cell 7.25\\cell 3\\cell\\row\n";
    rows += "\\pard Fin\\par}";
    put(QStringLiteral("Z-1.lZA"), rows);
    hang_guard::expectFinishesWithin(60, [&] {
        Listado& w = window();
        w.show();
        const auto expectShownCut = [&](const char* what) {
            SCOPED_TRACE(what);
            const QString text = w.Texto->text();
            EXPECT_TRUE(text.startsWith(QStringLiteral("Principio aaaa")));
            EXPECT_TRUE(text.endsWith(platform::cutNotice()));
            EXPECT_LT(text.size(), 2 * platform::MaxShownParagraph);
            EXPECT_TRUE(w.Texto->edit()->isReadOnly());
            EXPECT_TRUE(w.Texto->textRtf() == huge);
            w.window()->grab();
        };
        // The listing, which the window otherwise lets the user edit.
        EXPECT_FALSE(w.Texto->locked());
        expectShownCut("listado.rtf");
        w.Texto->edit()->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.Texto->edit(), QStringLiteral("x"));
        EXPECT_FALSE(w.Guardar->enabled());
        EXPECT_TRUE(w.Texto->textRtf() == huge);

        w.Lista->setListIndex(indexOf(*w.Lista, QStringLiteral("HJ: V-1")));
        expectShownCut("V-1.lHJ");
        // 10 MB of table rows: as many as a view lays out in seconds.
        w.Lista->setListIndex(indexOf(*w.Lista, QStringLiteral("ZA: Z-1")));
        EXPECT_TRUE(w.Texto->edit()->shownCut());
        EXPECT_TRUE(w.Texto->edit()->isReadOnly());
        EXPECT_TRUE(w.Texto->text().endsWith(platform::cutNotice().trimmed()));
        EXPECT_FALSE(w.Texto->text().contains(QStringLiteral("Fin")));
        EXPECT_TRUE(w.Texto->textRtf() == rows);
        w.window()->grab();
        // An ordinary fragment after it is shown whole.
        w.Lista->setListIndex(indexOf(*w.Lista, QStringLiteral("HJ: V-2")));
        EXPECT_TRUE(w.Texto->text().contains(QStringLiteral("Viga V-2")));
        EXPECT_FALSE(w.Texto->edit()->shownCut());
    });
    EXPECT_TRUE(read(QStringLiteral("listado.rtf")) == huge);
}

// The project listing the window composes is longer than any outside file
// the program reads (eleven fragments of 1 MB and one of nearly the read
// limit itself): it is written whole, every fragment in order byte for
// byte, and shown, its beginning and the notice
// that it is cut, never refused; the box takes no edit, and the file keeps
// all that was merged. A listing composed afterwards is shown whole and can
// be edited again.
TEST_F(ListadoWindow, ItsOwnListingBeyondTheReadLimitIsShownCutAndKept)
{
    QByteArray expected = opening() + "\\f0\\b\\cf2\\fs24 Vigas de hormig\\'f3n\\par\r\n";
    for (int f = 1; f <= 12; ++f) {
        const QByteArray title = "Viga V-" + QByteArray::number(f);
        QByteArray body;
        const qsizetype size = f == 12 ? platform::MaxFileBytes - 1000 : 1'000'000;
        for (int i = 0; body.size() < size; ++i)
            body += "\\f0\\b0\\cf3\\fs20 \\tab " + title + ", linea " + QByteArray::number(i) + " del listado\\par\r\n";
        put(QStringLiteral("V-%1.lHJ").arg(f, 2, 10, QChar(u'0')),
            kCabecera + "\r\n\\f0\\b\\cf2\\fs24 Vigas de hormig\\'f3n\\par\r\n" + body + "}\r\n");
        expected += body + P3 + "\r\n";
    }
    expected += closing();
    hang_guard::expectFinishesWithin(120, [&] {
        Listado& w = window();
        w.show();
        expectMergeDone();
        w.Listar->click();
        ui.verify();
        EXPECT_GT(expected.size(), platform::MaxFileBytes);
        EXPECT_TRUE(read(QStringLiteral("listado.rtf")) == expected);
        EXPECT_TRUE(w.Texto->text().startsWith(QStringLiteral("Vericasta")));
        EXPECT_TRUE(w.Texto->text().endsWith(platform::cutNotice().trimmed()));
        EXPECT_TRUE(w.Texto->edit()->isReadOnly());
        EXPECT_TRUE(w.TxListado->visible());
        EXPECT_EQ(w.ArchivoVisto, path(QStringLiteral("listado.rtf")));
        w.window()->grab().toImage().save(testsupport::lookFile(QStringLiteral("listado_cortado.png")));
        // The window opened again shows it the same way.
        w.unload();
        Listado& again = window();
        again.show();
        EXPECT_TRUE(again.Texto->text().endsWith(platform::cutNotice().trimmed()));
        EXPECT_FALSE(again.Guardar->enabled());
        // Merged from one fragment only, it is shown whole.
        again.Chk->setValue(0);
        again.Lista->setSelected(indexOf(*again.Lista, QStringLiteral("HJ: V-01")), true);
        expectMergeDone();
        again.Listar->click();
        ui.verify();
        EXPECT_FALSE(again.Texto->edit()->shownCut());
        EXPECT_FALSE(again.Texto->edit()->isReadOnly());
        EXPECT_TRUE(again.Texto->text().contains(QStringLiteral("Viga V-1, linea 0 del listado")));
        EXPECT_GT(QFileInfo(path(QStringLiteral("listado.rtf"))).size(), 1'000'000);
        // What this child process made goes with it.
        QDir(path(QString())).removeRecursively();
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
}

TEST_F(ListadoWindow, LooksRightOffscreen)
{
    fixtureProject();
    Listado& w = window();
    w.show();
    expectMergeDone();
    w.Listar->click();
    const QImage shot = w.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(QStringLiteral("listado_window.png")));
    w.unload();
    QFile::remove(path(QStringLiteral("Datos.lCE")));
    for (const char* f : {"Descripcion.lCE", "V-1.lHJ", "V-2.lHJ", "Z-1.lZA", "listado.rtf"})
        QFile::remove(path(QString::fromLatin1(f)));
    Listado& empty = window();
    empty.show();
    empty.window()->grab().toImage().save(testsupport::lookFile(QStringLiteral("listado_empty.png")));
}

TEST_F(ListadoWindow, TheSpanishPackNamesOnlyControlsTheWindowsHave)
{
    const QStringList pack = language_support::packLines(
        language_support::readFile(language_support::sourceRoot() + QStringLiteral("/lng/Español/LngForms.txt")));
    ASSERT_FALSE(pack.isEmpty());
    put(QStringLiteral("V-1.lHJ"), kViga1);
    for (platform::Form* f : {static_cast<platform::Form*>(&window()),
                              static_cast<platform::Form*>(&platform::Forms::get<listings::frmSelPrinter>())}) {
        core::FormTraducible traducible(*f);
        EXPECT_EQ(core::AplicaTextos(traducible, pack), 0) << f->name().toStdString();
    }
    EXPECT_EQ(window().Command1->caption(), QStringLiteral("Significado códigos "));
    EXPECT_EQ(platform::Forms::get<listings::frmSelPrinter>().caption(), QStringLiteral("Seleccionar impresora"));
}

} // namespace
} // namespace listado_test
