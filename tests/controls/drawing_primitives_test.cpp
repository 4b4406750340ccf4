#include "controls/drawing/Colour.h"
#include "controls/drawing/Gdi.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

constexpr Colour paper = 0xFFFFFF;
constexpr Colour ink = rgb(10, 20, 30);

QImage blank(int w = 10, int h = 10) { return gdi::makeSurface(w, h); }

int inked(const QImage& img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += gdi::pixel(img, x, y) == ink;
    return n;
}

} // namespace

TEST(DrawingLine, LeavesOutItsEndPoint)
{
    struct Case { int x1, y1, x2, y2, count; };
    for (const Case c : {Case{1, 1, 6, 1, 5}, Case{6, 1, 1, 1, 5}, Case{2, 0, 2, 9, 9},
                         Case{0, 0, 5, 5, 5}, Case{1, 2, 2, 0, 2}, Case{3, 3, 3, 3, 0}}) {
        QImage img = blank();
        gdi::line(img, c.x1, c.y1, c.x2, c.y2, ink);
        EXPECT_EQ(inked(img), c.count) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_NE(gdi::pixel(img, c.x2, c.y2), ink);
        if (c.count > 0) {
            EXPECT_EQ(gdi::pixel(img, c.x1, c.y1), ink);
        }
    }
}

TEST(DrawingLine, ClipsToTheSurface)
{
    QImage img = blank(4, 4);
    gdi::line(img, -5, 2, 20, 2, ink);
    EXPECT_EQ(inked(img), 4);
}

TEST(DrawingRect, FillAndOutlineLeaveOutRightAndBottomEdges)
{
    QImage img = blank();
    gdi::fillRect(img, {2, 3, 5, 7}, ink);
    EXPECT_EQ(inked(img), 3 * 4);
    EXPECT_EQ(gdi::pixel(img, 4, 6), ink);
    EXPECT_EQ(gdi::pixel(img, 5, 6), paper);
    EXPECT_EQ(gdi::pixel(img, 4, 7), paper);

    QImage outline = blank();
    gdi::frameRect(outline, {2, 3, 5, 7}, ink);
    EXPECT_EQ(inked(outline), 3 * 4 - 1 * 2);
    EXPECT_EQ(gdi::pixel(outline, 3, 4), paper);

    QImage empty = blank();
    gdi::frameRect(empty, {4, 4, 4, 8}, ink);
    gdi::fillRect(empty, {6, 6, 5, 5}, ink);
    EXPECT_EQ(inked(empty), 0);
}

TEST(DrawingGradient, RunsFromFirstColourAtOneEdgeTowardsTheOther)
{
    const Colour a = rgb(0, 100, 255), b = rgb(255, 100, 0);
    QImage img = blank(256, 4);
    gdi::gradientFill(img, {0, 0, 256, 4}, a, b, gdi::Gradient::Horizontal);
    EXPECT_EQ(gdi::pixel(img, 0, 0), a);
    EXPECT_EQ(gdi::pixel(img, 255, 3), rgb(254, 100, 0));
    EXPECT_EQ(gdi::pixel(img, 128, 2), rgb(127, 100, 127));
    for (int x = 1; x < 256; ++x) {
        const int step = redOf(gdi::pixel(img, x, 0)) - redOf(gdi::pixel(img, x - 1, 0));
        EXPECT_TRUE(step == 0 || step == 1) << x;
        EXPECT_EQ(gdi::pixel(img, x, 0), gdi::pixel(img, x, 3)); // one colour per column
    }

    QImage tall = blank(3, 10);
    gdi::gradientFill(tall, {0, 0, 3, 10}, 0, rgb(100, 100, 100), gdi::Gradient::Vertical);
    for (int y = 0; y < 10; ++y) {
        EXPECT_EQ(gdi::pixel(tall, 0, y), rgb(10 * y, 10 * y, 10 * y));
        EXPECT_EQ(gdi::pixel(tall, 2, y), gdi::pixel(tall, 0, y)); // one colour per row
    }
}

TEST(DrawingFocus, DotsEveryOtherPixelOfTheOutline)
{
    QImage img = blank(8, 6);
    gdi::fillRect(img, {0, 0, 8, 6}, rgb(200, 200, 200));
    gdi::focusRect(img, {1, 1, 7, 5}, 0);
    EXPECT_EQ(gdi::pixel(img, 1, 1), rgb(55, 55, 55));   // inverted
    EXPECT_EQ(gdi::pixel(img, 2, 1), rgb(200, 200, 200)); // black text colour leaves it
    EXPECT_EQ(gdi::pixel(img, 3, 2), rgb(200, 200, 200)); // inside untouched
    gdi::focusRect(img, {1, 1, 7, 5}, 0);                 // drawing it twice removes it
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(gdi::pixel(img, x, y), rgb(200, 200, 200));
}

TEST(DrawingColour, SystemReferencesTranslateAndPlainColoursPass)
{
    SystemColours::reset();
    Colour out = 0;
    ASSERT_TRUE(translateColour(systemColour(sys::ButtonFace), out));
    EXPECT_EQ(out, SystemColours::get(sys::ButtonFace));
    ASSERT_TRUE(translateColour(rgb(1, 2, 3), out));
    EXPECT_EQ(out, rgb(1, 2, 3));
    EXPECT_FALSE(translateColour(0x800000FFu, out)); // no such system colour
    EXPECT_FALSE(translateColour(0x12000000u, out));

    SystemColours::set(sys::ButtonFace, rgb(9, 9, 9));
    ASSERT_TRUE(translateColour(systemColour(sys::ButtonFace), out));
    EXPECT_EQ(out, rgb(9, 9, 9)); // read at each call
    SystemColours::reset();
}
