// A conversion run over a project folder with stand-in windows: which files
// reach which window, how often, what is passed over, and what the
// completion message names.
#include "support/converter_StandIns.h"
#include "support/forms_ScriptedResponder.h"
#include "support/run_ShortFolder.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Responder.h"
#include "shell/converter/ConversionRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

using converter_support::HostStandIn;
using converter_support::kNew;
using converter_support::readBytes;
using converter_support::WindowsStandIn;
using converter_support::writeBytes;

namespace {

// Old-layout content that put() writes by default; a file that still reads back equal to it was
// not converted.
const QByteArray kOld = "\"Frm1\",\"\"\r\n\"txtTitulo\",\"x\"\r\n";

// Each test starts with an empty temporary folder and a message table whose text n reads "Mn", so
// an expected message spells out the numbers it was built from. Tests must assign host from folder
// before they call run(), since the member starts with an empty path.
class ConversionRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Message numbers start at 1 and Count itself is a valid one, hence the inclusive bound.
        for (int n = 1; n <= core::MessageTable::Count; ++n)
            core::Msg.set(n, QStringLiteral("M%1").arg(n));
        core::TablaElementos();
        folder = dir.path();
    }
    void TearDown() override
    {
        // Msg and Tabla are global, so what SetUp put in them must not reach the next test.
        core::Msg.reset();
        core::Tabla.reset();
    }
    // put and read resolve names against the current folder, so a test that points folder at
    // another project redirects both at once.
    void put(const QString& name, const QByteArray& bytes = kOld) { writeBytes(QDir(folder).filePath(name), bytes); }
    QByteArray read(const QString& name) const { return readBytes(QDir(folder).filePath(name)); }

    // Runs once, expecting the completion message `message`.
    shell::ConversionResult run(WindowsStandIn& windows, const QString& message)
    {
        // The expectation has to be in place before RunConversion starts, because the message is
        // shown inside that call. The responder lives for one run only.
        testsupport::ScriptedResponder ui;
        ui.expectMsg(message, platform::MsgStyle::Information);
        return shell::RunConversion(host, windows);
    }

    // Removes only its own folder. Loops that need a fresh project for each case make a second
    // QTemporaryDir and point folder at it.
    QTemporaryDir dir;
    QString folder;
    HostStandIn host{QString()};
};

// Builds one line of the list for a failure that carries no reason text: done("D.~HJ", 1914) gives
// "D.~HJ M1914". Failures with a reason put the code and the reason in brackets instead.
QString done(const char* file, int code) { return QString::fromLatin1(file) + QStringLiteral(" M%1").arg(code); }

