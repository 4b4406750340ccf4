#include "building/common/ColumnSketch.h"

#include "building/common/ColumnLoads.h"
#include "building/common/ColumnPanels.h"
#include "controls/elementframe/ElementForm.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Twips.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace building {

using platform::Control;
using platform::RGB;

namespace {

// Twips. Position pictures inside PctPlanta, at the marker ShSitu.
constexpr double PlanW = 4200, PlanH = 4500;
constexpr double PicL = 150, PicT = 120, PicW = 3900, PicH = 3600;
constexpr double ElevW = 4350, ElevH = 4500;
constexpr double BoxW = 540, BoxH = 285;
// The factored forces in the elevation: their captions, then their boxes.
constexpr double ForceCaptionL = 2480, ForceBoxL = 3060, ForceBoxW = 760;

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Slab = RGB(226, 226, 218);
const long ColumnFill = RGB(190, 190, 182);
const long Axis = RGB(60, 90, 160);
const long Facade = RGB(150, 60, 30);
const long Load = RGB(190, 30, 30);

// Where each span box stands in its position picture (left, top).
struct BoxPlace {
    int box;
    double left, top;
};
constexpr BoxPlace kSpanBoxes[] = {
    // interior: L1 left, L2 right, L3 up, L4 down
    {0, 855, 1420}, {1, 2505, 1420}, {2, 2050, 910}, {3, 2050, 2410},
    // edge: L1 cantilever beyond the facade, L2 inward, L3, L4 along the edge
    {9, 630, 1420}, {8, 2130, 1420}, {11, 1300, 910}, {10, 1300, 2410},
    // corner: L1 cantilever in X, L2 inward in X, L3 inward in Y, L4 cantilever in Y
    {7, 630, 2020}, {5, 2130, 2020}, {4, 1300, 1210}, {6, 1300, 2620},
};

} // namespace

