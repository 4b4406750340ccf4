// Events: raised once on a real change, never on an equal assignment, and
// the same for the user's edits as for assignments from code.
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include "support/forms_FocusAway.h"
#include "support/forms_RealMessages.h"
#include "support/forms_ShowActive.h"
#include "support/run_Waits.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

class frmEventos : public Form {
public:
    frmEventos() : Form(QStringLiteral("frmEventos")) {}

    Ctl<TextBox> Txt{this, "Txt"};
    Ctl<TextBox> TxtMulti{this, "TxtMulti"};
    Ctl<ComboBox> Cmb{this, "Cmb"};
    Ctl<ListBox> List1{this, "List1"};
    Ctl<CheckBox> Chk{this, "Chk"};
    Ctl<Label> Lb{this, "Lb"};
    Ctl<Frame> FrA{this, "FrA"};
    Ctl<Frame> FrB{this, "FrB"};
    CtlArray<OptionButton> OpA{this, "OpA"};
    CtlArray<OptionButton> OpB{this, "OpB"};

    QStringList log;

protected:
    void build() override
    {
        create(Txt);
        create(TxtMulti)->setMultiLine(true);
        create(Cmb);
        create(List1);
        create(Chk);
        create(Lb);
        create(FrA);
        create(FrB);
        for (int i = 0; i < 3; ++i) {
            create(OpA, i, FrA);
            create(OpB, i, FrB);
        }
        for (const char* t : {"a", "b", "c"}) {
            Cmb->addItem(QString::fromLatin1(t));
            List1->addItem(QString::fromLatin1(t));
        }
        for (Control* c : controls())
            for (const char* e : {"Change", "Click"}) {
                const QString tag = c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
                c->on(QString::fromLatin1(e), [this, tag, e] { log << tag + u'_' + QLatin1String(e); });
            }
    }
};

struct Events : ::testing::Test {
    frmEventos& f = Forms::get<frmEventos>();
    void SetUp() override { f.log.clear(); }
    void TearDown() override { Forms::reset(); }
};

} // namespace

TEST_F(Events, AssignmentRaisesOnceOnARealChangeOnly)
{
    const struct {
        const char* what;
        std::function<void(frmEventos&)> assign;
        const char* event;
    } cases[] = {
        {"text", [](frmEventos& w) { w.Txt->setText(QStringLiteral("1,5")); }, "Txt_Change"},
        {"multi-line text", [](frmEventos& w) { w.TxtMulti->setText(QStringLiteral("a\r\nb")); }, "TxtMulti_Change"},
        {"combo index", [](frmEventos& w) { w.Cmb->setListIndex(0); }, "Cmb_Click"},
        {"list index", [](frmEventos& w) { w.List1->setListIndex(2); }, "List1_Click"},
        {"check value", [](frmEventos& w) { w.Chk->setValue(2); }, "Chk_Click"},
        {"label caption", [](frmEventos& w) { w.Lb->setCaption(QStringLiteral("t/m")); }, "Lb_Change"},
        {"option set", [](frmEventos& w) { w.OpA(1)->setValue(true); }, "OpA(1)_Click"},
        {"late-bound text", [](frmEventos& w) { w.Txt->set(QStringLiteral(".Text"), QStringLiteral("2")); }, "Txt_Change"},
    };
    for (const auto& c : cases) {
        f.log.clear();
        c.assign(f);
        c.assign(f); // the same value again: nothing
        EXPECT_EQ(f.log, QStringList{QString::fromLatin1(c.event)}) << c.what;
    }
    f.log.clear();
    f.OpA(1)->setValue(false); // clearing an option raises nothing
    f.Cmb->clear();            // neither do list edits
    f.List1->addItem(QStringLiteral("d"));
    EXPECT_TRUE(f.log.isEmpty()) << f.log.join(u',').toStdString();
    EXPECT_EQ(f.Cmb->listIndex(), -1);
}

