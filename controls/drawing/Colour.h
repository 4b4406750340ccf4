#pragma once
// Colours as the window system gives them to controls: a 32-bit value with
// red in the low byte, green in the second and blue in the third, or a
// reference to a system colour (high bit set, the colour's index in the low
// byte).
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace controls {

using Colour = std::uint32_t;

constexpr Colour rgb(int r, int g, int b)
{
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}
constexpr int redOf(Colour c) { return int(c & 0xFF); }
constexpr int greenOf(Colour c) { return int((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return int((c >> 16) & 0xFF); }

constexpr bool isSystemColour(Colour c) { return (c & 0xFF000000u) == 0x80000000u; }
constexpr Colour systemColour(int index) { return 0x80000000u | Colour(index & 0xFF); }

// A plain colour as a pixel of an RGB32 surface, and back.
inline QRgb toQRgb(Colour c) { return qRgb(redOf(c), greenOf(c), blueOf(c)); }
inline Colour fromQRgb(QRgb p) { return rgb(qRed(p), qGreen(p), qBlue(p)); }
inline QColor toQColor(Colour c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline Colour fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }

// Indices of the system colour table used by the controls.
namespace sys {
constexpr int ActiveCaption = 2;
constexpr int InactiveCaption = 3;
constexpr int WindowBackground = 5;
constexpr int WindowText = 8;
constexpr int CaptionText = 9;
constexpr int ActiveBorder = 10;
constexpr int Highlight = 13;
constexpr int ButtonFace = 15;
constexpr int ButtonShadow = 16;
constexpr int ButtonText = 18;
constexpr int ButtonHighlight = 20;
constexpr int DarkShadow3D = 21;
constexpr int Light3D = 22;
constexpr int GradientActiveCaption = 27;
constexpr int GradientInactiveCaption = 28;
} // namespace sys

// The system colour table. It holds the classic desktop colours unless a
// program or a test sets others; every read sees the current table.
class SystemColours {
public:
    static constexpr int Count = 31;
    static Colour get(int index, bool* ok = nullptr);
    static void set(int index, Colour value);
    static void reset();
};

// A system-colour reference becomes the colour's current value; a plain
// colour passes unchanged. Anything else cannot be translated.
bool translateColour(Colour c, Colour& out);

} // namespace controls
