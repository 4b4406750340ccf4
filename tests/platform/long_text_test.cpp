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
#include "platform/rtf/RichTextEdit.h"
#include "platform/text/LongText.h"

#include "support/hang_Guard.h"
#include "support/files_Bytes.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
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

QString word(qsizetype n) { return QString(n, u'a'); }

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