void EsquemaPilar::creaFiguras(Control* planFrame, Control* elevationFrame)
{
    controls::ElementForm& f = form_;
    planFrame_ = planFrame;
    elevationFrame_ = elevationFrame;
    auto shape = [&](Control* in, const QString& name, int index, double l, double t, double w, double h, long fill,
                     long border, int kind = platform::Shape::Rectangle) {
        auto* s = f.addMember<platform::Shape>(name, index, in);
        s->shape = kind;
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        s->setVisible(true);
        return s;
    };
    auto line = [&](Control* in, const QString& name, int index, double x1, double y1, double x2, double y2,
                    long colour, int width = 1, int style = 1) {
        auto* l = f.addMember<platform::Line>(name, index, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y1, x2, y2);
        l->setVisible(true);
        return l;
    };
    auto label = [&](Control* in, const QString& name, int index, const QString& text, double l, double t,
                     double w, double h = BoxH) {
        auto* lb = f.addMember<platform::Label>(name, index, in);
        lb->setCaption(text);
        lb->move(l, t, w, h);
        lb->setVisible(true);
        return lb;
    };
    int fig = 0;   // figures without a name of their own
    auto figShape = [&](Control* in, double l, double t, double w, double h, long fill, long border) {
        return shape(in, QStringLiteral("FigPilar"), fig++, l, t, w, h, fill, border);
    };
    auto figLine = [&](Control* in, double x1, double y1, double x2, double y2, long colour, int width = 1,
                       int style = 1) {
        return line(in, QStringLiteral("LnPilar"), fig++, x1, y1, x2, y2, colour, width, style);
    };
    auto arrowDown = [&](Control* in, double x, double y1, double y2, long colour) {
        figLine(in, x, y1, x, y2, colour, 2);
        figLine(in, x, y2, x - 60, y2 - 120, colour, 2);
        figLine(in, x, y2, x + 60, y2 - 120, colour, 2);
    };

    // Plan: the position options, the marker and one picture per position.
    auto* pos = f.addMember<platform::Frame>(QStringLiteral("FrPosicion"), -1, planFrame);
    pos->setCaption(QStringLiteral("Situación pilar en planta"));
    pos->setVisible(true);
    auto* plan = f.addMember<platform::PictureBox>(QStringLiteral("PctPlanta"), -1, planFrame);
    plan->setBackColor(White);
    plan->setVisible(true);
    plan->widget()->setFixedSize(platform::TwipsToPx(PlanW), platform::TwipsToPx(PlanH));
    shape(plan, QStringLiteral("ShSitu"), -1, PicL, PicT, PicW, PicH, White, White)->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        auto* p = f.addMember<platform::PictureBox>(QStringLiteral("Ptpilar"), k, plan);
        p->setBackColor(White);
        p->move(PicL, PicT, PicW, PicH);
        p->setVisible(k == 0);
    }
    // Interior: the slab all round, the axes to the next columns.
    Control* p0 = &f.control(QStringLiteral("Ptpilar"), 0);
    figShape(p0, 300, 300, 3300, 3000, Slab, Slab);
    figLine(p0, 300, 1800, 3600, 1800, Axis, 1, 4);
    figLine(p0, 1950, 300, 1950, 3300, Axis, 1, 4);
    for (auto [x, y] : {std::pair{300.0, 1800.0}, {3600.0, 1800.0}, {1950.0, 300.0}, {1950.0, 3300.0}})
        figShape(p0, x - 75, y - 75, 150, 150, ColumnFill, Ink);
    figShape(p0, 1800, 1650, 300, 300, Ink, Ink);
    // Edge: the facade on the left, the cantilever beyond the column.
    Control* p1 = &f.control(QStringLiteral("Ptpilar"), 1);
    figShape(p1, 600, 300, 3000, 3000, Slab, Slab);
    figLine(p1, 600, 300, 600, 3300, Facade, 3);
    figLine(p1, 600, 1800, 3600, 1800, Axis, 1, 4);
    figLine(p1, 1200, 300, 1200, 3300, Axis, 1, 4);
    for (auto [x, y] : {std::pair{3600.0, 1800.0}, {1200.0, 300.0}, {1200.0, 3300.0}})
        figShape(p1, x - 75, y - 75, 150, 150, ColumnFill, Ink);
    figShape(p1, 1050, 1650, 300, 300, Ink, Ink);
    label(p1, QStringLiteral("LbAsterisco"), 0, QStringLiteral("*"), 480, 1420, 150);
    // Corner: facades on the left and below.
    Control* p2 = &f.control(QStringLiteral("Ptpilar"), 2);
    figShape(p2, 600, 300, 3000, 2700, Slab, Slab);
    figLine(p2, 600, 300, 600, 3000, Facade, 3);
    figLine(p2, 600, 3000, 3600, 3000, Facade, 3);
    figLine(p2, 600, 2400, 3600, 2400, Axis, 1, 4);
    figLine(p2, 1200, 300, 1200, 3000, Axis, 1, 4);
    for (auto [x, y] : {std::pair{3600.0, 2400.0}, {1200.0, 300.0}})
        figShape(p2, x - 75, y - 75, 150, 150, ColumnFill, Ink);
    figShape(p2, 1050, 2250, 300, 300, Ink, Ink);
    label(p2, QStringLiteral("LbAsterisco"), 1, QStringLiteral("*"), 480, 2020, 150);
    label(p2, QStringLiteral("LbAsterisco"), 2, QStringLiteral("*"), 1850, 2620, 150);
    label(plan, QStringLiteral("LbLuces"), -1, QStringLiteral("Luces en metros"), PicL, PicT + PicH + 60, 2400);
    auto* zero = label(plan, QStringLiteral("LbCotaPuedeValorCero"), -1,
                       QStringLiteral("*  Esta cota puede tomar valor cero"), PicL, PicT + PicH + 330, 3800);
    zero->setVisible(false);

    // Elevation: the column's floor, the column, the upper column and its
    // mask, the footing, the facade beam with the enclosure load.
    alzado_ = elevationFrame != nullptr;
    if (!alzado_)
        return;
    auto* el = f.addMember<platform::PictureBox>(QStringLiteral("PctAlzado"), -1, elevationFrame);
    el->setBackColor(White);
    el->setVisible(true);
    el->widget()->setFixedSize(platform::TwipsToPx(ElevW), platform::TwipsToPx(ElevH));
    const double cx = 2250, colL = cx - 150, colW = 300, slabT = 1500, slabB = 1700, colB = 3700;
    figShape(el, 900, slabT, 2900, slabB - slabT, Slab, Ink);
    figShape(el, colL, 300, colW, slabT - 300, ColumnFill, Ink);    // upper column
    figShape(el, colL, slabB, colW, colB - slabB, ColumnFill, Ink); // the column
    shape(el, QStringLiteral("ShpilSup"), -1, colL - 15, 280, colW + 30, slabT - 280, White, White);
    line(el, QStringLiteral("LnpilSup"), -1, colL, slabT, colL + colW, slabT, Ink, 1);
    shape(el, QStringLiteral("ShZap"), -1, cx - 500, colB, 1000, 300, ColumnFill, Ink)->setVisible(false);
    shape(el, QStringLiteral("ShSis"), -1, 150, slabT, 750, slabB - slabT, Slab, Ink);
    shape(el, QStringLiteral("ShVigIzq"), -1, 900, slabT, 330, 420, Slab, Ink);
    line(el, QStringLiteral("LnVigIzqS"), -1, 900, slabT - 15, 900, slabT + 420, Facade, 3);
    line(el, QStringLiteral("LnVigIzqI"), -1, 900, slabT + 420, 1230, slabT + 420, Ink, 1);
    for (int k = 0; k < 2; ++k) {
        const double x = 990 + 150 * k;
        line(el, QStringLiteral("LineP1"), k, x, 950, x, slabT - 20, Load, 2);
        line(el, QStringLiteral("LineP2"), k, x, slabT - 20, x - 60, slabT - 140, Load, 2);
        line(el, QStringLiteral("LineP3"), k, x, slabT - 20, x + 60, slabT - 140, Load, 2);
    }
    label(el, QStringLiteral("LbCer"), -1, QStringLiteral("Cerramiento (sin mayorar)"), 100, 80, 2900);
    label(el, QStringLiteral("LbP1"), 0, QStringLiteral("P="), 100, 420, 300);
    label(el, QStringLiteral("LbP1"), 1, QStringLiteral("P="), 100, 1100, 300);
    label(el, QStringLiteral("LbP1"), 2, QString(), 400, 1100, 600);
    // Column height.
    figLine(el, 1700, slabB, 1700, colB, Axis);
    figLine(el, 1640, slabB, 1760, slabB, Axis);
    figLine(el, 1640, colB, 1760, colB, Axis);
    // Forces.
    // Right of the column to the picture's edge, room for a second line
    // should a font need it (one line stands where it always did); the
    // captions beside the boxes end before them.
    label(el, QStringLiteral("LbEsfuerzos"), -1, QStringLiteral("Esfuerzos mayorados"), 2450, 1740, ElevW - 2450,
          2 * BoxH)
        ->setWordWrap(true);
    label(el, QStringLiteral("LbN"), -1, QStringLiteral("N="), ForceCaptionL, 2230, 420);
    label(el, QStringLiteral("LbM"), -1, QStringLiteral("M..... ="), ForceCaptionL, 2580, ForceBoxL - ForceCaptionL);
    label(el, QStringLiteral("LbMax"), -1, QStringLiteral("máx"), 3860, 2580, 420);
    label(el, QStringLiteral("LbMin"), -1, QStringLiteral("mín"), 3860, 2900, 420);
    arrowDown(el, 2000, 1000, 1480, Load);
}

