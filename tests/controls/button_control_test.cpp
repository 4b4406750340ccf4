/*
 * Drives real button widgets with synthetic Qt events and checks which signals they raise, in what
 * order, and which look the face ends up with. A recorder turns signals into a list of strings,
 * while the face's lastState, isOver and paintCount show what was drawn. Events are mostly sent
 * straight to the widget and handled before the call returns, so expectations can follow at once.
 * Tests about focus need a shown, active window first.
 */
#include "controls/button/AccessKey.h"
#include "controls/button/ButtonWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "support/run_Waits.h"

using namespace controls;

namespace {

// Records the button's events by name, in order.
struct Recorder {
    // Entries carry the argument that matters, such as MouseDown1 for the left button or KeyDown32
    // for space.
    QStringList log;
    // The lambdas capture this, so the recorder must stay at one address while the button raises
    // events. Arguments arrive by reference and are only read here, which leaves the button's own
    // handling unchanged.
    explicit Recorder(ButtonWidget& b)
    {
        QObject::connect(&b, &ButtonWidget::Click, [this] { log << "Click"; });
        QObject::connect(&b, &ButtonWidget::MouseDown, [this](int& button, int&, float&, float&) { log << QString("MouseDown%1").arg(button); });
        QObject::connect(&b, &ButtonWidget::MouseUp, [this](int& button, int&, float&, float&) { log << QString("MouseUp%1").arg(button); });
        QObject::connect(&b, &ButtonWidget::KeyDown, [this](int& code, int&) { log << QString("KeyDown%1").arg(code); });
        QObject::connect(&b, &ButtonWidget::KeyUp, [this](int& code, int&) { log << QString("KeyUp%1").arg(code); });
        QObject::connect(&b, &ButtonWidget::KeyPress, [this](int& ascii) { log << QString("KeyPress%1").arg(ascii); });
        QObject::connect(&b, &ButtonWidget::MouseOver, [this] { log << "MouseOver"; });
        QObject::connect(&b, &ButtonWidget::MouseOut, [this] { log << "MouseOut"; });
    }
    // Matches whole entries, so "MouseUp" without its number finds nothing.
    int count(const QString& name) const { return int(log.count(name)); }
};

// sendEvent skips Qt's own routing: the widget gets the event even if the point lies outside it or
// under another widget, and no Enter or Leave is added. Tests that need a Leave have to send it
// themselves.
void mouse(QWidget& w, QEvent::Type type, Qt::MouseButton button, QPoint at,
           Qt::MouseButtons held = Qt::NoButton)
{
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// Qt reports the pressed button among the held ones during a press, but no longer during its
// release; the two helpers keep to that.
void press(QWidget& w, Qt::MouseButton b, QPoint at = {10, 10}) { mouse(w, QEvent::MouseButtonPress, b, at, b); }
void release(QWidget& w, Qt::MouseButton b, QPoint at = {10, 10}) { mouse(w, QEvent::MouseButtonRelease, b, at); }
void moveTo(QWidget& w, QPoint at, Qt::MouseButtons held = Qt::NoButton) { mouse(w, QEvent::MouseMove, Qt::NoButton, at, held); }

// Qt does not derive the text from the key code, so a key that should type something needs both.
void key(QWidget& w, QEvent::Type type, int k, const QString& text = {})
{
    QKeyEvent e(type, k, Qt::NoModifier, text);
    QApplication::sendEvent(&w, &e);
}

// A visible 80 x 24 button, so x = 79 is its last column and x = 200 is well outside. Showing it
// may already paint, which is why tests compare paintCount with a value taken afterwards.
struct Shown {
    ButtonWidget button{nullptr, "Command1"};
    Shown()
    {
        button.resize(80, 24);
        button.show();
    }
};

} // namespace

TEST(ButtonControl, NewControlTakesTheDesignDefaults)
{
    SystemColours::reset();
    // Built after the reset, because the default colours are taken from the system colours at that
    // moment.
    ButtonWidget b(nullptr, "Command1");
    EXPECT_EQ(b.caption(), "Command1");
    EXPECT_EQ(b.buttonType(), 2);
    EXPECT_EQ(b.colorScheme(), 1);
    EXPECT_TRUE(b.isEnabledProperty());
    EXPECT_TRUE(b.showFocusRect());
    EXPECT_TRUE(b.useMaskColor());
    EXPECT_EQ(b.backColor(), SystemColours::get(sys::ButtonFace)); // a plain colour
    EXPECT_EQ(b.backOver(), b.backColor());
    EXPECT_EQ(b.foreColor(), SystemColours::get(sys::ButtonText));
    EXPECT_EQ(b.foreOver(), b.foreColor());
    EXPECT_EQ(b.maskColor(), rgb(192, 192, 192));
    EXPECT_EQ(b.mousePointer(), 0);
    EXPECT_FALSE(b.softBevel() || b.useGreyscale() || b.handPointer() || b.checkBoxBehaviour() || b.value());
    EXPECT_EQ(b.picturePosition(), 0);
    EXPECT_EQ(b.specialEffect(), 0);
    EXPECT_TRUE(b.pictureNormal().isNull());
    EXPECT_EQ(ButtonWidget::Version(), "2.0.5");
}

TEST(ButtonControl, SavedDesignReadsDefaultsAndWritesEveryKeyInOrder)
{
    ButtonWidget b(nullptr, "Command1");
    // Only three keys, so the other properties must come from the read defaults and not from the
    // control's present state.
    PropertyBag partial;
    partial.write("BCOL", QVariant::fromValue<quint32>(rgb(1, 2, 3)));
    partial.write("FCOL", QVariant::fromValue<quint32>(rgb(4, 5, 6)));
    partial.write("HAND", true);
    b.readProperties(partial);
    // The constructor had set "Command1"; a missing caption key replaces it with an empty one.
    EXPECT_EQ(b.caption(), "");
    EXPECT_EQ(b.buttonType(), 2);
    EXPECT_EQ(b.backOver(), rgb(1, 2, 3)); // the BackColor just read
    EXPECT_EQ(b.foreOver(), rgb(4, 5, 6));
    EXPECT_EQ(b.mousePointer(), 99); // through the HandPointer setter
    EXPECT_EQ(b.maskColor(), rgb(192, 192, 192));

    // An empty bag also wipes the values just read. The colours come back as system references
    // here, whereas a newly built control holds resolved ones.
    b.readProperties(PropertyBag{});
    EXPECT_EQ(b.backColor(), systemColour(sys::ButtonFace));
    EXPECT_EQ(b.foreColor(), systemColour(sys::ButtonText));
    EXPECT_TRUE(b.isEnabledProperty());
    EXPECT_TRUE(b.showFocusRect());

    PropertyBag saved;
    b.setCaption("&Salir");
    b.writeProperties(saved);
    // Compares the order as well as the names, so a key added or moved must be changed in
    // storedKeys and in writeProperties together.
    EXPECT_EQ(saved.keys(), ButtonWidget::storedKeys());
    EXPECT_EQ(saved.keys().size(), 23);
    ButtonWidget copy;
    copy.readProperties(saved);
    EXPECT_EQ(copy.caption(), "&Salir");
    // The access key is not copied over by hand: reading the caption derives it again, in lower
    // case.
    EXPECT_EQ(copy.accessKey(), QChar('s'));
}

TEST(ButtonControl, AccessKeyFromTheCaption)
{
    // Ampersands are taken in pairs from the left, and a pair is a literal one. In "&&&Salir" the
    // first two pair up and the third marks the S; in "&&&&" nothing remains. A single ampersand
    // at the end has no letter to mark.
    const std::pair<QString, QChar> cases[] = {
        {"Aceptar", QChar()}, {"&Aceptar", 'a'}, {"Ac&Eptar", 'e'},  {"A && B", QChar()},
        {"&&&Salir", 's'},    {"Salir&", QChar()}, {"&", QChar()},   {"R && &D", 'd'},
        {"&&&&", QChar()},    {"&&x&&", QChar()},
    };
    for (const auto& [caption, expected] : cases)
        EXPECT_EQ(accessKeyOf(caption), expected) << caption.toStdString();
}

TEST(ButtonControl, LeftClickRaisesDownUpClick)
{
    Shown s;
    Recorder r(s.button);
    press(s.button, Qt::LeftButton);
    // Checked between press and release, since the down look must not wait for the click.
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Down);
    release(s.button, Qt::LeftButton);
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Up);
    EXPECT_EQ(r.log, (QStringList{"MouseDown1", "MouseUp1", "Click"}));
}

