// The button and the frame as controls of a window.
#include "controls/button/UCButton.h"
#include "controls/frame/UCframe.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"

#include "support/forms_ShowActive.h"
#include "support/platform_printers.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A small window with a text box and a button inside a frame, plus a control array. Its handlers
// only write to log, so a test can read the order of events across several controls.
class frmBotones : public Form {
public:
    frmBotones() : Form(QStringLiteral("frmBotones")) {}

    Ctl<controls::UCframe> Frame1{this, "Frame1"};
    Ctl<TextBox> txtTitulo{this, "txtTitulo"};
    Ctl<controls::UCButton> CmdCalcular{this, "CmdCalcular"};
    // Elements exist only once created; build makes 0 and 2 and leaves a gap, so an index is not a
    // position.
    CtlArray<controls::UCButton> UCButWeb{this, "UCButWeb"};

    QStringList log;

protected:
    // The frame has to exist before the controls that are created inside it. The order of the
    // create calls is also the order in which controls() lists them.
    void build() override
    {
        create(Frame1);
        create(txtTitulo, Frame1);
        create(CmdCalcular, Frame1);
        create(UCButWeb, 0);
        create(UCButWeb, 2);
        Frame1->move(0, 0, 3000, 2000);
        CmdCalcular->move(150, 600, 1200, 375);
        CmdCalcular->onClick([this] { log << "CmdCalcular_Click"; });
        // Leaves the code as it is, so space still goes on to click the button.
        CmdCalcular->onKeyDown([this](int& code, int) { log << QString("KeyDown%1").arg(code); });
        CmdCalcular->on(QStringLiteral("MouseOver"), [this] { log << "MouseOver"; });
        UCButWeb(2)->onClick([this] { log << "UCButWeb(2)_Click"; });
        // Both text box handlers log the current text, which shows that the value was entered
        // before the focus left.
        txtTitulo->onValueEntered([this] { log << "Entered " + txtTitulo->text(); });
        txtTitulo->onLostFocus([this] { log << "Left " + txtTitulo->text(); });
        CmdCalcular->onGotFocus([this] { log << QStringLiteral("CmdCalcular_GotFocus"); });
    }
};

struct ButtonsOnAWindow : ::testing::Test {
    // A reference to the window that Forms holds, so it must not be used after TearDown has reset
    // Forms. The reset lets the next test start with new controls and an empty log.
    frmBotones& f = Forms::get<frmBotones>();
    void TearDown() override { Forms::reset(); }
};

