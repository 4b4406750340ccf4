#include "concrete_floors/frmForjUnid.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "building/common/JoistFile.h"
#include "concrete_floors/CatalogueHandOver.h"
#include "controls/elementframe/CalcData.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <cmath>

namespace concrete_floors {

using platform::Control;
using platform::RGB;

namespace {

// The joist type file cannot be read or is empty.
constexpr int MsgViguetasIlegible = 1951;
// Viguetas was rewritten but its backup copy could not be kept.
constexpr int MsgViguetasSinCopia = 1952;

// Span sketch, twips.
constexpr double TramoW = 9600, TramoH = 3450;
constexpr double X0 = 1900, XR = 7700;       // supports
constexpr double ST = 1500, SB = 1800;       // slab top and bottom
constexpr double BoxW = 540, BoxH = 285;
// Section picture, twips.
constexpr double SecW = 4800, SecH = 2150;

const long White = RGB(255, 255, 255);
const long Face = RGB(236, 236, 236);
const long Ink = RGB(40, 40, 40);
const long Concrete = RGB(228, 228, 222);
const long Block = RGB(205, 190, 170);
const long Solid = RGB(150, 150, 142);
const long Dimension = RGB(60, 90, 160);
const long LoadColour = RGB(190, 30, 30);
const long Active = RGB(128, 128, 128);
const long Inactive = RGB(180, 192, 176);

using building::ValorCaja;

} // namespace

const QStringList& frmForjUnid::OrdenControles()
{
    static const QStringList order{
        "CmbAmbEspec",   "CmbAmbGral",  "Combo1",        "cmbControl",    "CmbAcero",     "CmbHorm",
        "CmbPlanta",     "CmbRecub",    "TxtRes4",       "TxtRes3",       "TxtRes2",      "TxtRes1",
        "TxNumVig",      "TxNumFor",    "TXFras",        "TXFcort3",      "TXFcort2",     "TXFMo2",
        "TXFcort1",      "TXFMop",      "TXFMo",         "TXFrigfis",     "TXFmod",       "TXFbeta",
        "TXFrig",        "TXFmomUlt",   "TXFnombre",     "txtForj(4)",    "txtForj(2)",   "txtForj(3)",
        "txtForj(1)",    "txtForj(0)",  "cmbTipoFor",    "UCMall(0)",     "UCMall(1)",    "OpSiNo(0)",
        "OpSiNo(1)",     "txtTitulo",   "OpTramo(5)",    "TxTrAd(1)",     "TxTrAd(0)",    "OpTramo(0)",
        "OpTramo(1)",    "OpTramo(2)",  "OpTramo(3)",    "OpTramo(4)",    "OpCort(1)",    "OpCort(0)",
        "UCArCer(1)",    "UCArVig(3)",  "UCArVig(0)",    "UCArVig(7)",    "Text1",        "txtBeta",
        "TxtQ(9)",       "ChMas2",      "ChMas1",        "TxtQ(4)",       "OpAncho(1)",   "OpAncho(0)",
        "TxtQ(3)",       "OpPosit(1)",  "OpPosit(0)",    "cmbCercos(0)",  "ChArV(5)",     "ChMacizadoDer",
        "ChMacizadoIzq", "TxCota(3)",   "TxtQ(6)",       "ChVigDer",      "ChVigIzq",     "TxtQ(5)",
        "TxtPil(1)",     "TxtPil(0)",   "TxCota(0)",     "TxtQ(8)",       "TxtQ(7)",      "TxtQ(1)",
        "TxtQ(2)",       "UCArVig(5)",  "UCArVig(2)",    "TxLv(1)",       "TxLv(2)",      "TxLv(4)",
        "TxLv(5)",       "ChArV(1)",    "ChArV(2)",      "ChArV(4)",      "TxtQ(0)",      "TxCota(1)",
        "UCArVig(1)",    "UCArVig(4)",  "TxCota(2)",     "TxtPil(2)",     "TxtPil(3)",
    };
    return order;
}

frmForjUnid::frmForjUnid() : ElementForm(QStringLiteral("frmForjUnid")) {}

QList<Control*> frmForjUnid::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmForjUnid::buildControls()
{
    setCaption(QStringLiteral("Forjados Unidireccionales"));
    createContainers();
    createSketch();
    createLabels();
    createStored();
    arrangePanels();
    wireHandlers();
}

void frmForjUnid::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Forjado Unidireccional"));
    create(FrSeccion, frm)->setCaption(QStringLiteral("Sección del forjado"));
    create(FrVigueta, frm)->setCaption(QStringLiteral("Datos de la vigueta"));
    create(FrTramo, frm)->setCaption(QStringLiteral("Esquema del tramo"));
    create(FrCargas, frm)->setCaption(QStringLiteral("Cargas sin mayorar por vigueta"));

    auto* section = create<platform::PictureBox>(QStringLiteral("PctSeccion"), -1, FrSeccion);
    section->setBackColor(White);
    section->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    for (int k = 0; k < 3; ++k) {
        auto* p = create(PtFor, k, section);
        p->setBackColor(White);
        p->move(150, 150, 3450, 1850);
        p->setVisible(k == 0);
    }
    auto* siNo = create<platform::Frame>(QStringLiteral("FrSiNo"), -1, FrVigueta);
    siNo->setCaption(QStringLiteral("Ficha de vigueta"));
    create(ListViguetas, FrVigueta);
    for (int n = 1; n <= 12; ++n)
        ListViguetas->addItem(QStringLiteral("Vigueta v%1").arg(n));
    create(UCFicha, FrVigueta)->setCaption(QStringLiteral("Catálogo"));
    for (auto* p : {create(PctFicha, FrVigueta), create(PctnoFicha, FrVigueta)})
        p->setBackColor(Face);
    auto* posit = create<platform::PictureBox>(QStringLiteral("PctPosit"), -1, PctnoFicha);
    posit->setBackColor(Face);
    create(PcAncho, posit)->setBackColor(Face);

    auto* positions = create<platform::PictureBox>(QStringLiteral("PctTramos"), -1, FrTramo);
    positions->setBackColor(Face);
    auto* sketch = create(PctTramo, FrTramo);
    sketch->setBackColor(White);
    sketch->widget()->setFixedSize(platform::TwipsToPx(TramoW), platform::TwipsToPx(TramoH));
}

