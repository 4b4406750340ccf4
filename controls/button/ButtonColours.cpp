#include "controls/button/ButtonColours.h"

#include <algorithm>

namespace controls {

Colour buttonTranslateColour(Colour c)
{
    Colour out = 0;
    return translateColour(c, out) ? out : 0;
}

Colour buttonShiftColour(Colour c, int amount, bool softBevel, bool blueScaled)
{
    if (softBevel)
        amount /= 2;
    const int r = redOf(c), g = greenOf(c), b = blueOf(c);
    int r2 = r + amount, g2 = g + amount;
    int b2 = blueScaled ? b + b * amount / 192 : b + amount;
    auto clamp = [amount](int v) {
        if (amount > 0)
            return std::min(v, 255);
        if (amount < 0)
            return std::max(v, 0);
        return v;
    };
    return rgb(clamp(r2), clamp(g2), clamp(b2));
}

Colour lightenColour(Colour c, int v)
{
    auto lift = [v](int ch) { return std::min((255 - v) * ch / 255 + v, 255); };
    return rgb(lift(redOf(c)), lift(greenOf(c)), lift(blueOf(c)));
}

ButtonColourSet buttonColours(const ButtonColourInputs& in)
{
    auto S = [&](Colour c, int n) { return buttonShiftColour(c, n, in.softBevel); };
    auto sys = [](int index) { return SystemColours::get(index); };
    ButtonColourSet k;
    switch (in.scheme) {
    case 2:
        k.face = buttonTranslateColour(in.backColor);
        k.light = S(k.face, 31);
        k.highlight = S(k.face, 47);
        k.shadow = S(k.face, -64);
        k.darkShadow = S(k.face, -192);
        k.text = buttonTranslateColour(in.foreColor);
        k.textOver = buttonTranslateColour(in.foreOver);
        k.selection = S(k.face, -128);
        k.selectionLight = k.face;
        break;
    case 3:
        k.face = rgb(192, 192, 192);
        k.light = rgb(223, 223, 223);
        k.highlight = rgb(255, 255, 255);
        k.shadow = rgb(128, 128, 128);
        k.darkShadow = 0;
        k.text = 0;
        k.textOver = 0;
        k.selection = rgb(0, 0, 128);
        k.selectionLight = rgb(173, 173, 209);
        break;
    case 4:
        k.face = buttonTranslateColour(in.parentBack);
        k.light = S(k.face, 31);
        k.highlight = S(k.face, 47);
        k.shadow = S(k.face, -64);
        k.darkShadow = S(k.face, -192);
        k.text = buttonTranslateColour(in.parentText);
        k.textOver = k.text;
        k.selection = sys(sys::Highlight);
        k.selectionLight = lightenColour(k.selection, 176);
        break;
    default:
        k.face = sys(sys::ButtonFace);
        k.light = sys(sys::Light3D);
        k.highlight = sys(sys::ButtonHighlight);
        k.shadow = sys(sys::ButtonShadow);
        k.darkShadow = sys(sys::DarkShadow3D);
        k.text = sys(sys::ButtonText);
        k.textOver = sys(sys::ButtonText);
        k.selection = sys(sys::Highlight);
        k.selectionLight = lightenColour(k.selection, 176);
        break;
    }
    k.mask = buttonTranslateColour(in.maskColor);
    k.xpFace = buttonShiftColour(k.face, 48, in.softBevel, in.buttonType == 3);
    return k;
}

QRegion buttonShape(int style, int w, int h)
{
    if (w <= 0 || h <= 0)
        return {};
    if (style == 13)
        return QRegion(0, 0, w, h, QRegion::Ellipse);
    QRegion shape(0, 0, w, h);
    auto cut = [&](int x, int y) { shape -= QRegion(x, y, 1, 1); };
    switch (style) {
    case 1:
    case 14:
        cut(0, 0), cut(w - 1, 0), cut(0, h - 1), cut(w - 1, h - 1);
        break;
    case 5:
        cut(w - 1, 0), cut(0, h - 1);
        break;
    case 3:
    case 4:
        cut(0, 0), cut(1, 0), cut(0, 1);
        cut(w - 2, 0), cut(w - 1, 0), cut(w - 1, 1);
        cut(0, h - 1), cut(1, h - 1), cut(0, h - 2);
        cut(w - 2, h - 1), cut(w - 1, h - 1), cut(w - 1, h - 2);
        break;
    default:
        break;
    }
    return shape;
}

} // namespace controls
