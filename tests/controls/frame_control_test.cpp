/*
 * Drives a real FrameWidget and checks what a form would see of it: defaults, saved properties,
 * repaints, dragging, enabling and mouse signals. Mouse events are sent straight to the frame, so
 * each one is fully handled before the next line runs. Effects are read back through the frame's
 * getters, its position, its count of paints and the picture in its surface. Paint counts are
 * compared without running the event loop in between, so a repaint that was merely queued would
 * not be counted.
 */
#include "controls/frame/FrameWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace {

// The global position is worked out at the moment of sending, so it takes in any move the frame
// has made since the last event. Qt reports NoButton as the button of a move and leaves the held
// ones to the other argument; a release passes held as NoButton because nothing is down any more.
void mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

// A window of 400 x 300 with one frame at (100, 100), 100 x 80.
struct Window {
    QWidget window;
    // The window owns the frame and has to be declared before it, since this initialiser takes the
    // window's address.
    FrameWidget* frame = new FrameWidget(&window, "Frame1");
    Window()
    {
        window.resize(400, 300);
        frame->setGeometry(100, 100, 100, 80);
        window.show();
    }
    // Points are in the frame's own coordinates, by is the distance the pointer travels.
    void drag(QPoint from, QPoint by)
    {
        mouse(*frame, QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(*frame, QEvent::MouseMove, from + by, Qt::LeftButton);
        mouse(*frame, QEvent::MouseButtonRelease, from, Qt::NoButton); // the frame moved along
    }
};

} // namespace

TEST(FrameControl, NewFrameTakesTheDefaults)
{
    FrameWidget f(nullptr, "Frame7");
    EXPECT_EQ(f.borderStyle(), 8);
    EXPECT_EQ(f.colorStyle(), 2);
    EXPECT_EQ(f.borderWidth(), 1);
    EXPECT_EQ(f.borderRelief(), 0);
    EXPECT_EQ(f.caption(), "Frame7");
    EXPECT_EQ(f.theFont().family(), "Arial");
    EXPECT_EQ(f.backColor(), 0x8000000Fu);
    EXPECT_EQ(f.borderCol2(), 0x80000010u);
    EXPECT_EQ(f.borderCol1(), 0x8000000Au);
    EXPECT_EQ(f.foreColor(), 0x80000012u);
    EXPECT_TRUE(f.isEnabledProperty());
}

TEST(FrameControl, SavedDesignTakesDefaultsForAbsentKeysAndOmitsThemWhenWriting)
{
    FrameWidget f(nullptr, "Frame1");
    // Both values are moved off their defaults first, so the checks below can tell a reset from a
    // value left alone.
    f.setCaption("Otro");
    f.setBorderWidth(3);
    PropertyBag only;
    only.write("BorderStyle", 6);
    f.readProperties(only);
    EXPECT_EQ(f.borderStyle(), 6);
    EXPECT_EQ(f.borderWidth(), 1);
    // The default caption is the name given to the constructor, not an empty text.
    EXPECT_EQ(f.caption(), "Frame1");
    EXPECT_EQ(f.colorStyle(), 2);
    EXPECT_EQ(f.theFont().family(), "Arial");

    PropertyBag saved;
    f.writeProperties(saved);
    EXPECT_EQ(saved.keys(), QStringList{"BorderStyle"});
    f.setBorderRelief(3);
    f.setCaption("Datos");
    saved = {};
    f.writeProperties(saved);
    EXPECT_EQ(saved.keys(), (QStringList{"BorderRelief", "BorderStyle", "Caption"}));
}

TEST(FrameControl, VisualSettersRepaintAtOncePointerDoesNot)
{
    Window w;
    int painted = w.frame->paintCount();
    // Each value differs from the default, so every call is a real change and must cost exactly
    // one paint before it returns.
    const std::function<void()> visual[] = {
        [&] { w.frame->setCaption("A"); },          [&] { w.frame->setBorderStyle(3); },
        [&] { w.frame->setBackColor(rgb(1, 2, 3)); }, [&] { w.frame->setForeColor(rgb(1, 2, 3)); },
        [&] { w.frame->setBorderCol1(rgb(1, 2, 3)); }, [&] { w.frame->setBorderCol2(rgb(1, 2, 3)); },
        [&] { w.frame->setBorderWidth(2); },          [&] { w.frame->setBorderRelief(1); },
        [&] { w.frame->setColorStyle(0); },
    };
    for (const auto& set : visual) {
        set();
        EXPECT_EQ(w.frame->paintCount(), ++painted);
    }
    w.frame->setMousePointer(11);
    EXPECT_EQ(w.frame->paintCount(), painted);
}

