/*
 * Checks the button's look without a window: first the colour arithmetic, then the colour sets
 * that schemes derive from it, then the regions that styles cut, and last the pixels of a drawn
 * frame. The later tests build on the earlier ones, since the frame's pixels are compared with the
 * colours derived by setColours. Shapes are probed pixel by pixel through QRegion, so a corner
 * that is one pixel off shows up.
 */
#include "controls/button/ButtonColours.h"
#include "controls/button/ButtonFace.h"

#include <gtest/gtest.h>
#include <set>

using namespace controls;

TEST(ButtonColours, ShiftAndLightenFollowTheirArithmetic)
{
    // The soft flag halves the amount first, so 31 becomes 15 and 128 gives 143. Sums are clamped
    // to 0..255: 240 + 47 stops at 255. With the blue flag the expected blue moves by blue *
    // amount / 192, cut toward zero: 64 * 48 / 192 = 16 gives 80, and 200 * -104 / 192 = -108
    // gives 92.
    struct Case { Colour in; int amount; bool soft, blue; Colour out; };
    const Case cases[] = {
        {rgb(128, 128, 128), 31, false, false, rgb(159, 159, 159)},
        {rgb(128, 128, 128), 31, true, false, rgb(143, 143, 143)},
        {rgb(128, 128, 128), -31, true, false, rgb(113, 113, 113)}, // halved toward zero
        {rgb(240, 240, 240), 47, false, false, rgb(255, 255, 255)},
        {rgb(16, 16, 16), -64, false, false, rgb(0, 0, 0)},
        {rgb(64, 64, 64), 48, false, true, rgb(112, 112, 80)},
        {rgb(10, 20, 200), -104, false, true, rgb(0, 0, 92)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(buttonShiftColour(c.in, c.amount, c.soft, c.blue), c.out)
            << std::hex << c.in << " " << std::dec << c.amount;

    // The results fit c + (255 - c) * amount / 255 per channel, so white cannot overflow and black
    // becomes the amount itself. For 128 lightened by 128, 127 * 128 / 255 is 63, which gives 191.
    EXPECT_EQ(lightenColour(0, 176), rgb(176, 176, 176));
    EXPECT_EQ(lightenColour(rgb(255, 255, 255), 176), rgb(255, 255, 255));
    EXPECT_EQ(lightenColour(rgb(0, 0, 128), 128), rgb(128, 128, 191));
    EXPECT_EQ(buttonTranslateColour(0x7F000000u), 0u); // untranslatable: black
}

TEST(ButtonColours, SchemesDeriveTheirSets)
{
    SystemColours::reset();
    ButtonColourInputs in;
    in.backColor = rgb(100, 100, 100);
    in.foreColor = rgb(1, 2, 3);
    in.foreOver = rgb(4, 5, 6);
    // Passed as a system colour reference; the set must hold the colour it resolves to.
    in.maskColor = systemColour(sys::ButtonFace);

    in.scheme = 2;
    ButtonColourSet k = buttonColours(in);
    EXPECT_EQ(k.face, rgb(100, 100, 100));
    // The set is the base of 100 shifted by fixed amounts: +31 light, +47 highlight, -64 shadow,
    // +48 xpFace. The dark shadow lands on 0 through the clamp.
    EXPECT_EQ(k.light, rgb(131, 131, 131));
    EXPECT_EQ(k.highlight, rgb(147, 147, 147));
    EXPECT_EQ(k.shadow, rgb(36, 36, 36));
    EXPECT_EQ(k.darkShadow, 0u);
    EXPECT_EQ(k.text, rgb(1, 2, 3));
    EXPECT_EQ(k.textOver, rgb(4, 5, 6));
    EXPECT_EQ(k.selectionLight, k.face);
    EXPECT_EQ(k.mask, SystemColours::get(sys::ButtonFace));
    EXPECT_EQ(k.xpFace, rgb(148, 148, 148));
    in.buttonType = 3;
    EXPECT_EQ(buttonColours(in).xpFace, rgb(148, 148, 125)); // blue scaled for style 3

    // Scheme 3 ignores the property colours: the caption is black.
    in.scheme = 3;
    k = buttonColours(in);
    EXPECT_EQ(k.face, rgb(192, 192, 192));
    EXPECT_EQ(k.text, 0u);
    EXPECT_EQ(k.textOver, 0u);

    in.scheme = 4;
    in.parentBack = rgb(50, 60, 70);
    in.parentText = rgb(7, 7, 7);
    k = buttonColours(in);
    EXPECT_EQ(k.face, rgb(50, 60, 70));
    EXPECT_EQ(k.textOver, rgb(7, 7, 7));

    // 0 and 9 name no scheme tested here and must fall back to the same system colours as scheme
    // 1.
    for (int scheme : {1, 0, 9}) {
        in.scheme = scheme;
        k = buttonColours(in);
        EXPECT_EQ(k.face, SystemColours::get(sys::ButtonFace));
        EXPECT_EQ(k.darkShadow, SystemColours::get(sys::DarkShadow3D));
        EXPECT_EQ(k.selectionLight, lightenColour(SystemColours::get(sys::Highlight), 176));
    }
}

namespace {

// Returns the pixels of the w x h box that the region leaves out. Anything the region covers
// beyond that box goes unnoticed.
std::set<std::pair<int, int>> missing(const QRegion& r, int w, int h)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!r.contains(QPoint(x, y)))
                out.insert({x, y});
    return out;
}

} // namespace

