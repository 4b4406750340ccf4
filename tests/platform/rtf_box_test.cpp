/*
 * Checks loading, editing and saving in the rich text editor. Text that was loaded and not edited
 * is saved byte for byte, while edited or assigned text is written as new RTF. Those results are
 * read back into a second document and compared there by text and format, since the bytes may
 * differ. Failed loads and saves must leave the box and the target file unchanged.
 */
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "support/files_Bytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using platform::RichTextEdit;
using platform::RunError;

namespace {

// Holds an unknown group, a made-up control word and a line end after the last brace. Rebuilding
// the RTF from the document would be unlikely to reproduce these, so equal bytes show that the
// source itself was kept.
const QByteArray kListing =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl {\\f0\\fswiss Arial;}}"
    "{\\colortbl ;\\red0\\green0\\blue255;}\\viewkind4\\uc1\\pard\\li400\\tx700\\tx4700\r\n"
    "\\f0\\b\\cf1\\fs28 T\\'edtulo\\par\\par\r\n"
    "\\f0\\b0\\fs20 \\tab Luz\\tab 5.00 m\\par\r\n"
    "\\pard\\f0\\b0\\fs16\\par \\trowd\\clbrdrt\\brdrw15\\brdrs \\cellx4500\\clbrdrt\\brdrw15\\brdrs \\cellx9000"
    "\\pard\\intbl \\ql \\b A\\cell \\qc \\b0 B\\cell \\row\\pard \\par\r\n"
    "{\\*\\unknown keep me}\\madeup5 }\r\n";

const auto readAll = testsupport::readBytes;
const auto writeAll = testsupport::writeBytes;

} // namespace

TEST(RichTextEdit, SavesExactlyWhatItLoaded)
{
    QTemporaryDir dir;
    writeAll(dir.filePath("Viga 1.lHJ"), kListing);
    RichTextEdit box;
    box.loadFile(dir.filePath("VIGA 1.LHJ")); // names match without regard to case
    EXPECT_TRUE(box.text().startsWith(QString::fromUtf8("Título\r\n\r\n\tLuz\t5.00 m")));
    box.saveFile(dir.filePath("copia.rtf"));
    EXPECT_EQ(readAll(dir.filePath("copia.rtf")), kListing);
    EXPECT_EQ(box.textRtf(), kListing);
}

TEST(RichTextEdit, LoadAndSaveFailuresLeaveThingsAsTheyWere)
{
    QTemporaryDir dir;
    RichTextEdit box;
    box.setTextRtf(kListing);
    try {
        box.loadFile(dir.filePath("missing.lHJ"));
        FAIL() << "no error for a missing file";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 53);
    }
    // The failed load must not have cleared or replaced the earlier content.
    EXPECT_EQ(box.textRtf(), kListing);

    const QString target = dir.filePath("listado.rtf");
    writeAll(target, "old");
    // Makes writing fail on demand. The hook outlives this call, so it is removed right after the
    // check; otherwise later saves would fail too.
    platform::setWriteFailureHook([](const QString&) { return true; });
    EXPECT_THROW(box.saveFile(target), RunError);
    platform::setWriteFailureHook({});
    EXPECT_EQ(readAll(target), QByteArray("old"));
}

TEST(RichTextEdit, PlainTextFilesAndAssignments)
{
    QTemporaryDir dir;
    // Without an RTF header the file is taken as plain text, braces included. The byte ed is í in
    // the Windows Western code page, not valid UTF-8 here.
    writeAll(dir.filePath("nota.rtf"), "Primera l\xednea\r\n{no es RTF}\r\n");
    RichTextEdit box;
    box.loadFile(dir.filePath("nota.rtf"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Primera línea\r\n{no es RTF}\r\n"));

    box.setText(QStringLiteral("\r\nNo encuentro\r\nC:\\x{y}\r\n"));
    EXPECT_EQ(box.text(), QStringLiteral("\r\nNo encuentro\r\nC:\\x{y}\r\n"));
    // saving what was assigned writes RTF that reads back to the same text
    QTextDocument again;
    platform::rtf::readRtf(box.textRtf(), again);
    // The box reports line ends as CRLF, whereas QTextDocument gives a single LF.
    EXPECT_EQ(again.toPlainText(), QStringLiteral("\nNo encuentro\nC:\\x{y}\n"));
}

TEST(RichTextEdit, EditedTextIsSavedAsRtfOfWhatIsShown)
{
    RichTextEdit box;
    box.setTextRtf(kListing);
    QTextCursor c = box.document()->find(QStringLiteral("Luz"));
    // The edit marks the document as modified, so the RTF must now come from what is shown. The
    // new braces also have to be escaped to survive the way back.
    c.insertText(QStringLiteral("Luz libre {m}"));
    ASSERT_TRUE(box.document()->isModified());

    QTextDocument saved;
    platform::rtf::readRtf(box.textRtf(), saved);
    EXPECT_EQ(saved.toPlainText(), box.document()->toPlainText());
    QTextCursor title = saved.find(QString::fromUtf8("Título"));
    // A cursor reports the format of the character before it, so it moves one past the start to
    // read the first letter of the title.
    title.setPosition(title.selectionStart() + 1);
    EXPECT_EQ(title.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(title.charFormat().foreground().color(), QColor(0, 0, 255));
    // RTF font sizes are in half points: \fs28 is 14 points.
    EXPECT_DOUBLE_EQ(title.charFormat().fontPointSize(), 14.0);
    const QTextBlockFormat luz = saved.find(QStringLiteral("Luz libre")).block().blockFormat();
    // \li400 is 400 twips, and at 15 twips to the pixel that is about 26.7 pixels.
    EXPECT_DOUBLE_EQ(luz.leftMargin(), 400 / 15.0);
    EXPECT_EQ(luz.tabPositions().size(), 2);
    // Case matters here: a search that ignored it would stop at the b of "libre", outside the
    // table.
    QTextTable* table = saved.find(QStringLiteral("B"), 0, QTextDocument::FindCaseSensitively).currentTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_GT(table->format().border(), 0.0);
}

TEST(RichTextEdit, CaretAndSelectionByCharacterIndex)
{
    RichTextEdit box;
    box.setTextRtf("{\\rtf1 ab\\par cd\\par ef}");
    // The text counts as ab, end, cd, end, ef, so index 3 is just before the c.
    box.setSelStart(3); // a paragraph end counts one
    EXPECT_EQ(box.selStart(), 3);
    box.setSelLength(2);
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("cd"));
    EXPECT_EQ(box.selLength(), 2);
    box.setSelStart(1000); // past the end: at the end, nothing selected
    // Six letters and two paragraph ends make 8, the last valid position.
    EXPECT_EQ(box.selStart(), 8);
    EXPECT_EQ(box.selLength(), 0);
    box.setSelStart(-5);
    EXPECT_EQ(box.selStart(), 0);
}