void frmForjUnid::createSketch()
{
    Control* pct = PctTramo;
    int n = 0;
    auto shape = [&](Control* in, const QString& name, int index, double l, double t, double w, double h, long fill,
                     long border, int kind = platform::Shape::Rectangle) {
        auto* s = create<platform::Shape>(name.isEmpty() ? QStringLiteral("FigTramo") : name, name.isEmpty() ? n++ : index,
                                          in);
        s->shape = kind;
        s->fillStyle = fill < 0 ? 1 : 0;
        s->fillColor = fill < 0 ? 0 : fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](Control* in, const QString& name, int index, double x1, double y1, double x2, double y2, long colour,
                    int width = 1, int style = 1) {
        auto* l = create<platform::Line>(name.isEmpty() ? QStringLiteral("LnTramo") : name, name.isEmpty() ? n++ : index,
                                         in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    auto arrow = [&](Control* in, double x, double y1, double y2) {
        line(in, {}, 0, x, y1, x, y2, LoadColour, 2);
        line(in, {}, 0, x, y2, x - 60, y2 - 120, LoadColour, 2);
        line(in, {}, 0, x, y2, x + 60, y2 - 120, LoadColour, 2);
    };
    auto dimension = [&](Control* in, double x1, double x2, double y) {
        line(in, {}, 0, x1, y, x2, y, Dimension);
        line(in, {}, 0, x1, y - 90, x1, y + 90, Dimension);
        line(in, {}, 0, x2, y - 90, x2, y + 90, Dimension);
    };
    const QString none;

    // The span between its supports, the ends beyond them.
    shape(pct, none, 0, X0, ST, XR - X0, SB - ST, Concrete, Ink);
    shape(pct, QStringLiteral("ShapeIzq"), -1, 400, ST, X0 - 400, SB - ST, Concrete, Ink);
    shape(pct, QStringLiteral("ShapeDer"), -1, XR, ST, 9200 - XR, SB - ST, Concrete, Ink);
    line(pct, QStringLiteral("LineIzq"), -1, 400, ST - 120, 400, SB + 120, Ink, 1, 2);
    line(pct, QStringLiteral("LineDer"), -1, 9200, ST - 120, 9200, SB + 120, Ink, 1, 2);
    line(pct, QStringLiteral("LineVi"), -1, 400, ST, 400, SB, Ink, 3);
    line(pct, QStringLiteral("LineVd"), -1, 9200, ST, 9200, SB, Ink, 3);
    shape(pct, QStringLiteral("ShVigIzq"), -1, X0 - 60, ST - 90, 60, SB - ST + 180, Ink, Ink);
    shape(pct, QStringLiteral("ShVigDer"), -1, XR, ST - 90, 60, SB - ST + 180, Ink, Ink);
    for (double x : {X0, XR})
        shape(pct, none, 0, x - 150, SB, 300, 420, Solid, Ink);
    // Solid zones at the supports.
    shape(pct, QStringLiteral("ShMacizadoIzq"), -1, X0, ST, 650, SB - ST, Solid, Ink);
    shape(pct, QStringLiteral("ShMacizadoDer"), -1, XR - 650, ST, 650, SB - ST, Solid, Ink);
    // Extra bars over the supports: active or inactive colour.
    line(pct, QStringLiteral("LnAv"), 1, X0 - 900, ST + 70, X0 + 1200, ST + 70, Active, 2);
    line(pct, QStringLiteral("LnAv"), 2, X0 - 600, ST + 140, X0 + 800, ST + 140, Inactive, 2);
    line(pct, QStringLiteral("LnAv"), 4, XR - 1200, ST + 70, XR + 900, ST + 70, Active, 2);
    line(pct, QStringLiteral("LnAv"), 5, XR - 800, ST + 140, XR + 600, ST + 140, Inactive, 2);

    // Point loads: at each cantilever tip and in the span.
    for (int k : {1, 2, 4}) {
        auto* p = create(PtP, k, pct);
        p->setBackColor(White);
        const double left = k == 1 ? 100 : k == 2 ? 3500 : 8500;
        p->move(left, 330, 1000, 1140);
        arrow(p, 200, 330, 1130);
    }
    // Dimension lines: the load's distance, the span, the cantilevers.
    dimension(pct, X0, X0 + 1600, 2420);
    dimension(pct, X0, XR, 2760);
    for (int side = 0; side < 2; ++side) {
        auto* p = create(side == 0 ? PictureIzq : PictureDer, pct);
        p->setBackColor(White);
        p->move(side == 0 ? 300 : XR + 100, 2620, 1500, 420);
        dimension(p, 100, 1400, 140);
    }
    for (int k = 0; k < 2; ++k) {
        auto* p = create(PctCotaTrAdy, k, pct);
        p->setBackColor(White);
        p->move(k == 0 ? 150 : 8100, 3070, 1350, 330);
        p->setVisible(false);
    }
    for (auto* p : {create(PctMacizadoIzq, pct), create(PctMacizadoDer, pct)})
        p->setBackColor(White);
    PctMacizadoIzq->move(X0 + 1450, 1840, 650, 320);
    PctMacizadoDer->move(XR - 2100, 1840, 650, 320);

    // Section pictures: reinforced joists, prestressed joists, hollow-core slab.
    auto* top = create<platform::Line>(QStringLiteral("LineTop"), -1, &control(QStringLiteral("PctSeccion")));
    top->setPoints(150, 150, 600, 150);
    top->setVisible(false);
    for (int k = 0; k < 3; ++k) {
        Control* p = PtFor(k);
        shape(p, none, 0, 0, 450, 3450, 260, Concrete, Ink);   // topping
        if (k == 2) {
            shape(p, none, 0, 0, 710, 3450, 760, Concrete, Ink);
            for (int c = 0; c < 5; ++c)
                shape(p, none, 0, 200 + c * 650, 820, 520, 520, White, Ink, platform::Shape::Circle);
            continue;
        }
        // Blocks between the joists, then the joists (stem and foot) on their axes.
        shape(p, none, 0, 0, 710, 300, 700, Block, Ink);
        shape(p, none, 0, 660, 710, 1840, 700, Block, Ink);
        shape(p, none, 0, 2860, 710, 590, 700, Block, Ink);
        for (double axis : {480.0, 2680.0}) {
            shape(p, none, 0, axis - 180, 1230, 360, 180, k == 0 ? Concrete : Solid, Ink);
            shape(p, none, 0, axis - 60, 710, 120, 520, k == 0 ? Concrete : Solid, Ink);
            if (k == 1)   // prestressing wires
                for (double dx : {-90.0, 0.0, 90.0})
                    shape(p, none, 0, axis + dx - 20, 1330, 40, 40, Ink, Ink, platform::Shape::Circle);
        }
        line(p, {}, 0, 480, 200, 2680, 200, Dimension);   // between joist axes
        line(p, {}, 0, 480, 110, 480, 290, Dimension);
        line(p, {}, 0, 2680, 110, 2680, 290, Dimension);
    }
}

void frmForjUnid::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l = -1, double t = 0, double w = 0, double h = BoxH) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (l >= 0)
            lb->move(l, t, w, h);
        return lb;
    };
    // Panels: 0-7 initial data, 8-11 results, 12 title.
    for (const char* t : {"Hormigón", "Acero", "Control", "Planta", "Partición", "Recubrimiento (mm.)", "Expos.", "+"})
        label(QString::fromUtf8(t), UCframe1);
    for (const char* t : {"Vale canto", "Flecha act.", "Corte", "Flector"})
        label(QString::fromUtf8(t), UCframe2);
    label(QStringLiteral("Descripción:"), Frm1);
    // 13-16 section: type, meshes.
    label(QStringLiteral("Tipo"), FrSeccion);
    label(QStringLiteral("Mallazo"), FrSeccion);
    label(QStringLiteral("Longitudinal"), FrSeccion);
    label(QStringLiteral("Transversal"), FrSeccion);
    // 17-31 the sheet's headings, 32-33 its catalogue names.
    for (const char* t : {"Rigidez (m2·kN/m)", "Momento servicio según clase exp. (m·kN/m)", "CORTANTE (kN/m)",
                          "Tipo de vigueta", "Módulo resistente (cm3/m)", "Momento último (m·kN/m)", "E·Ih", "E·Ifis",
                          "Mo", "Mo'", "Mo2", "Vu (1)", "Vu (2)", "Vu (3)", "Rasante Vu"}) {
        auto* lb = label(QString::fromUtf8(t), PctFicha);
        lb->setWordWrap(true);
        lb->setAlignment(2);
    }
    label(QStringLiteral("Forjado:"), PctFicha);
    label(QStringLiteral("Vigueta:"), PctFicha);
    // 34-36 direct data.
    label(QStringLiteral("Beta="), PctnoFicha);
    label(QStringLiteral("P.e ="), PctnoFicha);
    label(QStringLiteral("V="), PctnoFicha);
    // 37-40 loads per joist.
    for (const char* t : {"Peso propio", "Cargas permanentes", "Sobrecargas de uso", "Tabiquería y cerramientos"})
        label(QString::fromUtf8(t), FrCargas);
    // 41-42 span positions.
    label(QStringLiteral("Tramo aislado:"), &control(QStringLiteral("PctTramos")));
    label(QStringLiteral("Tramo continuo:"), &control(QStringLiteral("PctTramos")));
    // The sketch.
    Control* pct = PctTramo;
    for (int k : {1, 2, 4})
        label(QStringLiteral("P="), PtP(k), 0, 0, 300);
    label(QStringLiteral("Luces en metros"), pct, 3300, 3090, 2000);
    label(QStringLiteral("L="), pct, (X0 + XR) / 2 - 600, 2640, 300);
    label(QStringLiteral("a="), pct, X0 + 420, 2290, 280);
    for (int k : {1, 2, 4, 5}) {
        label(QStringLiteral("l="), pct, (k <= 2 ? 2330 : 6130), k % 3 == 1 ? 330 : 700, 220);
    }
    create(Label33, PctFicha)->setCaption(QStringLiteral("-"));
    Label33->setAlignment(2);
    create(lblTramo, &control(QStringLiteral("PctTramos")))->setCaption(core::Msg(21));
    auto* adj = create<platform::Label>(QStringLiteral("LbCotaTrAd"), -1, pct);
    adj->setCaption(QStringLiteral("Cota (m) tramo adyacente"));
    adj->move(1550, 3100, 1800, BoxH);
    adj->setVisible(false);
    create(lblCercos, 1, PctnoFicha)->setCaption(QStringLiteral("Tipo"));
    create(lblCercos, 2, PctnoFicha)->setCaption(QStringLiteral("(ramas x Ø / sep. cm)"));

    // Unit captions: loads per joist, shear, moment, the three point loads, prestress.
    const char* st[] = {"Kg/m", "Kg", "m·Kg", "ton", "Kg", "m·Kg", "ton"};
    const char* si[] = {"kN/m", "kN", "m·kN", "kN", "kN", "m·kN", "kN"};
    Control* in[] = {FrCargas, PctnoFicha, &control(QStringLiteral("PctPosit")), PtP(1), PtP(2), PctnoFicha, PtP(4)};
    for (int i = 0; i < 7; ++i) {
        create(lbST, i, in[i])->setCaption(QString::fromUtf8(st[i]));
        create(lbSI, i, in[i])->setCaption(QString::fromUtf8(si[i]));
        lbSI(i)->setVisible(false);
    }
    for (int i : {3, 4, 6}) {
        lbST(i)->move(420, BoxH + 30, 560, BoxH);
        lbSI(i)->move(420, BoxH + 30, 560, BoxH);
    }
    for (int i = 0; i <= 9; ++i) {
        const bool force = i == 5 || i == 6;
        create(LbQSI, i, Frm1)->setCaption(force ? QStringLiteral("10") : QStringLiteral(".01"));
        LbQSI(i)->setVisible(false);
    }
}