TEST(ButtonShape, EachStyleCutsItsCorners)
{
    using Cut = std::set<std::pair<int, int>>;
    const Cut four{{0, 0}, {9, 0}, {0, 7}, {9, 7}};
    // The corner pixel and its two neighbours at every corner; in a 10 x 8 box the last column is
    // 9 and the last row 7.
    const Cut three{{0, 0}, {1, 0}, {0, 1}, {8, 0}, {9, 0}, {9, 1},
                    {0, 7}, {1, 7}, {0, 6}, {8, 7}, {9, 7}, {9, 6}};
    EXPECT_EQ(missing(buttonShape(1, 10, 8), 10, 8), four);
    EXPECT_EQ(missing(buttonShape(14, 10, 8), 10, 8), four);
    EXPECT_EQ(missing(buttonShape(5, 10, 8), 10, 8), (Cut{{9, 0}, {0, 7}}));
    EXPECT_EQ(missing(buttonShape(3, 10, 8), 10, 8), three);
    EXPECT_EQ(missing(buttonShape(4, 10, 8), 10, 8), three);
    for (int style : {2, 6, 7, 8, 9, 10, 11, 12, 0, 15})
        EXPECT_TRUE(missing(buttonShape(style, 10, 8), 10, 8).empty()) << style;

    const QRegion oval = buttonShape(13, 40, 20);
    EXPECT_TRUE(oval.contains(QPoint(20, 10)));
    EXPECT_FALSE(oval.contains(QPoint(0, 0)));
    EXPECT_FALSE(oval.contains(QPoint(39, 19)));

    // In a 2 x 2 box the three-pixel corner cuts overlap and cover all four pixels, so nothing is
    // left.
    EXPECT_TRUE(buttonShape(3, 2, 2).isEmpty());
    EXPECT_TRUE(buttonShape(4, 2, 2).isEmpty());
}

TEST(ButtonFrame, InsetOneLeavesTheOuterRingAndCornersGoToTheDarkSide)
{
    // Style 2 without the default look draws the raised edge with inset 0;
    // with the default look, the same edge one pixel in.
    ButtonFace face;
    face.props.buttonType = 2;
    face.props.colorScheme = 3;
    // An empty caption keeps text off the sampled pixels, above all (5, 5) in the middle.
    face.props.caption.clear();
    face.isShown = true;
    face.setColours();
    face.resize(12, 10);
    face.drawButton(ButtonFace::Up, true);
    const auto& k = face.colours;
    EXPECT_EQ(gdi::pixel(face.surface, 0, 0), k.highlight);
    EXPECT_EQ(gdi::pixel(face.surface, 0, 9), k.darkShadow); // bottom-left corner: c2
    EXPECT_EQ(gdi::pixel(face.surface, 11, 0), k.darkShadow); // top-right corner: c2
    EXPECT_EQ(gdi::pixel(face.surface, 1, 1), k.light);
    EXPECT_EQ(gdi::pixel(face.surface, 10, 8), k.shadow);
    EXPECT_EQ(gdi::pixel(face.surface, 5, 5), k.face);

    face.displayAsDefault = true;
    face.drawButton(ButtonFace::Up, true);
    // The outer ring is the default button's dark box; the edge sits inside it.
    EXPECT_EQ(gdi::pixel(face.surface, 0, 0), k.darkShadow);
    // The second drawing reuses the surface, so it must overwrite the first one's ring. What was
    // at (0, 0) is now at (1, 1), and the bottom-left corner moves from (0, 9) to (1, 8).
    EXPECT_EQ(gdi::pixel(face.surface, 1, 1), k.highlight);
    EXPECT_EQ(gdi::pixel(face.surface, 1, 8), k.darkShadow);
    EXPECT_EQ(gdi::pixel(face.surface, 2, 2), k.light);
}
