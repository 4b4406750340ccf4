/*
 * Paints frames straight into images, without a widget, and checks single pixels against colours
 * and edges worked out by hand. Each test fills in a FrameProperties, draws it through paint() and
 * reads the result with at(). The caption size is an argument of the painter, so tests pass small
 * fixed sizes and get the same layout whatever the font measures. Where the text itself matters,
 * the picture is compared with one that has no caption, and the differing pixels are the ink. In
 * the comments TW and TH are the caption's width and height, BW the border width, W the picture's
 * width.
 */
#include "controls/frame/FramePainter.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

constexpr Colour windowGrey = rgb(200, 200, 200);

struct Painted {
    QImage img;
    Colour at(int x, int y) const { return gdi::pixel(img, x, y); }
};

// Each call draws on a fresh surface, so nothing is left over from an earlier picture. The ambient
// colours play the part of the window around the frame: a grey of 200 and black text unless a test
// says otherwise.
Painted paint(const FrameProperties& p, QSize caption, int w = 120, int h = 80,
              Colour ambientBack = windowGrey)
{
    Painted out{gdi::makeSurface(w, h)};
    FrameAmbient ambient;
    ambient.backColor = ambientBack;
    ambient.windowForeColor = 0;
    paintFrame(out.img, p, ambient, caption);
    return out;
}

// The bounding box of pixels that differ between two pictures.
QRect difference(const QImage& a, const QImage& b)
{
    // Starts as a null rectangle, which a union ignores, so equal pictures give an empty box. Both
    // pictures must have the same size, because b is read at a's coordinates.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Works on a copy, so the caller's properties keep their caption.
FrameProperties captionless(FrameProperties p)
{
    p.caption.clear();
    return p;
}

} // namespace

TEST(FramePainter, DefaultFrameIsABandOfTheDarkerWindowColour)
{
    FrameProperties p;
    p.caption = "Hg";
    const QSize tc(30, 13);
    const Painted f = paint(p, tc);
    // The default colours derive the band from the window colour: 200 - 15 = 185 in each channel.
    const Colour band = rgb(185, 185, 185);
    for (int y = 0; y < 15; ++y)
        EXPECT_EQ(f.at(60, y), band) << y; // height TH + 2
    EXPECT_EQ(f.at(60, 15), windowGrey);
    EXPECT_EQ(f.at(0, 40), band);
    EXPECT_EQ(f.at(1, 40), windowGrey);
    EXPECT_EQ(f.at(119, 40), band);
    EXPECT_EQ(f.at(60, 79), band);
    EXPECT_EQ(f.at(60, 78), windowGrey);
    // The caption lies in (9, 1) .. (9 + TW, 1 + TH).
    const Painted bare = paint(captionless(p), tc);
    const QRect ink = difference(f.img, bare.img);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_TRUE(QRect(9, 1, 30, 13).contains(ink)) << ink.x() << "," << ink.y();
}

