#include "controls/drawing/Gdi.h"

#include <QPainter>
#include <cstdlib>

namespace controls::gdi {

QImage makeSurface(int w, int h)
{
    if (w <= 0 || h <= 0)
        return {};
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

void setPixel(QImage& img, int x, int y, Colour c)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return;
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = toQRgb(c);
}

Colour pixel(const QImage& img, int x, int y)
{
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return 0;
    return fromQRgb(img.pixel(x, y));
}

namespace {

Rect clipped(const QImage& img, const Rect& r)
{
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, img.width()),
            std::min(r.bottom, img.height())};
}

void hspan(QImage& img, int x1, int x2, int y, QRgb p)
{
    if (y < 0 || y >= img.height())
        return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, img.width());
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = x1; x < x2; ++x)
        row[x] = p;
}

} // namespace

void fillRect(QImage& img, const Rect& r, Colour c)
{
    const Rect k = clipped(img, r);
    const QRgb p = toQRgb(c);
    for (int y = k.top; y < k.bottom; ++y)
        hspan(img, k.left, k.right, y, p);
}

void frameRect(QImage& img, const Rect& r, Colour c)
{
    if (r.isEmpty())
        return;
    const QRgb p = toQRgb(c);
    hspan(img, r.left, r.right, r.top, p);
    hspan(img, r.left, r.right, r.bottom - 1, p);
    for (int y = r.top; y < r.bottom; ++y) {
        setPixel(img, r.left, y, c);
        setPixel(img, r.right - 1, y, c);
    }
}

void line(QImage& img, int x1, int y1, int x2, int y2, Colour c)
{
    // Bresenham's walk, stopping before the end point.
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int x = x1, y = y1;
    if (dx >= dy) {
        int err = 2 * dy - dx;
        for (int i = 0; i < dx; ++i) {
            setPixel(img, x, y, c);
            if (err > 0) {
                y += sy;
                err -= 2 * dx;
            }
            err += 2 * dy;
            x += sx;
        }
    } else {
        int err = 2 * dx - dy;
        for (int i = 0; i < dy; ++i) {
            setPixel(img, x, y, c);
            if (err > 0) {
                x += sx;
                err -= 2 * dy;
            }
            err += 2 * dx;
            y += sy;
        }
    }
}

void ellipse(QImage& img, const Rect& r, Colour pen, int penWidth, Colour fill)
{
    if (r.isEmpty() || img.isNull())
        return;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(toQColor(pen), penWidth));
    p.setBrush(toQColor(fill));
    const qreal inset = penWidth / 2.0;
    p.drawEllipse(QRectF(r.left + inset, r.top + inset, r.width() - 2 * inset,
                         r.height() - 2 * inset));
}

void focusRect(QImage& img, const Rect& r, Colour textColour)
{
    if (r.isEmpty())
        return;
    auto mark = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
            return;
        const Colour under = pixel(img, x, y);
        const Colour mix = ((x + y) % 2 == 0) ? 0xFFFFFFu : (textColour & 0xFFFFFF);
        setPixel(img, x, y, under ^ mix);
    };
    for (int x = r.left; x < r.right; ++x) {
        mark(x, r.top);
        if (r.bottom - 1 > r.top)
            mark(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        mark(r.left, y);
        if (r.right - 1 > r.left)
            mark(r.right - 1, y);
    }
}

void gradientFill(QImage& img, const Rect& r, Colour a, Colour b, Gradient direction)
{
    if (r.isEmpty())
        return;
    const int steps = direction == Gradient::Horizontal ? r.width() : r.height();
    auto channel = [steps](int from, int to, int i) {
        const long long a16 = from * 256LL, b16 = to * 256LL;
        return int((a16 + (b16 - a16) * i / steps) >> 8);
    };
    for (int i = 0; i < steps; ++i) {
        const Colour c = rgb(channel(redOf(a), redOf(b), i), channel(greenOf(a), greenOf(b), i),
                             channel(blueOf(a), blueOf(b), i));
        if (direction == Gradient::Horizontal)
            fillRect(img, {r.left + i, r.top, r.left + i + 1, r.bottom}, c);
        else
            fillRect(img, {r.left, r.top + i, r.right, r.top + i + 1}, c);
    }
}

void drawText(QImage& img, const QFont& font, const Rect& r, const QString& text, Colour c,
              int flags)
{
    if (img.isNull() || text.isEmpty() || r.isEmpty())
        return;
    QPainter p(&img);
    p.setFont(font);
    p.setPen(toQColor(c));
    const QRect box(r.left, r.top, r.width(), r.height());
    p.setClipRect(box);
    p.drawText(box, flags, text);
}

} // namespace controls::gdi
