#pragma once
// Designs are in twips: 15 twips to a pixel at 96 dpi.
#include <QColor>
#include <cmath>

namespace platform {

inline constexpr double TwipsPerPixel = 15.0;

inline int TwipsToPx(double twips) { return int(std::lround(twips / TwipsPerPixel)); }
inline double PxToTwips(double px) { return px * TwipsPerPixel; }

// Colours as the designs give them: a long &H00BBGGRR.
inline QColor FromVbColor(long bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}
inline long ToVbColor(const QColor& c) { return long(c.red()) | long(c.green()) << 8 | long(c.blue()) << 16; }
inline long RGB(int r, int g, int b) { return long(r & 0xFF) | long(g & 0xFF) << 8 | long(b & 0xFF) << 16; }

} // namespace platform