TEST_F(Events, UserEditsRaiseTheSameHandlers)
{
    f.show();
    QTest::keyClicks(f.Txt->lineEdit(), QStringLiteral("12"));
    EXPECT_EQ(f.Txt->text(), "12");
    EXPECT_EQ(f.log, (QStringList{"Txt_Change", "Txt_Change"}));

    f.log.clear();
    f.TxtMulti->textEdit()->insertPlainText(QStringLiteral("x\ny"));
    EXPECT_EQ(f.TxtMulti->text(), "x\r\ny");
    EXPECT_EQ(f.log, QStringList{"TxtMulti_Change"});

    f.log.clear();
    emit f.Cmb->combo()->activated(1); // what a pick from the list sends
    emit f.Cmb->combo()->activated(1); // picking the selected entry again changes nothing
    EXPECT_EQ(f.Cmb->listIndex(), 1);
    EXPECT_EQ(f.log, QStringList{"Cmb_Click"});

    f.log.clear();
    f.List1->listWidget()->setCurrentRow(2);
    EXPECT_EQ(f.List1->listIndex(), 2);
    EXPECT_EQ(f.log, QStringList{"List1_Click"});

    f.log.clear();
    f.OpB(2)->radio()->click();
    f.OpB(2)->radio()->click(); // a set option stays set
    EXPECT_TRUE(f.OpB(2)->value());
    EXPECT_EQ(f.log, QStringList{"OpB(2)_Click"});
}

TEST_F(Events, CheckBoxClickCycle)
{
    f.show();
    f.Chk->setValue(2);
    f.log.clear();
    const int expected[] = {0, 1, 0, 1};   // 2 -> 0, then 0 <-> 1
    for (int v : expected) {
        f.Chk->checkBox()->click();
        EXPECT_EQ(f.Chk->value(), v);
    }
    EXPECT_EQ(f.log.size(), 4);
    EXPECT_EQ(f.Chk->get(QStringLiteral("Value")), "1");
    EXPECT_EQ(f.Chk->checkBox()->checkState(), Qt::Checked);
}

TEST_F(Events, OptionGroupsArePerContainer)
{
    f.OpA(0)->setValue(true);
    f.OpB(1)->setValue(true);
    f.OpA(2)->setValue(true);
    EXPECT_FALSE(f.OpA(0)->value());
    EXPECT_TRUE(f.OpA(2)->value());
    EXPECT_TRUE(f.OpB(1)->value()); // the other frame's group keeps its choice
    EXPECT_EQ(f.log, (QStringList{"OpA(0)_Click", "OpB(1)_Click", "OpA(2)_Click"}));
    EXPECT_FALSE(f.OpA(0)->radio()->isChecked());
    EXPECT_EQ(f.OpA(0)->get(QStringLiteral("Value")), "False");
}

TEST_F(Events, ListEditsKeepTheSelectionOnItsEntry)
{
    f.Cmb->setListIndex(1);
    f.Cmb->addItem(QStringLiteral("z"), 0);
    EXPECT_EQ(f.Cmb->listIndex(), 2);
    EXPECT_EQ(f.Cmb->text(), "b");
    f.Cmb->removeItem(2);
    EXPECT_EQ(f.Cmb->listIndex(), -1);
    EXPECT_EQ(f.Cmb->combo()->currentIndex(), -1);

    ComboBox& fresh = *f.Cmb;
    fresh.clear();
    fresh.addItem(QStringLiteral("HA-25")); // adding to an empty combo selects nothing
    EXPECT_EQ(fresh.listIndex(), -1);
    EXPECT_EQ(fresh.combo()->currentIndex(), -1);
}

namespace {

// Logs what a box's value does and when a button is pressed.
class frmTecleo : public Form {
public:
    frmTecleo() : Form(QStringLiteral("frmTecleo")) {}

    Ctl<TextBox> TxtA{this, "TxtA"};
    Ctl<TextBox> TxtB{this, "TxtB"};
    Ctl<CommandButton> Cmd{this, "Cmd"};
    Ctl<CheckBox> Chk{this, "Chk"};
    QStringList log;
    // TxtA's rule on leaving asks something.
    bool askOnLeaving = false;
    // Run as the window is asked to close, and at each change of TxtA.
    std::function<void()> closing, changing;

protected:
    void Form_QueryUnload(int&, int) override
    {
        if (closing)
            closing();
    }

    void build() override
    {
        create(TxtA);
        create(TxtB);
        create(Cmd);
        create(Chk);
        auto* column = new QVBoxLayout(client());
        for (Control* c : controls())
            column->addWidget(c->widget());
        TxtA->onChange([this] {
            log << "Change " + TxtA->text();
            if (changing)
                changing();
        });
        TxtA->onValueEntered([this] { log << "Entered " + TxtA->text(); });
        TxtA->onLostFocus([this] {
            log << "Left " + TxtA->text();
            if (askOnLeaving)
                MsgBox(QStringLiteral("¿Seguro?"));
        });
        TxtB->onGotFocus([this] { log << QStringLiteral("Entered TxtB"); });
        Cmd->onClick([this] { log << QStringLiteral("Cmd"); });
        Chk->onClick([this] { log << QStringLiteral("Chk %1").arg(Chk->value()); });
    }
};

} // namespace