// The element windows are loaded once for all elements of their code and closed once, while the
// building data window runs once for each of DESCR.~CE and DATOS.~CE. The counts must not depend
// on where the titles fall in the listing.
TEST_F(ConversionRunTest, ExampleProjectRunsEachWindowAsOftenAsItShouldWhateverTheOrder)
{
    struct Case {
        const char* beam1;
        const char* beam2;
        const char* slab;
    };
    // Titles that put the beams and the slab before, between and after the
    // project files in the folder listing.
    const Case cases[] = {{"A", "B", "C"}, {"zz", "Acc", "0"}, {"Datos2", "b", "Zeta"}};
    // A new project folder for each set of titles, so that no converted file from the case before
    // is taken as already done.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beam1);
        QTemporaryDir project;
        folder = project.path();
        host = HostStandIn(folder);
        const QString b1 = QString::fromLatin1(c.beam1), b2 = QString::fromLatin1(c.beam2),
                      s = QString::fromLatin1(c.slab);
        for (const char* name : {"DESCR.~CE", "DATOS.~CE", "Acciones.~CK"})
            put(QString::fromLatin1(name));
        for (const QString& t : {b1, b2}) {
            put(t + ".~HJ");
            put(t + ".lHJ", "{\\rtf1}");
        }
        put(s + ".~HU");
        put(s + ".lHU", "{\\rtf1}");
        put("D.~HJ");   // no listing: not converted, named

        // CK is left out of the available windows: the attempt is still logged once, but
        // Acciones.~CK ends up in the message with 1910 and keeps its old bytes.
        WindowsStandIn windows(folder, {"CE", "HJ", "HU"});
        const shell::ConversionResult r =
            run(windows, "M1307\r\n\r\nM1909\r\n" + done("Acciones.~CK", 1910) + "\r\n" + done("D.~HJ", 1914));

        const QStringList& log = windows.log;
        EXPECT_EQ(log.count("CE"), 2);
        EXPECT_EQ(log.count("CK"), 1);
        for (const char* once : {"HJ load", "HJ close", "HU load", "HU close"})
            EXPECT_EQ(log.count(QString::fromLatin1(once)), 1) << once;
        EXPECT_EQ(log.count("HJ " + b1), 1);
        EXPECT_EQ(log.count("HJ " + b2), 1);
        EXPECT_EQ(log.count("HU " + s), 1);
        // indexOf gives -1 for a missing entry, which would satisfy the first comparison; the
        // counts above rule that out.
        EXPECT_LT(log.indexOf("HJ load"), log.indexOf("HJ " + b1));
        EXPECT_GT(log.indexOf("HJ close"), log.indexOf("HJ " + b2));
        for (const QString& t : {b1, b2})
            EXPECT_EQ(read(t + ".~HJ"), kNew);
        EXPECT_EQ(read(s + ".~HU"), kNew);
        EXPECT_EQ(read("D.~HJ"), kOld);
        EXPECT_EQ(read("Acciones.~CK"), kOld);
        EXPECT_EQ(r.converted.size(), 4);   // DATOS.~CE, two beams, the slab
        // The main window is released before it rereads the project, and it rereads once, after
        // the whole run.
        EXPECT_EQ(host.log, QStringList({"busy", "free", "reread"}));
    }
}

// The code is compared with its case: E.~hj has a listing E.lhj beside it and is still passed
// over. The hidden .F.~HJ is passed over too, although HJ is an available window.
TEST_F(ConversionRunTest, NamesWithoutAHandledCodeHiddenFilesAndFoldersRunNoWindow)
{
    host = HostStandIn(folder);
    for (const char* name : {"X.~LS", "X.lLS", "Y.~ME", "Y.lME", "Anejos.~DP", "E.~hj", "E.lhj", ".F.~HJ", ".F.lHJ",
                             "Fabrica.dat", "listado.rtf"})
        put(QString::fromLatin1(name));
    // The folder has no listing beside it, yet it is reported as a folder (1957) and not as an
    // element without a listing (1914).
    QDir(folder).mkdir(QStringLiteral("G.~HJ"));

    WindowsStandIn windows(folder, {"CE", "CK", "HJ"});
    // A folder under an element's name runs no window, and is named.
    const shell::ConversionResult r =
        run(windows, "M1307\r\n\r\nM1909\r\nG.~HJ (M1957: " + platform::isAFolder() + ")");
    EXPECT_TRUE(windows.log.isEmpty()) << windows.log.join(u',').toStdString();
    EXPECT_TRUE(r.converted.isEmpty());
    EXPECT_EQ(read("E.~hj"), kOld);
}

// With nothing to name, the message is the bare 1307, without the blank line and the header that
// come before a list.
TEST_F(ConversionRunTest, EmptyFolderStillRereadsAndReports)
{
    host = HostStandIn(folder);
    WindowsStandIn windows(folder, {});
    run(windows, "M1307");
    EXPECT_EQ(host.log, QStringList({"busy", "free", "reread"}));
}