void frmForjUnid::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto bars = [](auto* picker, const char* count, const char* diameter) {
        picker->setNumBarras(QString::fromLatin1(count));
        picker->setDiametro(QString::fromLatin1(diameter));
        return picker;
    };
    auto mesh = [](controls::UCMallazo* picker, const char* diameter, const char* spacing) {
        picker->setDiametro(QString::fromLatin1(diameter));
        picker->setSeparacion(QString::fromLatin1(spacing));
    };
    Control* pct = PctTramo;
    Control* section = &control(QStringLiteral("PctSeccion"));
    Control* siNo = &control(QStringLiteral("FrSiNo"));
    Control* posit = &control(QStringLiteral("PctPosit"));
    Control* positions = &control(QStringLiteral("PctTramos"));
    auto at = [](Control* c, double l, double t, double w = -1, double h = BoxH) {
        c->move(l, t, w, w < 0 ? -1 : h);
        return c;
    };

    // The stored controls, in the window's control order.
    create(CmbAmbEspec, UCframe1);
    create(CmbAmbGral, UCframe1);
    create(Combo1, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    create(CmbPlanta, UCframe1);
    create(CmbRecub, UCframe1);
    create(TxtRes4, UCframe2);
    create(TxtRes3, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes1, UCframe2);
    text(create(TxNumVig, PctFicha), "0");
    text(create(TxNumFor, PctFicha), "0");
    text(create(TXFras, PctFicha), "137.26");
    text(create(TXFcort3, PctFicha), "26.39");
    text(create(TXFcort2, PctFicha), "13.19");
    text(create(TXFMo2, PctFicha), "11.79");
    text(create(TXFcort1, PctFicha), "18.68");
    text(create(TXFMop, PctFicha), "9.33");
    text(create(TXFMo, PctFicha), "8.59");
    text(create(TXFrigfis, PctFicha), "5373");
    text(create(TXFmod, PctFicha), "1075502");
    text(create(TXFbeta, PctFicha), "3.75");
    text(create(TXFrig, PctFicha), "8701");
    text(create(TXFmomUlt, PctFicha), "19.61");
    text(create(TXFnombre, PctFicha), "V1")->setMaxLength(building::LongitudNombreVigueta);
    at(text(create(txtForj, 4, section), "30"), 4200, 900, 480);
    at(text(create(txtForj, 2, section), "25"), 3650, 1180, 480);
    at(text(create(txtForj, 3, section), "5"), 3650, 600, 480);
    at(text(create(txtForj, 1, section), "70"), 1500, 190, 480);
    at(text(create(txtForj, 0, section), "10"), 380, 1760, 480);
    create(cmbTipoFor, FrSeccion);
    mesh(create(UCMall, 0, FrSeccion), "5", "20");
    mesh(create(UCMall, 1, FrSeccion), "5", "15");
    create(OpSiNo, 0, siNo)->setCaption(QStringLiteral("Sí"));
    create(OpSiNo, 1, siNo)->setCaption(QStringLiteral("No"));
    OpSiNo(1)->setValue(true);
    text(create(txtTitulo, Frm1), "Forjado Unidir. 01");
    create(OpTramo, 5, positions);
    at(text(create(TxTrAd, 1, PctCotaTrAdy(1)), "4.8"), 700, 20, 560);
    at(text(create(TxTrAd, 0, PctCotaTrAdy(0)), "4.8"), 700, 20, 560);
    for (int k = 0; k <= 4; ++k)
        create(OpTramo, k, positions);
    OpTramo(2)->setValue(true);
    create(OpCort, 1, PctnoFicha)->setCaption(QStringLiteral("Cortante máximo:"));
    create(OpCort, 0, PctnoFicha)->setCaption(QStringLiteral("Armado a cortante:"));
    OpCort(0)->setValue(true);
    bars(create(UCArCer, 1, PctnoFicha), "1", "6 ")->setSeparacion(QStringLiteral("20"));
    bars(create(UCArVig, 3, posit), "1", "8 ");
    bars(create(UCArVig, 0, posit), "1", "8 ");
    bars(create(UCArVig, 7, posit), "2", "10 ");
    text(create(Text1, Frm1), "Text1")->setVisible(false);
    text(create(txtBeta, PctnoFicha), "37.04");
    text(create(TxtQ, 9, PctnoFicha), "70");
    create(ChMas2, posit)->setCaption(QStringLiteral("+"));
    create(ChMas1, posit)->setCaption(QStringLiteral("+"));
    text(create(TxtQ, 4, PctnoFicha), "2050");
    create(OpAncho, 1, PcAncho)->setCaption(core::Msg(15));
    create(OpAncho, 0, PcAncho)->setCaption(QStringLiteral("por metro"));
    OpAncho(1)->setValue(true);
    text(create(TxtQ, 3, posit), "1950");
    create(OpPosit, 1, posit)->setCaption(QStringLiteral("M="));
    create(OpPosit, 0, posit)->setCaption(QStringLiteral("Armado:"));
    OpPosit(0)->setValue(true);
    create(cmbCercos, 0, PctnoFicha);
    at(create(ChArV, 5, pct), 5000, 700, 255, 255);
    at(create(ChMacizadoDer, pct), XR - 1400, 1860, 1250, 255);
    at(create(ChMacizadoIzq, pct), X0 + 180, 1860, 1250, 255);
    at(text(create(TxCota, 3, PictureDer), "1.10"), 480, 20, BoxW);
    at(text(create(TxtQ, 6, PtP(4)), "0.2"), 300, 0, 600);
    at(create(ChVigDer, pct), 9300, 1520, 255, 255);
    at(create(ChVigIzq, pct), 60, 1520, 255, 255);
    at(text(create(TxtQ, 5, PtP(1)), "0.2"), 300, 0, 600);
    at(text(create(TxtPil, 1, pct), "30"), XR - 270, 2250, BoxW);
    at(text(create(TxtPil, 0, pct), "30"), X0 - 270, 2250, BoxW);
    at(text(create(TxCota, 0, pct), "2.00"), X0 + 700, 2290, BoxW);
    text(create(TxtQ, 8, FrCargas), "500");
    text(create(TxtQ, 7, FrCargas), "500");
    text(create(TxtQ, 1, FrCargas), "500");
    text(create(TxtQ, 2, FrCargas), "500");
    at(bars(create(UCArVig, 5, pct), "1", "12 "), 5300, 700);
    at(bars(create(UCArVig, 2, pct), "1", "12 "), 1500, 700);
    at(text(create(TxLv, 1, pct), ""), 2560, 330, 480);
    at(text(create(TxLv, 2, pct), ""), 2560, 700, 480);
    at(text(create(TxLv, 4, pct), ""), 6360, 330, 480);
    at(text(create(TxLv, 5, pct), ""), 6360, 700, 480);
    at(create(ChArV, 1, pct), 1200, 330, 255, 255);
    at(create(ChArV, 2, pct), 1200, 700, 255, 255);
    at(create(ChArV, 4, pct), 5000, 330, 255, 255);
    at(text(create(TxtQ, 0, PtP(2)), "0"), 300, 0, 600);
    at(text(create(TxCota, 1, pct), "5.50"), (X0 + XR) / 2 - 270, 2630, BoxW);
    at(bars(create(UCArVig, 1, pct), "2", "12 "), 1500, 330);
    at(bars(create(UCArVig, 4, pct), "2", "12 "), 5300, 330);
    at(text(create(TxCota, 2, PictureIzq), "1.10"), 480, 20, BoxW);
    at(text(create(TxtPil, 2, PctMacizadoIzq), "30"), 40, 10, BoxW);
    at(text(create(TxtPil, 3, PctMacizadoDer), "30"), 40, 10, BoxW);
    ChMacizadoIzq->setCaption(QStringLiteral("Macizado"));
    ChMacizadoDer->setCaption(QStringLiteral("Macizado"));

    building::LlenaCombosHormigon(*this);
    for (const char* t : {"Tabiques", "Muros", "Ninguna"})
        Combo1->addItem(QString::fromLatin1(t));
    for (const char* t : {"Armado", "Pretensado", "Losa Alveolada"})
        cmbTipoFor->addItem(QString::fromLatin1(t));
    for (const char* t : {"Celosía", "Cercos"})
        cmbCercos(0)->addItem(QString::fromUtf8(t));

    // Design state: extra bars 1 and 4 present, the second sets absent; the
    // additions to the positive bars absent; no solid zones; direct data.
    ChArV(1)->setValue(1);
    ChArV(4)->setValue(1);
    ChVigIzq->setValue(1);
    ChVigDer->setValue(1);
    for (int k : {2, 5, 0, 3})
        UCArVig(k)->setVisible(false);
    for (int k : {2, 5})
        TxLv(k)->setVisible(false);
    ChMas2->setVisible(false);
    for (Control* c : {static_cast<Control*>(PctMacizadoIzq), static_cast<Control*>(PctMacizadoDer),
                       &control(QStringLiteral("ShMacizadoIzq")), &control(QStringLiteral("ShMacizadoDer")),
                       static_cast<Control*>(PctFicha), static_cast<Control*>(ListViguetas),
                       static_cast<Control*>(PcAncho)})
        c->setVisible(false);
    UCFicha->setEnabled(false);
    for (platform::TextBox* box : {TxtRes1.get(), TxtRes2.get(), TxtRes3.get(), TxtRes4.get(), txtForj(4)})
        box->setLocked(true);
}

