#include "foundations/Artwork.h"

#include "platform/forms/Twips.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace foundations {

namespace {

const QColor Ink(40, 40, 40);
const QColor Concrete(222, 222, 214);
const QColor Soil(214, 190, 150);
const QColor Bars(0, 0, 200);
const QColor Arrow(200, 30, 30);
const QColor Masonry(226, 170, 140);

// Draws in a unit square scaled to the picture.
class Canvas {
public:
    Canvas(QImage& img) : p(&img), w(img.width()), h(img.height())
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Ink, 1.2));
    }
    QRectF r(double x, double y, double rw, double rh) const { return QRectF(x * w, y * h, rw * w, rh * h); }
    QPointF pt(double x, double y) const { return QPointF(x * w, y * h); }
    void box(double x, double y, double rw, double rh, const QColor& fill)
    {
        p.setBrush(fill);
        p.drawRect(r(x, y, rw, rh));
    }
    void ground(double y, double x1, double x2)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(Soil, Qt::BDiagPattern));
        p.drawRect(r(x1, y, x2 - x1, 1 - y));
        p.restore();
        p.drawLine(pt(x1, y), pt(x2, y));
    }
    void bar(double x1, double y1, double x2, double y2)
    {
        p.save();
        p.setPen(QPen(Bars, 2));
        p.drawLine(pt(x1, y1), pt(x2, y2));
        p.restore();
    }
    void arrow(double x1, double y1, double x2, double y2)
    {
        p.save();
        p.setPen(QPen(Arrow, 2.2));
        p.setBrush(Arrow);
        const QPointF a = pt(x1, y1), b = pt(x2, y2);
        p.drawLine(a, b);
        QLineF l(b, a);
        const double len = std::max(5.0, std::min(w, h) * 0.18);
        QLineF s1 = l, s2 = l;
        s1.setAngle(l.angle() + 25);
        s2.setAngle(l.angle() - 25);
        s1.setLength(len);
        s2.setLength(len);
        p.drawPolygon(QPolygonF({b, s1.p2(), s2.p2()}));
        p.restore();
    }
    void curved(bool clockwise)
    {
        p.save();
        p.setPen(QPen(Arrow, 2.2));
        const QRectF arc = r(0.12, 0.2, 0.76, 1.4);
        p.drawArc(arc, 30 * 16, 120 * 16);
        const QPointF end = clockwise ? pt(0.82, 0.48) : pt(0.18, 0.48);
        const double dx = clockwise ? -1 : 1;
        p.setBrush(Arrow);
        p.drawPolygon(QPolygonF({end, end + QPointF(dx * 0.16 * w, -0.1 * h), end + QPointF(dx * 0.02 * w, -0.38 * h)}));
        p.restore();
    }
    QPainter p;
    double w, h;
};

} // namespace