// Two causes are told apart here: 1911 for an element whose data is missing or does not load
// completely, and 1910 for one whose window is not available.
TEST_F(ConversionRunTest, ElementsNotLoadedCompletelyStayAsTheyWereAndAreNamed)
{
    host = HostStandIn(folder);
    const QByteArray bad = "\"BAD\"\r\n\"txtTitulo\",\"N\"\r\n";
    put("A.~HJ");
    put("A.lHJ");
    put("M.lHJ");   // listed, data file missing
    put("N.~HJ", bad);
    put("N.lHJ");
    put("P.~HP");   // window not available: its listed elements are named
    put("P.lHP");
    put("Q.lHP");

    WindowsStandIn windows(folder, {"HJ"});
    // Q has a listing and no data file, like M, but gets 1910 and not 1911: the unavailable window
    // decides before the data file is looked at.
    const shell::ConversionResult r = run(windows, "M1307\r\n\r\nM1909\r\n" + done("M.~HJ", 1911) + "\r\n" +
                                                       done("N.~HJ", 1911) + "\r\n" + done("P.~HP", 1910) +
                                                       "\r\n" + done("Q.~HP", 1910));
    EXPECT_EQ(read("A.~HJ"), kNew);
    EXPECT_EQ(read("N.~HJ"), bad);
    EXPECT_EQ(read("P.~HP"), kOld);
    // Reporting a missing data file must not create it.
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath("M.~HJ")));
    EXPECT_EQ(r.converted, QStringList({"A.~HJ"}));
}

// The count shown is of elements already finished, so it reads 0 while the first beam is at work
// and 1 during the second.
TEST_F(ConversionRunTest, ProgressShowsTheWindowAtWorkAndTheCountWhileTheMainWindowIsBusy)
{
    host = HostStandIn(folder);
    // The building data come first and are no element: they leave the count at 0.
    put("DATOS.~CE", "\"Vericasta 3\",3.01\r\n");
    for (const char* name : {"V-1.~HJ", "V-1.lHJ", "V-2.~HJ", "V-2.lHJ"})
        put(QString::fromLatin1(name));
    WindowsStandIn windows(folder, {"CE", "HJ"});
    QStringList seen;
    // Samples the status text from inside the run. Two beams give two samples; the building data
    // add none to the expected list.
    windows.whileConverting = [&] {
        EXPECT_TRUE(host.busy());
        seen << host.status.last();
    };
    run(windows, "M1307");
    EXPECT_EQ(seen, QStringList({"M1907 M181 · M1908 0", "M1907 M181 · M1908 1"}));
    // The status text is emptied at the end, so no progress is left standing in the main window.
    EXPECT_EQ(host.status.last(), QString());
}