TEST(ButtonControl, RightButtonDrawsNothingAndNeverClicks)
{
    Shown s;
    Recorder r(s.button);
    // The baseline is taken after showing, so that the count covers just the right-button events.
    const int painted = s.button.face().paintCount;
    press(s.button, Qt::RightButton);
    release(s.button, Qt::RightButton);
    EXPECT_EQ(s.button.face().paintCount, painted);
    EXPECT_EQ(r.log, (QStringList{"MouseDown2", "MouseUp2"}));
}

TEST(ButtonControl, DraggingOutAndBackFollowsThePointerAndReleasingOutsideDoesNotClick)
{
    Shown s;
    Recorder r(s.button);
    press(s.button, Qt::LeftButton);
    // The held left button is what makes this a drag; the look goes up outside and down again
    // inside.
    moveTo(s.button, {200, 10}, Qt::LeftButton);
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Up);
    moveTo(s.button, {20, 10}, Qt::LeftButton);
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Down);
    // Coming back during a drag restores the down look but does not start hovering.
    EXPECT_FALSE(s.button.face().isOver);
    moveTo(s.button, {200, 10}, Qt::LeftButton);
    // The button that took the press still gets its MouseUp outside, but no Click.
    release(s.button, Qt::LeftButton, {200, 10});
    EXPECT_EQ(r.count("MouseUp1"), 1);
    EXPECT_EQ(r.count("Click"), 0);
}