void EsquemaPilar::creaUnidades()
{
    controls::ElementForm& f = form_;
    const char* st[] = {"Kg/m", "m·t, t."};
    const char* si[] = {"kN/m", "kN, m·kN"};
    Control* elevation = &f.control(QStringLiteral("PctAlzado"));
    for (int i = 0; i < 2; ++i) {
        f.addMember<platform::Label>(QStringLiteral("lbST"), i, elevation)->setCaption(QString::fromUtf8(st[i]));
        f.lbST(i)->setVisible(true);
        f.addMember<platform::Label>(QStringLiteral("lbSI"), i, elevation)->setCaption(QString::fromUtf8(si[i]));
        f.lbSI(i)->setVisible(false);
    }
    Control* frm = &f.control(QStringLiteral("Frm1"));
    for (int i = 0; i <= 3; ++i) {
        f.addMember<platform::Label>(QStringLiteral("LbQSI"), i, frm)
            ->setCaption(i == 0 ? QStringLiteral(".01") : QStringLiteral("10"));
        f.LbQSI(i)->setVisible(false);
    }
}

void EsquemaPilar::colocaDatos()
{
    controls::ElementForm& f = form_;
    auto lbl = [&](int i) { return f.control(QStringLiteral("Etiqueta"), i).widget(); };
    auto w = [&](const char* name) { return f.control(QString::fromLatin1(name)).widget(); };
    PanelDatosPilar(f.control(QStringLiteral("UCframe1")), {{lbl(0), w("CmbPlanta")},
                                                            {lbl(4), w("CmbHorm"), lbl(3), w("CmbAcero")},
                                                            {lbl(2), w("CmbControl"), lbl(1), w("CmbRecub")}});
}