// Sends a full left click at (5, 5) directly to the widget. This is the path of a user's mouse,
// unlike the control's own click(), which sends no mouse events from here.
void click(QWidget* w)
{
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, QPointF(5, 5), QPointF(w->mapToGlobal(QPoint(5, 5))), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

TEST_F(ButtonsOnAWindow, ControlsCarryTheirTypeNamesInCreationOrder)
{
    QStringList seen;
    for (Control* c : f.controls())
        seen << c->typeName() + ':' + c->name() + ':' + QString::number(c->index());
    // Controls outside an array report index -1; array elements report the index they were created
    // with.
    EXPECT_EQ(seen, (QStringList{"UCframe:Frame1:-1", "TextBox:txtTitulo:-1", "UCButton:CmdCalcular:-1",
                                 "UCButton:UCButWeb:0", "UCButton:UCButWeb:2"}));
    // Names are found whatever their case.
    EXPECT_EQ(f.control("cmdcalcular").typeName(), "UCButton");
    // New controls show their own names, as a window being designed does.
    EXPECT_EQ(f.CmdCalcular->caption(), "CmdCalcular");
    EXPECT_EQ(f.Frame1->caption(), "Frame1");
    // The frame holds the controls created inside it.
    EXPECT_EQ(f.CmdCalcular->widget()->parentWidget(), f.Frame1->widget());
    EXPECT_EQ(f.txtTitulo->widget()->parentWidget(), f.Frame1->widget());
}

TEST_F(ButtonsOnAWindow, LateBoundCaptionToolTipAndStyle)
{
    Control& b = f.control("CmdCalcular");
    b.set("Caption", "CONVERTIR");
    b.set("ToolTipText", "Convierte el elemento");
    // Late-bound values arrive as text, and the property converts them to its own type.
    b.set("ButtonType", "7");
    // A colour written as a signed 32-bit number: -2147483633 has the same bits as 0x8000000F, and
    // it is stored as that reference, not resolved.
    b.set("BackColor", "-2147483633");
    EXPECT_EQ(f.CmdCalcular->caption(), "CONVERTIR");
    EXPECT_EQ(b.get("Caption"), "CONVERTIR");
    EXPECT_EQ(b.get("ToolTipText"), "Convierte el elemento");
    EXPECT_EQ(f.CmdCalcular->button()->buttonType(), 7);
    EXPECT_EQ(f.CmdCalcular->button()->backColor(), 0x8000000Fu);
    EXPECT_EQ(b.get("Version"), "2.0.5");

    Control& frame = f.control("Frame1");
    frame.set("Caption", "Datos iniciales");
    // A leading dot before the property name is accepted.
    frame.set(".BorderStyle", "6");
    EXPECT_EQ(frame.get("Caption"), "Datos iniciales");
    EXPECT_EQ(f.Frame1->frame()->borderStyle(), 6);
    // An unknown property raises an error instead of being ignored.
    EXPECT_THROW(frame.set("Nada", "1"), RunError);
}

TEST_F(ButtonsOnAWindow, ClicksReachTheWindowsHandlers)
{
    f.show();
    click(f.CmdCalcular->widget());
    click(f.UCButWeb(2)->widget());
    click(f.UCButWeb(0)->widget()); // no handler: nothing
    // Clicking from code runs the same handler as the mouse, which gives the third entry.
    f.CmdCalcular->click();
    EXPECT_EQ(f.log, (QStringList{"CmdCalcular_Click", "UCButWeb(2)_Click", "CmdCalcular_Click"}));

    f.log.clear();
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // The clicks above did not count as hovering, so this first plain move is what raises
    // MouseOver.
    QApplication::sendEvent(f.CmdCalcular->widget(), &move);
    EXPECT_EQ(f.log, QStringList{"MouseOver"});
}

TEST_F(ButtonsOnAWindow, DisabledButtonOrFrameRaisesNothing)
{
    f.show();
    f.CmdCalcular->set("Enabled", "False");
    EXPECT_EQ(f.CmdCalcular->get("Enabled"), "False");
    click(f.CmdCalcular->widget());
    // The call from code must be refused too, not just the mouse events.
    f.CmdCalcular->click();
    EXPECT_TRUE(f.log.isEmpty());

    // The button gets its own setting back first, so that from here on only the frame holds it
    // disabled.
    f.CmdCalcular->setEnabled(true);
    f.Frame1->setEnabled(false);
    // Qt passes the disabled state down to child widgets, so both controls inside the frame stop
    // responding.
    EXPECT_FALSE(f.CmdCalcular->widget()->isEnabled());
    EXPECT_FALSE(f.txtTitulo->widget()->isEnabled());
    click(f.CmdCalcular->widget());
    EXPECT_TRUE(f.log.isEmpty());
    // Enabling the frame is enough, because the button's own setting was left on.
    f.Frame1->setEnabled(true);
    click(f.CmdCalcular->widget());
    EXPECT_EQ(f.log, QStringList{"CmdCalcular_Click"});
}

TEST_F(ButtonsOnAWindow, KeyDownHandlerSeesTheKeyFirst)
{
    f.show();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    // The press logs KeyDown and the release logs the click, so the handler can still act on the
    // key before anything happens.
    QApplication::sendEvent(f.CmdCalcular->widget(), &down);
    QApplication::sendEvent(f.CmdCalcular->widget(), &up);
    EXPECT_EQ(f.log, (QStringList{"KeyDown32", "CmdCalcular_Click"}));
}

TEST_F(ButtonsOnAWindow, APressByItsLetterLeavesTheBoxAsAClickDoes)
{
    // The caption has no ampersand, yet Alt with its first letter presses the button.
    f.CmdCalcular->setCaption(QStringLiteral("CONVERTIR"));
    f.resizeTwips(3000, 2000);
    // Stops the test here on failure, since the focus events below depend on an active window.
    ASSERT_TRUE(testsupport::ShowActive(f));
    f.txtTitulo->lineEdit()->setFocus();
    QTest::keyClicks(f.txtTitulo->lineEdit(), QStringLiteral("V1"));
    // The button takes the focus before it acts, as a click on it does.
    QTest::keyClick(f.window(), Qt::Key_C, Qt::AltModifier);
    // The box hands over its value and loses the focus before the button acts, so a click handler
    // reads the finished text.
    EXPECT_EQ(f.log.join(" | "), "Entered V1 | Left V1 | CmdCalcular_GotFocus | CmdCalcular_Click");
    EXPECT_TRUE(f.CmdCalcular->widget()->hasFocus());
}

// Alt with a letter that no enabled button takes types nothing: the box
// keeps its text and its caret, and the typing goes on where it was. A
// letter a button takes works as ever.
TEST_F(ButtonsOnAWindow, AltWithALetterNoButtonTakesTypesNothing)
{
    f.CmdCalcular->setCaption(QStringLiteral("CONVERTIR"));
    f.resizeTwips(3000, 2000);
    ASSERT_TRUE(testsupport::ShowActive(f));
    QLineEdit* edit = f.txtTitulo->lineEdit();
    edit->setFocus();
    // The typed "1" replaces whatever the box held at the start.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("1"));
    for (const Qt::Key key : {Qt::Key_Z, Qt::Key_L, Qt::Key_2})
        QTest::keyClick(edit, key, Qt::AltModifier);
    // Turns C into one more letter that no enabled button takes; the same key presses the button
    // again once it is enabled below.
    f.CmdCalcular->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(f.txtTitulo->text(), "1");
    // The caret still stands behind the "1". Had a key selected the text or moved the caret,
    // typing "20" would not give "120".
    EXPECT_EQ(edit->cursorPosition(), 1);
    QTest::keyClicks(edit, QStringLiteral("20"));
    EXPECT_EQ(f.txtTitulo->text(), "120");
    // An empty log also shows that the focus never left the box during these keys.
    EXPECT_TRUE(f.log.isEmpty()) << f.log.join(" | ").toStdString();
    f.CmdCalcular->setEnabled(true);
    QTest::keyClick(edit, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(f.log.join(" | "), "Entered 120 | Left 120 | CmdCalcular_GotFocus | CmdCalcular_Click");
}