void frmForjUnid::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto fixed = [](Control* c, int px) {
        c->widget()->setFixedWidth(px);
        return c->widget();
    };

    // "Hormigón", "Acero", "Control", "Planta", "Partición", "Recubrimiento (mm.)", "Expos.", "+"
    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(lbl(0), 0, 0);
    g->addWidget(CmbHorm->widget(), 0, 1);
    g->addWidget(lbl(1), 1, 0);
    g->addWidget(CmbAcero->widget(), 1, 1);
    g->addWidget(lbl(2), 2, 0);
    g->addWidget(cmbControl->widget(), 2, 1);
    g->addWidget(lbl(3), 0, 2);
    g->addWidget(CmbPlanta->widget(), 0, 3, 1, 3);
    g->addWidget(lbl(4), 1, 2);
    g->addWidget(Combo1->widget(), 1, 3, 1, 3);
    g->addWidget(lbl(6), 2, 2);
    g->addWidget(CmbAmbGral->widget(), 2, 3);
    g->addWidget(lbl(7), 2, 4);
    g->addWidget(CmbAmbEspec->widget(), 2, 5);
    g->addWidget(lbl(5), 3, 0, 1, 2);
    g->addWidget(CmbRecub->widget(), 3, 3);

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    platform::TextBox* res[] = {TxtRes1, TxtRes2, TxtRes3, TxtRes4};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(lbl(8 + i), i, 0);
        r->addWidget(fixed(res[i], 60), i, 1);
    }

    // Section: type, picture, meshes.
    auto* s = new QGridLayout(FrSeccion->clientWidget());
    s->setContentsMargins(8, 26, 8, 6);
    s->setVerticalSpacing(4);
    s->addWidget(lbl(13), 0, 0);
    s->addWidget(cmbTipoFor->widget(), 0, 1, 1, 3);
    s->addWidget(control(QStringLiteral("PctSeccion")).widget(), 1, 0, 1, 5);
    auto* meshes = new QHBoxLayout;
    meshes->addWidget(lbl(14));
    meshes->addSpacing(4);
    meshes->addWidget(lbl(15));
    meshes->addWidget(UCMall(0)->widget());
    meshes->addSpacing(8);
    meshes->addWidget(lbl(16));
    meshes->addWidget(UCMall(1)->widget());
    meshes->addStretch(1);
    s->addLayout(meshes, 2, 0, 1, 5);
    for (int k = 0; k < 2; ++k)
        UCMall(k)->widget()->setMinimumWidth(UCMall(k)->widget()->width());

    // The joist: sheet or direct data.
    auto* siNo = new QHBoxLayout(control(QStringLiteral("FrSiNo")).widget());
    siNo->setContentsMargins(8, 16, 8, 2);
    siNo->addWidget(OpSiNo(0)->widget());
    siNo->addWidget(OpSiNo(1)->widget());
    ListViguetas->listWidget()->setFixedSize(110, 60);
    UCFicha->widget()->setFixedSize(90, 26);

    // The sheet: group headings, headings, boxes; the catalogue's names.
    auto* sheet = new QGridLayout(PctFicha->clientWidget());
    sheet->setContentsMargins(4, 4, 4, 4);
    sheet->setHorizontalSpacing(2);
    sheet->setVerticalSpacing(2);
    sheet->addWidget(lbl(17), 0, 4, 1, 2);
    sheet->addWidget(lbl(18), 0, 6, 1, 3);
    sheet->addWidget(lbl(19), 0, 9, 1, 3);
    const int headings[] = {20, 21, -1, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31};
    platform::TextBox* boxes[] = {TXFnombre, TXFmod,   TXFbeta,  TXFmomUlt, TXFrig,   TXFrigfis, TXFMo,
                                  TXFMop,    TXFMo2,   TXFcort1, TXFcort2,  TXFcort3, TXFras};
    for (int k = 0; k < 13; ++k) {
        sheet->addWidget(headings[k] < 0 ? Label33->widget() : lbl(headings[k]), 1, k, Qt::AlignBottom);
        sheet->addWidget(fixed(boxes[k], k == 1 ? 58 : 44), 2, k);
    }
    sheet->addWidget(lbl(32), 3, 0);
    sheet->addWidget(TxNumFor->widget(), 3, 1, 1, 4);
    sheet->addWidget(lbl(33), 3, 6);
    sheet->addWidget(TxNumVig->widget(), 3, 7, 1, 3);
    for (int i : {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31})
        control(QStringLiteral("Etiqueta"), i).widget()->setStyleSheet(QStringLiteral("font-size: 7pt;"));

    // Direct data: shear, positive capacity, prestress.
    auto* d = new QGridLayout(PctnoFicha->clientWidget());
    d->setContentsMargins(4, 4, 4, 4);
    d->setHorizontalSpacing(4);
    d->setVerticalSpacing(2);
    d->addWidget(OpCort(0)->widget(), 0, 0);
    d->addWidget(UCArCer(1)->widget(), 0, 1);
    d->addWidget(lblCercos(1)->widget(), 0, 2);
    d->addWidget(cmbCercos(0)->widget(), 0, 3);
    d->addWidget(lblCercos(2)->widget(), 0, 4, 1, 2);
    d->addWidget(OpCort(1)->widget(), 1, 0);
    d->addWidget(lbl(36), 1, 1, Qt::AlignRight);
    d->addWidget(fixed(TxtQ(4), 60), 1, 2);
    d->addWidget(lbST(1)->widget(), 1, 3);
    d->addWidget(lbSI(1)->widget(), 1, 3);
    d->addWidget(control(QStringLiteral("PctPosit")).widget(), 2, 0, 1, 6);
    d->addWidget(lbl(34), 3, 0, Qt::AlignRight);
    d->addWidget(fixed(txtBeta, 60), 3, 1);
    d->addWidget(lbl(35), 3, 2, Qt::AlignRight);
    d->addWidget(fixed(TxtQ(9), 60), 3, 3);
    d->addWidget(lbST(5)->widget(), 3, 4);
    d->addWidget(lbSI(5)->widget(), 3, 4);
    d->setColumnStretch(6, 1);
    auto* p = new QGridLayout(control(QStringLiteral("PctPosit")).clientWidget());
    p->setContentsMargins(0, 0, 0, 0);
    p->setHorizontalSpacing(4);
    p->addWidget(OpPosit(0)->widget(), 0, 0);
    p->addWidget(UCArVig(7)->widget(), 0, 1);
    p->addWidget(ChMas1->widget(), 0, 2);
    p->addWidget(UCArVig(0)->widget(), 0, 3);
    p->addWidget(ChMas2->widget(), 0, 4);
    p->addWidget(UCArVig(3)->widget(), 0, 5);
    p->addWidget(OpPosit(1)->widget(), 1, 0);
    p->addWidget(fixed(TxtQ(3), 60), 1, 1);
    p->addWidget(lbST(2)->widget(), 1, 2);
    p->addWidget(lbSI(2)->widget(), 1, 2);
    p->addWidget(PcAncho->widget(), 1, 3, 1, 3);
    p->setColumnStretch(6, 1);
    auto* a = new QHBoxLayout(PcAncho->clientWidget());
    a->setContentsMargins(0, 0, 0, 0);
    a->addWidget(OpAncho(1)->widget());
    a->addWidget(OpAncho(0)->widget());

    auto* v = new QGridLayout(FrVigueta->clientWidget());
    v->setContentsMargins(8, 26, 8, 6);
    v->setVerticalSpacing(4);
    v->addWidget(control(QStringLiteral("FrSiNo")).widget(), 0, 0);
    v->addWidget(ListViguetas->widget(), 0, 1);
    v->addWidget(UCFicha->widget(), 0, 2, Qt::AlignTop);
    v->addWidget(PctFicha->widget(), 1, 0, 1, 4);
    v->addWidget(PctnoFicha->widget(), 1, 0, 1, 4);
    v->setColumnStretch(3, 1);
    v->setRowStretch(2, 1);

    // Span positions in a row, the sketch under them.
    auto* t = new QHBoxLayout(control(QStringLiteral("PctTramos")).clientWidget());
    t->setContentsMargins(4, 2, 4, 2);
    t->addWidget(lbl(41));
    t->addWidget(OpTramo(5)->widget());
    t->addSpacing(16);
    t->addWidget(lbl(42));
    for (int k = 0; k <= 4; ++k)
        t->addWidget(OpTramo(k)->widget());
    t->addSpacing(12);
    t->addWidget(lblTramo->widget());
    t->addStretch(1);
    auto* sk = new QVBoxLayout(FrTramo->clientWidget());
    sk->setContentsMargins(8, 26, 8, 6);
    sk->setSpacing(2);
    sk->addWidget(control(QStringLiteral("PctTramos")).widget());
    sk->addWidget(PctTramo->widget());

    // Loads per joist.
    auto* c = new QGridLayout(FrCargas->clientWidget());
    c->setContentsMargins(8, 26, 8, 6);
    FrCargas->widget()->setMinimumWidth(205);
    const int loads[] = {1, 2, 7, 8};
    for (int i = 0; i < 4; ++i) {
        c->addWidget(lbl(37 + i), 2 * i, 0, 1, 2);
        c->addWidget(fixed(TxtQ(loads[i]), 70), 2 * i + 1, 0);
    }
    c->addWidget(lbST(0)->widget(), 7, 1);
    c->addWidget(lbSI(0)->widget(), 7, 1);
    c->setRowStretch(8, 1);

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 6);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(12));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* upper = new QHBoxLayout;
    upper->addWidget(FrSeccion->widget());
    upper->addWidget(FrVigueta->widget(), 1);
    f->addLayout(upper);
    auto* lower = new QHBoxLayout;
    lower->addWidget(FrTramo->widget());
    lower->addWidget(FrCargas->widget(), 1);
    f->addLayout(lower, 1);
}