QImage Dibujo(Pieza pieza, double widthTw, double heightTw)
{
    QImage img(std::max(1, platform::TwipsToPx(widthTw)), std::max(1, platform::TwipsToPx(heightTw)),
               QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    Canvas c(img);
    switch (pieza) {
    case Pieza::SeccionZapata:
        c.ground(0.45, 0, 1);
        c.box(0.42, 0.08, 0.16, 0.52, Concrete);
        c.box(0.22, 0.6, 0.56, 0.22, Concrete);
        c.bar(0.25, 0.78, 0.75, 0.78);
        break;
    case Pieza::SeccionExcentrica:
        c.ground(0.45, 0, 1);
        c.box(0.05, 0.12, 0.07, 0.48, Concrete);
        c.box(0.05, 0.6, 0.2, 0.22, Concrete);
        c.box(0.05, 0.52, 0.7, 0.12, Concrete);
        c.box(0.62, 0.12, 0.07, 0.48, Concrete);
        c.box(0.55, 0.6, 0.21, 0.22, Concrete);
        c.bar(0.07, 0.78, 0.23, 0.78);
        c.bar(0.07, 0.54, 0.73, 0.54);
        break;
    case Pieza::SeccionViga:
        c.box(0.2, 0.1, 0.6, 0.8, Concrete);
        c.p.setPen(QPen(Bars, 1.5));
        c.p.setBrush(Qt::NoBrush);
        c.p.drawRect(c.r(0.28, 0.18, 0.44, 0.64));
        c.p.setBrush(Bars);
        for (double x : {0.33, 0.5, 0.67}) {
            c.p.drawEllipse(c.pt(x, 0.25), 2.5, 2.5);
            c.p.drawEllipse(c.pt(x, 0.75), 2.5, 2.5);
        }
        break;
    case Pieza::CorridaHormigon:
    case Pieza::CorridaFabrica:
        c.ground(0.5, 0, 1);
        if (pieza == Pieza::CorridaFabrica) {
            c.box(0.4, 0.08, 0.2, 0.55, Masonry);
            for (double y = 0.14; y < 0.62; y += 0.06)
                c.p.drawLine(c.pt(0.4, y), c.pt(0.6, y));
        } else {
            c.box(0.4, 0.08, 0.2, 0.55, Concrete);
            c.bar(0.44, 0.1, 0.44, 0.82);
            c.bar(0.56, 0.1, 0.56, 0.82);
        }
        c.box(0.15, 0.63, 0.7, 0.22, Concrete);
        c.bar(0.18, 0.8, 0.82, 0.8);
        break;
    case Pieza::Combinada:
        c.ground(0.42, 0, 1);
        c.box(0.27, 0.05, 0.1, 0.47, Concrete);
        c.box(0.63, 0.05, 0.1, 0.47, Concrete);
        c.box(0.1, 0.52, 0.8, 0.2, Concrete);
        c.bar(0.12, 0.55, 0.88, 0.55);
        c.bar(0.12, 0.69, 0.88, 0.69);
        break;
    case Pieza::MuroPlanta:
    case Pieza::MuroPlantaPie: {
        // The wall stands at the picture's left edge, 240 twips thick; the
        // deepest storey carries the slab over it at its top.
        const double t = 240.0 / widthTw;
        c.box(0, 0, t, 1, Concrete);
        c.bar(t * 0.25, 0.01, t * 0.25, 0.99);
        c.bar(t * 0.75, 0.01, t * 0.75, 0.99);
        if (pieza == Pieza::MuroPlantaPie)
            c.box(t, 0, 1 - t - 0.01, 405.0 / heightTw, Concrete);
        break;
    }
    case Pieza::Forjado:
        c.box(0, 0.1, 0.99, 0.8, Concrete);
        break;
    case Pieza::ZapataDosVuelos:
    case Pieza::ZapataUnVuelo:
        c.ground(0.15, 0, 1);
        c.box(pieza == Pieza::ZapataDosVuelos ? 0.05 : 0.36, 0.2, pieza == Pieza::ZapataDosVuelos ? 0.9 : 0.59, 0.5,
              Concrete);
        c.bar(pieza == Pieza::ZapataDosVuelos ? 0.08 : 0.39, 0.62, 0.92, 0.62);
        break;
    case Pieza::Anclaje:
        c.p.setPen(QPen(Bars, 2));
        c.p.drawLine(c.pt(1, 0.1), c.pt(0.05, 0.85));
        c.p.setBrush(QColor(150, 150, 150));
        c.p.drawEllipse(c.r(0, 0.7, 0.14, 0.28));
        break;
    case Pieza::FlechaAxil:
        c.arrow(0.5, 0, 0.5, 1);
        break;
    case Pieza::MomentoMas:
        c.curved(true);
        break;
    case Pieza::MomentoMenos:
        c.curved(false);
        break;
    case Pieza::MuroMensula:
        c.p.setBrush(Concrete);
        c.p.drawPolygon(QPolygonF({c.pt(0.3, 0), c.pt(0.62, 0), c.pt(0.85, 1), c.pt(0.15, 1)}));
        c.bar(0.36, 0.02, 0.24, 0.98);
        c.bar(0.56, 0.02, 0.76, 0.98);
        break;
    case Pieza::ZapataMensula:
        c.box(0, 0.05, 1, 0.9, Concrete);
        c.bar(0.03, 0.8, 0.97, 0.8);
        break;
    case Pieza::RellenoInclinado:
    case Pieza::RellenoHorizontal:
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(QBrush(Soil, Qt::BDiagPattern));
        if (pieza == Pieza::RellenoInclinado)
            c.p.drawPolygon(QPolygonF({c.pt(0, 0), c.pt(1, 0.75), c.pt(1, 1), c.pt(0, 1)}));
        else
            c.p.drawRect(c.r(0, 0.5, 1, 0.5));
        c.p.setPen(QPen(Ink, 1.2));
        if (pieza == Pieza::RellenoInclinado)
            c.p.drawLine(c.pt(0, 0), c.pt(1, 0.75));
        else
            c.p.drawLine(c.pt(0, 0.5), c.pt(1, 0.5));
        break;
    case Pieza::TaconSi:
        c.box(0.2, 0, 0.6, 0.9, Concrete);
        break;
    case Pieza::TaconNo:
        c.p.drawLine(c.pt(0, 0.05), c.pt(1, 0.05));
        break;
    case Pieza::VueloSi:
        c.box(0, 0.05, 1, 0.9, Concrete);
        break;
    case Pieza::VueloNo:
        c.p.setPen(QPen(Ink, 1, Qt::DashLine));
        c.p.drawRect(c.r(0.02, 0.05, 0.96, 0.9));
        break;
    case Pieza::MuroFabrica:
        c.ground(0.82, 0, 1);
        c.p.setBrush(Masonry);
        c.p.drawPolygon(QPolygonF({c.pt(0.4, 0.08), c.pt(0.6, 0.08), c.pt(0.7, 0.95), c.pt(0.3, 0.95)}));
        for (double y = 0.16; y < 0.95; y += 0.08)
            c.p.drawLine(c.pt(0.4 - (y - 0.08) * 0.115, y), c.pt(0.6 + (y - 0.08) * 0.115, y));
        break;
    case Pieza::EmpujesInfo:
        c.p.setBrush(QColor(255, 230, 200));
        c.p.drawPolygon(QPolygonF({c.pt(0.05, 0.1), c.pt(0.05, 0.9), c.pt(0.35, 0.9)}));
        c.p.drawPolygon(QPolygonF({c.pt(0.55, 0.1), c.pt(0.55, 0.9), c.pt(0.8, 0.9), c.pt(0.8, 0.3)}));
        c.p.drawLine(c.pt(0.05, 0.1), c.pt(0.05, 0.9));
        c.p.drawLine(c.pt(0.55, 0.1), c.pt(0.55, 0.9));
        break;
    case Pieza::EsquemaMuro:
        c.ground(0.3, 0, 0.45);
        c.box(0.45, 0.1, 0.08, 0.8, Concrete);
        for (double y : {0.35, 0.6}) {
            c.p.save();
            c.p.setPen(QPen(Bars, 2));
            c.p.drawLine(c.pt(0.45, y), c.pt(0.1, y + 0.18));
            c.p.restore();
        }
        break;
    }
    return img;
}

} // namespace foundations