// Typed text changes at every key and is entered once, as a whole, when the
// user moves on; text set from code is entered at once.
TEST(TypedValues, AreEnteredWhenTheUserMovesOn)
{
    const struct {
        const char* what;
        std::function<void(frmTecleo&)> moveOn;
    } cases[] = {
        {"Tab", [](frmTecleo& w) { QTest::keyClick(w.TxtA->lineEdit(), Qt::Key_Tab); }},
        {"Return", [](frmTecleo& w) { QTest::keyClick(w.TxtA->lineEdit(), Qt::Key_Return); }},
        {"a click in another box", [](frmTecleo& w) { QTest::mouseClick(w.TxtB->lineEdit(), Qt::LeftButton); }},
        {"a button", [](frmTecleo& w) { w.Cmd->button()->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmTecleo& w = Forms::get<frmTecleo>();
        ASSERT_TRUE(testsupport::ShowActive(w));
        w.TxtA->lineEdit()->setFocus();
        QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("12"));
        EXPECT_EQ(w.log, (QStringList{"Change 1", "Change 12"}));
        EXPECT_TRUE(w.TxtA->typing());
        c.moveOn(w);
        EXPECT_TRUE(w.log.contains(QStringLiteral("Entered 12")));
        EXPECT_FALSE(w.TxtA->typing());
        w.log.clear();
        QTest::keyClick(w.TxtB->lineEdit(), Qt::Key_Tab); // nothing typed: nothing entered
        EXPECT_FALSE(w.log.contains(QStringLiteral("Entered 12")));
        Forms::reset();
    }

    frmTecleo& w = Forms::get<frmTecleo>();
    w.TxtA->setText(QStringLiteral("3,5"));
    EXPECT_EQ(w.log, (QStringList{"Change 3,5", "Entered 3,5"}));
    Forms::reset();
}

TEST(TypedValues, StayUnenteredWhileAnotherWindowHasTheFocus)
{
    frmTecleo& w = Forms::get<frmTecleo>();
    ASSERT_TRUE(testsupport::ShowActive(w));
    w.TxtA->lineEdit()->setFocus();
    QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("1"));
    QWidget other;
    ASSERT_TRUE(testsupport::ShowActive(&other));
    EXPECT_EQ(w.log, QStringList{"Change 1"});
    ASSERT_TRUE(testsupport::ShowActive(w.window()));
    QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("2"));
    QTest::keyClick(w.TxtA->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(w.log.join(" | "), "Change 1 | Change 12 | Entered 12 | Left 12 | Entered TxtB");
    Forms::reset();
}


// A box is left only for another control of its window. Another window,
// the box's own context menu or the menu bar holds the focus for a while
// and gives it back: the user types on, the box is neither left nor
// entered meanwhile, and it is left once, with the whole value.
TEST(TypedValues, AreLeftOnlyForAnotherControl)
{
    using testsupport::Away;
    const Away cases[] = {Away::AnotherWindow, Away::ContextMenu, Away::MenuBar};
    for (const Away away : cases) {
        SCOPED_TRACE(testsupport::AwayName(away));
        frmTecleo& w = Forms::get<frmTecleo>();
        ASSERT_TRUE(testsupport::ShowActive(w));
        w.TxtA->lineEdit()->setFocus();
        w.TxtA->onGotFocus([&w] { w.log << QStringLiteral("Entered TxtA"); });
        w.log.clear();
        QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("1"));
        ASSERT_TRUE(testsupport::AwayAndBack(*w.TxtA, away));
        QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("20"));
        QTest::keyClick(w.TxtA->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(w.log.join(" | "), "Change 1 | Change 12 | Change 120 | Entered 120 | Left 120 | Entered TxtB");
        Forms::reset();
    }

    // A value pasted from the context menu into the emptied box is the box's
    // value as it stands when it is left.
    frmTecleo& w = Forms::get<frmTecleo>();
    ASSERT_TRUE(testsupport::ShowActive(w));
    w.TxtA->setText(QStringLiteral("5"));
    w.TxtA->lineEdit()->setFocus();
    w.log.clear();
    w.TxtA->lineEdit()->selectAll();
    QTest::keyClick(w.TxtA->lineEdit(), Qt::Key_Backspace);
    QApplication::clipboard()->setText(QStringLiteral("120"));
    ASSERT_TRUE(testsupport::ThroughContextMenu(w.TxtA->lineEdit(), QKeySequence::Paste));
    QTest::keyClick(w.TxtA->lineEdit(), Qt::Key_Tab);
    EXPECT_EQ(w.log.join(" | "), "Change  | Change 120 | Entered 120 | Left 120 | Entered TxtB");
    Forms::reset();
}

