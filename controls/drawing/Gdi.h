#pragma once
// Drawing primitives with the pixel rules of the classic window system, on
// an RGB32 image that stands for a control's persistent drawing surface.
// Rectangles cover left .. right-1 and top .. bottom-1; a line leaves out its
// end point; whatever falls outside the image is not drawn.
#include "controls/drawing/Colour.h"

#include <QFont>
#include <QImage>
#include <QString>

namespace controls {

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    Rect moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect shrunk(int n) const { return {left + n, top + n, right - n, bottom - n}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

namespace gdi {

// A surface of w x h pixels, cleared to white; a zero size gives a null image.
QImage makeSurface(int w, int h);

void setPixel(QImage& img, int x, int y, Colour c);
Colour pixel(const QImage& img, int x, int y);

void fillRect(QImage& img, const Rect& r, Colour c);
// One-pixel outline of all four edges; an empty rectangle draws nothing.
void frameRect(QImage& img, const Rect& r, Colour c);
// One-pixel line from (x1, y1) towards (x2, y2); the end point is not drawn.
void line(QImage& img, int x1, int y1, int x2, int y2, Colour c);
// The ellipse inscribed in r, filled, with an outline penWidth pixels wide.
void ellipse(QImage& img, const Rect& r, Colour pen, int penWidth, Colour fill);
// The dotted focus rectangle: every other pixel of the outline inverted,
// the pixels between them mixed with the text colour.
void focusRect(QImage& img, const Rect& r, Colour textColour);

enum class Gradient { Horizontal, Vertical };
// Linear fill from colour a at the left (top) edge to b at the right (bottom)
// edge, each channel interpolated in 16 bits and cut to 8.
void gradientFill(QImage& img, const Rect& r, Colour a, Colour b, Gradient direction);

// Text in the given font, without background, clipped to r. Flags are Qt
// alignment and text flags (mnemonics, word wrap).
void drawText(QImage& img, const QFont& font, const Rect& r, const QString& text, Colour c,
              int flags);

} // namespace gdi
} // namespace controls