void EsquemaPilar::coloca()
{
    controls::ElementForm& f = form_;
    auto place = [&](const char* name, int index, double l, double t, double w, double h = BoxH) {
        if (Control* c = f.find(QString::fromLatin1(name), index))
            c->move(l, t, w, h);
    };
    for (const BoxPlace& b : kSpanBoxes)
        place("LePil", b.box, b.left, b.top, BoxW);
    auto row = [&] {
        // The options in a row, the plan under them.
        if (Control* pos = f.find(QStringLiteral("FrPosicion"))) {
            auto* options = new QHBoxLayout(pos->widget());
            options->setContentsMargins(8, 18, 8, 4);
            for (int k = 0; k < 3; ++k)
                if (Control* op = f.find(QStringLiteral("OpPosPil"), k))
                    options->addWidget(op->widget());
            options->addStretch(1);
        }
    };
    if (!alzado_) {
        row();
        return;
    }
    place("LePil", 12, 1150, 2560, BoxW);
    place("ChPilSup", -1, 2480, 800, 255, 255);
    place("TxtQ", 0, 400, 400, 640);
    place("lbST", 0, 1080, 420, 700);
    place("lbSI", 0, 1080, 420, 700);
    place("TxtQ", 3, ForceBoxL, 2210, ForceBoxW);
    place("TxtQ", 1, ForceBoxL, 2560, ForceBoxW);
    place("TxtQ", 2, ForceBoxL, 2880, ForceBoxW);
    place("lbST", 1, 2600, 3260, 1500);
    place("lbSI", 1, 2600, 3260, 1500);
    row();

    // The plan under the options, the elevation in its frame.
    if (Control* pos = f.find(QStringLiteral("FrPosicion"))) {
        auto* p = new QVBoxLayout(planFrame_->clientWidget());
        p->setContentsMargins(8, 26, 8, 8);
        p->addWidget(pos->widget());
        p->addWidget(f.control(QStringLiteral("PctPlanta")).widget());
        p->addStretch(1);
    }
    auto* a = new QVBoxLayout(elevationFrame_->clientWidget());
    a->setContentsMargins(8, 26, 8, 8);
    a->addWidget(f.control(QStringLiteral("PctAlzado")).widget());
    a->addStretch(1);
}

void EsquemaPilar::posicion(int index)
{
    controls::ElementForm& f = form_;
    auto show = [&](const char* name, int i, bool on) {
        if (Control* c = f.find(QString::fromLatin1(name), i))
            c->setVisible(on);
    };
    for (int k = 0; k < 3; ++k)
        show("Ptpilar", k, false);
    show("LbCotaPuedeValorCero", -1, index != 0);
    if (Control* pic = f.find(QStringLiteral("Ptpilar"), index)) {
        const Control* marker = f.find(QStringLiteral("ShSitu"));
        if (marker)
            pic->move(marker->left(), marker->top());
        pic->setVisible(true);
    }
    const bool facade = index > 0;
    for (const char* name : {"ShVigIzq", "LnVigIzqI", "LnVigIzqS", "LbCer"})
        show(name, -1, facade);
    for (int k = 0; k < 2; ++k)
        for (const char* name : {"LineP1", "LineP2", "LineP3"})
            show(name, k, facade);
    for (int k = 0; k < 3; ++k)
        show("LbP1", k, facade);
    show("TxtQ", 0, facade);
    if (alzado_) {
        // The enclosure box's unit goes with it, in the project's units.
        const bool technical = core::Units.technical();
        show("lbST", 0, facade && technical);
        show("lbSI", 0, facade && !technical);
    }
    show("ShSis", -1, !facade);
}