TEST(FramePainter, TitleBarStyleSharesItsEdgeWithTheBody)
{
    FrameProperties p;
    // With BW = 2 and TH = 16 the bar has its outline in rows 0 and 1 and its fill in rows 2 to
    // 17. Rows 18 and 19 are at once the bar's lower edge and the body's upper one, and the body
    // fill starts at row 20.
    p.borderStyle = 6;
    p.borderWidth = 2;
    p.colorStyle = 0;
    p.borderCol1 = rgb(0, 0, 128);
    p.borderCol2 = rgb(100, 150, 250);
    p.backColor = rgb(240, 240, 240);
    p.caption = "Datos";
    const Painted f = paint(p, {40, 16});
    const Colour c1 = rgb(0, 0, 128), c2 = rgb(100, 150, 250), back = rgb(240, 240, 240);
    EXPECT_EQ(f.at(5, 0), c1);
    EXPECT_EQ(f.at(5, 1), c1);
    EXPECT_EQ(f.at(5, 2), c2);
    EXPECT_EQ(f.at(100, 17), c2);
    EXPECT_EQ(f.at(100, 18), c1); // the body's outline starts at y = 18
    EXPECT_EQ(f.at(100, 19), c1);
    EXPECT_EQ(f.at(100, 20), back);
    EXPECT_EQ(f.at(1, 50), c1);
    EXPECT_EQ(f.at(2, 50), back);
    EXPECT_EQ(f.at(60, 78), c1);
    const QRect ink = difference(f.img, paint(captionless(p), {40, 16}).img);
    EXPECT_TRUE(QRect(10, 2, 40, 16).contains(ink));

    // Without a caption the bar is 2 * BW + 1 high.
    const Painted empty = paint(captionless(p), frameCaptionSize(p.font, QString()));
    EXPECT_EQ(frameCaptionSize(p.font, QString()), QSize(1, 1));
    EXPECT_EQ(empty.at(50, 2), c2);
    EXPECT_EQ(empty.at(50, 3), c1);
    EXPECT_EQ(empty.at(50, 4), c1);
    EXPECT_EQ(empty.at(50, 5), back);
}

TEST(FramePainter, GroupBoxLineRunsThroughTheCaption)
{
    FrameProperties p;
    p.borderStyle = 1;
    p.caption = "Grupo";
    // The expected rows are what (TH - 1) / 2 gives when halves round to the even number: 13 gives
    // 6, 14 gives 6.5 and so 6, 16 gives 7.5 and so 8. Plain TH / 2 would miss the middle case.
    for (const auto& [th, line] : {std::pair{13, 6}, {14, 6}, {16, 8}}) {
        const Painted f = paint(p, {30, th});
        EXPECT_EQ(f.at(100, line), rgb(185, 185, 185)) << th;
        EXPECT_EQ(f.at(100, line - 1), windowGrey) << th;
        EXPECT_EQ(f.at(8, line), windowGrey) << th; // cut behind the caption
    }
}

TEST(FramePainter, ReliefRingsByWidth)
{
    FrameProperties p;
    p.borderStyle = 3;
    p.borderRelief = 3;
    p.colorStyle = 0;
    p.backColor = windowGrey;
    p.borderCol1 = rgb(100, 100, 100);
    // The relief colours are borderCol1 shifted by 40 each way: 100 + 40 and 100 - 40.
    const Colour light = rgb(140, 140, 140), dark = rgb(60, 60, 60), ring = rgb(100, 100, 100);
    p.caption.clear();

    // Even at width 1 this relief takes two pixels, dark outside light at the top left and the
    // reverse at the bottom right.
    p.borderWidth = 1;
    Painted f = paint(p, {1, 1});
    EXPECT_EQ(f.at(0, 0), dark);
    EXPECT_EQ(f.at(1, 1), light);
    EXPECT_EQ(f.at(119, 79), light);
    EXPECT_EQ(f.at(118, 78), dark);
    EXPECT_EQ(f.at(2, 2), windowGrey);

    // At width 3 the plain colour comes between the two: dark, ring, light inwards from the left.
    // On the right the order is mirrored, so the innermost column, 117, is dark.
    p.borderWidth = 3;
    f = paint(p, {1, 1});
    EXPECT_EQ(f.at(0, 40), dark);
    EXPECT_EQ(f.at(1, 40), ring);
    EXPECT_EQ(f.at(2, 40), light);
    EXPECT_EQ(f.at(117, 40), dark);
    EXPECT_EQ(f.at(3, 40), windowGrey);
}

TEST(FramePainter, UnknownStylesDrawBackgroundAndCaptionOnly)
{
    FrameProperties p;
    p.caption = "Solo";
    p.borderStyle = 0;
    const QImage plain = paint(p, {30, 13}).img;
    // One value on either side of the range 0 to 12; both must match style 0 pixel for pixel.
    for (int style : {13, -1}) {
        p.borderStyle = style;
        EXPECT_EQ(paint(p, {30, 13}).img, plain) << style;
    }
}

