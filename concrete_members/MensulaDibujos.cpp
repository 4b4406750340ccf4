#include "concrete_members/MensulaDibujos.h"

#include <QPainter>
#include <QPainterPath>

namespace concrete_members::dibujo_mensula {

namespace {

const QColor Ink(40, 40, 40);
const QColor ConcreteFill(228, 228, 222);
const QColor SupportFill(205, 205, 198);
const QColor OtherFill(240, 236, 220);
const QColor Steel(170, 40, 40);
const QColor DimensionInk(60, 90, 160);
const QColor LoadInk(190, 30, 30);

// Corbel geometry, pixels.
constexpr int Face = 120, End = 270, Top = 70, RootBottom = 160, EndBottomSloped = 125;
constexpr int BearingLeft = 210, BearingRight = 240;
constexpr int ColumnLeft = 60;

void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(DimensionInk, 1));
    p.drawLine(a, b);
    for (QPointF q : {a, b})
        p.drawLine(q + QPointF(-4, 4), q + QPointF(4, -4));
}

void extension(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(QPen(DimensionInk, 1, Qt::DashLine));
    p.drawLine(a, b);
}

void arrowDown(QPainter& p, double x, double y1, double y2)
{
    p.setPen(QPen(LoadInk, 2));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
    p.drawLine(QPointF(x, y2), QPointF(x - 4, y2 - 8));
    p.drawLine(QPointF(x, y2), QPointF(x + 4, y2 - 8));
}

void box(QPainter& p, const QRectF& r, const QColor& fill, Qt::PenStyle style = Qt::SolidLine)
{
    p.setPen(QPen(Ink, 1, style));
    p.setBrush(fill);
    p.drawRect(r);
}

QImage elevation(int tipo, bool sloped)
{
    QImage img(Ancho, AltoAlzado, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int endBottom = sloped ? EndBottomSloped : RootBottom;

    // What carries the corbel: a column, or a beam seen in section.
    if (tipo == 1)
        box(p, QRectF(ColumnLeft, 30, Face - ColumnLeft, 150), SupportFill);
    else
        box(p, QRectF(ColumnLeft, -1, Face - ColumnLeft, AltoAlzado + 2), SupportFill);

    QPainterPath corbel;
    corbel.moveTo(Face, Top);
    corbel.lineTo(End, Top);
    corbel.lineTo(End, endBottom);
    corbel.lineTo(Face, RootBottom);
    p.setPen(QPen(Ink, 1));
    p.setBrush(ConcreteFill);
    p.drawPath(corbel);

    // Bars: the main tie with its hook, horizontal stirrups.
    p.setPen(QPen(Steel, 2));
    p.drawLine(QPointF(ColumnLeft + 12, Top + 6), QPointF(End - 8, Top + 6));
    p.drawLine(QPointF(End - 8, Top + 6), QPointF(End - 8, Top + 30));
    p.setPen(QPen(Steel, 1));
    for (int y : {95, 115, 135})
        p.drawLine(QPointF(Face - 40, y), QPointF(200, y));

    // What the corbel carries.
    switch (tipo) {
    case 0:
        arrowDown(p, (BearingLeft + BearingRight) / 2.0, 20, Top - 8);
        break;
    case 1:
        box(p, QRectF(BearingLeft + 2, 22, Ancho - BearingLeft, Top - 8 - 22), OtherFill);
        p.setPen(QPen(Steel, 2));
        p.drawLine(QPointF(198, 136), QPointF(ColumnLeft + 15, 45));
        p.drawLine(QPointF(222, 130), QPointF(ColumnLeft + 35, 45));
        break;
    case 2:
        box(p, QRectF(195, -1, 60, Top - 7), OtherFill);
        break;
    case 3:
        box(p, QRectF(Face, 6, Ancho - Face + 1, 20), OtherFill);
        box(p, QRectF(195, 26, 60, Top - 8 - 26), OtherFill);
        break;
    default:
        break;
    }
    box(p, QRectF(BearingLeft, Top - 8, BearingRight - BearingLeft, 8), QColor(90, 90, 90));

    // Dimension lines: depths at the right, lengths under the corbel.
    extension(p, QPointF(End, Top), QPointF(355, Top));
    extension(p, QPointF(End, endBottom), QPointF(300, endBottom));
    extension(p, QPointF(sloped ? Face : End, RootBottom), QPointF(355, RootBottom));
    dimension(p, QPointF(295, Top), QPointF(295, endBottom));
    dimension(p, QPointF(350, Top), QPointF(350, RootBottom));
    extension(p, QPointF(Face, RootBottom), QPointF(Face, 192));
    extension(p, QPointF(BearingLeft, Top), QPointF(BearingLeft, 192));
    extension(p, QPointF(BearingRight, Top), QPointF(BearingRight, 192));
    dimension(p, QPointF(Face, 185), QPointF(BearingLeft, 185));
    dimension(p, QPointF(BearingLeft, 185), QPointF(BearingRight, 185));
    return img;
}

QImage plan(int tipo)
{
    QImage img(Ancho, AltoPlanta, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    if (tipo == 1)
        box(p, QRectF(ColumnLeft, -1, Face - ColumnLeft, AltoPlanta + 2), SupportFill);
    else
        box(p, QRectF(ColumnLeft, 45, Face - ColumnLeft, 60), SupportFill);
    box(p, QRectF(Face, 55, End - Face, 40), ConcreteFill);
    switch (tipo) {
    case 1:
        box(p, QRectF(BearingLeft + 2, 62, Ancho - BearingLeft, 26), OtherFill);
        break;
    case 2:
        box(p, QRectF(195, 45, 60, 60), Qt::transparent, Qt::DashLine);
        break;
    case 3:
        box(p, QRectF(255, 62, Ancho - 255 + 1, 26), OtherFill);
        box(p, QRectF(195, 45, 60, 60), OtherFill);
        extension(p, QPointF(Face, 95), QPointF(Face, 150));
        extension(p, QPointF(375, 88), QPointF(375, 150));
        dimension(p, QPointF(Face, 143), QPointF(375, 143));
        break;
    default:
        box(p, QRectF(BearingLeft, 60, BearingRight - BearingLeft, 30), QColor(150, 150, 150));
        break;
    }

    extension(p, QPointF(End, 55), QPointF(300, 55));
    extension(p, QPointF(End, 95), QPointF(300, 95));
    dimension(p, QPointF(295, 55), QPointF(295, 95));
    if (tipo != 1) {
        extension(p, QPointF(ColumnLeft, 45), QPointF(28, 45));
        extension(p, QPointF(ColumnLeft, 105), QPointF(28, 105));
        dimension(p, QPointF(35, 45), QPointF(35, 105));
    }
    return img;
}

} // namespace

QImage Dibujo(int index)
{
    if (index < 0 || index >= 12)
        return {};
    const int tipo = index / 3;
    switch (index % 3) {
    case 0: return plan(tipo);
    case 1: return elevation(tipo, true);
    default: return elevation(tipo, false);
    }
}

} // namespace concrete_members::dibujo_mensula
