// The building in elevation: slab lines, columns, dimension lines with the
// storey heights, storey names, and a row of load boxes above each slab.
// The control arrays grow when more storeys are chosen and never shrink, so
// rows hidden by a smaller count keep their texts.
#include "building/DatosCalc.h"
#include "building/DatosGen.h"
#include "building/DatosGenDiseno.h"

#include <QFont>
#include <QLineEdit>

#include <algorithm>

namespace building {

using namespace platform;

namespace {

bool esUso(const CtlArray<TextBox>& array)
{
    return array.name().startsWith(QLatin1String("TxtCUso"), Qt::CaseInsensitive);
}

QString estiloCaja(long fondo)
{
    const QColor c = FromVbColor(fondo);
    const bool oscuro = c.lightness() < 110;
    return QStringLiteral("QLineEdit { border: 1px solid rgb(110, 110, 110); padding: 0px; background: %1; color: %2; }")
        .arg(c.name(), oscuro ? QStringLiteral("white") : QStringLiteral("black"));
}

void colorea(TextBox* box, long fondo) { box->lineEdit()->setStyleSheet(estiloCaja(fondo)); }

// Every box of the panel in one small font, whenever it was made.
void letraPanel(Control* c)
{
    QFont f = c->widget()->font();
    f.setPointSizeF(7.0);
    c->widget()->setFont(f);
}

Line* linea(CtlArray<Line>& array, int s) { return array(s); }

} // namespace

TextBox& DatosGen::nuevaCaja(CtlArray<TextBox>& array, int index)
{
    const bool uso = esUso(array);
    auto* box = create(array, index, Geom);
    box->move(0, 0, uso ? diseno::AnchoUso : diseno::AnchoCarga, diseno::AltoCaja);
    letraPanel(box);
    box->lineEdit()->setAlignment(uso ? Qt::AlignCenter : Qt::AlignRight);
    if (uso)
        box->setMaxLength(1);
    if (index > 0 && array.exists(index - 1))
        box->setText(array(index - 1)->text());
    if (uso) {
        const bool sotano = array.name().endsWith(QLatin1Char('S'));
        box->onKeyPress([this, box, sotano](int& key) { filtraUso(key, sotano, *box); });
    }
    return *box;
}

void DatosGen::creaNivel(int s)
{
    for (auto* array : {&lnViga1, &lnViga2, &lnSop1, &lnSop2, &lnSop3, &LnCotH, &LnCotV, &LnCotI}) {
        auto* l = create(*array, s, Geom);
        const bool cota = array == &LnCotH || array == &LnCotV || array == &LnCotI;
        l->borderColor = cota ? diseno::ColorCotas : diseno::ColorEstructura;
        l->borderWidth = array == &lnViga1 || array == &lnViga2 ? 3 : cota ? 1 : 2;
    }
    auto* rotulo = create(lblPlanta, s, Geom);
    rotulo->move(50, 0, diseno::X0 - 650, diseno::AltoRotulo);
    letraPanel(rotulo);
    auto* cota = create(TxCot, s, Geom);
    cota->move(0, 0, diseno::AnchoCota, diseno::AltoCaja);
    letraPanel(cota);
    cota->lineEdit()->setAlignment(Qt::AlignCenter);
    cota->lineEdit()->setStyleSheet(estiloCaja(RGB(255, 255, 255)));
    if (s > 0 && TxCot.exists(s - 1))
        cota->setText(TxCot(s - 1)->text());
}

void DatosGen::Seccion()
{
    NP = std::max(1, cmbGeom(0)->listIndex() + 1);
    NS = std::max(0, cmbGeom(1)->listIndex());
    N = NP + NS;

    const double x0 = ShMaster->left();
    const double x1 = ShMaster->left() + ShMaster->width();
    const double xa = (1.15 * x0 + 0.85 * x1) / 2.0;
    CtlArray<TextBox>* filasP[] = {&TxtPProP, &TxtConcP, &TxtSobrP, &TxtSTabP, &TxtCUsoP};
    CtlArray<TextBox>* filasS[] = {&TxtPProS, &TxtConcS, &TxtSobrS, &TxtSTabS, &TxtCUsoS};
    double columna[5];
    for (int c = 0; c < 5; ++c)
        columna[c] = (*filasP[c])(0)->left();

    const bool v = ChVerTerrPlant->value() == 1;
    for (Control* c : {static_cast<Control*>(cmbGeom(0)), static_cast<Control*>(cmbGeom(1)),
                       static_cast<Control*>(lbPlan), static_cast<Control*>(lbSot), static_cast<Control*>(lbTens),
                       static_cast<Control*>(TxTens)})
        c->setVisible(v);
    ShTapaSis(0)->setVisible(!v);

    const int h = PasoFilas(N);
    const double y0 = NivelCubierta(Geom->height(), N, h);
    auto nivel = [&](int s) { return y0 + double(s) * h; };
    const bool cargas = ChVerCargas->value() == 1;

    if (cargas) {
        AsignaC(0)->setVisible(NP >= 2);
        if (NP >= 2)
            AsignaC(0)->move(x1 + 120, y0 + h - AsignaC(0)->height() + 100);
        AsignaC(1)->setVisible(NS >= 2);
        if (NS >= 2)
            AsignaC(1)->move(x1 + 120, y0 + (NP + 1) * h + 20 - AsignaC(1)->height() + 200);
    }

    // Hide everything of the previous count.
    for (auto* array : {&lnViga1, &lnViga2, &lnSop1, &lnSop2, &lnSop3, &LnCotH, &LnCotV, &LnCotI})
        for (Line* l : array->members())
            l->setVisible(false);
    for (Label* l : lblPlanta.members())
        l->setVisible(false);
    for (TextBox* t : TxCot.members())
        t->setVisible(false);
    for (auto* array : filasP)
        for (TextBox* t : array->members())
            if (t->index() >= 1)
                t->setVisible(false);
    for (auto* array : filasS)
        for (TextBox* t : array->members())
            t->setVisible(false);

    // Grow the arrays as far as this count needs.
    for (int s = lblPlanta.ubound() + 1; s <= N; ++s)
        creaNivel(s);
    for (auto* array : filasP)
        for (int i = array->ubound() + 1; i <= NP + 1; ++i)
            nuevaCaja(*array, i);
    for (auto* array : filasS)
        for (int i = array->ubound() + 1; i <= NS; ++i)
            nuevaCaja(*array, i);
    repiteFilasNuevas();

    if (cargas) {
        ShTapaSis(1)->setVisible(false);
        LbCS->move(columna[0], y0 - TxtConcP(1)->height() - LbCS->height() - 90);
        LbCS->setVisible(true);
        cmdCatUso->move(cmdCatUso->left(), LbCS->top());
    }
    lbST(2)->move(x0 - 600, LbCS->top() + 100);
    lbSI(2)->move(x0 - 600, LbCS->top() + 100);
    LbCu->move(50, y0 - LbCu->height());
    LbCu->setVisible(true);

    const double yG = y0 + double(NP) * h;
    Ln(3)->setPoints(0, yG, x0 - 45, yG);
    Ln(3)->setVisible(true);
    Ln(4)->setPoints(x1 + 35, yG, x1 + x0, yG);
    Ln(4)->setVisible(true);

    for (int s = 0; s <= N; ++s) {
        const double ys = nivel(s);
        const double largo = s < N ? h : 150;
        const long fondo = s == 0 ? diseno::ColorCubierta : s <= NP ? ShMaster->borderColor : ShMaster->fillColor;
        const long fondoUso = s == 0 ? diseno::ColorUsoCubierta
            : s <= NP                 ? ShMaster2->borderColor
                                      : ShMaster2->fillColor;

        if (s < N) {
            lblPlanta(s)->move(50, ys + h - lblPlanta(s)->height() - 50);
            lblPlanta(s)->setCaption(NombrePlanta(s, NP));
            lblPlanta(s)->setVisible(true);
        }
        if (cargas) {
            auto** fila = s <= NP ? filasP : filasS;
            const int r = s <= NP ? s : s - NP;
            const double top = ys - (*fila[1])(r)->height() - 40;
            for (int c = 0; c < 5; ++c) {
                TextBox* box = (*fila[c])(r);
                box->move(columna[c], top);
                colorea(box, c == 4 ? fondoUso : fondo);
                box->setVisible(true);
            }
        }
        lnViga1(s)->setPoints(x0, ys, xa, ys);
        lnViga2(s)->setPoints(xa, ys, x1, ys);
        const int grueso = s == N ? 5 : 2;
        for (auto* array : {&lnSop1, &lnSop2, &lnSop3}) {
            const double x = array == &lnSop1 ? x0 : array == &lnSop2 ? xa : x1;
            linea(*array, s)->borderWidth = grueso;
            linea(*array, s)->setPoints(x, ys, x, ys + largo);
        }
        LnCotH(s)->setPoints(x0 - 400, ys, x0 - 100, ys);
        LnCotV(s)->setPoints(x0 - 350, ys - 50, x0 - 350, ys + largo - 50);
        LnCotI(s)->setPoints(x0 - 390, ys - 50, x0 - 290, ys + 50);
        for (auto* array : {&lnViga1, &lnViga2, &lnSop1, &lnSop2, &lnSop3, &LnCotH, &LnCotV, &LnCotI}) {
            (*array)(s)->setVisible(true);
            if (array == &LnCotH || array == &LnCotV || array == &LnCotI)
                (*array)(s)->widget()->raise();
        }
        if (s < N) {
            TxCot(s)->move(x0 - 350 - 220, ys + largo / 2 - 60);
            TxCot(s)->setVisible(true);
            TxCot(s)->widget()->raise();
        }
    }
}

// A storey shown for the first time repeats the loads, the use letter and
// the height of the storey above it; the first basement repeats the ground
// floor slab. Rows shown before keep what they hold.
void DatosGen::repiteFilasNuevas()
{
    CtlArray<TextBox>* filasP[] = {&TxtPProP, &TxtConcP, &TxtSobrP, &TxtSTabP, &TxtCUsoP};
    CtlArray<TextBox>* filasS[] = {&TxtPProS, &TxtConcS, &TxtSobrS, &TxtSTabS, &TxtCUsoS};
    for (int r = std::max(vistasP_ + 1, 1); r <= NP; ++r)
        for (auto* array : filasP)
            (*array)(r)->setText((*array)(r - 1)->text());
    for (int r = std::max(vistasS_ + 1, 1); r <= NS; ++r)
        for (int c = 0; c < 5; ++c)
            (*filasS[c])(r)->setText(r == 1 ? (*filasP[c])(NP)->text() : (*filasS[c])(r - 1)->text());
    for (int b = std::max(vistasBandas_, 1); b < N; ++b)
        TxCot(b)->setText(TxCot(b - 1)->text());
    vistasP_ = std::max(vistasP_, NP);
    vistasS_ = std::max(vistasS_, NS);
    vistasBandas_ = std::max(vistasBandas_, N);
}

void DatosGen::AsignaC_Click(int k)
{
    NP = std::max(1, cmbGeom(0)->listIndex() + 1);
    NS = std::max(0, cmbGeom(1)->listIndex());
    N = NP + NS;
    if (k == 0) {
        if (NP < 2)
            return;
        for (int r = 2; r <= NP; ++r) {
            for (auto* array : {&TxtConcP, &TxtSobrP, &TxtPProP, &TxtSTabP, &TxtCUsoP})
                (*array)(r)->setText((*array)(1)->text());
            TxCot(r - 1)->setText(TxCot(0)->text());
        }
    } else {
        if (NS < 2)
            return;
        for (int r = 2; r <= NS; ++r) {
            for (auto* array : {&TxtConcS, &TxtSobrS, &TxtPProS, &TxtSTabS, &TxtCUsoS})
                (*array)(r)->setText((*array)(1)->text());
            TxCot(NP - 1 + r)->setText(TxCot(NP)->text());
        }
    }
}

} // namespace building
