#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/Messages.h"
#include "platform/files/ReadFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/forms/Forms.h"
#include "platform/settings/Settings.h"
#include "shell/RegisterWindows.h"
#include "shell/update/UpdateAddress.h"
#include "shell/update/frmActualizaViaWeb.h"
#include "support/forms_ScriptedResponder.h"
#include "support/run_Waits.h"
#include "support/update_HttpStub.h"

using shell::frmActualizaViaWeb;
using update_support::HttpStub;
using update_support::StubReply;

namespace {

const QString ErrorDeDescarga = QStringLiteral("Se ha producido un error en la descarga. Reinténtelo en otra ocasión.");

QString M(int n) { return QStringLiteral("M%1").arg(n); }

QByteArray infover(const char* minor, const QString& address, const char* eol = "\n", const char* product = "Vericasta")
{
    return QByteArray("Producto ") + product + eol + "Mayor 3" + eol + "Menor " + minor + eol + "Instalador "
        + address.toLatin1() + eol;
}

QByteArray installer()
{
    QByteArray b(6000, '\0');
    for (int i = 0; i < b.size(); ++i)
        b[i] = char(255 - i % 251);
    return b;
}

class UpdateWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int n : {1283, 1284, 1285, 1286, 1287, 1288, 1289, 1290, 1291, 1904, 1928})
            core::Msg.set(n, M(n));
        shell::allowLoopbackHttpForTests(true);
        setServer(server.base());
        QFile::remove(installerPath());
    }
    void TearDown() override
    {
        platform::Forms::release(QStringLiteral("frmActualizaViaWeb"));
        setServer(QString());
        shell::allowLoopbackHttpForTests(false);
        core::Msg.reset();
        QFile::remove(installerPath());
    }
    static void setServer(const QString& address)
    {
        platform::writeSetting(platform::setting::ServidorActualizaciones, address);
    }
    static QString installerPath() { return platform::programFolder() + QStringLiteral("/UltimaVersion.exe"); }
    static frmActualizaViaWeb& w() { return platform::Forms::instance<frmActualizaViaWeb>(); }

    // Opens the window as the main window does and waits for the verdict.
    frmActualizaViaWeb& check()
    {
        w().show();
        EXPECT_TRUE(QTest::qWaitFor([] { return !w().LbResultado->caption().isEmpty(); }, testsupport::kWaitCeilingMs));
        return w();
    }

    void serveInfo(const QByteArray& file) { server.serve(QStringLiteral("/Infover.txt"), StubReply{200, file, true, -1, {}}); }

    testsupport::ScriptedResponder ui;
    HttpStub server;
};

TEST_F(UpdateWindow, OpensCheckingWithOnlyTheVersionsShown)
{
    server.serve(QStringLiteral("/Infover.txt"), StubReply{200, infover("51", QString()), true, 10, {}});
    frmActualizaViaWeb& f = w();
    f.show();
    EXPECT_EQ(f.caption(), QStringLiteral("Vericasta"));
    EXPECT_EQ(f.Lbversion->caption(), QStringLiteral("3.50"));
    EXPECT_EQ(f.LbversionWeb->caption(), QStringLiteral("?"));
    EXPECT_EQ(f.LbResultado->caption(), QString());
    for (platform::Control* c : f.controls())
        EXPECT_EQ(c->visible(), !QStringList({"PicInfo3", "LbInfo1", "LbInfo2", "UCBdescargar", "UCBinstalar",
                                               "UCdownload1"}).contains(c->name()))
            << c->name().toStdString();
    EXPECT_EQ(f.UCdownload1->CurrentDownloads(), QStringList{server.url(QStringLiteral("/Infover.txt"))});
}

