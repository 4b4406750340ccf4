// Saving a beam when the disk fills up, or when a FIFO has the element's
// name: the file on disk stays as it was, and the message names it and says
// why.
#include "beam_fixture.h"

#include "core/Messages.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/elementfiles/FormStateRecords.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "support/files_SizeLimit.h"

#include <QDir>

#include <sys/stat.h>

using namespace beam_test;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// A version-3 beam with its listing, picked in the window's list: the
// window's button then saves it.
void pickOldBeam(BeamWindow& t, const QString& title)
{
    frmVigHorm& f = t.window();
    f.txtTitulo->setText(title);
    f.TxtQ(1)->setText(QStringLiteral("2,5"));
    const QByteArray old = core::BytesRegistros(f);
    f.unload();
    platform::writeFileAtomically(QDir(t.project.path()).filePath(title + QStringLiteral(".~HJ")), old);
    platform::writeFileAtomically(QDir(t.project.path()).filePath(title + QStringLiteral(".lHJ")), "{\\rtf1 Viga\\par}");
    frmVigHorm& g = t.window();
    ASSERT_EQ(g.List1->list(0), title);
    g.List1->setListIndex(0);
    ASSERT_TRUE(g.CmdCalcular->enabled());
}

TEST_F(BeamWindow, ASaveOnAFullDiskKeepsTheOldFileAndNamesIt)
{
    pickOldBeam(*this, QStringLiteral("Viga 1"));
    frmVigHorm& f = window();
    const QString path = QDir(project.path()).filePath(QStringLiteral("Viga 1.~HJ"));
    const QByteArray old = bytesOf(path);
    ASSERT_GT(old.size(), 512);

    // Room for the start of the file only.
    f.TxtQ(1)->setText(QStringLiteral("3,75"));
    ui.expectMsg(core::Msg(core::MsgNoEscrito) + u' ' + path + QStringLiteral("\r\n") + platform::errorDescription(75)
                     + QStringLiteral(": el archivo supera el tamaño máximo permitido"),
                 platform::MsgStyle::Exclamation);
    {
        testsupport::FileSizeLimit full(512);
        f.CmdCalcular->click();
    }
    ui.verify();
    EXPECT_FALSE(f.lastSaveDone());
    EXPECT_EQ(bytesOf(path), old);
    EXPECT_EQ(f.TxtQ(1)->text(), QStringLiteral("3,75")) << "the entries stay";
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files), (QStringList{"Viga 1.lHJ", "Viga 1.~HJ"}))
        << "no temporary file left";

    // With room again, the same click saves.
    f.CmdCalcular->click();
    EXPECT_TRUE(f.lastSaveDone());
    EXPECT_TRUE(bytesOf(path).contains("TxtQ(1) [TextBox]\t.Text\t3,75\r\n"));
}

TEST_F(BeamWindow, AFifoWithTheElementsNameIsRefusedAndLeftAlone)
{
    pickOldBeam(*this, QStringLiteral("Viga 1"));
    const QString path = QDir(project.path()).filePath(QStringLiteral("Viga 2.~HJ"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    frmVigHorm& f = window();
    f.txtTitulo->setText(QStringLiteral("Viga 2"));
    ui.expectMsg(core::Msg(core::MsgNoEscrito) + u' ' + path + QStringLiteral("\r\n") + platform::errorDescription(75)
                     + QStringLiteral(": no es un archivo normal"),
                 platform::MsgStyle::Exclamation);
    f.CmdCalcular->click();
    ui.verify();
    EXPECT_FALSE(f.lastSaveDone());
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(project.path()).entryList(QDir::Files | QDir::System),
              (QStringList{"Viga 1.lHJ", "Viga 1.~HJ", "Viga 2.~HJ"}));
}