TEST(ButtonControl, DoubleClickClicksOnce)
{
    Shown s;
    Recorder r(s.button);
    press(s.button, Qt::LeftButton);
    release(s.button, Qt::LeftButton);
    // Qt delivers the second press of a double click as a MouseButtonDblClick in place of a press.
    // It must raise MouseDown and look down as usual, yet the release after it gives no second
    // Click.
    mouse(s.button, QEvent::MouseButtonDblClick, Qt::LeftButton, {10, 10}, Qt::LeftButton);
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Down);
    release(s.button, Qt::LeftButton);
    EXPECT_EQ(r.log, (QStringList{"MouseDown1", "MouseUp1", "Click", "MouseDown1", "MouseUp1"}));
}

TEST(ButtonControl, SpaceClicksOnlyWhenPressedAndReleased)
{
    Shown s;
    Recorder r(s.button);
    key(s.button, QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Down);
    key(s.button, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(r.log, (QStringList{"KeyDown32", "KeyPress32", "KeyUp32", "Click"}));

    r.log.clear();
    key(s.button, QEvent::KeyPress, Qt::Key_Space, " ");
    // Another key in between cancels the pending space, so the later release must not click.
    key(s.button, QEvent::KeyPress, Qt::Key_A, "a");
    key(s.button, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(r.count("Click"), 0);
}

TEST(ButtonControl, KeyDownHandlerThatZeroesTheKeyCancelsTheDownLook)
{
    Shown s;
    Recorder r(s.button);
    // Connected after the recorder, and Qt calls slots in connection order, so the recorder still
    // sees 32. The button reads the code back once the handlers are done and finds 0.
    QObject::connect(&s.button, &ButtonWidget::KeyDown, [](int& code, int&) { code = 0; });
    const int painted = s.button.face().paintCount;
    key(s.button, QEvent::KeyPress, Qt::Key_Space, " ");
    EXPECT_EQ(s.button.face().paintCount, painted);
    // The cancelled press leaves nothing pending, so the release cannot click.
    key(s.button, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(r.count("Click"), 0);
}

TEST(ButtonControl, CheckBoxBehaviourTogglesBeforeClickAndStaysDown)
{
    Shown s;
    s.button.setCheckBoxBehaviour(true);
    QList<bool> seen;
    // Reads the value inside the handler, which proves that the toggle comes before Click.
    QObject::connect(&s.button, &ButtonWidget::Click, [&] { seen << s.button.value(); });
    press(s.button, Qt::LeftButton);
    release(s.button, Qt::LeftButton);
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Down);
    key(s.button, QEvent::KeyPress, Qt::Key_Space, " ");
    key(s.button, QEvent::KeyRelease, Qt::Key_Space, " ");
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Up);
    // The third way to click after mouse and space. The value goes false, true, false, true, so
    // the handler sees true, false, true.
    s.button.toolkitClick(true);
    EXPECT_EQ(seen, (QList<bool>{true, false, true}));

    // Assigning Value only redraws.
    s.button.setValue(false);
    EXPECT_EQ(s.button.face().lastState, ButtonFace::Up);
    EXPECT_EQ(seen.size(), 3);
}

TEST(ButtonControl, DisabledButtonRaisesNothing)
{
    Shown s;
    Recorder r(s.button);
    s.button.setEnabledProperty(false);
    // The property must also disable the Qt widget, because Qt then drops mouse and key events
    // before the button's handlers see them.
    EXPECT_FALSE(s.button.isEnabled());
    press(s.button, Qt::LeftButton);
    release(s.button, Qt::LeftButton);
    moveTo(s.button, {5, 5});
    key(s.button, QEvent::KeyPress, Qt::Key_Space, " ");
    key(s.button, QEvent::KeyRelease, Qt::Key_Space, " ");
    // A direct call does not go through Qt's event filtering, so the button has to check its
    // enabled state itself.
    s.button.toolkitClick(true); // access key or default button
    EXPECT_TRUE(r.log.isEmpty()) << r.log.join(",").toStdString();
}

TEST(ButtonControl, HoverRaisesMouseOverOnceAndMouseOutOnLeaving)
{
    Shown s;
    Recorder r(s.button);
    const int painted = s.button.face().paintCount;
    // Only the first move enters; the next two change neither the log nor the paint count.
    moveTo(s.button, {5, 5});
    moveTo(s.button, {6, 5});
    moveTo(s.button, {40, 12});
    EXPECT_TRUE(s.button.face().isOver);
    EXPECT_EQ(s.button.face().paintCount, painted + 1); // moves over it repaint nothing more
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&s.button, &leave);
    // The second Leave finds the button no longer hovered and must not raise MouseOut again.
    QApplication::sendEvent(&s.button, &leave);
    EXPECT_EQ(r.log, (QStringList{"MouseOver", "MouseOut"}));
    EXPECT_FALSE(s.button.face().isOver);
}

