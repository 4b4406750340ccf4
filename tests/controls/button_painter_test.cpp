#include "controls/button/ButtonFace.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {

// A shown button of the given style in the fixed colour scheme.
ButtonFace shownFace(int style, int w = 80, int h = 24, const QString& caption = "Aceptar")
{
    ButtonFace face;
    face.props.buttonType = style;
    face.props.colorScheme = 3;
    face.props.caption = caption;
    face.props.font = QFont(QStringLiteral("Arial"));
    face.isShown = true;
    face.setColours();
    face.resize(w, h);
    return face;
}

// Whether the focus rectangle shows: its top edge differs from the same
// drawing without the focus.
bool hasDottedFocus(const ButtonFace& face)
{
    ButtonFace plain = face;
    plain.hasFocus = false;
    plain.drawButton(face.lastState, true);
    const Rect r = face.focusRect;
    for (int x = r.left; x < r.right; ++x)
        if (gdi::pixel(face.surface, x, r.top) != gdi::pixel(plain.surface, x, r.top))
            return true;
    return false;
}

} // namespace

TEST(ButtonPainter, SkipsARepeatUnlessForced)
{
    ButtonFace face = shownFace(2);
    face.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(face.paintCount, 1);
    face.drawButton(ButtonFace::Up, false);
    EXPECT_EQ(face.paintCount, 1);
    face.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(face.paintCount, 2);
    face.drawButton(ButtonFace::Down, false);
    EXPECT_EQ(face.paintCount, 3);
    face.props.caption = "Otro";
    face.drawButton(ButtonFace::Down, false);
    EXPECT_EQ(face.paintCount, 4);
}

TEST(ButtonPainter, NothingWhileHiddenOrWithoutHeight)
{
    ButtonFace flat = shownFace(2, 80, 0);
    flat.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(flat.paintCount, 0);
    ButtonFace hidden = shownFace(2);
    hidden.isShown = false;
    hidden.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(hidden.paintCount, 0);
}

TEST(ButtonPainter, CheckedButtonIsDrawnDown)
{
    ButtonFace face = shownFace(7);
    face.props.checkBoxBehaviour = true;
    face.props.value = true;
    face.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(face.lastState, ButtonFace::Down);
    EXPECT_EQ(gdi::pixel(face.surface, 0, 0), face.colours.shadow); // sunken edge
    face.props.value = false;
    face.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(gdi::pixel(face.surface, 0, 0), face.colours.highlight);
}

TEST(ButtonPainter, FocusRectangleOnlyWhereTheStyleShowsIt)
{
    struct Case { int style; bool focus, showRect, defaultLook, expected; };
    const Case cases[] = {
        {1, true, true, false, true},   {2, true, true, false, false}, // style 2: default look only
        {2, true, true, true, true},    {2, true, false, true, false}, {7, true, true, false, true},
        {7, false, true, false, false}, {7, true, false, false, false}, {3, true, true, false, false},
        {14, true, true, false, true},  {13, true, true, false, false},
    };
    for (const Case& c : cases) {
        ButtonFace face = shownFace(c.style);
        face.hasFocus = c.focus;
        face.props.showFocusRect = c.showRect;
        face.displayAsDefault = c.defaultLook;
        face.drawButton(ButtonFace::Up, true);
        EXPECT_EQ(hasDottedFocus(face), c.expected) << "style " << c.style << " focus " << c.focus
                                                    << " rect " << c.showRect << " default " << c.defaultLook;
    }
}

TEST(ButtonPainter, DisabledLookIgnoresStateHoverAndFocus)
{
    for (int style = 1; style <= 14; ++style) {
        ButtonFace reference = shownFace(style);
        reference.props.enabled = false;
        reference.drawButton(ButtonFace::Up, true);

        ButtonFace busy = shownFace(style);
        busy.props.enabled = false;
        busy.hasFocus = true;
        busy.isOver = true;
        busy.props.colorScheme = 3;
        busy.drawButton(ButtonFace::Down, true);
        EXPECT_EQ(busy.surface, reference.surface) << "style " << style;
        EXPECT_FALSE(hasDottedFocus(busy)) << "style " << style;
    }
}

TEST(ButtonPainter, Style3GradientDarkensRowByRow)
{
    ButtonFace face = shownFace(3, 60, 20, QString());
    face.drawButton(ButtonFace::Up, true);
    const Colour xp = face.colours.xpFace;
    auto shifted = [&](int n) { return buttonShiftColour(xp, -n, false, true); };
    // k = 1.25: row i is shifted by k * i rounded, halves to even.
    EXPECT_EQ(gdi::pixel(face.surface, 30, 5), shifted(6));  // 6.25
    EXPECT_EQ(gdi::pixel(face.surface, 30, 6), shifted(8));  // 7.5 rounds to 8
    EXPECT_EQ(gdi::pixel(face.surface, 30, 10), shifted(12)); // 12.5 rounds to 12
    EXPECT_EQ(gdi::pixel(face.surface, 30, 14), shifted(18)); // 17.5 rounds to 18
}