void frmForjUnid::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    cmbTipoFor->onClick([this] { cmbTipoFor_Click(); });
    for (int k = 0; k <= 4; ++k)
        txtForj(k)->onChange([this, k] { txtForj_Change(k); });
    for (int k = 0; k <= 3; ++k)
        TxCota(k)->onChange([this, k] { TxCota_Change(k); });
    tramo_.conecta();
    for (int k = 0; k < 2; ++k)
        OpSiNo(k)->onClick([this] { OpSiNo_Click(); });
    ListViguetas->onClick([this] { ListViguetas_Click(); });
    UCFicha->onClick([this] { UCFicha_Click(); });
    for (int k = 0; k < 2; ++k) {
        OpCort(k)->onClick([this, k] { OpCort_Click(k); });
        OpPosit(k)->onClick([this, k] { OpPosit_Click(k); });
    }
    for (int k : {1, 2, 4, 5})
        ChArV(k)->onClick([this, k] { ChArV_Click(k); });
    ChMas1->onClick([this] { ChMas1_Click(); });
    ChMas2->onClick([this] { ChMas2_Click(); });
    ChMacizadoIzq->onClick([this] { ChMacizado_Click(true); });
    ChMacizadoDer->onClick([this] { ChMacizado_Click(false); });
    // The end sketches follow the design states.
    tramo_.ChVig_Click(true);
    tramo_.ChVig_Click(false);
}