TEST(FramePainter, DisabledCaptionIsGreyOverAWhiteCopy)
{
    FrameProperties p;
    p.borderStyle = 0;
    p.caption = "H";
    // Strokes of a large bold letter are wide enough to hold pixels of the pure colour, which the
    // exact comparisons below need.
    p.font.setPixelSize(30);
    p.font.setBold(true);
    p.enabled = false;
    const Painted f = paint(p, frameCaptionSize(p.font, p.caption));
    bool grey = false, white = false;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            grey |= f.at(x, y) == rgb(128, 128, 128);
            white |= f.at(x, y) == rgb(255, 255, 255);
        }
    EXPECT_TRUE(grey);
    EXPECT_TRUE(white);
    // The white copy shows one pixel right of and below the grey letter.
    p.enabled = true;
    // The enabled caption has the shape and place of the grey letter, so its box serves as the box
    // of the grey ink alone.
    const Painted on = paint(p, frameCaptionSize(p.font, p.caption));
    const Painted bare = paint(captionless(p), {1, 1});
    const QRect greyInk = difference(on.img, bare.img);
    const QRect bothInk = difference(f.img, bare.img);
    EXPECT_EQ(bothInk.topLeft(), greyInk.topLeft());
    EXPECT_EQ(bothInk.bottomRight(), greyInk.bottomRight() + QPoint(1, 1));
}

TEST(FramePainter, DerivedColoursFollowTheRelief)
{
    FrameProperties p;
    p.caption.clear();
    p.borderRelief = 1;
    // Any band colour here is 15 away from the window's 200; the relief decides the direction, up
    // to 215 or down to 185.
    EXPECT_EQ(paint(p, {1, 1}).at(60, 1), rgb(215, 215, 215)); // lighter band
    p.borderRelief = 0;
    EXPECT_EQ(paint(p, {1, 1}).at(60, 1), rgb(185, 185, 185)); // darker band
}

TEST(FramePainter, ColourHelpersTranslateSystemColours)
{
    SystemColours::set(sys::ButtonFace, rgb(230, 100, 0));
    // Each channel is shifted by itself and held within 0 to 255: 230 + 40 stops at 255, and below
    // 10 - 20 stops at 0.
    EXPECT_EQ(frameShiftColour(0x8000000Fu, 40), rgb(255, 140, 40));
    EXPECT_EQ(frameShiftColour(0x8000000Fu, 0), rgb(230, 100, 0));
    EXPECT_EQ(frameShiftColour(rgb(10, 20, 30), -20), rgb(0, 0, 10));
    // A system colour index outside the table gives all bits set instead of a colour.
    EXPECT_EQ(frameTranslateColour(0x800000FFu), 0xFFFFFFFFu);
    // The table is shared by the whole process, so the changed button face would otherwise reach
    // the tests that follow.
    SystemColours::reset();
}

TEST(FramePainter, PanelStyleHasARaisedEdgeAndACaptionBar)
{
    FrameProperties p;
    p.borderStyle = 12;
    p.colorStyle = 0;
    p.borderCol1 = rgb(0, 0, 128);
    p.caption.clear();
    Painted f = paint(p, {1, 1});
    EXPECT_EQ(f.at(0, 0), rgb(0xE0, 0xE0, 0xE0));
    EXPECT_EQ(f.at(119, 0), 0u);
    // The bottom left corner belongs to the dark lower edge, not to the light left one.
    EXPECT_EQ(f.at(0, 79), 0u);
    EXPECT_EQ(f.at(1, 1), rgb(255, 255, 255));
    EXPECT_EQ(f.at(118, 1), rgb(128, 128, 128));
    EXPECT_EQ(f.at(1, 78), rgb(128, 128, 128));
    EXPECT_EQ(f.at(4, 4), rgb(0, 0, 128));
    // TH and BW are both 1 here, so the bar ends at y = 6 and this point is already in the body.
    EXPECT_EQ(f.at(4, 7), SystemColours::get(sys::ButtonFace)); // bar (3, 3) .. (W - 3, 3 + TH + 2 BW)

    p.colorStyle = 1;
    EXPECT_EQ(paint(p, {1, 1}).at(3, 4), SystemColours::get(sys::ActiveCaption));
    p.enabled = false;
    EXPECT_EQ(paint(p, {1, 1}).at(3, 4), SystemColours::get(sys::InactiveCaption));
}