TEST_F(UpdateWindow, JudgesTheInformationFile)
{
    const QString setup = server.url(QStringLiteral("/UltimaVersion.exe"));
    struct Row {
        const char* name;
        QByteArray file;
        QString result;
        const char* versionWeb;
        QString offered;   // the address offered for download; empty: no button
    };
    const Row rows[] = {
        {"newer", infover("51", setup), M(1288), "3.51", setup},
        {"newer, CR LF", infover("51", setup, "\r\n"), M(1288), "3.51", setup},
        {"equal", infover("50", setup), M(1289), "3.50", {}},
        {"older", infover("49", setup), M(1289), "3.49", {}},
        {"another product", infover("51", setup, "\n", "Otro"), ErrorDeDescarga, "?", {}},
        {"newer, no installer address", infover("51", QString()), M(1288), "3.51", {}},
        {"newer, plain http elsewhere", infover("51", QStringLiteral("http://192.0.2.1/x.exe")), M(1288), "3.51", {}},
        {"newer, not an address", infover("51", QStringLiteral("UltimaVersion.exe")), M(1288), "3.51", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        serveInfo(r.file);
        frmActualizaViaWeb& f = check();
        EXPECT_EQ(f.LbResultado->caption(), r.result);
        EXPECT_EQ(f.LbversionWeb->caption(), QString::fromLatin1(r.versionWeb));
        EXPECT_EQ(f.URLNuevaVersion, r.offered);
        EXPECT_EQ(f.UCBdescargar->visible(), !r.offered.isEmpty());
        EXPECT_EQ(f.topmost(), r.result == M(1288));
        EXPECT_EQ(f.LbInfo2->caption(), M(1285));
        EXPECT_TRUE(f.isVisible());
        f.CmdSalir->click();
        EXPECT_FALSE(f.isLoaded());
        platform::Forms::release(QStringLiteral("frmActualizaViaWeb"));
    }
    EXPECT_EQ(server.requested().count(QStringLiteral("/Infover.txt")), 8);
    EXPECT_EQ(server.requested().count(QStringLiteral("/UltimaVersion.exe")), 0);
}

TEST_F(UpdateWindow, UnreadableInformationFile)
{
    server.serve(QStringLiteral("/big/Infover.txt"),
                 StubReply{200, infover("51", QString()) + QByteArray(64 * 1024, ' '), false, -1, {}});
    const QString closed = QStringLiteral("http://127.0.0.1:%1").arg(update_support::closedPort());
    const QString cases[] = {server.base() + QStringLiteral("/missing"), closed, server.base() + QStringLiteral("/big")};
    for (const QString& address : cases) {
        SCOPED_TRACE(address.toStdString());
        setServer(address);
        frmActualizaViaWeb& f = check();
        EXPECT_EQ(f.LbResultado->caption(), M(1287));
        EXPECT_EQ(f.LbInfo2->caption(), M(1286));
        EXPECT_EQ(f.LbversionWeb->caption(), QStringLiteral("?"));
        EXPECT_FALSE(f.UCBdescargar->visible());
        f.unload();
    }
}

TEST_F(UpdateWindow, UnsafeServerSettingIsNeverRequested)
{
    serveInfo(infover("51", QString()));
    const QString cases[] = {QString(), QStringLiteral("http://192.0.2.1/vericasta"),
                             QStringLiteral("ftp://127.0.0.1/vericasta")};
    for (const QString& address : cases) {
        SCOPED_TRACE(address.toStdString());
        setServer(address);
        // No server to ask: not the message of a failed network (1287).
        EXPECT_EQ(check().LbResultado->caption(), M(1928));
        w().unload();
    }
    // Plain http to the loopback test server needs the test switch.
    shell::allowLoopbackHttpForTests(false);
    setServer(server.base());
    EXPECT_EQ(check().LbResultado->caption(), M(1928));
    EXPECT_EQ(server.connections(), 0);
}

TEST_F(UpdateWindow, HiddenWindowClosesItselfAfterTheCheck)
{
    serveInfo(infover("50", QString()));
    frmActualizaViaWeb& f = platform::Forms::get<frmActualizaViaWeb>();
    EXPECT_TRUE(f.isLoaded());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !f.isLoaded(); }, testsupport::kWaitCeilingMs));

    // A newer version shows the window instead.
    serveInfo(infover("51", QString()));
    platform::Forms::get<frmActualizaViaWeb>();
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.isVisible(); }, testsupport::kWaitCeilingMs));
    EXPECT_EQ(f.LbResultado->caption(), M(1288));
}

