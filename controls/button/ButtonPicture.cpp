#include "controls/button/ButtonPicture.h"

#include <QPainter>
#include <cmath>

namespace controls {

int greyLevel(int r, int g, int b)
{
    // Halves go to the even neighbour, as the default rounding mode does.
    const double red = std::nearbyint(0.3 * r);
    return int(std::nearbyint(red + 0.59 * g + 0.11 * b));
}

void drawButtonPicture(QImage& surface, int x, int y, int w, int h, const Picture& p,
                       const PictureInk& ink)
{
    if (p.isNull() || w == 0 || h == 0 || surface.isNull())
        return;
    if (w < 0)
        w = p.size().width();
    if (h < 0)
        h = p.size().height();

    // The picture at its own size from the top-left corner; an icon's
    // transparent parts (and whatever the box has beyond the picture) show
    // the mask colour.
    QImage art(w, h, QImage::Format_RGB32);
    art.fill(toQRgb(ink.iconBackground));
    {
        QPainter painter(&art);
        if (p.icon)
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        else
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, p.image.convertToFormat(p.icon ? QImage::Format_ARGB32
                                                                : QImage::Format_RGB32));
    }

    const QRgb mask = toQRgb(ink.maskColour) & 0xFFFFFF;
    for (int row = 0; row < h; ++row) {
        const int sy = y + row;
        if (sy < 0 || sy >= surface.height())
            continue;
        const auto* src = reinterpret_cast<const QRgb*>(art.constScanLine(row));
        auto* dst = reinterpret_cast<QRgb*>(surface.scanLine(sy));
        for (int col = 0; col < w; ++col) {
            const int sx = x + col;
            if (sx < 0 || sx >= surface.width())
                continue;
            const QRgb c = src[col];
            if (ink.useMask && (c & 0xFFFFFF) == mask)
                continue;
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (ink.solid) {
                if (ink.darkOnly && r + g + b > 384)
                    continue;
                dst[sx] = toQRgb(*ink.solid);
            } else if (ink.greyscale) {
                const int v = greyLevel(r, g, b);
                dst[sx] = qRgb(v, v, v);
            } else if (ink.blend) {
                const QRgb under = dst[sx];
                dst[sx] = qRgb((2 * r + qRed(under)) / 3, (2 * g + qGreen(under)) / 3,
                               (2 * b + qBlue(under)) / 3);
            } else {
                dst[sx] = qRgb(r, g, b);
            }
        }
    }
}

} // namespace controls