TEST(ButtonPainter, Style14DefaultCaptionIsBoldAndTheFontStaysAsItWas)
{
    ButtonFace plain = shownFace(14, 120, 30, "Caption");
    plain.drawButton(ButtonFace::Up, true);
    ButtonFace bold = shownFace(14, 120, 30, "Caption");
    bold.displayAsDefault = true;
    const Rect before = bold.layout.textRect;
    bold.drawButton(ButtonFace::Up, true);
    EXPECT_FALSE(bold.props.font.bold());
    EXPECT_TRUE(bold.isShown);
    EXPECT_EQ(bold.layout.textRect, before);
    EXPECT_NE(bold.surface, plain.surface);
}

TEST(ButtonPainter, HoverInDerivedSchemeDrawsFromBackOver)
{
    ButtonFace face = shownFace(2);
    face.props.colorScheme = 2;
    face.props.backColor = rgb(100, 100, 100);
    face.props.backOver = rgb(200, 150, 100);
    face.setColours();
    face.isOver = true;
    face.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(gdi::pixel(face.surface, 40, 3), rgb(200, 150, 100));
    EXPECT_EQ(face.props.backColor, rgb(100, 100, 100));
    EXPECT_EQ(face.colours.face, rgb(100, 100, 100));
    face.isOver = false;
    face.drawButton(ButtonFace::Up, true);
    EXPECT_EQ(gdi::pixel(face.surface, 40, 3), rgb(100, 100, 100));
}

TEST(ButtonPainter, DisabledPictureIsEmbossedFromItsDarkPixels)
{
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(qRgb(250, 250, 250)); // bright: vanishes
    img.setPixel(1, 1, qRgb(0, 0, 0));
    ButtonFace face = shownFace(2, 40, 20, QString());
    face.props.pictureNormal = {img, false};
    face.props.enabled = false;
    face.calcPicSize();
    face.calcTextRects();
    face.drawButton(ButtonFace::Up, true);
    const int x = face.layout.picLeft, y = face.layout.picTop;
    EXPECT_EQ(gdi::pixel(face.surface, x + 1, y + 1), face.colours.shadow);
    EXPECT_EQ(gdi::pixel(face.surface, x + 2, y + 2), face.colours.highlight);
    EXPECT_EQ(gdi::pixel(face.surface, x, y), face.colours.face);
}

TEST(ButtonPainter, SpecialEffectGivesThePictureLightAndDarkCopies)
{
    QImage img(3, 3, QImage::Format_RGB32);
    img.fill(qRgb(192, 192, 192));
    img.setPixel(1, 1, qRgb(0, 0, 255));
    ButtonFace face = shownFace(7, 40, 20, QString());
    face.props.pictureNormal = {img, false};
    face.props.specialEffect = 1;
    face.calcPicSize();
    face.calcTextRects();
    face.drawButton(ButtonFace::Up, true);
    const int x = face.layout.picLeft + 1, y = face.layout.picTop + 1;
    EXPECT_EQ(gdi::pixel(face.surface, x, y), rgb(0, 0, 255));
    EXPECT_EQ(gdi::pixel(face.surface, x + 1, y + 1), buttonShiftColour(face.colours.face, -40, false));
    EXPECT_EQ(gdi::pixel(face.surface, x - 1, y - 1), buttonShiftColour(face.colours.face, 40, false));
}

TEST(ButtonPainter, EveryStyleAndLookRendersAtEverySize)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(40, 90, 160));
    const QSize sizes[] = {{1, 1}, {2, 2}, {3, 5}, {7, 4}, {600, 400}};
    for (int style = 0; style <= 15; ++style)
        for (const QSize size : sizes)
            for (int look = 0; look < 5; ++look)
                for (int scheme = 1; scheme <= 4; ++scheme) {
                    ButtonFace face = shownFace(style, size.width(), size.height(), "&Texto largo de prueba");
                    face.props.colorScheme = scheme;
                    face.props.specialEffect = look % 4;
                    face.props.picturePosition = look;
                    face.props.pictureNormal = {picture, false};
                    face.props.pictureOver = {picture, false};
                    face.props.softBevel = look == 2;
                    face.props.enabled = look != 3;
                    face.isOver = look == 1;
                    face.hasFocus = look == 4;
                    face.displayAsDefault = look == 4;
                    face.setColours();
                    face.calcPicSize();
                    face.calcTextRects();
                    face.drawButton(look == 2 ? ButtonFace::Down : ButtonFace::Up, true);
                    ASSERT_EQ(face.surface.size(), size) << style;
                }
}
