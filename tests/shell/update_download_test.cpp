/*
 * Drives the downloader control against a local HTTP stub and checks what its events report:
 * progress, completion, failure, redirects, the size limit and cancelling. A test window owns the
 * control and records its events; the tests start a read, let the event loop run until the record
 * shows what they wait for, and then compare. Replies that stall in the stub hold a read half done
 * until release(), which makes the middle of a download something a test can look at. The records
 * add up until a test clears them, so the waits depend on when that was last done.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "platform/forms/Forms.h"
#include "shell/update/UCdownload.h"
#include "shell/update/UpdateAddress.h"
#include "support/forms_ScriptedResponder.h"
#include "support/run_Waits.h"
#include "support/update_HttpStub.h"

using shell::AsyncProperty;
using shell::UCdownload;
using update_support::HttpStub;
using update_support::StubReply;

namespace {

// A window holding one downloader; it records what the events hand on.
class frmPruebaDescarga : public platform::Form {
public:
    frmPruebaDescarga() : Form(QStringLiteral("frmPruebaDescarga")) {}
    platform::Ctl<UCdownload> UCdownload1{this, "UCdownload1"};

    // Holds its own copy of the event's data, so a test can look at it after the handler has
    // returned.
    struct Progress {
        AsyncProperty read;
        float percent;
    };
    std::vector<Progress> progress;
    std::vector<AsyncProperty> complete;
    // The list as it stood inside the completion handler, kept because the tests expect it to be
    // empty once the event is over.
    QStringList listedAtCompletion;

protected:
    void build() override
    {
        create(UCdownload1);
        UCdownload1->onDownloadProgress([this](const AsyncProperty& r, float p) { progress.push_back({r, p}); });
        UCdownload1->onDownloadComplete([this](const AsyncProperty& r) {
            complete.push_back(r);
            listedAtCompletion = UCdownload1->CurrentDownloads();
        });
    }
};

// The bytes run 3, 10, 17 and so on, and repeat only after 256, so a lost or misplaced piece shows
// in a comparison. Cut at 1000, for instance, the rest begins with 91 and not 3.
QByteArray body(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char(i * 7 + 3);
    return b;
}

class Downloader : public ::testing::Test {
protected:
    // The stub speaks plain HTTP on the loopback address, which the downloader turns down unless
    // this is switched on.
    void SetUp() override { shell::allowLoopbackHttpForTests(true); }
    void TearDown() override
    {
        // The window goes while the stub still stands, since the fixture's members are destroyed
        // only after TearDown. The next test then starts with empty records.
        platform::Forms::release(QStringLiteral("frmPruebaDescarga"));
        shell::allowLoopbackHttpForTests(false);
    }
    frmPruebaDescarga& f() { return platform::Forms::get<frmPruebaDescarga>(); }
    // Counts all completions recorded since the last clear, not just new ones: a second read
    // without a clear between needs a count of 2. Returns false if the ceiling passes first.
    bool waitComplete(int count = 1)
    {
        return QTest::qWaitFor([&] { return int(f().complete.size()) >= count; }, testsupport::kWaitCeilingMs);
    }
    // The events of a cancelled read would have arrived by now.
    void settle() { QTest::qWait(150); }

    testsupport::ScriptedResponder ui;
    HttpStub server;
};

// The stub holds the body at 1000 of 4000 bytes, so the report at that point is known: 25 percent
// with a length, and a total and percentage of 0 without one.
TEST_F(Downloader, ReportsProgressWithAndWithoutALength)
{
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with a length" : "without a length");
        const QByteArray data = body(4000);
        server.serve(QStringLiteral("/a.bin"), StubReply{200, data, withLength, 1000, {}});
        const QString url = server.url(QStringLiteral("/a.bin"));
        f().UCdownload1->Download(url);
        EXPECT_EQ(f().UCdownload1->CurrentDownloads(), QStringList{url});

        ASSERT_TRUE(QTest::qWaitFor([&] { return !f().progress.empty() && f().progress.back().read.BytesRead == 1000; }, testsupport::kWaitCeilingMs));
        // Refers into the vector, so it must not be used after release(): further progress events
        // append to it and may move its elements.
        const auto& half = f().progress.back();
        EXPECT_EQ(half.read.PropertyName, url);
        EXPECT_EQ(half.read.BytesMax, withLength ? 4000 : 0);
        EXPECT_FLOAT_EQ(half.percent, withLength ? 25.0f : 0.0f);
        EXPECT_TRUE(f().complete.empty());

        server.release();
        ASSERT_TRUE(waitComplete());
        if (!withLength) {
            for (const auto& p : f().progress)
                EXPECT_EQ(p.percent, 0.0f);
        }
        const AsyncProperty& done = f().complete.front();
        EXPECT_EQ(done.StatusCode, shell::AsyncCompleto);
        EXPECT_EQ(done.Value, data);
        EXPECT_EQ(done.BytesRead, 4000);
        // The handler still finds the read listed; it leaves the list after.
        EXPECT_EQ(f().listedAtCompletion, QStringList{url});
        EXPECT_TRUE(f().UCdownload1->CurrentDownloads().isEmpty());
        // Both records are emptied for the second round; otherwise its waits would be met at once
        // by what the first one left.
        f().progress.clear();
        f().complete.clear();
    }
}

// Three ways to fail: a path the stub does not know (404), a server error (500) and a refused
// connection. The first two replies carry a body, which must not be handed on as the downloaded
// data.
TEST_F(Downloader, FailedReadsEndWithoutData)
{
    server.serve(QStringLiteral("/error"), StubReply{500, "fallo", true, -1, {}});
    const QString refused = QStringLiteral("http://127.0.0.1:%1/x").arg(update_support::closedPort());
    const QString cases[] = {server.url(QStringLiteral("/missing")), server.url(QStringLiteral("/error")), refused};
    for (const QString& url : cases) {
        SCOPED_TRACE(url.toStdString());
        f().complete.clear();
        f().UCdownload1->Download(url);
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(f().complete[0].PropertyName, url);
        EXPECT_NE(f().complete[0].StatusCode, shell::AsyncCompleto);
        EXPECT_TRUE(f().complete[0].Value.isEmpty());
        EXPECT_EQ(f().listedAtCompletion, QStringList{url});
        EXPECT_TRUE(f().UCdownload1->CurrentDownloads().isEmpty());
    }
}

TEST_F(Downloader, AddressesNotAllowedAreNeverRequested)
{
    server.serve(QStringLiteral("/a.bin"), StubReply{200, "datos", true, -1, {}});
    // Undoes what SetUp allowed, so the stub's own address is now one of the refused ones. The
    // path is served all the same: a request that did go out would be answered and counted.
    shell::allowLoopbackHttpForTests(false);
    const QString cases[] = {QString(), server.url(QStringLiteral("/a.bin")), QStringLiteral("ftp://127.0.0.1/a.bin")};
    for (const QString& url : cases) {
        f().complete.clear();
        f().UCdownload1->Download(url);
        // Reported later, as a read's end always is.
        EXPECT_TRUE(f().complete.empty());
        ASSERT_TRUE(waitComplete());
        EXPECT_EQ(f().complete[0].PropertyName, url);
        EXPECT_NE(f().complete[0].StatusCode, shell::AsyncCompleto);
        EXPECT_TRUE(f().UCdownload1->CurrentDownloads().isEmpty());
    }
    // Connections are counted as they are accepted, before any request is read, so even one opened
    // and left unused would show here.
    EXPECT_EQ(server.connections(), 0);
}

// One redirect leads back to the stub and is followed to the data; the other leads to a host that
// is not the loopback, and the read must fail.
TEST_F(Downloader, RedirectsOnlyToAllowedAddresses)
{
    server.serve(QStringLiteral("/a.bin"), StubReply{200, "datos", true, -1, {}});
    server.serve(QStringLiteral("/here"), StubReply{302, {}, true, -1, server.url(QStringLiteral("/a.bin")).toLatin1()});
    server.serve(QStringLiteral("/away"), StubReply{302, {}, true, -1, "http://192.0.2.1/a.bin"});

    f().UCdownload1->Download(server.url(QStringLiteral("/here")));
    ASSERT_TRUE(waitComplete());
    EXPECT_EQ(f().complete[0].StatusCode, shell::AsyncCompleto);
    EXPECT_EQ(f().complete[0].Value, QByteArray("datos"));

    f().UCdownload1->Download(server.url(QStringLiteral("/away")));
    // The first completion is still in the record, so this read's is the second, at index 1.
    ASSERT_TRUE(waitComplete(2));
    EXPECT_NE(f().complete[1].StatusCode, shell::AsyncCompleto);
    EXPECT_EQ(server.requested(), QStringList({"/here", "/a.bin", "/away"}));
}

// The limit is inclusive: with 4096 allowed, 5000 bytes fail and exactly 4096 pass. Without a
// length the excess cannot be known from the headers, only from the bytes that arrive.
TEST_F(Downloader, SizeLimitFailsTheRead)
{
    for (const bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with a length" : "without a length");
        server.serve(QStringLiteral("/big"), StubReply{200, body(5000), withLength, -1, {}});
        server.serve(QStringLiteral("/fits"), StubReply{200, body(4096), withLength, -1, {}});
        f().complete.clear();
        f().UCdownload1->Download(server.url(QStringLiteral("/big")), 4096);
        ASSERT_TRUE(waitComplete());
        EXPECT_NE(f().complete[0].StatusCode, shell::AsyncCompleto);
        EXPECT_TRUE(f().complete[0].Value.isEmpty());
        f().UCdownload1->Download(server.url(QStringLiteral("/fits")), 4096);
        ASSERT_TRUE(waitComplete(2));
        EXPECT_EQ(f().complete[1].StatusCode, shell::AsyncCompleto);
        EXPECT_EQ(f().complete[1].Value.size(), 4096);
    }
}

TEST_F(Downloader, CancelledReadsReportNothing)
{
    server.serve(QStringLiteral("/a.bin"), StubReply{200, body(4000), true, 1000, {}});
    server.serve(QStringLiteral("/b.bin"), StubReply{200, body(4000), true, 1000, {}});
    const QString a = server.url(QStringLiteral("/a.bin"));
    const QString b = server.url(QStringLiteral("/b.bin"));
    f().UCdownload1->Download(a);
    f().UCdownload1->Download(b);
    EXPECT_EQ(f().UCdownload1->CurrentDownloads(), QStringList({a, b}));
    // Both requests must have reached the stub before the cancel, so that it acts on reads under
    // way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.stalled() == 2; }, testsupport::kWaitCeilingMs));

    f().UCdownload1->CancelDownload(a);
    // Cancelling an address that is not in the list must leave the other reads alone.
    f().UCdownload1->CancelDownload(QStringLiteral("not listed"));
    EXPECT_EQ(f().UCdownload1->CurrentDownloads(), QStringList{b});

    // Unloading the window cancels what is left.
    frmPruebaDescarga& w = f();
    // Only reports arriving after the unload matter for progress. The completions are not cleared,
    // so the check below also covers the read cancelled by address.
    w.progress.clear();
    w.unload();
    // The held data is let go only after the unload, and settle() gives any late event time to
    // arrive before the records are checked.
    server.release();
    settle();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(w.complete.empty());
    EXPECT_TRUE(w.progress.empty());
}

// The control stays hidden both when its window is shown and when it is itself told to be visible.
TEST_F(Downloader, IsNeverShown)
{
    frmPruebaDescarga& w = f();
    w.show();
    w.UCdownload1->setVisible(true);
    EXPECT_FALSE(w.UCdownload1->visible());
    EXPECT_TRUE(w.UCdownload1->widget()->isHidden());
    EXPECT_EQ(w.UCdownload1->typeName(), QStringLiteral("UCdownload"));
}

} // namespace
