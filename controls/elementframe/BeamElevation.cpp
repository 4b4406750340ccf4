#include "controls/elementframe/BeamElevation.h"

#include "controls/elementframe/ElementForm.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/units/Storeys.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Twips.h"

#include <QPainter>

namespace controls {

using platform::Control;
using platform::RGB;
using namespace alzado;

namespace {

const long ColumnFill = RGB(205, 205, 198);
const long LoadFill = RGB(255, 214, 170);
const long LoadEdge = RGB(205, 120, 40);
const long PointColour = RGB(190, 30, 30);
const long Dimension = RGB(60, 90, 160);

QImage supportSymbol()
{
    QImage img(20, 17, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(QPolygonF({QPointF(10, 1), QPointF(2, 12), QPointF(18, 12)}));
    p.drawLine(QPointF(0, 15), QPointF(20, 15));
    return img;
}

double valueOf(const Control& box)
{
    QString text = box.get(QStringLiteral("Text"));
    return core::ValPunto(text);
}

} // namespace

void CreaAlzadoViga(ElementForm& form, platform::PictureBox& pct, const AlzadoOpciones& opciones)
{
    auto shape = [&](const QString& name, int index, double l, double t, double w, double h, long fill, long border,
                     Control* in = nullptr) {
        auto* s = form.addMember<platform::Shape>(name, index, in ? in : &pct);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](const QString& name, int index, double x1, double y1, double x2, double y2, long colour,
                    int width = 1, Control* in = nullptr) {
        auto* l = form.addMember<platform::Line>(name, index, in ? in : &pct);
        l->borderColor = colour;
        l->borderWidth = width;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    auto label = [&](const QString& name, int index, const QString& text, Control* in, double l, double t, double w) {
        auto* lb = form.addMember<platform::Label>(name, index, in);
        lb->setCaption(text);
        lb->move(l, t, w, BoxHeight);
        return lb;
    };

    // The point loads' small pictures (their boxes are the window's).
    const QString ptp = QStringLiteral("PtP");
    for (int k = 1; k <= 4; ++k)
        form.addMember<platform::PictureBox>(ptp, k, &pct)->setBackColor(White);
    auto point = [&](int k) -> Control& { return form.control(ptp, k); };
    point(1).move(BeamLeft - 100, PointTop, PointWidth, PointHeight);
    point(2).move(X0 + 2000, PointTop, PointWidth, PointHeight);
    point(3).move(X0 + 4000, PointTop, PointWidth, PointHeight);
    point(4).move(BeamRight - 100, PointTop, PointWidth, PointHeight);

    // The loads: the drawing zone and the blocks of the segments and cantilevers.
    shape(QStringLiteral("ShMaster"), -1, X0, ZoneTop, ZoneWidth, ZoneHeight, White, White)->setVisible(false);
    shape(QStringLiteral("ShQ"), 0, BeamLeft, ZoneTop, X0 - BeamLeft, ZoneHeight, LoadFill, LoadEdge);
    for (int k = 1; k <= 3; ++k)
        shape(QStringLiteral("ShQ"), k, X0, ZoneTop, ZoneWidth, ZoneHeight, LoadFill, LoadEdge);
    shape(QStringLiteral("ShQ"), 4, XR, ZoneTop, BeamRight - XR, ZoneHeight, LoadFill, LoadEdge);

    // Beam, columns, and the masks that take parts of them away.
    shape(QStringLiteral("ShViga"), -1, BeamLeft, BeamTop, BeamRight - BeamLeft, BeamBottom - BeamTop, Concrete, Ink);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        shape(QStringLiteral("ShPilar"), side, x - ColumnHalf, ColumnTop, 2 * ColumnHalf, ColumnBottom - ColumnTop,
              ColumnFill, Ink);
    }
    if (opciones.sobreLaViga)
        opciones.sobreLaViga();

    shape(QStringLiteral("ShpilIzq"), -1, X0 - ColumnHalf - 5, ColumnTop - 5, 2 * ColumnHalf + 10, BeamTop - ColumnTop + 2,
          White, White);
    shape(QStringLiteral("ShPilDer"), -1, XR - ColumnHalf - 5, ColumnTop - 5, 2 * ColumnHalf + 10, BeamTop - ColumnTop + 2,
          White, White);
    line(QStringLiteral("Lnpilizq"), -1, X0 - ColumnHalf, BeamTop, X0 + ColumnHalf, BeamTop, Ink);
    line(QStringLiteral("LnPilDer"), -1, XR - ColumnHalf, BeamTop, XR + ColumnHalf, BeamTop, Ink);
    shape(QStringLiteral("ShVigIzq"), -1, BeamLeft - 15, BeamTop - 15, X0 - ColumnHalf - BeamLeft + 12,
          BeamBottom - BeamTop + 30, White, White);
    shape(QStringLiteral("ShVigDer"), -1, XR + ColumnHalf + 3, BeamTop - 15, BeamRight - XR - ColumnHalf + 12,
          BeamBottom - BeamTop + 30, White, White);
    line(QStringLiteral("LnVigIzq"), -1, X0 - ColumnHalf, BeamTop, X0 - ColumnHalf, BeamBottom, Ink);
    line(QStringLiteral("LnVigDer"), -1, XR + ColumnHalf, BeamTop, XR + ColumnHalf, BeamBottom, Ink);
    if (opciones.apoyosSimples) {
        for (int side = 0; side < 2; ++side) {
            const double x = side == 0 ? X0 : XR;
            shape(QStringLiteral("ShApo"), side, x - ColumnHalf - 5, BeamBottom + 3, 2 * ColumnHalf + 10,
                  ColumnBottom - BeamBottom + 10, White, White);
            auto* img = form.addMember<platform::Image>(QStringLiteral("ImgApo"), side, &pct);
            img->setPicture(supportSymbol());
            img->move(x - 150, BeamBottom, 300, 255);
        }
    }

    // Cantilever ends, their dimension lines and extension marks.
    line(QStringLiteral("Line1"), 1, BeamLeft, BeamTop, BeamLeft, BeamBottom, Ink, 2);
    line(QStringLiteral("Line1"), 2, BeamRight, BeamTop, BeamRight, BeamBottom, Ink, 2);
    line(QStringLiteral("LineVi"), -1, BeamLeft - 100, SegmentRow, X0 + 100, SegmentRow, Dimension);
    line(QStringLiteral("LineVd"), -1, XR - 100, SegmentRow, BeamRight + 100, SegmentRow, Dimension);
    line(QStringLiteral("LnH"), 0, BeamLeft, BeamBottom + 40, BeamLeft, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnH"), 4, BeamRight, BeamBottom + 40, BeamRight, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnV"), 0, BeamLeft, SegmentRow - 100, BeamLeft, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnV"), 4, BeamRight, SegmentRow - 100, BeamRight, SegmentRow + 100, Dimension);
    line(QStringLiteral("LnO"), 4, BeamLeft - 75, SegmentRow + 75, BeamLeft + 75, SegmentRow - 75, Dimension);
    line(QStringLiteral("LnO"), 5, BeamRight - 75, SegmentRow + 75, BeamRight + 75, SegmentRow - 75, Dimension);

    // Segment dimension line and its boundary marks.
    line(QStringLiteral("LnO"), 0, X0 - 75, SegmentRow + 75, X0 + 75, SegmentRow - 75, Dimension);
    for (int k = 2; k <= 3; ++k) {
        line(QStringLiteral("LnV"), k, X0, ZoneTop, X0, SegmentRow + 100, Dimension)->borderStyle = 3;
        line(QStringLiteral("LnO"), k, X0 - 75, SegmentRow + 75, X0 + 75, SegmentRow - 75, Dimension);
        line(QStringLiteral("LnH"), k, X0 - 100, SegmentRow, X0 + 100, SegmentRow, Dimension);
    }
    // Span dimension line.
    line(QStringLiteral("LnLuz"), 0, X0 - 100, SpanRow, XR + 100, SpanRow, Dimension);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        line(QStringLiteral("LnLuz"), 1 + side, x - 75, SpanRow + 75, x + 75, SpanRow - 75, Dimension);
        line(QStringLiteral("LnLuz"), 3 + side, x, ColumnBottom + 20, x, SpanRow + 100, Dimension)->borderStyle = 3;
    }

