// The plan scheme of the regular-frame beam window: the plan sketch in the
// frame H, its handlers, and the procedure that turns the plan into the
// beam's span, cantilevers, ends, slab spans and loads.
#include "concrete_members/frmVigRegHorm.h"

#include "building/common/BoxValue.h"
#include "concrete_members/PlanScheme.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/units/LoadBoxes.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QRadioButton>

namespace concrete_members {

using platform::Control;
using platform::RGB;

namespace {

const long Beam = RGB(128, 128, 128);
const long Slab = RGB(224, 224, 224);
const long Yellow = RGB(255, 255, 0);
const long Black = RGB(0, 0, 0);

// The frame rows' beam edges (plan twips), top and bottom line of each row.
constexpr double RowEdges[6] = {570, 750, 1260, 1440, 1950, 2130};

} // namespace

void frmVigRegHorm::createPlanSketch()
{
    auto shape = [this](const QString& name, int index, Control* in, double l, double t, double w, double h,
                        long fill) {
        auto* s = create<platform::Shape>(name, index, in);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = fill;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [this](const QString& name, int index, Control* in, double x1, double y1, double x2, double y2,
                       long colour, int width = 1) {
        auto* l = create<platform::Line>(name, index, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    auto mark = [this](const QString& name, int index, double l, double t) {
        auto* s = create<platform::Shape>(name, index, H);
        s->move(l, t, 15, 15);
        s->setVisible(false);
        return s;
    };
    Control* h = H;
    Control* right = Picture2;

    // Slab area and overhang strip.
    shape(QStringLiteral("Shape1"), -1, h, 555, 555, 3600, 1960, Slab);
    shape(QStringLiteral("Shape7"), -1, h, 570, 285, 3585, 300, Slab);
    // Slab edges: left edge, left edge of the overhang, overhang edge above
    // the left cantilever, overhang edge.
    line(QStringLiteral("LForj"), 0, h, 555, 555, 555, 2505, Black);
    line(QStringLiteral("LForj"), 6, h, 555, 285, 555, 555, Black);
    line(QStringLiteral("LForj"), 8, h, 855, 285, 555, 285, Black);
    line(QStringLiteral("LForj"), 10, h, 855, 285, 3900, 285, Black);
    // The frames: two lines per span, the cantilevers and the stubs beyond
    // the last pillar column.
    const double spans[3][2] = {{1050, 1635}, {1830, 2415}, {2610, 3195}};
    for (int row = 0; row < 3; ++row)
        for (int span = 0; span < 3; ++span)
            for (int k = 0; k < 2; ++k)
                line(QStringLiteral("LViga1"), (row * 3 + span) * 2 + k, h, spans[span][0], RowEdges[2 * row + k],
                     spans[span][1], RowEdges[2 * row + k], Beam, 2);
    for (int i = 0; i < 6; ++i) {
        line(QStringLiteral("LVueloI"), i, h, 570, RowEdges[i], 840, RowEdges[i], Beam, 2);
        line(QStringLiteral("LVueloD"), i, h, 3405, RowEdges[i], 3870, RowEdges[i], Beam, 2);
    }
    const double columns[] = {870, 1650, 2430, 3210};
    const double rows[] = {570, 1260, 1950};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            auto* p = create<platform::Shape>(QStringLiteral("shPil1"), 4 * row + col, h);
            p->fillStyle = 0;
            p->fillColor = Beam;
            p->borderColor = RGB(128, 0, 0);
            p->borderWidth = 2;
            p->move(columns[col], rows[row], 210, 195);
        }
    // Dimension lines: along the top, ticks at the cantilever's end and the
    // pillar columns; along the left, ticks at the overhang and the frames.
    const double ticksH[] = {555, 975, 1725, 2490, 3285};
    for (int i = 0; i < 5; ++i)
        line(QStringLiteral("LcotH"), i, h, ticksH[i], 45, ticksH[i], 165, Yellow);
    line(QStringLiteral("LcotH"), 5, h, 870, 105, 3900, 105, Yellow);
    line(QStringLiteral("LcotH"), 8, h, 885, 105, 510, 105, Yellow);
    const double ticksV[] = {285, 645, 1335, 2025};
    for (int i = 0; i < 4; ++i)
        line(QStringLiteral("LcotV"), i, h, 270, ticksV[i], 390, ticksV[i], Yellow);
    line(QStringLiteral("LcotV"), 4, h, 330, 240, 330, 690, Yellow);
    line(QStringLiteral("LcotV"), 5, h, 330, 600, 330, 2505, Yellow);

    // The right cover panel's own drawing (panel y = plan y + 180).
    shape(QStringLiteral("Shape6"), -1, right, 0, 735, 315, 1995, Slab);
    shape(QStringLiteral("Shape8"), -1, right, 0, 465, 315, 300, Slab);
    for (int i = 0; i < 6; ++i)
        line(QStringLiteral("LVueloD"), 6 + i, right, 0, RowEdges[i] + 180, 300, RowEdges[i] + 180, Beam, 2);
    line(QStringLiteral("LForj"), 4, right, 300, 750, 300, 2670, Black);
    line(QStringLiteral("LForj"), 2, right, 300, 465, 300, 735, Black);
    line(QStringLiteral("LForj"), 3, right, 285, 465, -15, 465, Black);
    line(QStringLiteral("LcotH"), 9, right, 375, 285, -15, 285, Yellow);
    line(QStringLiteral("LcotH"), 10, right, 300, 225, 300, 345, Yellow);
    // The bottom cover panel's continuation line.
    auto* horiz = create(LineHoriz, Picture3);
    horiz->borderColor = Yellow;
    horiz->borderStyle = 3;
    horiz->setPoints(210, 15, 4335, 15);

    // Marks the rules read: the right cover panel's left edge for 1, 2, 3
    // and more frame spans, the slab's left end with and without a left
    // cantilever; the bottom cover panel's top for 1, 2 and more slab spans;
    // the beam buttons' colours.
    const double lefts[] = {1830, 2625, 3405, 3885, 555, 840};
    for (int i = 0; i < 6; ++i)
        mark(QStringLiteral("ShapeH"), i, lefts[i], 0);
    const double tops[] = {1455, 2145, 2490};
    for (int i = 0; i < 3; ++i)
        mark(QStringLiteral("ShapeV"), i, 0, tops[i]);
    auto* colours = mark(QStringLiteral("ShapeCol"), -1, 0, 0);
    colours->fillColor = RGB(255, 255, 192);
    colours->borderColor = RGB(163, 185, 155);
}

void frmVigRegHorm::MarcaVigaPlanta(int& C, int& I, int& R)
{
    for (int i = 0; i <= 8; ++i) {
        platform::OptionButton& button = *optViga(i);
        const bool selected = button.value();
        if (selected) {
            I = i;
            C = i % 3 + 1;
        }
        const long colour = selected ? ShapeCol->fillColor : ShapeCol->borderColor;
        colorBoton_[std::size_t(i)] = colour;
        const QColor c = platform::FromVbColor(colour);
        button.radio()->setStyleSheet(QStringLiteral("QRadioButton { background-color: %1; }").arg(c.name()));
    }
    R = I / 3 + 1;
}

void frmVigRegHorm::CalEsquemaPlanta() { esquema(true); }

void frmVigRegHorm::esquema(bool writes)
{
    // While an element is read the plan's inputs redraw the sketch only: the
    // beam's own inputs keep what the file holds.
    const bool assign = writes && !core::Run.LeyendoElem;
    int C = 0, I = 0, R = 0;
    MarcaVigaPlanta(C, I, R);
    const int np = esquema::TramosPortico(cmbTrPort->listIndex());
    const int nf = esquema::TramosForjado(cmbTrForj->listIndex());
    if (!esquema::CuentasValidas(np, nf))
        return;

    // No beam chosen (only a file can leave the plan so): the first.
    if (C == 0 && assign) {
        optViga(0)->setValue(true);
        return;
    }
    const esquema::Posicion fitted = esquema::AjustaPosicion({C, I, R}, np, nf);
    if (fitted.I != I && assign)
        optViga(fitted.I)->setValue(true);   // its click runs the scheme for it first
    C = fitted.C;
    R = fitted.R;

    // The right cover panel and the right slab edge.
    Picture2->move(ShapeH(np - 1)->left(), Picture2->top());
    const bool beyond = np == 4;
    for (int k : {2, 4}) {
        LForj(k)->borderColor = beyond ? platform::RGB(255, 255, 0) : platform::RGB(0, 0, 0);
        LForj(k)->borderStyle = beyond ? 3 : 1;
        LForj(k)->widget()->update();
    }
    txtCotHz(5)->setVisible(!beyond);

    const double left = building::ValorCaja(*txtCotHz(0));
    const double rightCantilever = building::ValorCaja(*txtCotHz(5));
    DibujaVueloIzq(left != 0);
    DibujaVueloDer(txtCotHz(5)->visible() && rightCantilever != 0);
    if (assign) {
        TxCota(0)->setText(txtCotHz(0)->text());
        TxCota(4)->setText(txtCotHz(5)->text());
        const esquema::Extremos ends = esquema::ExtremosViga(C, np, left, rightCantilever);
        ChVigIzq->setValue(ends.izq);
        ChVigDer->setValue(ends.der);
        TxCota(1)->setText(txtCotHz(C)->text());
    }
    VerEsquema(building::ValorCaja(*txtCotVert(0)) != 0);
    if (!writes) {
        cargasDe_ = entradasCarga(nf, R);
        return;
    }
    if (!assign)
        return;

    // Loads the user typed stay through an edit of anything they are not
    // computed from (a span, a cantilever, another beam of the row).
    const esquema::EntradasCarga inputs = entradasCarga(nf, R);
    if (cargasDe_ == inputs)
        return;
    // A zero slab span or storey load, or an enclosure load too large to
    // hold, leaves the loads as they are.
    const std::optional<esquema::CargaViga> loads = esquema::CargasViga(inputs);
    if (!loads)
        return;
    cargasDe_ = inputs;
    const auto P = float(loads->P), w = float(loads->w);
    core::PonCarga(*this, 5, P, 1.0f, 0);
    core::PonCarga(*this, 6, P, 1.0f, 0);
    core::PonCarga(*this, 1, w, 1.0f, 2);
    core::PonCarga(*this, 2, w, 1.0f, 0);
    core::PonCarga(*this, 3, w, 1.0f, 0);
}

esquema::EntradasCarga frmVigRegHorm::entradasCarga(int nf, int R)
{
    esquema::EntradasCarga e;
    e.nf = nf;
    e.R = R;
    e.A = building::ValorCaja(*txtCotVert(R - 1));
    e.B = R <= 3 ? building::ValorCaja(*txtCotVert(R)) : 0.0;
    e.v = building::ValorCaja(*txtCotVert(0));
    e.q = cargaPlanta_;
    e.p = core::LeeCarga(*this, 7) / 1000;
    return e;
}

void frmVigRegHorm::slabSpans(bool writes)
{
    if (core::Run.LeyendoElem)
        return;
    for (int i = 0; i <= 8; ++i) {
        if (!optViga(i)->value())
            continue;
        const int row = i / 3;
        // Each span follows its own strip and the beam's row; a span the
        // user typed stays through any other edit.
        for (int k : {0, 1}) {
            const esquema::EntradaLuzForjado from{row, building::ValorCaja(*txtCotVert(row + k))};
            if (writes && lucesDe_[std::size_t(k)] != from)
                TxCota(5 + k)->setText(platform::generalNumber(from.luz));
            lucesDe_[std::size_t(k)] = from;
        }
        return;
    }
}

void frmVigRegHorm::optViga_Click(int index)
{
    CalEsquemaPlanta();
    // The spans beside the beam now chosen (the one clicked, or where the
    // scheme moved it to fit the counts).
    if (index >= 0 && index <= 8)
        slabSpans();
}

void frmVigRegHorm::txtCotVert_Change()
{
    CalEsquemaPlanta();
    slabSpans();
}

void frmVigRegHorm::cmbTrForj_Click()
{
    const int n = 2 - cmbTrForj->listIndex();
    if (n < 0 || n > 2)
        return;
    Picture3->move(Picture3->left(), ShapeV(n)->top());
    LineHoriz->setVisible(n == 2);
    CalEsquemaPlanta();
}

void frmVigRegHorm::VerEsquema(bool v)
{
    for (int k : {0, 4})
        LcotV(k)->setVisible(v);
    for (int k : {6, 8, 2, 3, 10})
        LForj(k)->setVisible(v);
    Shape7->setVisible(v);
    Shape8->setVisible(v);
}

void frmVigRegHorm::DibujaVueloIzq(bool v)
{
    const double x = ShapeH(v ? 4 : 5)->left();
    Shape1->move(x, Shape1->top());
    Shape7->move(x, Shape7->top());
    for (int k : {0, 6})
        LForj(k)->setPoints(x, LForj(k)->y1(), x, LForj(k)->y2());
    LForj(8)->setPoints(LForj(8)->x1(), LForj(8)->y1(), x, LForj(8)->y2());
    LcotH(0)->setVisible(v);
    LcotH(8)->setVisible(v);
    for (int i = 0; i <= 5; ++i)
        LVueloI(i)->setVisible(v);
}

void frmVigRegHorm::DibujaVueloDer(bool v)
{
    const double x = v ? 300 : 1;
    for (int k : {2, 4})
        LForj(k)->setPoints(x, LForj(k)->y1(), x, LForj(k)->y2());
    LForj(3)->setPoints(x, LForj(3)->y1(), LForj(3)->x2(), LForj(3)->y2());
    Shape8->move(Shape8->left(), Shape8->top(), v ? 300 : 0, Shape8->height());
    for (int k : {9, 10})
        LcotH(k)->setVisible(v);
    for (int i = 6; i <= 11; ++i)
        LVueloD(i)->setVisible(v);
    Shape6->setVisible(v);
}

} // namespace concrete_members