void frmForjUnid::comboDefaults() { CmbRecub->setListIndex(3); }

void frmForjUnid::ownDefaults()
{
    {
        core::LeyendoGuard reformatting;
        for (int k = 0; k <= 3; ++k)
            TxCota(k)->setText(core::Formato2(ValorCaja(*TxCota(k))));
        for (int k = 0; k <= 9; ++k)
            TxtQ(k)->setText(platform::generalNumber(ValorCaja(*TxtQ(k))));
    }
    ColorActivo = LnAv(1)->borderColor;
    ColorInactivo = LnAv(2)->borderColor;
    CmbPlanta_Click();
    UCArCer(1)->widget()->raise();
}

void frmForjUnid::onUnload()
{
    if (platform::Form* editor = platform::Forms::instance(QStringLiteral("frmForjUnid2")))
        editor->unload();
}

void frmForjUnid::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    controls::CalculationData& c = controls::Calc;
    building::GuardaCargas(building::LeeCargasPlanta(i, false), c);
    // An element being read keeps its stored partitions and loads.
    if (core::Run.LeyendoElem)
        return;
    Combo1->setListIndex(i > core::Storeys.NumPlantas || i == 0 ? 2 : 0);
    const float factor = float(ValorCaja(*txtForj(1)) * 10);
    const int kind = core::Units.technical() ? 0 : 1;
    core::PonCarga(*this, 1, c.CargaPlaPP, factor, kind);
    core::PonCarga(*this, 2, c.CargaPlaCP, factor, kind);
    core::PonCarga(*this, 7, c.CargaPlaSU, factor, kind);
    core::PonCarga(*this, 8, c.CargaPlaTN, factor, kind);
}

