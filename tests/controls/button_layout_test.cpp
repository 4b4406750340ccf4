/*
 * Checks where a button places its caption and picture, and how it paints the picture's pixels.
 * The layout tests replace font measuring with a fixed size, so the expected coordinates are plain
 * arithmetic and do not depend on installed fonts. The picture tests draw on tiny images and
 * compare single pixels under different inks.
 */
#include "controls/button/ButtonLayout.h"
#include "controls/button/ButtonPicture.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

// A caption that always measures tw x th.
TextMeasure fixed(int tw, int th)
{
    // Captures by value, because the parameters are gone by the time the layout calls it. The
    // result keeps the start corner, so the caption's place depends on the rectangle passed in.
    return [=](const Rect& start) { return Rect{start.left, start.top, start.left + tw, start.top + th}; };
}

Picture bitmap(int w, int h, QRgb fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return {img, false};
}

} // namespace

TEST(ButtonLayout, CentresTheCaptionBesideThePicture)
{
    const ButtonLayout l = layoutButton(100, 24, 16, 16, 0, "Aceptar", true, fixed(40, 13));
    // The picture covers x 18 to 34, a gap of 4 follows, and the caption runs from 38 to 78.
    EXPECT_EQ(l.textRect, (Rect{38, 6, 78, 19}));
    // The pressed caption is the same box moved one pixel right and down.
    EXPECT_EQ(l.textRectDown, (Rect{39, 7, 79, 20}));
    EXPECT_EQ(l.textWidth, 40);
    EXPECT_EQ(l.textHeight, 13);
    EXPECT_EQ(l.picLeft, 18);
    EXPECT_EQ(l.picTop, 4);
}

TEST(ButtonLayout, PlacesThePictureByPosition)
{
    // Position 1 puts the picture 4 pixels right of the caption (60 + 4 = 64). Positions 2 and 3
    // put it above and below with a gap of 2: 4 + 16 + 2 = 22, and 17 + 2 = 19. Position 4 centres
    // both on each other, with the picture at (100 - 16) / 2 = 42.
    struct Case { int position; int picLeft, picTop; Rect text; };
    // 100 x 40 button, 16 x 16 picture, caption 40 x 13.
    const Case cases[] = {
        {1, 64, 12, {20, 14, 60, 27}},
        {2, 42, 4, {30, 22, 70, 35}},
        {3, 42, 19, {30, 4, 70, 17}},
        {4, 42, 12, {30, 14, 70, 27}},
        {7, 42, 12, {30, 14, 70, 27}}, // out of range: centred
    };
    for (const Case& c : cases) {
        const ButtonLayout l = layoutButton(100, 40, 16, 16, c.position, "Aceptar", true, fixed(40, 13));
        EXPECT_EQ(l.picLeft, c.picLeft) << c.position;
        EXPECT_EQ(l.picTop, c.picTop) << c.position;
        EXPECT_EQ(l.textRect, c.text) << c.position;
    }
}

TEST(ButtonLayout, BlankCaptionCentresThePictureButKeepsTheTextLayout)
{
    // Spaces alone count as no caption for the picture, which is centred at 42, but they still
    // measure 6 wide. The text box therefore starts at 17 + (100 - (6 + 17)) / 2 = 55.
    const ButtonLayout l = layoutButton(100, 24, 16, 16, 0, "   ", true, fixed(6, 13));
    EXPECT_EQ(l.picLeft, 42);
    EXPECT_EQ(l.picTop, 4);
    EXPECT_EQ(l.textRect.left, 17 + (100 - 23) / 2);

    // Passed as the starting layout; values that the call does not compute are carried over from
    // it.
    ButtonLayout before;
    before.picLeft = 5, before.picTop = 6;
    const ButtonLayout none = layoutButton(100, 24, 0, 0, 0, "Aceptar", false, fixed(40, 13), before);
    EXPECT_EQ(none.picLeft, 5); // no picture: its place is left alone
    EXPECT_EQ(none.picTop, 6);
}

TEST(ButtonPicture, GreyLevelRoundsHalvesToEven)
{
    // Weights of 0.3, 0.59 and 0.11 fit these results, with each channel rounded separately: red
    // gives 76.5 and goes to the even 76. White adds up to 76 + 150 + 28 = 254, not 255.
    EXPECT_EQ(greyLevel(255, 0, 0), 76);
    EXPECT_EQ(greyLevel(255, 255, 255), 254);
    EXPECT_EQ(greyLevel(0, 0, 0), 0);
}