TEST_F(UpdateWindow, StoresTheInstallerForInstallingByHand)
{
    const QByteArray data = installer();
    serveInfo(infover("51", server.url(QStringLiteral("/UltimaVersion.exe"))));
    server.serve(QStringLiteral("/UltimaVersion.exe"), StubReply{200, data, true, 1500, {}});
    QFile old(installerPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old installer");
    old.close();

    frmActualizaViaWeb& f = check();
    f.UCBdescargar->click();
    EXPECT_FALSE(f.UCBdescargar->enabled());
    EXPECT_TRUE(f.LbInfo1->visible() && f.LbInfo2->visible() && f.PicInfo3->visible());
    EXPECT_EQ(f.LbResultado->caption(), QString());
    f.UCBdescargar->click();   // disabled: no second read

    ASSERT_TRUE(QTest::qWaitFor([&] { return f.LbInfo2->caption() == QStringLiteral("1500 / 6000"); }, testsupport::kWaitCeilingMs));
    EXPECT_EQ(f.LbInfo1->caption(), M(1283) + QStringLiteral("25.00%"));
    EXPECT_EQ(f.PicInfo3->image().pixel(f.PicInfo3->image().width() / 8, f.PicInfo3->image().height() / 2),
              qRgb(0, 120, 215));
    // Nothing is written while the read is under way.
    EXPECT_EQ(platform::readFileBytes(installerPath()), QByteArray("old installer"));

    server.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.LbResultado->caption().isEmpty(); }, testsupport::kWaitCeilingMs));
    EXPECT_EQ(f.LbResultado->caption(), M(1904));
    EXPECT_EQ(f.LbInfo1->caption(), QStringLiteral("6000") + M(1284));
    EXPECT_EQ(f.LbInfo2->caption(), M(1285));
    EXPECT_EQ(platform::readFileBytes(installerPath()), data);
    // Never started from here.
    EXPECT_FALSE(f.UCBinstalar->visible());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_EQ(server.requested().count(QStringLiteral("/UltimaVersion.exe")), 1);
}

TEST_F(UpdateWindow, FailedInstallerReadStoresNothing)
{
    serveInfo(infover("51", server.url(QStringLiteral("/missing.exe"))));
    frmActualizaViaWeb& f = check();
    f.UCBdescargar->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.LbResultado->caption().isEmpty(); }, testsupport::kWaitCeilingMs));
    EXPECT_EQ(f.LbResultado->caption(), M(1290));
    EXPECT_EQ(f.LbInfo2->caption(), M(1286));
    EXPECT_FALSE(f.UCBdescargar->enabled());
    EXPECT_FALSE(QFile::exists(installerPath()));
}

TEST_F(UpdateWindow, ClosingDuringTheDownloadCancelsIt)
{
    serveInfo(infover("51", server.url(QStringLiteral("/UltimaVersion.exe"))));
    server.serve(QStringLiteral("/UltimaVersion.exe"), StubReply{200, installer(), true, 1500, {}});
    frmActualizaViaWeb& f = check();
    f.UCBdescargar->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.LbInfo2->caption() == QStringLiteral("1500 / 6000"); }, testsupport::kWaitCeilingMs));

    f.CmdSalir->click();
    EXPECT_FALSE(f.isLoaded());
    server.release();
    QTest::qWait(200);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_FALSE(QFile::exists(installerPath()));
}

TEST_F(UpdateWindow, FailedWriteGoesToTheErrorReport)
{
    serveInfo(infover("51", server.url(QStringLiteral("/UltimaVersion.exe"))));
    server.serve(QStringLiteral("/UltimaVersion.exe"), StubReply{200, installer(), true, -1, {}});
    // A folder where the installer should go: the write cannot succeed.
    ASSERT_TRUE(QDir().mkpath(installerPath()));
    ui.expectError(QStringLiteral("frmActualizaViaWeb_InstalaNuevaVersion")).retry();
    frmActualizaViaWeb& f = check();
    f.UCBdescargar->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.remaining() == 0; }, testsupport::kWaitCeilingMs));
    EXPECT_NE(f.LbResultado->caption(), M(1904));
    EXPECT_TRUE(QFileInfo(installerPath()).isDir());
    QDir(installerPath()).removeRecursively();
}

TEST_F(UpdateWindow, RegisteredUnderItsFormName)
{
    shell::RegistraVentanas();
    EXPECT_TRUE(platform::Forms::isRegistered(QStringLiteral("FRMACTUALIZAVIAWEB")));
}

} // namespace
