#pragma once
// The face of the owner-drawn frame: background, border and title bar of
// its style, relief and caption, painted into its persistent surface.
#include "controls/drawing/Colour.h"
#include "controls/drawing/Gdi.h"
#include "controls/drawing/Picture.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace controls {

struct FrameProperties {
    Colour backColor = systemColour(sys::ButtonFace);
    int colorStyle = 2;
    Colour borderCol2 = systemColour(sys::ButtonShadow);
    Colour borderCol1 = systemColour(sys::ActiveBorder);
    int borderStyle = 8;
    int borderWidth = 1;
    QString caption;
    bool enabled = true;
    QFont font{QStringLiteral("Arial")};
    Colour foreColor = systemColour(sys::ButtonText);
    int borderRelief = 0;
    int rounded = 0;
    int mousePointer = 0;
    Picture mouseIcon;
    Picture picture;
};

// What the frame takes from the window that holds it.
struct FrameAmbient {
    Colour backColor = systemColour(sys::ButtonFace); // the container's background
    Colour windowForeColor = systemColour(sys::ButtonText);
};

// The frame's own colour helpers: translation gives 0xFFFFFFFF (-1) when it
// fails; a shift first translates any value of seven or more hex digits.
Colour frameTranslateColour(Colour c);
Colour frameShiftColour(Colour c, int amount);

// TW and TH: the caption's widest line and the height of all its lines;
// 1 x 1 for an empty caption.
QSize frameCaptionSize(const QFont& font, const QString& caption);

// Border of `width` rings inside r, with relief lines (1 raised, 2 sunken,
// 3 and 4 both ways) as outer and inner rings.
void drawFrameBorder(QImage& img, const Rect& r, int width, int relief, Colour light, Colour dark,
                     Colour frameColour);
// One-pixel relief on the edge of r: a on top and left, b on bottom and right.
void drawFrameRelief(QImage& img, const Rect& r, Colour a, Colour b);

// Paints the whole frame; captionSize is TW x TH as frameCaptionSize gives.
void paintFrame(QImage& img, const FrameProperties& p, const FrameAmbient& ambient,
                QSize captionSize);

} // namespace controls