TEST(ButtonPicture, InksMaskSilhouetteGreyAndBlend)
{
    // Picture: left column the mask colour, then a dark, a bright and a red pixel.
    QImage img(4, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(192, 192, 192));
    img.setPixel(1, 0, qRgb(10, 10, 10));
    img.setPixel(2, 0, qRgb(200, 200, 200)); // sum 600 > 384
    img.setPixel(3, 0, qRgb(255, 0, 0));
    const Picture pic{img, false};
    const QRgb under = qRgb(30, 60, 90);
    // Takes the ink by value and makes a fresh surface, so the cases do not affect one another.
    auto draw = [&](PictureInk ink) {
        QImage surface(4, 1, QImage::Format_RGB32);
        surface.fill(under);
        ink.maskColour = rgb(192, 192, 192);
        drawButtonPicture(surface, 0, 0, 4, 1, pic, ink);
        return surface;
    };

    QImage plain = draw({});
    EXPECT_EQ(plain.pixel(0, 0), under);
    EXPECT_EQ(plain.pixel(3, 0), qRgb(255, 0, 0));

    PictureInk noMask;
    noMask.useMask = false;
    // Without the mask even the mask-coloured pixel is painted.
    EXPECT_EQ(draw(noMask).pixel(0, 0), qRgb(192, 192, 192));

    PictureInk silhouette;
    silhouette.solid = rgb(1, 2, 3);
    silhouette.darkOnly = true;
    QImage dark = draw(silhouette);
    EXPECT_EQ(dark.pixel(0, 0), under);
    EXPECT_EQ(dark.pixel(1, 0), qRgb(1, 2, 3));
    EXPECT_EQ(dark.pixel(2, 0), under); // brighter than 384: vanishes
    // Red sums to 255, below the limit of 384, so it counts as dark.
    EXPECT_EQ(dark.pixel(3, 0), qRgb(1, 2, 3));
    silhouette.darkOnly = false;
    EXPECT_EQ(draw(silhouette).pixel(2, 0), qRgb(1, 2, 3));

    PictureInk grey;
    grey.greyscale = true;
    EXPECT_EQ(draw(grey).pixel(3, 0), qRgb(76, 76, 76));

    PictureInk blend;
    blend.blend = true;
    // Two parts picture to one part surface: red (2 * 255 + 30) / 3 = 180, green 20, blue 30.
    EXPECT_EQ(draw(blend).pixel(3, 0), qRgb((510 + 30) / 3, 60 / 3, 90 / 3));
}

TEST(ButtonPicture, IconTransparencyShowsTheMaskColourUnlessMasked)
{
    QImage icon(2, 1, QImage::Format_ARGB32);
    icon.setPixel(0, 0, qRgba(0, 0, 0, 0));
    icon.setPixel(1, 0, qRgba(0, 0, 255, 255));
    const Picture pic{icon, true};
    PictureInk ink;
    // Both must be equal: transparent pixels take the icon background, and only then does the mask
    // recognise and skip them.
    ink.maskColour = ink.iconBackground = rgb(192, 192, 192);
    QImage surface(2, 1, QImage::Format_RGB32);
    surface.fill(qRgb(1, 1, 1));
    drawButtonPicture(surface, 0, 0, 2, 1, pic, ink);
    EXPECT_EQ(surface.pixel(0, 0), qRgb(1, 1, 1));
    EXPECT_EQ(surface.pixel(1, 0), qRgb(0, 0, 255));
    ink.useMask = false;
    drawButtonPicture(surface, 0, 0, 2, 1, pic, ink);
    EXPECT_EQ(surface.pixel(0, 0), qRgb(192, 192, 192));
}

TEST(ButtonPicture, ClipsAtTheSurfaceAndIgnoresEmptyBoxes)
{
    QImage surface(4, 4, QImage::Format_RGB32);
    surface.fill(Qt::white);
    // A size of -1 still draws, starting at (2, 2); the 10 x 10 picture runs past the 4 x 4
    // surface and is cut off there.
    drawButtonPicture(surface, 2, 2, -1, -1, bitmap(10, 10, qRgb(5, 5, 5)), {});
    EXPECT_EQ(surface.pixel(3, 3), qRgb(5, 5, 5));
    EXPECT_EQ(surface.pixel(1, 1), qRgb(255, 255, 255));
    QImage untouched = surface.copy();
    // A width of zero draws nothing, even though the height is 5.
    drawButtonPicture(surface, 0, 0, 0, 5, bitmap(3, 3, qRgb(9, 9, 9)), {});
    EXPECT_EQ(surface, untouched);
}
