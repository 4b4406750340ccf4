// The record layout of version-3 element files: reading by position with
// the concrete-grade re-coding, the hand-over to the tab reader, and the
// writer of the state files.
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/elementfiles/StoredControls.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"
#include "support/elementfile_Window.h"

using namespace elementfile_test;
using core::LoadStatus;
using platform::readFileBytes;

namespace {

// Reads the fixture anew on each call, so a test can edit its copy freely.
QByteArray version3() { return readFileBytes(fixture(QStringLiteral("Viga v3.~HJ"))); }

// Cuts the first occurrence of the line together with its two line-end bytes. The expectation
// catches a line that the fixture does not hold, which would otherwise leave a test working on the
// wrong bytes.
QByteArray withoutLine(QByteArray bytes, const QByteArray& line)
{
    const qsizetype at = bytes.indexOf(line + "\r\n");
    EXPECT_GE(at, 0);
    return bytes.remove(at, line.size() + 2);
}

} // namespace

TEST_F(ElementFileTest, Version3FileIsReadByPositionAndWrittenBackTheSame)
{
    frmVigHorm& f = window();
    const QString path = write("Viga v3.~HJ", version3());
    EXPECT_EQ(core::FormLeeFile(f, path), LoadStatus::Loaded);
    EXPECT_FLOAT_EQ(core::ElemFile.VersionElem, 3.01f);
    // The flag must be down again after the read; the failing read further on checks the same.
    EXPECT_FALSE(core::Run.LeyendoElem);
    EXPECT_EQ(f.txtTitulo->text(), "Viga 1");
    EXPECT_EQ(f.CmbHorm->listIndex(), 4);          // stored 1: "HA-25"
    EXPECT_TRUE(f.OpApoyo(0)->value());
    EXPECT_FALSE(f.OpApoyo(1)->value());
    EXPECT_EQ(f.ChVoladizo->value(), 2);
    // The trailing blank matters: trimming it here would break the byte comparison at the end of
    // this test.
    EXPECT_EQ(f.UCArVig->value("Diametro"), "12 ");   // picker texts as stored
    EXPECT_EQ(f.UCMall->value("Separacion"), "15");
    EXPECT_EQ(f.TxtQ(0)->text(), "1,5");
    EXPECT_EQ(f.TxtQ(2)->text(), "");
    EXPECT_EQ(f.UCEst->value("Diametro"), "0.5");
    EXPECT_EQ(f.UCZap->value("NumBarras"), "20");
    EXPECT_EQ(f.UCPerfil1->value("Perfil"), "IPE");
    EXPECT_EQ(f.UCPerfil1->value("Tamano"), "300");
    EXPECT_EQ(f.UCPerfil1->value("Ancho"), "15,0");
    EXPECT_EQ(f.CmbTipo->listIndex(), 2);          // another combo: no re-coding
    // The strongest check: whatever the reader changes on the way in, such as the grade index, the
    // writer must undo exactly.
    EXPECT_EQ(core::BytesRegistros(f), version3());
}