// DATOS.~CE is written before its listing Datos.lCE: a pass that wrote the
// one but not the other converted the building data, and the message names
// only the listing, as a file not written.
TEST_F(ConversionRunTest, BuildingDataCountAsConvertedOnceAPassWroteThem)
{
    // DESCR.~CE and DATOS.~CE: the building-data window runs twice.
    const shell::StepResult fails = shell::NotWritten(QStringLiteral("/x/DATOS.~CE"), QStringLiteral("Disco lleno"));
    // The leading true marks a pass that wrote the building data; the fourth field lists other
    // files that the pass could not write.
    const shell::StepResult writes{true, {}, {}, {}};
    // The data were written and only the listing failed. The reason is taken from NotWritten so
    // that it has the same "M1913: ..." form as the other failures.
    const shell::StepResult listingFails{
        true, {}, {}, {{QStringLiteral("Datos.lCE"), shell::NotWritten(QStringLiteral("/x/Datos.lCE"), QStringLiteral("Disco lleno")).reason}}};
    // passes holds one result for each run of the building data window, used from the front.
    struct Case {
        std::deque<shell::StepResult> passes;
        const char* message;
        bool converted;
    };
    // A success in either pass counts, whatever the other did: {writes, fails} and {fails, writes}
    // both end in the bare 1307, and {listingFails, writes} drops the listing failure as well.
    // Header 1909 is for files not converted, 1953 for files not written, so {fails, listingFails}
    // shows only 1953 with Datos.lCE.
    const Case cases[] = {
        {{fails, fails}, "M1307\r\n\r\nM1909\r\nDATOS.~CE (M1913: Disco lleno)", false},
        {{fails, writes}, "M1307", true},
        {{writes, fails}, "M1307", true},
        {{listingFails, listingFails}, "M1307\r\n\r\nM1953\r\nDatos.lCE (M1913: Disco lleno)", true},
        {{fails, listingFails}, "M1307\r\n\r\nM1953\r\nDatos.lCE (M1913: Disco lleno)", true},
        {{listingFails, writes}, "M1307", true},
        {{writes, listingFails}, "M1307", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        QTemporaryDir project;
        folder = project.path();
        host = HostStandIn(folder);
        put("DESCR.~CE");
        put("DATOS.~CE");
        WindowsStandIn windows(folder, {"CE"});
        windows.datosFailures = c.passes;
        const shell::ConversionResult r = run(windows, QString::fromUtf8(c.message));
        // The outcome of the first pass never cancels the second.
        EXPECT_EQ(windows.log.count("CE"), 2);
        EXPECT_EQ(r.converted.contains("DATOS.~CE"), c.converted);
    }
}

// A folder, FIFO or socket under the name of a file the run expects (the
// building data, the description, the actions, an element): named with its
// reason, counted as not converted, left as it is, and never handed to the
// window that would write over it; the rest of the project is converted.
TEST_F(ConversionRunTest, EntriesThatAreNoFilesAreNamedAndNoWindowWritesOverThem)
{
    // A folder has a reason of its own, while a FIFO and a socket share one; the three kinds also
    // let the final check tell that the entry was not replaced.
    enum Kind { Folder, Fifo, Socket };
    struct Case {
        const char* name;
        Kind kind;
        const char* windowsRun;   // the stand-ins' log, "|" between entries
    };
    // With DATOS.~CE blocked the CE window does not run at all, not even for the good DESCR.~CE.
    // With DESCR.~CE blocked it runs once, for DATOS.~CE. A blocked element such as B only loses
    // its own turn: the HJ window still loads and converts A.
    const Case cases[] = {
        {"DATOS.~CE", Folder, "HJ load|HJ A|HJ B|HJ close|CK"},
        {"DATOS.~CE", Fifo, "HJ load|HJ A|HJ B|HJ close|CK"},
        {"DESCR.~CE", Socket, "HJ load|HJ A|HJ B|HJ close|CK|CE"},
        {"Acciones.~CK", Fifo, "HJ load|HJ A|HJ B|HJ close|CE|CE"},
        {"Acciones.~CK", Folder, "HJ load|HJ A|HJ B|HJ close|CE|CE"},
        {"Terreno.~CS", Folder, "HJ load|HJ A|HJ B|HJ close|CK|CE|CE"},
        {"B.~HJ", Folder, "HJ load|HJ A|HJ close|CK|CE|CE"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        SCOPED_TRACE(name.toStdString() + " " + std::to_string(c.kind));
        QTemporaryDir project;
        folder = project.path();
        host = HostStandIn(folder);
        for (const char* file : {"DATOS.~CE", "DESCR.~CE", "Acciones.~CK", "A.~HJ", "A.lHJ", "B.~HJ", "B.lHJ", "Terreno.lCS"})
            put(QString::fromLatin1(file));
        const QString path = QDir(folder).filePath(name);
        // Frees the name for the special entry. For Terreno.~CS there is nothing to remove, as
        // only its listing was written.
        QFile::remove(path);
        // Stays -1 unless the case is a socket. The descriptor is held open during the run and
        // closed at the end of the case.
        int sock = -1;
        if (c.kind == Folder) {
            ASSERT_TRUE(QDir(folder).mkdir(name));
        } else if (c.kind == Fifo) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        } else {
            sock = testsupport::bindSocketAt(path);
            ASSERT_GE(sock, 0);
        }
        // This text closes the expected message, after code 1957.
        const QString reason = c.kind == Folder ? platform::isAFolder() : platform::notARegularFile();

        // CS is available here, so its absence from the log in the Terreno.~CS case is due to the
        // folder and not to a missing window.
        WindowsStandIn windows(folder, {"CE", "CK", "HJ", "CS"});
        const shell::ConversionResult r =
            run(windows, "M1307\r\n\r\nM1909\r\n" + name + " (M1957: " + reason + ")");
        EXPECT_EQ(windows.log.join(u'|').toStdString(), c.windowsRun);
        ASSERT_EQ(r.notConverted.size(), 1u);
        EXPECT_EQ(r.notConverted[0].file, name);
        EXPECT_EQ(read("A.~HJ"), kNew);
        // lstat looks at the entry itself. Comparing all three types with the kind shows that it
        // is still what was put there and nothing else.
        struct stat st {};
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
        EXPECT_EQ(S_ISDIR(st.st_mode), c.kind == Folder);
        EXPECT_EQ(S_ISFIFO(st.st_mode), c.kind == Fifo);
        EXPECT_EQ(S_ISSOCK(st.st_mode), c.kind == Socket);
        if (sock >= 0)
            ::close(sock);
    }
}

// Fragments whose data file is not there are each looked up by several
// routines of the run and by the main window after it; one listing of the
// folder answers them all, so the folder is listed as often with 300 of them
// as with 30.
TEST_F(ConversionRunTest, TheFolderIsListedAsOftenWhateverTheNumberOfFragmentsWithoutData)
{
    // Holds the listings counted for each project size, first for 30 fragments and then for 300.
    QList<qint64> listings;
    for (const int orphans : {30, 300}) {
        QTemporaryDir project;
        folder = project.path();
        host = HostStandIn(folder);
        for (const char* name : {"DATOS.~CE", "A.~HJ", "A.lHJ", "P.~HP", "P.lHP"})
            put(QString::fromLatin1(name));
        // Odd numbers become HJ and even ones HP, so 30 fragments are 15 of each and both element
        // windows meet some without data.
        for (int i = 0; i < orphans; ++i)
            put(QStringLiteral("Sin datos %1.l%2").arg(i).arg(i % 2 ? "HJ" : "HP"));
        WindowsStandIn windows(folder, {"CE", "HJ", "HP"});
        testsupport::ScriptedResponder ui;
        // Only the start is compared, since the list that follows differs with the number of
        // fragments.
        ui.expectMsgMatching([](const QString& t) { return t.startsWith("M1307"); });
        // The counter runs on for the whole process, so only the difference over this run is of
        // use.
        const qint64 before = platform::folderListings();
        const shell::ConversionResult r = shell::RunConversion(host, windows);
        // What the main window asks when it reads the project again.
        EXPECT_FALSE(shell::QuedaPorConvertir(folder));
        listings << platform::folderListings() - before;
        // The result holds every fragment, even where the message would cut the list.
        EXPECT_EQ(int(r.notConverted.size()), orphans);
    }
    // Equality shows that the cost does not grow with the fragments; the fixed bound also keeps a
    // constant but large number of listings from passing.
    EXPECT_EQ(listings[1], listings[0]);
    EXPECT_LT(listings[0], 20);
}

// The failing beam sits between two good ones, so C shows that the run went on after the failure.
TEST_F(ConversionRunTest, AFailedSaveIsNamedWithItsReasonAndTheRunGoesOn)
{
    host = HostStandIn(folder);
    for (const char* name : {"A.~HJ", "A.lHJ", "B.~HJ", "B.lHJ", "C.~HJ", "C.lHJ"})
        put(QString::fromLatin1(name));
    WindowsStandIn windows(folder, {"HJ"});
    // The key is the element title without its extension.
    windows.failingSaves[QStringLiteral("B")] = QStringLiteral("Disco lleno");
    const shell::ConversionResult r = run(windows, "M1307\r\n\r\nM1909\r\nB.~HJ (M1913: Disco lleno)");
    EXPECT_EQ(r.converted, QStringList({"A.~HJ", "C.~HJ"}));
    EXPECT_EQ(read("B.~HJ"), kOld);
}

// Only the start of the file marks it as converted: A carries more text after kNew and must keep
// it to the last byte. P is not reported either, since an element already done needs no window.
TEST_F(ConversionRunTest, ElementsAnEarlierRunConvertedAreLeftAlone)
{
    host = HostStandIn(folder);
    put("A.~HJ", kNew + "txtTitulo [TextBox]\t.Text\tA\r\n");
    put("A.lHJ");
    put("B.~HJ");
    put("B.lHJ");
    put("P.~HP", kNew);   // window not available, but nothing left to do
    put("P.lHP");
    WindowsStandIn windows(folder, {"HJ"});
    const shell::ConversionResult r = run(windows, "M1307");
    EXPECT_EQ(windows.log.filter("HJ "), QStringList({"HJ load", "HJ B", "HJ close"}));
    EXPECT_EQ(read("A.~HJ"), kNew + "txtTitulo [TextBox]\t.Text\tA\r\n");
    EXPECT_EQ(r.converted, QStringList({"B.~HJ"}));
}

// QuedaPorConvertir is asked directly, without a run. One listed element in the old layout is
// enough, as with Z.~ZT beside a converted B.~HJ, while the building data never count.
TEST_F(ConversionRunTest, WhatIsLeftToConvertIsAListedElementStillInTheOldLayout)
{
    struct Case {
        std::vector<std::pair<const char*, QByteArray>> files;
        bool left;
    };
    const Case cases[] = {
        {{}, false},
        {{{"A.~HJ", kOld}, {"A.lHJ", {}}}, true},
        {{{"A.~HJ", kNew}, {"A.lHJ", {}}}, false},
        {{{"A.~HJ", "\r\n"}, {"A.lHJ", {}}}, true},   // damaged: still not converted
        {{{"A.~HJ", kOld}}, false},                      // no listing: no window converts it
        {{{"A.lHJ", {}}}, false},                        // no data
        {{{"DATOS.~CE", kOld}, {"Datos.lCE", {}}}, false},
        {{{"X.~LS", kOld}, {"X.lLS", {}}}, false},
        {{{"A.~hj", kOld}, {"A.lhj", {}}}, false},
        {{{"B.~HJ", kNew}, {"B.lHJ", {}}, {"Z.~ZT", kOld}, {"Z.lZT", {}}}, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir project;
        folder = project.path();
        QString names;
        // The bytes are passed explicitly, so a listing given as {} is created empty and not with
        // the default old content.
        for (const auto& [name, bytes] : c.files) {
            put(QString::fromLatin1(name), bytes);
            names += QString::fromLatin1(name) + u' ';
        }
        EXPECT_EQ(shell::QuedaPorConvertir(folder), c.left) << names.toStdString();
    }
}

// Works on a result made by hand, so it needs no folder or windows; without the fixture it has to
// fill and reset the message table itself.
TEST(ConversionMessage, LongListsAreCut)
{
    for (int n = 1; n <= core::MessageTable::Count; ++n)
        core::Msg.set(n, QStringLiteral("M%1").arg(n));
    struct Case {
        int failed;
        int lines;   // lines after the header
        bool more;
    };
    // At exactly LineasMaximas failures the whole list is shown; the cut starts with one more.
    for (const Case& c : {Case{0, 0, false}, Case{shell::LineasMaximas, shell::LineasMaximas, false},
                          Case{shell::LineasMaximas + 5, shell::LineasMaximas, true}}) {
        shell::ConversionResult r;
        for (int i = 0; i < c.failed; ++i)
            r.notConverted.push_back({QStringLiteral("E%1.~HJ").arg(i), QStringLiteral("M1911")});
        const QStringList lines = shell::CompletionMessage(r).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.first(), "M1307");
        // The three extra lines are 1307, a blank one and the 1909 header; without failures only
        // 1307 is left.
        EXPECT_EQ(lines.size(), c.failed ? c.lines + 3 : 1) << c.failed;
        if (c.more) {
            // The count takes the place of the last name. With LineasMaximas + 5 failures,
            // LineasMaximas - 1 are named and 6 remain.
            EXPECT_EQ(lines.last(), "M1912 6");
        }
    }
    core::Msg.reset();
}

} // namespace