void frmForjUnid::cmbTipoFor_Click()
{
    const int t = cmbTipoFor->listIndex();
    const Control* marker = &control(QStringLiteral("LineTop"));
    for (int k = 0; k < 3; ++k) {
        PtFor(k)->setVisible(false);
        if (auto* top = dynamic_cast<const platform::Line*>(marker))
            PtFor(k)->move(top->x1(), top->y1());
    }
    if (t >= 0 && t <= 2)
        PtFor(t)->setVisible(true);
    txtForj(0)->setVisible(t != 2);
    if (t < 0 || t > 2)
        return;
    const bool reinforced = t == 0;
    for (int k = 0; k <= 4; ++k)
        OpTramo(k)->setVisible(t != 2);
    lblCercos(1)->setVisible(reinforced);
    lblCercos(2)->setVisible(reinforced);
    OpAncho(1)->setCaption(core::Msg(t == 2 ? 16 : 15));
    for (Control* c : {static_cast<Control*>(UCArCer(1)), static_cast<Control*>(cmbCercos(0)),
                       static_cast<Control*>(OpPosit(0)), static_cast<Control*>(UCArVig(7)),
                       static_cast<Control*>(ChMas1)})
        c->setVisible(reinforced);
    OpCort(0)->setVisible(reinforced);
    Label33->setCaption(reinforced ? QStringLiteral("-") : QStringLiteral("β"));
    // An element being read keeps the options its file gives.
    if (core::Run.LeyendoElem)
        return;
    if (t == 2)
        OpTramo(5)->setValue(true);
    if (reinforced) {
        OpPosit(0)->setValue(true);
        OpCort(0)->setValue(true);
    } else {
        OpPosit(1)->setValue(true);
        OpCort(1)->setValue(true);
    }
}

void frmForjUnid::txtForj_Change(int index)
{
    if (index == 1) {
        CmbPlanta_Click();
    } else if ((index == 2 || index == 3) && !core::Run.LeyendoElem) {
        const double total = ValorCaja(*txtForj(2)) + ValorCaja(*txtForj(3));
        txtForj(4)->setText(platform::plainNumber(total));
    }
}

void frmForjUnid::TxCota_Change(int index)
{
    if ((index != 0 && index != 1) || core::Run.LeyendoElem)
        return;
    if (std::fabs(ValorCaja(*TxCota(index))) == 0)
        return;
    const double a = std::fabs(ValorCaja(*TxCota(0)));
    const double b = std::fabs(ValorCaja(*TxCota(1)));
    AuxCota = a;
    if (a <= b)
        return;
    if (index == 0)
        TxCota(1)->setText(platform::invariantNumber(a));
    else
        TxCota(0)->setText(platform::invariantNumber(b));
}

void frmForjUnid::OpSiNo_Click()
{
    const bool sheet = OpSiNo(0)->value();
    ListViguetas->setVisible(sheet);
    if (sheet)
        ListViguetas->setListIndex(0);
    UCFicha->setEnabled(sheet);
    cmbTipoFor->setEnabled(!sheet);
    for (int k = 0; k <= 3; ++k)
        txtForj(k)->setLocked(sheet);
    PctFicha->setVisible(sheet);
    PctnoFicha->setVisible(!sheet);
    if (!core::Run.LeyendoElem)
        OpAncho(0)->setValue(true);
}

