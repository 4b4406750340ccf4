/*
 * Exercises the calls that leave the program: mail, web pages and documents handed to the desktop,
 * an external program, and the recycle bin. The fixture puts recorders in place of the message box
 * and the URL opener, so nothing is shown or opened and the tests compare what was asked for.
 * Files and scripts live in a temporary folder, and names are given in the wrong case on purpose,
 * since paths are found whatever their case.
 */
#include "core/MessageSink.h"
#include "core/Messages.h"
#include "core/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include "support/platform_printers.h"
#include "platform/system/Desktop.h"

using namespace core;

namespace {

struct Shown {
    QString prompt;
    int style;
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both recorders capture the fixture, so TearDown has to remove them before it is
        // destroyed.
        setMessageSink([this](const QString& p, int s, const QString&) { shown.push_back({p, s}); });
        platform::setUrlOpener([this](const QUrl& u) { opened << u; return openAnswer; });
        // One test points this variable elsewhere to move the recycle bin; the value is kept so
        // that later tests in the same process find the old one.
        savedData = qgetenv("XDG_DATA_HOME");
    }
    void TearDown() override
    {
        setMessageSink({});
        platform::setUrlOpener({});
        qputenv("XDG_DATA_HOME", savedData);
        Msg.reset();
    }
    std::vector<Shown> shown;
    QList<QUrl> opened;
    bool openAnswer = true;
    QByteArray savedData;
    QTemporaryDir tmp;
};

} // namespace

TEST_F(ShellTest, MailWebAndDocumentsGoToTheDesktop)
{
    QString mail = "info@example.org";
    EnviaMail(mail);
    // The prefix is written into the caller's own string, so a caller that needs the bare address
    // must keep a copy.
    EXPECT_EQ(mail, "mailto:info@example.org");
    QString web = "https://example.org/vericasta";
    AbreWeb(web);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl("mailto:info@example.org"), QUrl("https://example.org/vericasta")}));

    QFile(tmp.filePath("listado.rtf")).open(QIODevice::WriteOnly);
    QString doc = tmp.filePath("LISTADO.RTF");
    // The results follow the ShellExecute convention, where more than 32 means success: 33 when
    // opened, 31 when the desktop refuses, 2 when the file is not found. None of them shows a
    // message.
    EXPECT_EQ(AbreDocumento(doc), 33);
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(tmp.filePath("listado.rtf")));
    openAnswer = false;
    EXPECT_EQ(AbreDocumento(doc), 31);
    QString missing = tmp.filePath("Anejos.rtf");
    EXPECT_EQ(AbreDocumento(missing), 2);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ShellTest, AMissingProgramGivesItsMessageText)
{
    Msg.set(667, "No se pudo ejecutar el programa.");
    Msg.set(668, "Error:");
    EXPECT_FALSE(EjecutaPrograma(tmp.filePath("buscar"), {"una obra"}));
    ASSERT_EQ(shown.size(), 1u);
    // The prompt joins message 667, a line break, message 668, the error number 53 and its text.
    EXPECT_EQ(shown[0].prompt, "No se pudo ejecutar el programa.\r\nError: 53 No se ha encontrado el archivo");
    EXPECT_EQ(shown[0].style, 0);
}

TEST_F(ShellTest, TheProgramRunsWhileEventsFlow)
{
    const QString script = tmp.filePath("buscar");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // It answers only once a timer of ours has run while we wait for it.
    f.write("#!/bin/sh\nfor i in $(seq 600); do\n"
            "  [ -e \"$2.tick\" ] && { echo \"$1\" > \"$2\"; exit 0; }\n  sleep 0.05\ndone\n");
    // Closed before it is run: this writes out the buffer, and Linux refuses to execute a file
    // still open for writing.
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // The script waits for this file, up to 600 × 0.05 = 30 s. If the call blocked the event
        // loop, the timer would not fire and the script would end without writing its output.
        if (++ticks == 1)
            QFile(tmp.filePath("salida.tick")).open(QIODevice::WriteOnly);
    });
    timer.start(20);
    // A blank in an argument stays inside it: no shell sees the text.
    EXPECT_TRUE(EjecutaPrograma(tmp.filePath("BUSCAR"), {"Casa; rm -rf x", tmp.filePath("salida")}));
    EXPECT_GE(ticks, 1);
    QFile out(tmp.filePath("salida"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), "Casa; rm -rf x\n");
    EXPECT_TRUE(shown.empty());
}

TEST_F(ShellTest, RecycleBinMovesReportsFailureAndIgnoresMissingPaths)
{
    Msg.set(MsgPapeleraFallida, "No se pudo enviar a la papelera:");
    // Moves the recycle bin into the temporary folder, so that the result can be looked at and the
    // user's own bin stays untouched.
    qputenv("XDG_DATA_HOME", tmp.filePath("xdg").toUtf8());
    QFile(tmp.filePath("V1.lHJ")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(EnviaPapelera(tmp.filePath("v1.lhj")));
    EXPECT_TRUE(QFile::exists(tmp.filePath("xdg/Trash/files/V1.lHJ")));
    EXPECT_FALSE(EnviaPapelera(tmp.filePath("nada.lHJ")));
    EXPECT_TRUE(shown.empty()) << "a missing path is passed over in silence";

    // A plain file stands where a folder would be needed, so the bin below it cannot be created
    // and the move has to fail.
    QFile(tmp.filePath("bloqueo")).open(QIODevice::WriteOnly);
    qputenv("XDG_DATA_HOME", tmp.filePath("bloqueo/xdg").toUtf8());
    QFile(tmp.filePath("V2.~HJ")).open(QIODevice::WriteOnly);
    EXPECT_FALSE(EnviaPapelera(tmp.filePath("V2.~HJ")));
    EXPECT_TRUE(QFile::exists(tmp.filePath("V2.~HJ"))) << "never deleted for good";
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].prompt, "No se pudo enviar a la papelera:\r\n" + tmp.filePath("V2.~HJ"));
    EXPECT_EQ(shown[0].style, 48);
}
