#pragma once
// The colour set of the owner-drawn button, the colour arithmetic it uses
// and the shape of its window for each style.
#include "controls/drawing/Colour.h"

#include <QRegion>

namespace controls {

struct ButtonColourSet {
    Colour face = 0, light = 0, highlight = 0, shadow = 0, darkShadow = 0;
    Colour text = 0, textOver = 0, mask = 0, xpFace = 0, selection = 0, selectionLight = 0;
};

// What the colour set is derived from.
struct ButtonColourInputs {
    int scheme = 1;
    Colour backColor = 0, foreColor = 0, foreOver = 0, maskColor = 0;
    bool softBevel = false;
    int buttonType = 2;
    Colour parentBack = 0, parentText = 0; // the parent window's colours (scheme 4)
};

// A system-colour reference becomes its current value; an untranslatable
// value becomes black.
Colour buttonTranslateColour(Colour c);
// Each channel moved by amount (halved toward zero with a soft bevel) and
// clamped; blueScaled moves blue in proportion to its own value instead.
Colour buttonShiftColour(Colour c, int amount, bool softBevel, bool blueScaled = false);
// Each channel moved toward white: c' = (255 - v) * c / 255 + v.
Colour lightenColour(Colour c, int v);

ButtonColourSet buttonColours(const ButtonColourInputs& in);

// The window shape of a style on a w x h control.
QRegion buttonShape(int style, int w, int h);

} // namespace controls