void frmForjUnid::ListViguetas_Click()
{
    const int k = ListViguetas->listIndex();
    // An element being read keeps its own sheet: the file is not read over it.
    if (k >= 0 && !core::Run.LeyendoElem)
        leeVigueta(k + 1);
}

void frmForjUnid::leeVigueta(int n)
{
    const std::optional<QString> line = building::LeeLineaViguetas(building::RutaViguetas(), n);
    if (!line) {
        platform::MsgBox(core::Msg(MsgViguetasIlegible), platform::MsgStyle::Exclamation);
        return;
    }
    const building::FichaVigueta sheet = building::CamposVigueta(*line);
    for (std::size_t k = 0; k < sheet.size(); ++k)
        control(QString::fromLatin1(building::CajasFicha[k])).set(QStringLiteral("Text"), sheet[k]);
}

void frmForjUnid::guardaVigueta()
{
    // Only a sheet in use, of a joist type chosen, goes back to the file.
    if (ListViguetas->listIndex() < 0 || !OpSiNo(0)->value())
        return;
    building::FichaVigueta sheet;
    for (std::size_t k = 0; k < sheet.size(); ++k)
        sheet[k] = control(QString::fromLatin1(building::CajasFicha[k])).get(QStringLiteral("Text"));
    const QString path = building::RutaViguetas();
    switch (building::GuardaLineaViguetas(path, TXFnombre->text(), building::LineaVigueta(sheet))) {
    case building::GuardadoViguetas::Hecho:
        break;
    case building::GuardadoViguetas::SinFichero:
        platform::MsgBox(core::Msg(MsgViguetasIlegible), platform::MsgStyle::Exclamation);
        break;
    case building::GuardadoViguetas::FalloEscritura:
        platform::MsgBox(QStringLiteral("No se efectuó la copia del fichero de forjados"), platform::MsgStyle::OkOnly,
                         QStringLiteral("Error"));
        break;
    case building::GuardadoViguetas::FalloCopia:
        platform::MsgBox(core::Msg(MsgViguetasSinCopia), platform::MsgStyle::OkOnly, QStringLiteral("Error"));
        break;
    }
}

void frmForjUnid::UCFicha_Click()
{
    platform::Form* editor = platform::Forms::instance(QStringLiteral("frmForjUnid2"));
    auto* choice = dynamic_cast<EleccionCatalogo*>(editor);
    if (!editor || !choice)
        return;
    editor->show(platform::Form::Modal);
    if (!choice->OpElegido())
        return;
    auto text = [editor](const char* name, int index = -1) {
        return editor->control(QString::fromLatin1(name), index).get(QStringLiteral("Text"));
    };
    int kind = 0;
    for (int k = 0; k < 3; ++k)
        if (auto* op = dynamic_cast<platform::OptionButton*>(editor->find(QStringLiteral("OpTipoFor"), k)); op && op->value())
            kind = k;
    cmbTipoFor->setListIndex(kind);
    const char* dimensions[] = {"TXFanchoVig", "TXFintereje", "TXFcantoBov", "TXFcompr"};
    for (int k = 0; k < 4; ++k)
        txtForj(k)->setText(text(dimensions[k]));
    QString row = text("TxIndice");
    const int r = int(core::ValPunto(row));
    for (const char* box : building::CajasFicha)
        control(QString::fromLatin1(box)).set(QStringLiteral("Text"), text(box, r));
    TxNumFor->setText(editor->control(QStringLiteral("ListFor")).get(QStringLiteral("Text")));
    TxNumVig->setText(TXFnombre->text());
}

void frmForjUnid::OpCort_Click(int index)
{
    if (index == 1 && !core::Run.LeyendoElem)
        OpPosit(1)->setValue(true);
}

void frmForjUnid::OpPosit_Click(int index) { PcAncho->setVisible(index != 0); }

void frmForjUnid::ChArV_Click(int index)
{
    const bool on = ChArV(index)->value() == 1;
    LnAv(index)->set(QStringLiteral("BorderColor"), QString::number(on ? ColorActivo : ColorInactivo));
    UCArVig(index)->setVisible(on);
    TxLv(index)->setVisible(on);
    if (index == 1 || index == 4)
        ChArV(index + 1)->setVisible(on);
    if (index == 2 || index == 5)
        ChArV(index - 1)->setEnabled(!on);
}

void frmForjUnid::ChMas1_Click()
{
    const bool on = ChMas1->value() != 0;
    UCArVig(0)->setVisible(on);
    ChMas2->setVisible(on);
}

void frmForjUnid::ChMas2_Click()
{
    const bool on = ChMas2->value() != 0;
    UCArVig(3)->setVisible(on);
    ChMas1->setEnabled(!on);
}

void frmForjUnid::ChMacizado_Click(bool left)
{
    const bool on = (left ? ChMacizadoIzq : ChMacizadoDer)->value() != 0;
    (left ? static_cast<Control*>(PctMacizadoIzq) : static_cast<Control*>(PctMacizadoDer))->setVisible(on);
    control(left ? QStringLiteral("ShMacizadoIzq") : QStringLiteral("ShMacizadoDer")).setVisible(on);
}

void frmForjUnid::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    building::MaterialesHormigon(CmbHorm->listIndex(), CmbAcero->listIndex(), cmbControl->listIndex(), c);
    // The loads per joist, t per metre.
    building::CargasPlanta joist;
    joist.PesoProp = float(core::LeeCarga(*this, 1) / 1000);
    joist.CargaPerm = float(core::LeeCarga(*this, 2) / 1000);
    joist.SobrUso = float(core::LeeCarga(*this, 7) / 1000);
    joist.TabiqNieve = float(core::LeeCarga(*this, 8) / 1000);
    joist.G = joist.CargaPerm + joist.PesoProp;
    joist.Q = joist.TabiqNieve + joist.SobrUso;
    building::GuardaCargas(joist, c);
    c.GammaFMedio = building::GammaFMedio(c.GammaG, c.GammaQ, c.CargaPerm, c.CargaVar);
    guardaVigueta();
}

} // namespace concrete_floors