TEST(ButtonControl, PointerOverACutCornerIsNotOverTheButton)
{
    Shown s;
    // Style 3 cuts the corner pixels, so (0, 0) and (79, 0) are inside the widget but outside its
    // shape.
    s.button.setButtonType(3);
    Recorder r(s.button);
    moveTo(s.button, {0, 0});
    EXPECT_TRUE(r.log.isEmpty());
    moveTo(s.button, {5, 5});
    // No Leave event is sent: moving onto a cut corner alone must end the hover.
    moveTo(s.button, {79, 0});
    EXPECT_EQ(r.log, (QStringList{"MouseOver", "MouseOut"}));
}

TEST(ButtonControl, ArrowKeysMoveTheFocus)
{
    QWidget window;
    auto* a = new ButtonWidget(&window, "A");
    auto* b = new ButtonWidget(&window, "B");
    auto* c = new ButtonWidget(&window, "C");
    a->setGeometry(0, 0, 50, 20), b->setGeometry(0, 30, 50, 20), c->setGeometry(0, 60, 50, 20);
    window.show();
    // Without an active window Qt does not report hasFocus as true.
    QApplication::setActiveWindow(&window);
    b->setFocus();
    ASSERT_TRUE(b->hasFocus());
    // Right and Down go to the next button, Left and Up to the previous one. The focus travels
    // from b to c, back to b, then to a, and to b again.
    key(*b, QEvent::KeyPress, Qt::Key_Right);
    EXPECT_TRUE(c->hasFocus());
    key(*c, QEvent::KeyPress, Qt::Key_Up);
    key(*b, QEvent::KeyPress, Qt::Key_Left);
    EXPECT_TRUE(a->hasFocus());
    key(*a, QEvent::KeyPress, Qt::Key_Down);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_TRUE(b->face().hasFocus);
    EXPECT_FALSE(a->face().hasFocus);
}