void EsquemaPilar::pilarSuperior(bool continues)
{
    for (const char* name : {"ShpilSup", "LnpilSup"})
        if (Control* c = form_.find(QString::fromLatin1(name)))
            c->setVisible(!continues);
}

void EsquemaPilar::zapata(bool shown)
{
    if (Control* c = form_.find(QStringLiteral("ShZap")))
        c->setVisible(shown);
}

void EsquemaPilar::muestraCargas(bool axil, bool momentos)
{
    double k = 1;
    if (!core::Units.technical()) {
        QString caption = form_.control(QStringLiteral("LbQSI"), 3).get(QStringLiteral("Caption"));
        k = core::ValPunto(caption);
    }
    const DatosPilar& p = CalcPilar;
    if (axil)
        form_.TxtQ(3)->setText(core::Formato2(double(p.AxilPilar) * k));
    if (momentos) {
        form_.TxtQ(1)->setText(core::Formato2(double(p.MomentoX) * k));
        form_.TxtQ(2)->setText(core::Formato2(double(p.MomentoY) * k));
    }
}

void EsquemaPilar::ecoCerramiento()
{
    if (auto* echo = dynamic_cast<platform::Label*>(form_.find(QStringLiteral("LbP1"), 2)))
        echo->setCaption(form_.TxtQ(0)->text());
}

void EsquemaPilar::conecta(const std::function<void(int)>& posicion, const std::function<void(int)>& luz,
                           const std::function<void(int)>& carga, const std::function<void(int)>& luzEntera)
{
    for (int k = 0; k < 3; ++k)
        form_.control(QStringLiteral("OpPosPil"), k).onClick([posicion, k] { posicion(k); });
    for (int k = 0; k <= 12; ++k) {
        auto& box = dynamic_cast<platform::TextBox&>(form_.control(QStringLiteral("LePil"), k));
        box.onChange([luz, k] { luz(k); });
        if (luzEntera)
            box.onValueEntered([luzEntera, k] { luzEntera(k); });
    }
    for (int k = 0; k <= 3; ++k)
        form_.control(QStringLiteral("TxtQ"), k).onChange([carga, k] { carga(k); });
}

void EsquemaPilar::plantaElegida(int item, bool leyendo)
{
    auto& above = dynamic_cast<platform::CheckBox&>(form_.control(QStringLiteral("ChPilSup")));
    if (!leyendo)
        above.setValue(item == 0 ? 0 : 1);
    above.setVisible(item != 0);
    zapata(item == core::Storeys.NumPlantas + core::Storeys.NumSotanos - 1);
}

void EsquemaPilar::alturaPlanta(int item)
{
    const double height = item <= core::BuildingData::MaxAlturas ? double(core::Datos.AltPlanta[item]) : 0.0;
    dynamic_cast<platform::TextBox&>(form_.control(QStringLiteral("LePil"), 12)).setText(core::Formato2(height));
}

void EsquemaPilar::cerramientoPlanta(int item)
{
    const bool si = !core::Units.technical();
    core::PonCarga(form_, 0, CerramientoPlanta(item), 1.0f, item == 0 ? 0 : si ? 1 : 0);
}

float CerramientoPlanta(int item)
{
    if (item <= 0 || item >= core::Storeys.NumPlantas || item > core::BuildingData::MaxAlturas)
        return 0.0f;
    return float(double(core::Datos.AltPlanta[item]) * core::Datos.CerrPeso[7] * 1000.0);
}

} // namespace building