TEST(FrameControl, FontObjectChangesWaitForTheNextPaint)
{
    Window w;
    const QImage before = w.frame->surface();
    const int painted = w.frame->paintCount();
    // theFont() hands out the frame's own font, so this change goes past the setters and nothing
    // tells the frame to paint.
    w.frame->theFont().setPointSize(30);
    EXPECT_EQ(w.frame->paintCount(), painted);
    EXPECT_EQ(w.frame->surface(), before);
    // A null font is accepted and causes no paint either.
    w.frame->setFrameFont(nullptr);
    EXPECT_EQ(w.frame->paintCount(), painted);
    QFont big(QStringLiteral("Arial"));
    big.setPointSize(20);
    w.frame->setFrameFont(&big);
    EXPECT_EQ(w.frame->paintCount(), painted + 1);
    EXPECT_NE(w.frame->surface(), before);
}

TEST(FrameControl, PanelDragsAndSnapsBackIntoTheWindow)
{
    Window w;
    w.frame->setBorderStyle(12);
    mouse(*w.frame, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    // The pointer moves by (30, 20) from where it was pressed, which takes the frame from (100,
    // 100) to (130, 120).
    mouse(*w.frame, QEvent::MouseMove, {40, 30}, Qt::LeftButton);
    EXPECT_EQ(w.frame->pos(), QPoint(130, 120)); // follows the pointer
    mouse(*w.frame, QEvent::MouseButtonRelease, {10, 10}, Qt::NoButton);
    EXPECT_EQ(w.frame->pos(), QPoint(130, 120));

    // Unsnapped, x would be 130 - 300 = -170. The frame is 100 wide, so its top-middle point is at
    // x + 50, and -50 brings that point to 0.
    w.drag({10, 10}, {-300, 0});                  // top-middle point left of the window
    EXPECT_EQ(w.frame->pos(), QPoint(-50, 120));  // back until it is at x = 0
    // Unsnapped, y would be 120 + 400 = 520; at 290 the top ten rows of the frame are still inside
    // the 300 high window.
    w.drag({10, 10}, {0, 400});                   // below the window
    EXPECT_EQ(w.frame->pos(), QPoint(-50, 290));  // top-middle point at the bottom edge

    w.frame->setBorderStyle(6);
    w.drag({10, 10}, {50, 50});
    EXPECT_EQ(w.frame->pos(), QPoint(-50, 290));  // other styles stay put
}

TEST(FrameControl, EnabledFalseDisablesTheControlsButALoadedFlagOnlyDraws)
{
    Window w;
    auto* box = new QLineEdit(w.frame);
    box->show();
    PropertyBag off;
    off.write("Enabled", false);
    w.frame->readProperties(off);
    EXPECT_FALSE(w.frame->isEnabledProperty());
    EXPECT_TRUE(box->isEnabled()); // still takes input
    const QImage loadedLook = w.frame->surface();

    // Passing through the enabled state shows that the picture does depend on the flag, so the
    // equality at the end means something.
    w.frame->setEnabledProperty(true);
    EXPECT_NE(w.frame->surface(), loadedLook);
    w.frame->setEnabledProperty(false);
    EXPECT_FALSE(box->isEnabled());
    EXPECT_EQ(w.frame->surface(), loadedLook); // the same disabled caption
}

TEST(FrameControl, WindowColourChangeRepaintsOnlyFramesThatUseIt)
{
    Window w;
    auto* other = new FrameWidget(&w.window, "Frame2");
    other->setGeometry(0, 0, 50, 50);
    other->show();
    // Both frames use colour style 0 and differ in border style: 5 shows the window colour in the
    // strip under its title, 6 does not use it.
    w.frame->setColorStyle(0);
    w.frame->setBorderStyle(6);
    other->setColorStyle(0);
    other->setBorderStyle(5);
    const int six = w.frame->paintCount(), five = other->paintCount();
    QPalette palette = w.window.palette();
    palette.setColor(QPalette::Window, QColor(10, 20, 30));
    w.window.setPalette(palette);
    EXPECT_EQ(w.frame->paintCount(), six);
    EXPECT_GT(other->paintCount(), five);
    const int th = frameCaptionSize(other->theFont(), other->caption()).height();
    // With the default border width of 1 the strip starts at y = 2 + TH, so this is its first row,
    // halfway across the 50 wide frame.
    EXPECT_EQ(gdi::pixel(other->surface(), 25, 2 + th), rgb(10, 20, 30)); // the strip under the title
}

TEST(FrameControl, ClickAndDoubleClickComeAfterTheFramesOwnHandling)
{
    Window w;
    QStringList log;
    QObject::connect(w.frame, &FrameWidget::Click, [&] { log << "Click"; });
    QObject::connect(w.frame, &FrameWidget::DblClick, [&] { log << "DblClick"; });
    QObject::connect(w.frame, &FrameWidget::MouseDown, [&](int&, int&, float&, float&) { log << "MouseDown"; });
    QObject::connect(w.frame, &FrameWidget::MouseUp, [&](int&, int&, float&, float&) { log << "MouseUp"; });
    mouse(*w.frame, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    mouse(*w.frame, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    // Qt sends a double click in place of the second press, so there is no second MouseDown, and
    // the release after it gives MouseUp without another Click.
    mouse(*w.frame, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton);
    mouse(*w.frame, QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    EXPECT_EQ(log, (QStringList{"MouseDown", "MouseUp", "Click", "DblClick", "MouseUp"}));
}
