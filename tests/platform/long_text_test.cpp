// Text boxes given text no one types: a word of a megabyte shown, a long
// word pasted, a file of the program's own beyond the read limit. Each is
// laid out in time that grows with its length (a box that breaks lines only
// between words took minutes), and a box never gives back less than it was
// given.
#include "platform/RunError.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/RichTextEdit.h"
#include "platform/text/LongText.h"

#include "support/hang_Guard.h"
#include "support/files_Bytes.h"
#include "support/run_Scratch.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

class frmTextos : public Form {
public:
    frmTextos() : Form(QStringLiteral("frmTextos")) {}
    Ctl<TextBox> Nota{this, "Nota"};
    int changes = 0;

protected:
    void build() override
    {
        create(Nota)->setMultiLine(true);
        Nota->widget()->resize(400, 200);
        Nota->on(QStringLiteral("Change"), [this] { ++changes; });
    }
};

// A window with the rich-text box as the program's windows make it.
class frmListado : public Form {
public:
    frmListado() : Form(QStringLiteral("frmListado")) {}
    Ctl<RichTextBox> RichTextBox1{this, "RichTextBox1"};

protected:
    void build() override { create(RichTextBox1); }
};

QString word(qsizetype n) { return QString(n, u'a'); }

// `count` lines of `width` letters, separated by `end`.
QString linesOf(qsizetype count, qsizetype width, const QString& end = QStringLiteral("\r\n"))
{
    QString text = (word(width) + end).repeated(count);
    text.chop(end.size());
    return text;
}

// The text as a box shows it: each line end, CR LF, CR or LF, one "\n".
QString shownForm(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Types a letter at the end of the text, as the user does.
void typeAtEnd(QWidget* edit)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X);
}

const auto readAll = testsupport::readBytes;
const auto writeAll = testsupport::writeBytes;

// Pastes `text` where the caret is, as the user does.
void paste(QWidget* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

struct LongText : ::testing::Test {
    void TearDown() override
    {
        Forms::reset();
        QApplication::clipboard()->clear();
    }
};

} // namespace

