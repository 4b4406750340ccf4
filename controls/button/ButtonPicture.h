#pragma once
// Composing one picture onto the button's surface: transparency by a mask
// colour, silhouettes, greyscale and a two-thirds blend.
#include "controls/drawing/Colour.h"
#include "controls/drawing/Picture.h"

#include <QImage>
#include <optional>

namespace controls {

struct PictureInk {
    Colour maskColour = 0;           // picture pixels of this colour stay transparent
    bool useMask = true;             // False: no pixel counts as the mask colour
    Colour iconBackground = 0;       // what an icon's transparent parts show first
    std::optional<Colour> solid;     // draw the silhouette in this colour
    bool darkOnly = false;           // silhouette of the darker pixels only
    bool greyscale = false;
    bool blend = false;
};

// Draws picture p into the w x h box at (x, y); a negative w or h stands
// for the picture's own size.
void drawButtonPicture(QImage& surface, int x, int y, int w, int h, const Picture& p,
                       const PictureInk& ink);

// The grey level of a pixel as the button's greyscale draws it.
int greyLevel(int r, int g, int b);

} // namespace controls
