#include "concrete_members/StairSketch.h"

#include "platform/forms/Twips.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace concrete_members::escalera {

namespace {

const QColor Tinta(40, 40, 40);
const QColor Hormigon(228, 228, 222);
const QColor Cota(60, 90, 160);
const QColor Terreno(120, 110, 100);

constexpr double Px = platform::TwipsPerPixel;

QPointF px(const QPointF& twips) { return twips / Px; }

// The line `seg` moved by `d` towards its lower side.
QLineF desplazada(const QLineF& seg, double d)
{
    QPointF n(seg.dy(), -seg.dx());
    const double len = std::hypot(n.x(), n.y());
    if (len == 0)
        return seg;
    n /= len;
    if (n.y() < 0)
        n = -n;
    return seg.translated(n * d);
}

// The point of the (not vertical) line `l` at abscissa x.
QPointF enX(const QLineF& l, double x)
{
    if (l.dx() == 0)
        return l.p1();
    return QPointF(x, l.y1() + (x - l.x1()) * l.dy() / l.dx());
}

// The underside of a slab whose top is `top`, `d` below it measured square to it.
std::vector<QPointF> fondo(const std::vector<QPointF>& top, double d)
{
    std::vector<QLineF> lados;
    for (size_t i = 0; i + 1 < top.size(); ++i)
        lados.push_back(desplazada(QLineF(top[i], top[i + 1]), d));
    std::vector<QPointF> out;
    if (lados.empty())
        return out;
    out.push_back(lados.front().p1());
    for (size_t i = 0; i + 1 < lados.size(); ++i) {
        QPointF cruce;
        if (lados[i].intersects(lados[i + 1], &cruce) == QLineF::NoIntersection)
            cruce = lados[i].p2();
        out.push_back(cruce);
    }
    out.push_back(lados.back().p2());
    // A slab end is cut plumb: the underside ends under the top's end point.
    out.front() = enX(lados.front(), top.front().x());
    out.back() = enX(lados.back(), top.back().x());
    return out;
}

void peldanos(QPainter& p, const QPointF& a, const QPointF& b)
{
    const QPointF bajo = a.y() > b.y() ? a : b;
    const QPointF alto = a.y() > b.y() ? b : a;
    const int n = std::max(3, int(std::lround(std::fabs(alto.x() - bajo.x()) / 320)));
    const double huella = (alto.x() - bajo.x()) / n, tabica = (bajo.y() - alto.y()) / n;
    for (int i = 0; i < n; ++i) {
        const QPointF q0(bajo.x() + huella * i, bajo.y() - tabica * i);
        const QPointF q1(q0.x(), q0.y() - tabica);
        const QPointF q2(q0.x() + huella, q1.y());
        p.drawPolygon(QPolygonF({px(q0), px(q1), px(q2)}));
    }
}

void marca(QPainter& p, const QPointF& at)
{
    p.drawLine(px(at + QPointF(-60, 60)), px(at + QPointF(60, -60)));
}

} // namespace

QImage DibujoCroquis(const Croquis& c, QSizeF twips)
{
    QImage img(platform::TwipsToPx(twips.width()), platform::TwipsToPx(twips.height()), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The slab bands, then their steps.
    for (const auto& top : c.losas) {
        const auto bottom = fondo(top, c.canto);
        QPolygonF band;
        for (const QPointF& t : top)
            band << px(t);
        for (auto it = bottom.rbegin(); it != bottom.rend(); ++it)
            band << px(*it);
        p.setPen(QPen(Tinta, 1.2));
        p.setBrush(Hormigon);
        p.drawPolygon(band);
    }
    p.setPen(QPen(Tinta, 1));
    p.setBrush(Hormigon);
    for (const auto& top : c.losas)
        for (size_t i = 0; c.peldanos && i + 1 < top.size(); ++i)
            if (std::fabs(top[i].y() - top[i + 1].y()) > 1)
                peldanos(p, top[i], top[i + 1]);

    // Dimension lines with their ticks and extension lines.
    p.setPen(QPen(Cota, 1));
    for (const auto& [x1, x2] : c.horizontales) {
        const double y = c.cotaSuperior;
        p.drawLine(px({x1 - 90, y}), px({x2 + 90, y}));
        for (double x : {x1, x2}) {
            marca(p, {x, y});
            p.setPen(QPen(Cota, 1, Qt::DotLine));
            p.drawLine(px({x, y - 90}), px({x, y + 260}));
            p.setPen(QPen(Cota, 1));
        }
    }
    for (const auto& [y1, y2] : c.verticales) {
        const double x = c.cotaDerecha;
        p.drawLine(px({x, y1 + 90}), px({x, y2 - 90}));
        for (double y : {y1, y2}) {
            marca(p, {x, y});
            p.setPen(QPen(Cota, 1, Qt::DotLine));
            p.drawLine(px({x - 260, y}), px({x + 90, y}));
            p.setPen(QPen(Cota, 1));
        }
    }
    return img;
}

QImage SimboloApoyo(Apoyo apoyo, bool izquierdo, double canto)
{
    const int w = platform::TwipsToPx(kSimboloAncho), h = platform::TwipsToPx(kSimboloAlto);
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn for a left end (slab at the right side), mirrored for a right end.
    if (!izquierdo) {
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    const double t = canto / Px;
    const double top = h / 2.0 - t / 2, bottom = h / 2.0 + t / 2;
    switch (apoyo) {
    case Apoyo::Apoyado: {
        p.setPen(QPen(Tinta, 1.2));
        p.setBrush(Qt::white);
        const double x = w - 6;
        p.drawPolygon(QPolygonF({QPointF(x, bottom), QPointF(x - 7, bottom + 11), QPointF(x + 5, bottom + 11)}));
        p.setPen(QPen(Terreno, 1.2));
        p.drawLine(QPointF(x - 11, bottom + 14), QPointF(w, bottom + 14));
        break;
    }
    case Apoyo::Continuidad: {
        p.setPen(QPen(Tinta, 1, Qt::DashLine));
        p.drawLine(QPointF(8, top), QPointF(w, top));
        p.drawLine(QPointF(8, bottom), QPointF(w, bottom));
        p.setPen(QPen(Tinta, 1.2));
        const double x = 9;
        p.drawPolyline(QPolygonF({QPointF(x, top - 5), QPointF(x, h / 2.0 - 3), QPointF(x - 4, h / 2.0),
                                  QPointF(x + 4, h / 2.0 + 2), QPointF(x, h / 2.0 + 5), QPointF(x, bottom + 5)}));
        break;
    }
    case Apoyo::Empotrado: {
        const double x = w - 2;
        p.setPen(QPen(Tinta, 2));
        p.drawLine(QPointF(x, 2), QPointF(x, h - 2));
        p.setPen(QPen(Terreno, 1));
        for (double y = 2; y < h - 4; y += 5)
            p.drawLine(QPointF(x - 1, y), QPointF(x - 8, y + 7));
        break;
    }
    case Apoyo::Libre:
        p.setPen(QPen(Tinta, 2));
        p.drawLine(QPointF(w - 1, top), QPointF(w - 1, bottom));
        break;
    }
    return img;
}

} // namespace concrete_members::escalera