TEST(ButtonControl, EnterEscapeAndAltKeyPressTheirButtons)
{
    QWidget window;
    auto* ok = new ButtonWidget(&window, "Ok");
    auto* cancel = new ButtonWidget(&window, "Cancel");
    auto* other = new ButtonWidget(&window, "Other");
    ok->setCaption("&Aceptar");
    ok->setDefault(true);
    cancel->setCancel(true);
    other->setGeometry(0, 60, 50, 20);
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testsupport::kWaitCeilingMs));
    Recorder rOk(*ok), rCancel(*cancel), rOther(*other);
    // Takes the focus off the buttons, so that Return goes to the default button and not to a
    // focused one.
    window.setFocus();
    QTest::keyClick(&window, Qt::Key_Return);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_A, Qt::AltModifier);
    // Two clicks for Ok: one from Return as the default button, one from Alt+A through its
    // caption. Escape reaches Cancel.
    EXPECT_EQ(rOk.count("Click"), 2);
    EXPECT_EQ(rCancel.count("Click"), 1);
    // While another button has the focus it takes Enter and shows the default look.
    other->setFocus();
    // The default look follows the focus, although Ok keeps its default setting.
    EXPECT_TRUE(other->face().displayAsDefault);
    EXPECT_FALSE(ok->face().displayAsDefault);
    QTest::keyClick(other, Qt::Key_Return);
    EXPECT_EQ(rOther.count("Click"), 1);
    EXPECT_EQ(rOk.count("Click"), 2);
}

TEST(ButtonControl, BackColorSetsBackOverOnlyWhileDesigning)
{
    ButtonWidget b;
    // Set apart from BackColor first, so that an unwanted copy would be visible.
    b.setBackOver(rgb(1, 1, 1));
    b.setBackColor(rgb(50, 50, 50));
    EXPECT_EQ(b.backOver(), rgb(1, 1, 1));
    b.setDesigning(true);
    b.setBackColor(rgb(60, 60, 60));
    EXPECT_EQ(b.backOver(), rgb(60, 60, 60));
    b.setForeColor(rgb(7, 7, 7));
    EXPECT_EQ(b.foreOver(), rgb(7, 7, 7));
    // While designing, choosing style 5 also turns the font bold.
    b.setButtonType(5);
    EXPECT_TRUE(b.fontBold());
}

TEST(ButtonControl, FontSizeReadsRoundedHalvesToEven)
{
    ButtonWidget b;
    // 8.5 lies halfway and goes down to the even 8, while 9.5 goes up to the even 10.
    b.setFontSize(8.5);
    EXPECT_EQ(b.fontSize(), 8);
    b.setFontSize(9.5);
    EXPECT_EQ(b.fontSize(), 10);
}

TEST(ButtonControl, PointerOverAWidgetCoveringTheButtonIsNotOverIt)
{
    QWidget window;
    window.resize(200, 100);
    auto* b = new ButtonWidget(&window, "B");
    b->setGeometry(10, 10, 80, 24);
    // Created after the button and a sibling of it, so it lies on top and hides the button from
    // window x = 50 on.
    auto* cover = new QWidget(&window);
    cover->setGeometry(50, 0, 100, 100);
    window.show();
    Recorder r(*b);
    // Button coordinates: (60, 10) is (70, 20) in the window, under the cover, while (20, 10) is
    // (30, 20), left of it. The event still reaches the button, so it must find out for itself
    // what is on top.
    moveTo(*b, {60, 10}); // under the cover
    EXPECT_TRUE(r.log.isEmpty());
    moveTo(*b, {20, 10});
    EXPECT_EQ(r.log, QStringList{"MouseOver"});
}

TEST(ButtonControl, DisableRefreshHoldsPaintingUntilRefresh)
{
    Shown s;
    const int painted = s.button.face().paintCount;
    // Two changes that would otherwise repaint are held back, and Refresh then paints exactly once
    // with the latest caption.
    s.button.DisableRefresh();
    s.button.setCaption("Uno");
    s.button.setButtonType(7);
    EXPECT_EQ(s.button.face().paintCount, painted);
    s.button.Refresh();
    EXPECT_EQ(s.button.face().paintCount, painted + 1);
    EXPECT_EQ(s.button.face().lastCaption, "Uno");
}