    // Point loads: an arrow in each small picture.
    for (int k = 1; k <= 4; ++k) {
        Control* p = &point(k);
        line(QStringLiteral("LnFlecha"), 3 * k, 100, 0, 100, PointHeight - 15, PointColour, 2, p);
        line(QStringLiteral("LnFlecha"), 3 * k + 1, 100, PointHeight - 15, 40, PointHeight - 140, PointColour, 2, p);
        line(QStringLiteral("LnFlecha"), 3 * k + 2, 100, PointHeight - 15, 160, PointHeight - 140, PointColour, 2, p);
    }

    // Labels of the loads and the span.
    for (int k = 1; k <= 3; ++k) {
        auto* lb = label(QStringLiteral("LbQ"), k, QStringLiteral("q%1=").arg(k), &pct, X0 + 2000 * k,
                         ZoneTop - BoxHeight - 20, 420);
        lb->setAlignment(1);
    }
    const char* points[] = {"", "P=", "P1=", "P2=", "P="};
    for (int k = 1; k <= 4; ++k)
        label(QStringLiteral("EtAlzado"), k, QString::fromLatin1(points[k]), &point(k), 170, 0, 500);
    label(QStringLiteral("EtAlzado"), 5, QStringLiteral("Tramos de carga"), &pct, 60, 120, 1500);
    label(QStringLiteral("EtAlzado"), 6, QStringLiteral("L="), &pct, 3700, SpanRow + 60, 380)->setAlignment(1);
}

void ColocaEnAlzado(Control& c)
{
    const QString& n = c.name();
    const int i = c.index();
    auto is = [&n](const char* name) { return n.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("TxtQ")) {
        if (i == 0 || i == 4 || i == 5 || i == 6)
            c.move(170, BoxHeight + 20, 500, BoxHeight);   // inside its point-load picture
        else if (i >= 1 && i <= 3)
            c.move(X0 + 2000 * i, ZoneTop - BoxHeight - 20, 600, BoxHeight);
    } else if (is("TxCota")) {
        const double left[] = {BeamLeft + 60, 4100, X0 + 1000, X0 + 3000, XR + 160};
        const double width[] = {540, 600, 540, 540, 540};
        if (i >= 0 && i <= 4)
            c.move(left[i], i == 1 ? SpanRow + 60 : SegmentRow + 60, width[i], BoxHeight);
    } else if (is("CmTramos")) {
        c.move(1600, 90, 600, BoxHeight + 30);
    } else if (is("ChVigIzq")) {
        c.move(BeamLeft - 120, 2330, 255, 255);
    } else if (is("ChVigDer")) {
        c.move(BeamRight + 60, 2330, 255, 255);
    } else if (is("ChPilIzq")) {
        c.move(X0 + ColumnHalf + 20, 1560, 800, 255);
    } else if (is("ChPilDer")) {
        c.move(XR - ColumnHalf - 820, 1560, 800, 255);
    }
}

void AlzadoDiseno(platform::Form& form)
{
    for (const char* name : {"ShpilIzq", "ShPilDer", "Lnpilizq", "LnPilDer", "ShVigIzq", "ShVigDer", "LnVigIzq",
                             "LnVigDer"})
        form.control(QString::fromLatin1(name)).setVisible(false);
    for (int side = 0; side < 2; ++side)
        for (const char* name : {"ImgApo", "ShApo"})
            if (Control* c = form.find(QString::fromLatin1(name), side))
                c->setVisible(false);
    for (bool left : {true, false})
        for (Control* c : BeamEnd(form, left).cantilever())
            c->setVisible(false);
}

void BeamEnd::reset()
{
    last_ = 1;
    busy_ = false;
}

std::vector<Control*> BeamEnd::cantilever() const
{
    platform::Form& f = form_;
    const int p = left_ ? 1 : 4, c = left_ ? 0 : 4, l = left_ ? 1 : 2, o = left_ ? 4 : 5;
    return {&f.control(QStringLiteral("PtP"), p),
            &f.control(QStringLiteral("TxCota"), c),
            &f.control(QStringLiteral("Line1"), l),
            &f.control(QStringLiteral("LnH"), c),
            &f.control(QStringLiteral("LnV"), c),
            &f.control(QStringLiteral("LnO"), o),
            &f.control(QStringLiteral("ShQ"), c),
            &f.control(left_ ? QStringLiteral("LineVi") : QStringLiteral("LineVd"))};
}

void BeamEnd::Click(bool cycles, const std::function<void(int state)>& extra)
{
    if (busy_)
        return;
    busy_ = true;
    struct Clear {
        bool& b;
        ~Clear() { b = false; }
    } clear{busy_};

    auto& box = static_cast<platform::CheckBox&>(form_.control(left_ ? QStringLiteral("ChVigIzq")
                                                                      : QStringLiteral("ChVigDer")));
    if (cycles && !core::Run.LeyendoElem && box.value() == 0 && last_ != 2)
        box.setValue(2);
    last_ = box.value();
    if (last_ < 0 || last_ > 2)
        return;

    const bool freeEnd = last_ == 0;
    form_.control(left_ ? QStringLiteral("ShVigIzq") : QStringLiteral("ShVigDer")).setVisible(freeEnd);
    form_.control(left_ ? QStringLiteral("LnVigIzq") : QStringLiteral("LnVigDer")).setVisible(freeEnd);
    for (Control* c : cantilever())
        c->setVisible(last_ == 2);
    if (extra)
        extra(last_);
}

void ColumnaEncima_Click(platform::Form& form, bool left)
{
    auto& box = static_cast<platform::CheckBox&>(form.control(left ? QStringLiteral("ChPilIzq")
                                                                   : QStringLiteral("ChPilDer")));
    const bool clear = box.value() == 0;
    form.control(left ? QStringLiteral("ShpilIzq") : QStringLiteral("ShPilDer")).setVisible(clear);
    form.control(left ? QStringLiteral("Lnpilizq") : QStringLiteral("LnPilDer")).setVisible(clear);
}

void ApoyoSimple_Change(platform::Form& form, int index)
{
    if (index != 0 && index != 1)
        return;
    const bool simple = valueOf(form.control(QStringLiteral("txtPil"), index)) == 0;
    form.control(QStringLiteral("ImgApo"), index).setVisible(simple);
    form.control(QStringLiteral("ShApo"), index).setVisible(simple);
}

bool ReglasPlantaViga(platform::Form& form, int storey)
{
    if (storey < 0)
        return false;
    auto& izq = static_cast<platform::CheckBox&>(form.control(QStringLiteral("ChPilIzq")));
    auto& der = static_cast<platform::CheckBox&>(form.control(QStringLiteral("ChPilDer")));
    auto& part = static_cast<platform::ComboBox&>(form.control(QStringLiteral("cmbPart")));
    const bool loading = core::Run.LeyendoElem;
    const bool roof = storey == 0;
    izq.setVisible(!roof);
    der.setVisible(!roof);
    // An element being read keeps its stored ticks and partitions.
    if (loading)
        return true;
    if (roof) {
        izq.setValue(0);
        der.setValue(0);
        part.setListIndex(2);
        return true;
    }
    part.setListIndex(storey > core::Storeys.NumPlantas ? 2 : 0);
    izq.setValue(1);
    der.setValue(1);
    return true;
}

} // namespace controls
