#include "controls/pickers/SectionSketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace controls::detail {

namespace {

// Outline proportions of each series, as fractions of the depth: flange
// width, flange thickness, web thickness.
struct Look {
    double b, tf, tw;
};
constexpr Look looks[6] = {
    {0.38, 0.11, 0.07},   // UPN
    {0.42, 0.10, 0.06},   // IPN
    {0.50, 0.08, 0.06},   // IPE
    {0.98, 0.08, 0.05},   // HEA
    {0.98, 0.10, 0.06},   // HEB
    {0.90, 0.16, 0.09},   // HEM
};

// One section in the box (x, y, w, h); a channel opens to the right
// unless `mirrored`.
QPainterPath section(int serie, double x, double y, double w, double h, bool mirrored)
{
    const Look& k = looks[serie];
    const double tf = k.tf * h, tw = k.tw * h;
    QPainterPath p;
    if (serie == 0) {
        QPolygonF c;
        c << QPointF(0, 0) << QPointF(w, 0) << QPointF(w, tf * 0.8) << QPointF(tw, tf * 1.2)
          << QPointF(tw, h - tf * 1.2) << QPointF(w, h - tf * 0.8) << QPointF(w, h) << QPointF(0, h);
        for (QPointF& pt : c)
            pt = QPointF(mirrored ? x + w - pt.x() : x + pt.x(), y + pt.y());
        p.addPolygon(c);
        p.closeSubpath();
        return p;
    }
    const double mid = x + w / 2;
    // I and H sections; the tapered flanges of IPN thin towards the tips.
    const double tip = serie == 1 ? tf * 0.6 : tf;
    const double root = serie == 1 ? tf * 1.4 : tf;
    QPolygonF i;
    i << QPointF(x, y) << QPointF(x + w, y) << QPointF(x + w, y + tip) << QPointF(mid + tw / 2, y + root)
      << QPointF(mid + tw / 2, y + h - root) << QPointF(x + w, y + h - tip) << QPointF(x + w, y + h)
      << QPointF(x, y + h) << QPointF(x, y + h - tip) << QPointF(mid - tw / 2, y + h - root)
      << QPointF(mid - tw / 2, y + root) << QPointF(x, y + tip);
    p.addPolygon(i);
    p.closeSubpath();
    return p;
}

} // namespace

SectionSketch::SectionSketch(const char* name, QWidget* parent) : QWidget(parent)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SectionSketch::setShape(int serie, bool pair)
{
    if (serie == serie_ && pair == pair_)
        return;
    serie_ = serie;
    pair_ = pair;
    update();
}

void SectionSketch::setSpread(double spread)
{
    spread = std::clamp(std::isfinite(spread) ? spread : 1.0, 1.0, 2.5);
    if (spread == spread_)
        return;
    spread_ = spread;
    update();
}

void SectionSketch::paintEvent(QPaintEvent*)
{
    if (serie_ < 0 || serie_ > 6)
        return;
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    const double margin = 4;
    const double H = height() - 2 * margin;
    const double Wbox = width() - 2 * margin;
    if (serie_ == 6) {
        // Any other section: an irregular outline with its axes.
        QPainterPath p;
        const double x = margin + Wbox * 0.2, y = margin + H * 0.1, w = Wbox * 0.6, h = H * 0.8;
        p.moveTo(x + w * 0.2, y);
        p.cubicTo(x + w * 0.9, y - h * 0.05, x + w * 1.05, y + h * 0.4, x + w * 0.8, y + h * 0.6);
        p.cubicTo(x + w * 0.6, y + h * 0.8, x + w * 0.9, y + h, x + w * 0.4, y + h);
        p.cubicTo(x - w * 0.1, y + h, x + w * 0.15, y + h * 0.5, x - w * 0.05, y + h * 0.3);
        p.cubicTo(x - w * 0.15, y + h * 0.1, x, y, x + w * 0.2, y);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(QColor(160, 160, 160));
        g.drawPath(p);
        g.setPen(QPen(Qt::darkBlue, 1, Qt::DashDotLine));
        g.drawLine(QPointF(margin, margin + H / 2), QPointF(margin + Wbox, margin + H / 2));
        g.drawLine(QPointF(margin + Wbox / 2, margin), QPointF(margin + Wbox / 2, margin + H));
        return;
    }
    const Look& k = looks[serie_];
    // A pair leaves the lower part free for the width box.
    const double room = pair_ ? H * 0.72 : H;
    double h = room;
    double w = k.b * h;
    const double need = pair_ ? 2 * w * spread_ : w;
    if (need > Wbox) {
        const double f = Wbox / need;
        h *= f;
        w *= f;
    }
    const double total = pair_ ? 2 * w * spread_ : w;
    const double x0 = margin + (Wbox - total) / 2;
    const double y0 = margin + (room - h) / 2;
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(112, 128, 144));
    if (!pair_) {
        g.drawPath(section(serie_, x0, y0, w, h, false));
        return;
    }
    // A pair of channels stands with the webs outside, flanges facing.
    g.drawPath(section(serie_, x0, y0, w, h, false));
    g.drawPath(section(serie_, x0 + total - w, y0, w, h, true));
}

} // namespace controls::detail
