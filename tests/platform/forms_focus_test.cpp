// Where the focus goes in a window shown as a desktop shows it: onto the
// first input, then with Tab and Shift+Tab in reading order whatever order
// the controls were made in (which stays the element files' order), and out
// of the multi-line boxes too, with no TAB typed and no key raised.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/rtf/RichTextEdit.h"
#include "support/forms_ShowActive.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Made bottom to bottom-right first; it reads:
//   Cmd
//   Grupo: A B
//          C D
//   Fuera
//   Notas (several lines)
//   Rich  (rich text)
class frmFoco : public Form {
public:
    frmFoco() : Form(QStringLiteral("frmFoco")) {}
    Ctl<TextBox> Fuera{this, "Fuera"}, Notas{this, "Notas"}, A{this, "A"}, B{this, "B"}, C{this, "C"}, D{this, "D"};
    Ctl<RichTextBox> Rich{this, "Rich"};
    Ctl<Frame> Grupo{this, "Grupo"};
    Ctl<CommandButton> Cmd{this, "Cmd"};
    QStringList keys;

protected:
    void build() override
    {
        resizeTwips(4500, 4800);
        create(Rich)->move(120, 3700, 3000, 700);
        create(Notas)->setMultiLine(true);
        Notas->move(120, 2900, 3000, 700);
        create(Fuera)->move(120, 2400, 1200, 300);
        create(Grupo)->move(120, 600, 3000, 1500);
        create(D, Grupo)->move(1600, 900, 1200, 300);
        create(C, Grupo)->move(120, 900, 1200, 300);
        create(B, Grupo)->move(1600, 300, 1200, 300);
        create(A, Grupo)->move(120, 300, 1200, 300);
        create(Cmd)->move(120, 60, 1200, 400);
        // Tab is the window's: the boxes never see it as a key.
        for (TextBox* box : {Notas.get(), A.get()}) {
            box->onKeyDown([this, box](int& code, int) {
                if (code == '\t')
                    keys << box->name() + QStringLiteral(" KeyDown");
            });
            box->onKeyPress([this, box](int& ascii) {
                if (ascii == '\t')
                    keys << box->name() + QStringLiteral(" KeyPress");
            });
        }
    }
};

struct Focus : ::testing::Test {
    frmFoco& f = Forms::get<frmFoco>();
    void TearDown() override { Forms::reset(); }
    static QWidget* focused() { return QApplication::focusWidget(); }
};

} // namespace

TEST_F(Focus, StartsOnTheFirstInputAndTabsInReadingOrderLeavingTheControlOrderAlone)
{
    ASSERT_TRUE(testsupport::ShowActive(f));
    EXPECT_EQ(focused(), f.A->widget());
    const std::vector<QWidget*> reading{f.B->widget(),     f.C->widget(),    f.D->widget(),  f.Fuera->widget(),
                                        f.Notas->widget(), f.Rich->widget(), f.Cmd->widget(), f.A->widget()};
    for (QWidget* next : reading) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << next->objectName().toStdString();
    }
    for (auto it = reading.rbegin() + 1; it != reading.rend(); ++it) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), *it) << (*it)->objectName().toStdString();
    }
    EXPECT_TRUE(f.keys.isEmpty()) << f.keys.join(u',').toStdString();

    QStringList order;
    for (Control* c : f.controls())
        order << c->name();
    EXPECT_EQ(order, (QStringList{"Rich", "Notas", "Fuera", "Grupo", "D", "C", "B", "A", "Cmd"}));
}

TEST_F(Focus, TabAndShiftTabLeaveEveryMultiLineBoxTypingNothing)
{
    f.Notas->setText(QStringLiteral("Linea 1\r\nLinea 2"));
    f.Rich->setText(QStringLiteral("Listado"));
    ASSERT_TRUE(testsupport::ShowActive(f));
    struct Box {
        const char* name;
        QWidget* edit;
        std::function<QString()> text;
        QWidget* before;
        QWidget* after;
    };
    const Box boxes[] = {
        {"several lines", f.Notas->textEdit(), [&] { return f.Notas->text(); }, f.Fuera->widget(), f.Rich->widget()},
        {"rich text", f.Rich->edit(), [&] { return f.Rich->text(); }, f.Notas->widget(), f.Cmd->widget()},
    };
    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        const QString text = b.text();
        b.edit->setFocus();
        ASSERT_EQ(focused(), b.edit);
        QTest::keyClick(b.edit, Qt::Key_Tab);
        EXPECT_EQ(focused(), b.after);
        b.edit->setFocus();
        QTest::keyClick(b.edit, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), b.before);
        EXPECT_EQ(b.text(), text);
    }
    EXPECT_TRUE(f.keys.isEmpty()) << f.keys.join(u',').toStdString();
}

// A box hidden or disabled while it has the focus hands it on to the box
// that reads after it.
TEST_F(Focus, ABoxThatGoesWhileFocusedHandsTheFocusOnInReadingOrder)
{
    ASSERT_TRUE(testsupport::ShowActive(f));
    f.B->setFocus();
    f.B->setVisible(false);
    EXPECT_EQ(focused(), f.C->widget());
    f.C->setEnabled(false);
    EXPECT_EQ(focused(), f.D->widget());
}