TEST(FramePainter, GradientStylesRunFromFrameColourOne)
{
    FrameProperties p;
    p.colorStyle = 0;
    p.borderCol1 = rgb(0, 0, 0);
    p.borderCol2 = rgb(240, 240, 240);
    p.backColor = rgb(120, 120, 120);
    p.caption.clear();
    p.borderStyle = 9;
    Painted f = paint(p, {1, 1});
    EXPECT_EQ(f.at(0, 1), 0u);
    // The last column stops one step short of borderCol2: 240 * 119 / 120 = 238.
    EXPECT_EQ(f.at(119, 1), rgb(238, 238, 238));
    EXPECT_EQ(f.at(60, 40), rgb(120, 120, 120));
    p.borderStyle = 10;
    f = paint(p, {1, 1});
    EXPECT_EQ(f.at(1, 40), 0u);
    // In styles 10 and 11 the inside runs towards backColor, so it ends just under 120.
    EXPECT_EQ(f.at(117, 40), rgb(117, 117, 117));
    p.borderStyle = 11;
    f = paint(p, {1, 1});
    EXPECT_EQ(f.at(60, 3), 0u);
    EXPECT_EQ(f.at(60, 78), rgb(118, 118, 118));
    // The outer edge of style 11 runs towards borderCol2 over the height: 240 * 79 / 80 = 237.
    EXPECT_EQ(f.at(0, 79), rgb(237, 237, 237));
}

TEST(FramePainter, StripUnderAStyle5TitleTakesTheWindowColour)
{
    FrameProperties p;
    p.borderStyle = 5;
    p.colorStyle = 0;
    p.backColor = rgb(250, 250, 250);
    p.caption.clear();
    p.borderWidth = 2;
    const Painted f = paint(p, {1, 1});
    // With BW = 2 and TH = 1 the strip covers rows 5 to 8, and row 9 is the first of the body.
    EXPECT_EQ(f.at(60, 6), windowGrey);  // (0, 2BW + TH) .. (W, 4BW + TH)
    EXPECT_EQ(f.at(60, 9), rgb(250, 250, 250));
}

TEST(FramePainter, EveryStyleRendersAtEverySize)
{
    FrameProperties p;
    // Two lines, an ampersand and an accented letter take the caption through its less common
    // paths.
    p.caption = "Texto\r\nde dos líneas &x";
    for (int style = -1; style <= 13; ++style)
        for (int relief = 0; relief <= 5; ++relief)
            for (const QSize size : {QSize(1, 1), QSize(3, 2), QSize(12, 9), QSize(900, 700)})
                for (int width : {0, 1, 4}) {
                    p.borderStyle = style;
                    p.borderRelief = relief;
                    p.borderWidth = width;
                    // Relief 0 to 5 goes through the three colour styles twice. Relief 2 is the
                    // disabled case, so disabled frames are drawn with colour style 2 alone.
                    p.colorStyle = relief % 3;
                    p.enabled = relief != 2;
                    const Painted f = paint(p, frameCaptionSize(p.font, p.caption), size.width(), size.height());
                    // Only the size is checked: the point is that drawing finishes even where
                    // borders and caption are larger than the picture, as at 1 x 1.
                    ASSERT_EQ(f.img.size(), size);
                }
}