TEST_F(ElementFileTest, ConcreteGradeIsRecodedFromTheOldList)
{
    // The rule behind the pairs: 0 stays, a positive value gains 3 (1 gives 4, 6 gives 9) and a
    // negative one gains 4 (-3 gives 1, -1 gives 3). Indexes 1 to 3 thus have no positive stored
    // form.
    const struct {
        int stored, index;
    } cases[] = {{1, 4}, {0, 0}, {6, 9}, {-3, 1}, {-2, 2}, {-1, 3}, {3, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QByteArray file = version3();
        file.replace("\"CmbHorm\",1", "\"CmbHorm\"," + QByteArray::number(c.stored));
        // A fresh window for each value, so that an index left by the case before cannot pass for
        // the result.
        frmVigHorm& f = freshWindow();
        EXPECT_EQ(core::LeeRegistros(f, file), LoadStatus::Loaded);
        EXPECT_EQ(f.CmbHorm->listIndex(), c.index);
    }
    // Every index comes back unchanged; 1 is stored as -3, 3 as -1, 4 as 1.
    for (int index = 0; index <= 9; ++index) {
        SCOPED_TRACE(index);
        frmVigHorm& f = freshWindow();
        f.CmbHorm->setListIndex(index);
        // The bytes are taken before the next window is asked for, so f is no longer needed when g
        // reads them.
        const QByteArray bytes = core::BytesRegistros(f);
        EXPECT_TRUE(bytes.contains("\"CmbHorm\"," + QByteArray::number(core::cmbHormAFichero(index)) + "\r\n"));
        frmVigHorm& g = freshWindow();
        EXPECT_EQ(core::LeeRegistros(g, bytes), LoadStatus::Loaded);
        EXPECT_EQ(g.CmbHorm->listIndex(), index);
    }
    // Fixed values are checked as well, because a round trip alone would also pass if writer and
    // reader shared the same wrong shift.
    EXPECT_EQ(core::cmbHormAFichero(1), -3);
    EXPECT_EQ(core::cmbHormAFichero(3), -1);
    EXPECT_EQ(core::cmbHormAFichero(4), 1);
}

// Re-coding depends on the list in the combo. With these seven entries a stored 6 stays 6, where
// the longer list turns it into 9, and the writer must make the same distinction.
TEST_F(ElementFileTest, SevenEntryGradeListTakesTheStoredIndex)
{
    frmVigHorm& f = window();
    f.CmbHorm->clear();
    for (const char* t : {"Idem gral.", "HA-25", "HA-30", "HA-35", "HA-40", "HA-45", "HA-50"})
        f.CmbHorm->addItem(QString::fromLatin1(t));
    QByteArray file = version3();
    file.replace("\"CmbHorm\",1", "\"CmbHorm\",6");
    EXPECT_EQ(core::LeeRegistros(f, file), LoadStatus::Loaded);
    EXPECT_EQ(f.CmbHorm->listIndex(), 6);
    EXPECT_TRUE(core::BytesRegistros(f).contains("\"CmbHorm\",6\r\n"));
}

TEST_F(ElementFileTest, TabFileIsHandedOverAtTheFirstControl)
{
    frmVigHorm& f = window();
    const QString path = write("Viga 1.~HJ", readFileBytes(fixture(QStringLiteral("Viga 1.~HJ"))));
    // FormLeeFile takes either layout: it starts as the record reader and passes a tab file on, so
    // the version ends as the 3.50 of the tag line.
    EXPECT_EQ(core::FormLeeFile(f, path), LoadStatus::Loaded);
    EXPECT_FLOAT_EQ(core::ElemFile.VersionElem, 3.5f);
    EXPECT_EQ(f.CmbHorm->listIndex(), 3);   // the tab layout stores the index as it is
    EXPECT_EQ(f.UCPerfil1->value("Ancho"), "40");
}

TEST_F(ElementFileTest, MisalignedRecordNeverReachesAnotherControl)
{
    // A record missing in the middle: the values before it stay, the file is
    // handed over and refused, and no foreign value lands anywhere.
    {
        frmVigHorm& f = window();
        f.TxtQ(2)->setText(QStringLiteral("previo"));
        ui.expectMsg(core::Msg(1355), platform::MsgStyle::Exclamation);
        // The empty record belongs to TxtQ(2). With it gone, the next record carries another
        // control's name, so the reader stops there instead of storing by position. The tab reader
        // then finds no tag line it accepts, which gives message 1355.
        EXPECT_EQ(core::LeeRegistros(f, withoutLine(version3(), "\"TxtQ\",\"\"")), LoadStatus::Refused);
        EXPECT_EQ(f.TxtQ(0)->text(), "1,5");
        EXPECT_EQ(f.TxtQ(2)->text(), "previo");
        EXPECT_EQ(f.UCEst->value("NumBarras"), "");
        ui.verify();
    }
    // The very first record missing: the title box keeps its text rather
    // than taking the grade's "1".
    {
        frmVigHorm& f = freshWindow();
        f.txtTitulo->setText(QStringLiteral("Anterior"));
        const QStringList before = f.snapshot();
        ui.expectMsg(core::Msg(1355), platform::MsgStyle::Exclamation);
        EXPECT_EQ(core::LeeRegistros(f, withoutLine(version3(), "\"txtTitulo\",\"Viga 1\"")), LoadStatus::Refused);
        // The mismatch comes at the first record, so here the whole window must be unchanged, not
        // just the controls after the gap.
        EXPECT_EQ(f.snapshot(), before);
    }
}

TEST_F(ElementFileTest, ShortRecordFileGoesToTheErrorReport)
{
    frmVigHorm& f = window();
    QByteArray file = version3();
    // The data ends cleanly between two records while the window still expects more. That is a
    // read error and not a hand-over, so the result is Failed and not Refused.
    file.truncate(file.indexOf("\"TxtQ\""));
    const QString path = write("corto.~HJ", file);
    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    EXPECT_EQ(core::FormLeeFile(f, path), LoadStatus::Failed);
    // Retry does not read the file again: the call returns Failed and leaves the answer in
    // RutinaError.
    EXPECT_EQ(core::Run.RutinaError, "Retry");
    EXPECT_EQ(f.UCMall->value("Diametro"), "5");   // what came before stays
    EXPECT_FALSE(core::Run.LeyendoElem);
    ui.verify();

    ui.expectError(QStringLiteral("Subrut_FormLeeFile")).retry();
    // An empty file is the extreme case of a short one: the first expected record is already
    // missing.
    EXPECT_EQ(core::LeeRegistros(freshWindow(), QByteArray()), LoadStatus::Failed);
}

TEST_F(ElementFileTest, RecordWriterRoundTripsQuotesLineBreaksAndOwnSections)
{
    frmVigHorm& f = window();
    f.fillExample();
    // Quotes, a comma and a line break inside the values would each split a record if the writer
    // did not quote them in a form the reader understands.
    f.txtTitulo->setText(QStringLiteral("Viga \"A\", 2\u00aa"));
    f.TxtQ(2)->setText(QStringLiteral("l\u00ednea 1\r\nl\u00ednea 2"));
    f.UCPerfil1->put("Perfil", QStringLiteral("xxx"));
    f.UCPerfil1->put("Canto", QStringLiteral("30"));
    f.UCPerfil1->put("Area", QStringLiteral("45,5"));
    f.UCPerfil1->put("Ix", QStringLiteral("1"));
    f.UCPerfil1->put("Iy", QStringLiteral("2"));
    const QByteArray bytes = core::BytesRegistros(f);
    // For a section of one's own the record holds the number, the name and five measures. The
    // third measure-side value, 40, is the width left by fillExample, written after the depth 30.
    // Decimal commas stay as typed.
    EXPECT_TRUE(bytes.contains("\"UCPerfil1\",\"2\",\"xxx\",\"30\",\"40\",\"45,5\",\"1\",\"2\"\r\n"));
    const QString path = inProject("Anejos.~DP");
    core::FormGrabaFile(f, path);
    // The file must be exactly what BytesRegistros returns, so the tests on those bytes hold for
    // saved files too.
    EXPECT_EQ(readFileBytes(path), bytes);

    frmVigHorm& g = freshWindow();
    EXPECT_EQ(core::FormLeeFile(g, path), LoadStatus::Loaded);
    EXPECT_EQ(g.txtTitulo->text(), QStringLiteral("Viga \"A\", 2\u00aa"));
    EXPECT_EQ(g.TxtQ(2)->text(), QStringLiteral("l\u00ednea 1\r\nl\u00ednea 2"));
    EXPECT_EQ(g.UCPerfil1->value("Canto"), "30");
    EXPECT_EQ(g.UCPerfil1->value("Ancho"), "40");
    EXPECT_EQ(g.UCPerfil1->value("Iy"), "2");
    // Picker texts keep their form in this layout: "15,0" comes back whole, while the tab layout
    // gives "15".
    EXPECT_EQ(g.UCEst->value("Separacion"), "15,0");
}