// Each case is timed alone: any one of them took from 20 s to minutes
// before. The limit leaves room for a slow machine.
TEST_F(LongText, MultiLineTextBoxesLayOutAnyTextInTimeThatGrowsWithItsLength)
{
    const struct {
        const char* what;
        std::function<void(frmTextos&)> check;
    } cases[] = {
        {"one word of 1 MB: shown cut, the whole text kept, no edits",
         [](frmTextos& f) {
             const QString big = word(1'000'000);
             f.Nota->setText(big);
             f.Nota->widget()->grab();
             EXPECT_TRUE(f.Nota->shownCut());
             EXPECT_TRUE(f.Nota->textEdit()->isReadOnly());
             EXPECT_TRUE(f.Nota->textEdit()->toPlainText().endsWith(cutNotice()));
             EXPECT_EQ(f.Nota->text(), big);
             // A text of sane lines afterwards is shown whole and can be edited.
             f.Nota->setText(QStringLiteral("Nave industrial\r\nde dos plantas"));
             EXPECT_FALSE(f.Nota->shownCut());
             EXPECT_FALSE(f.Nota->textEdit()->isReadOnly());
             EXPECT_EQ(f.Nota->textEdit()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
         }},
        {"a word of 1,000,000 letters pasted: taken whole, as a user edit; then another text",
         [](frmTextos& f) {
             paste(f.Nota->textEdit(), word(1'000'000));
             f.Nota->widget()->grab();
             EXPECT_EQ(f.Nota->text(), word(1'000'000));
             EXPECT_GE(f.changes, 1);
             // Words break between words again, once the pasted text has gone.
             f.Nota->setText(QStringLiteral("Nave industrial"));
             f.Nota->widget()->grab();
             EXPECT_EQ(f.Nota->textEdit()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(30, [&] {
            auto& f = Forms::get<frmTextos>();
            f.show();
            c.check(f);
            // What this child process made goes with it.
            QDir(qEnvironmentVariable("HOME")).removeRecursively();
        });
    }
}

TEST_F(LongText, TheRichTextBoxTakesALongPastedWordInTimeThatGrowsWithItsLength)
{
    const struct {
        const char* what;
        std::function<void(RichTextEdit&)> check;
    } cases[] = {
        {"a word of 1,000,000 letters pasted; then a listing",
         [](RichTextEdit& box) {
             paste(&box, word(1'000'000));
             box.grab();
             EXPECT_EQ(box.text(), word(1'000'000));
             box.setTextRtf("{\\rtf1\\ansi Viga V-1\\par}");
             box.grab();
             EXPECT_EQ(box.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
             EXPECT_EQ(box.text(), QStringLiteral("Viga V-1"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hang_guard::expectFinishesWithin(30, [&] {
            RichTextEdit box;
            box.resize(400, 200);
            box.show();
            c.check(box);
            QDir(qEnvironmentVariable("HOME")).removeRecursively();
        });
    }
}

// A file of the program's own beyond the read limit is shown from its
// beginning, with the notice; the box holds only that beginning, so it never
// saves it back over the whole file. A file within the limit afterwards is
// held whole and saved again.
TEST_F(LongText, TheRichTextBoxShowsTheBeginningOfAnyFileAndNeverSavesItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("listado.rtf"));
    QByteArray big = "{\\rtf1\\ansi Principio\\par\n";
    const QByteArray line = QByteArray(1000, 'b') + " \\par\n";
    while (big.size() <= MaxFileBytes)
        big += line;
    big += "Fin\\par}";
    writeAll(path, big);
    RichTextEdit box;
    box.loadFileStart(path);
    EXPECT_TRUE(box.text().startsWith(QStringLiteral("Principio")));
    EXPECT_TRUE(box.text().endsWith(cutNotice().trimmed()));
    EXPECT_FALSE(box.text().contains(QStringLiteral("Fin")));
    EXPECT_TRUE(box.isReadOnly());
    try {
        box.saveFile(path);
        ADD_FAILURE() << "a file held in part was saved";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 75);
    }
    EXPECT_TRUE(readAll(path) == big);

    const QByteArray small = "{\\rtf1\\ansi Viga V-1\\par}";
    writeAll(path, small);
    box.loadFileStart(path);
    EXPECT_EQ(box.text(), QStringLiteral("Viga V-1"));
    EXPECT_FALSE(box.isReadOnly());
    box.saveFile(dir.filePath(QStringLiteral("copia.rtf")));
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("copia.rtf"))) == small);
}

// At each limit a multi-line box shows the text whole and takes edits; one
// character or line beyond it, it shows the beginning with the notice, takes
// no edits (not even once it has been locked and unlocked) and gives back
// all it was given.
TEST_F(LongText, AMultiLineBoxShowsTextWholeUpToEachLimitAndOnlyItsBeginningBeyond)
{
    const QString longest = linesOf(MaxShownChars / 128, 127, QStringLiteral("\n")) + u'a';   // MaxShownChars in all
    ASSERT_EQ(longest.size(), MaxShownChars);
    const struct {
        const char* what;
        QString text;
        QString shown;   // empty: the text itself, "\n" between its lines
    } cases[] = {
        {"one paragraph of MaxShownParagraph letters", word(MaxShownParagraph), {}},
        {"one paragraph of one letter more", word(MaxShownParagraph + 1), word(MaxShownParagraph) + cutNotice()},
        {"a paragraph of one letter more between two short ones",
         QStringLiteral("Nave\r\n") + word(MaxShownParagraph + 1) + QStringLiteral("\r\nfin"),
         QStringLiteral("Nave\n") + word(MaxShownParagraph) + cutNotice() + QStringLiteral("\nfin")},
        {"MaxShownLines lines", linesOf(MaxShownLines, 1), {}},
        {"one line more", linesOf(MaxShownLines + 1, 1),
         linesOf(MaxShownLines, 1, QStringLiteral("\n")) + u'\n' + cutNotice().trimmed()},
        {"MaxShownChars characters", QString(longest).replace(u'\n', QStringLiteral("\r\n")), {}},
        {"one character more", QString(longest + u'b').replace(u'\n', QStringLiteral("\r\n")),
         longest + cutNotice()},
        // Each CR alone ends a line too: taken for one paragraph, the text
        // was shown cut at MaxShownParagraph and took no edits.
        {"short lines ended by CR alone, more than MaxShownParagraph characters in all",
         linesOf(200, 99, QStringLiteral("\r")), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool cut = !c.shown.isEmpty();
        auto& f = Forms::get<frmTextos>();
        f.show();
        f.Nota->setText(c.text);
        f.changes = 0;
        QPlainTextEdit* edit = f.Nota->textEdit();
        EXPECT_EQ(f.Nota->shownCut(), cut);
        EXPECT_TRUE(edit->toPlainText() == (cut ? c.shown : shownForm(c.text)));
        EXPECT_EQ(edit->isReadOnly(), cut);
        f.Nota->setLocked(true);
        EXPECT_TRUE(edit->isReadOnly());
        f.Nota->setLocked(false);
        EXPECT_EQ(edit->isReadOnly(), cut);
        typeAtEnd(edit);
        if (cut) {
            EXPECT_TRUE(f.Nota->text() == c.text);
            EXPECT_EQ(f.changes, 0);
        } else {
            // An edited text has its lines joined by CR LF.
            EXPECT_TRUE(f.Nota->text() == shownForm(c.text).replace(u'\n', QStringLiteral("\r\n")) + u'x');
            EXPECT_GE(f.changes, 1);
        }
        Forms::reset();
    }
}

// A million short lines (it took half a minute and a gigabyte to lay them
// all out) are shown at once: their beginning and the notice; a keystroke
// changes nothing and the box gives back every line.
TEST_F(LongText, AMultiLineBoxShowsTheBeginningOfAMillionShortLinesAtOnceAndKeepsThemAll)
{
    QString many;
    for (int i = 0; i < 1'000'000; ++i)
        many += QStringLiteral("Línea %1\r\n").arg(i);
    hang_guard::expectFinishesWithin(15, [&] {
        auto& f = Forms::get<frmTextos>();
        f.show();
        f.Nota->setText(many);
        f.changes = 0;
        QPlainTextEdit* edit = f.Nota->textEdit();
        EXPECT_TRUE(f.Nota->shownCut());
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->document()->blockCount(), MaxShownLines + 1);
        EXPECT_EQ(edit->document()->firstBlock().text(), QStringLiteral("Línea 0"));
        EXPECT_EQ(edit->document()->lastBlock().text(), cutNotice().trimmed());
        typeAtEnd(edit);
        paste(edit, QStringLiteral("pegado"));
        EXPECT_TRUE(f.Nota->text() == many);
        EXPECT_EQ(f.changes, 0);
        EXPECT_TRUE(edit->grab().save(testsupport::lookFile(QStringLiteral("long_text_lines_start.png"))));
        edit->moveCursor(QTextCursor::End);
        EXPECT_TRUE(edit->grab().save(testsupport::lookFile(QStringLiteral("long_text_lines_end.png"))));
        QDir(qEnvironmentVariable("HOME")).removeRecursively();
    });
}

namespace {

// A document of `count` paragraphs "a".
QByteArray rtfParagraphs(int count) { return "{\\rtf1\\ansi " + QByteArray("a\\par ").repeated(count - 1) + "a}"; }

} // namespace

// The same for the rich-text box: at each limit the document is shown whole
// and takes edits; beyond it, its beginning with the notice, no edits, and
// the RTF it was given is what it gives back. The limit of paragraphs is
// tried on boxes given a small one.
TEST_F(LongText, TheRichTextBoxShowsADocumentWholeUpToEachLimitAndOnlyItsBeginningBeyond)
{
    const int paragraphs = 40;
    const struct {
        const char* what;
        QByteArray rtf;
        bool cut;
        QString last;   // the last paragraph shown
    } cases[] = {
        {"one paragraph of MaxShownParagraph letters", "{\\rtf1\\ansi " + word(MaxShownParagraph).toLatin1() + "}",
         false, word(MaxShownParagraph)},
        {"one paragraph of one letter more", "{\\rtf1\\ansi " + word(MaxShownParagraph + 1).toLatin1() + "}", true,
         word(MaxShownParagraph) + cutNotice()},
        {"as many paragraphs as the limit", rtfParagraphs(paragraphs), false, QStringLiteral("a")},
        {"one paragraph more", rtfParagraphs(paragraphs + 1), true, cutNotice().trimmed()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RichTextEdit box(nullptr, paragraphs);   // not shown: the layout is not what is tried here
        box.setTextRtf(c.rtf);
        int edits = 0;
        QObject::connect(&box, &RichTextEdit::userEdited, [&] { ++edits; });
        EXPECT_EQ(box.shownCut(), c.cut);
        EXPECT_EQ(box.document()->lastBlock().text(), c.last);
        EXPECT_EQ(box.document()->blockCount(), c.last == cutNotice().trimmed() ? paragraphs + 1
                                                : c.last == u"a"                 ? paragraphs
                                                                                 : 1);
        EXPECT_EQ(box.isReadOnly(), c.cut);
        box.setLocked(true);
        EXPECT_TRUE(box.isReadOnly());
        box.setLocked(false);
        EXPECT_EQ(box.isReadOnly(), c.cut);
        typeAtEnd(&box);
        EXPECT_EQ(edits, c.cut ? 0 : 1);
        EXPECT_EQ(box.textRtf() == c.rtf, c.cut);
    }
    // A plain text assigned is cut at the same paragraph.
    RichTextEdit box(nullptr, paragraphs);
    box.setText(linesOf(paragraphs + 1, 1));
    EXPECT_TRUE(box.shownCut());
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(box.document()->blockCount(), paragraphs + 1);
    EXPECT_EQ(box.document()->lastBlock().text(), cutNotice().trimmed());
}

// The rich-text box of the program's windows stops at the program's own
// limit, neither before nor after it.
TEST_F(LongText, TheRichTextBoxStopsAtTheProgramsParagraphLimit)
{
    RichTextEdit& box = *Forms::get<frmListado>().RichTextBox1->edit();
    box.setTextRtf(rtfParagraphs(MaxRichParagraphs + 1));
    EXPECT_TRUE(box.shownCut());
    EXPECT_EQ(box.document()->blockCount(), MaxRichParagraphs + 1);
    EXPECT_EQ(box.document()->lastBlock().text(), cutNotice().trimmed());
}