// A window on its way out is left by nobody: its closing handler taking
// the focus from the box being typed in, or a rule on leaving closing it,
// leaves the box neither left nor entered, and enters no other control.
TEST(TypedValues, AWindowClosingLeavesNoBox)
{
    frmTecleo& w = Forms::get<frmTecleo>();
    w.closing = [&w] { w.TxtA->setEnabled(false); };   // Qt hands the focus on to TxtB
    ASSERT_TRUE(testsupport::ShowActive(w));
    w.TxtA->lineEdit()->setFocus();
    QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("7"));
    w.log.clear();
    EXPECT_TRUE(w.unload());
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(" | ").toStdString();
    w.closing = nullptr;
    Forms::reset();

    // A value entered as the box is left by a click on another that closes
    // the window: the box closed with it is not left, the one clicked not
    // entered, and the window stays closed.
    frmTecleo& v = Forms::get<frmTecleo>();
    v.TxtA->onValueEntered([&v] {
        v.log << QStringLiteral("Entered");
        v.unload();
    });
    ASSERT_TRUE(testsupport::ShowActive(v));
    v.TxtA->lineEdit()->setFocus();
    v.log.clear();
    QTest::keyClicks(v.TxtA->lineEdit(), QStringLiteral("7"));
    QTest::mouseClick(v.TxtB->widget(), Qt::LeftButton);
    EXPECT_EQ(v.log.join(" | "), "Change 7 | Entered");
    EXPECT_FALSE(v.isLoaded());
    Forms::reset();
}

// A box of an earlier opening of its window, whose widget lingers until
// the events under way are done, enters nothing when a key reaches it:
// the window opened again has boxes of its own.
TEST(TypedValues, ABoxOfAnEarlierOpeningEntersNothing)
{
    frmTecleo& w = Forms::get<frmTecleo>();
    ASSERT_TRUE(testsupport::ShowActive(w));
    const QPointer<QLineEdit> earlier = w.TxtA->lineEdit();
    earlier->setFocus();
    w.changing = [&w] {
        w.changing = nullptr;
        w.unload();
        w.TxtA->setText(QStringLiteral("again"));   // opened again
    };
    QTest::keyClicks(earlier, QStringLiteral("7"));
    ASSERT_TRUE(w.isLoaded());
    ASSERT_FALSE(earlier.isNull());   // gone once the events under way are done
    w.log.clear();
    QTest::keyClick(earlier, Qt::Key_Tab);
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(" | ").toStdString();
    Forms::reset();
}

// A message raised as a box is left takes the release of the press that
// left it: once the message is answered, what was pressed does what it
// does, once, whether the release was lost in the message or came after.
TEST(TypedValues, AMessageOnLeavingKeepsThePressThatLeftTheBox)
{
    const struct {
        const char* what;
        std::function<QWidget*(frmTecleo&)> target;
        bool releaseLost;
        QString done;
    } cases[] = {
        {"a tick, its release lost", [](frmTecleo& w) { return w.Chk->widget(); }, true, "Chk 1"},
        {"a tick, released after", [](frmTecleo& w) { return w.Chk->widget(); }, false, "Chk 1"},
        {"a button, its release lost", [](frmTecleo& w) { return w.Cmd->widget(); }, true, "Cmd"},
        {"a button, released after", [](frmTecleo& w) { return w.Cmd->widget(); }, false, "Cmd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmTecleo& w = Forms::get<frmTecleo>();
        w.askOnLeaving = true;
        ASSERT_TRUE(testsupport::ShowActive(w));
        w.TxtA->lineEdit()->setFocus();
        QTest::keyClicks(w.TxtA->lineEdit(), QStringLiteral("7"));
        w.log.clear();
        testsupport::RealMessages messages;
        QWidget* target = c.target(w);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(4, 4));
        if (!c.releaseLost)
            QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(4, 4));
        // The message was answered inside the press; what it held up is
        // delivered with the events that follow.
        QApplication::processEvents();
        EXPECT_EQ(messages.answered(), QStringList{"¿Seguro?"});
        EXPECT_EQ(w.log.join(" | "), "Entered 7 | Left 7 | " + c.done);
        EXPECT_EQ(w.Chk->value(), c.done == "Chk 1" ? 1 : 0);
        Forms::reset();
    }
}
