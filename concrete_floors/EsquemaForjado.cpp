#include "concrete_floors/EsquemaForjado.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "concrete_floors/FloorRules.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstring>

namespace concrete_floors {

using building::ValorCaja;
using platform::Control;
using platform::RGB;

namespace {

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

enum class Clase { Caja, Casilla, Opcion, Barras, Mallazo };

// A shared stored control: kind, container, place (twips; no width: as
// the layout gives) and design value.
struct Pieza {
    const char* nombre;
    int indice;
    Clase clase;
    const char* contenedor;
    int contIndice;
    double left, top, width, height;
    const char* valor;
    const char* valor2;
};

constexpr double Auto = -1;

const Pieza kPiezas[] = {
    // The section, cm.
    {"txtForj", 4, Clase::Caja, "PctSeccion", -1, 4200, 900, 480, BoxH, "30", nullptr},
    {"txtForj", 2, Clase::Caja, "PctSeccion", -1, 3650, 1180, 480, BoxH, "25", nullptr},
    {"txtForj", 3, Clase::Caja, "PctSeccion", -1, 3650, 600, 480, BoxH, "5", nullptr},
    {"txtForj", 1, Clase::Caja, "PctSeccion", -1, 1500, 190, 480, BoxH, "70", nullptr},
    {"txtForj", 0, Clase::Caja, "PctSeccion", -1, 380, 1760, 480, BoxH, "10", nullptr},
    {"UCMall", 0, Clase::Mallazo, "FrSeccion", -1, Auto, 0, 0, 0, "5", "20"},
    {"UCMall", 1, Clase::Mallazo, "FrSeccion", -1, Auto, 0, 0, 0, "5", "15"},
    // Where the span stands.
    {"OpTramo", 0, Clase::Opcion, "PctTramos", -1, Auto, 0, 0, 0, nullptr, nullptr},
    {"OpTramo", 1, Clase::Opcion, "PctTramos", -1, Auto, 0, 0, 0, nullptr, nullptr},
    {"OpTramo", 2, Clase::Opcion, "PctTramos", -1, Auto, 0, 0, 0, nullptr, nullptr},
    {"OpTramo", 3, Clase::Opcion, "PctTramos", -1, Auto, 0, 0, 0, nullptr, nullptr},
    {"OpTramo", 4, Clase::Opcion, "PctTramos", -1, Auto, 0, 0, 0, nullptr, nullptr},
    {"OpTramo", 5, Clase::Opcion, "PctTramos", -1, Auto, 0, 0, 0, nullptr, nullptr},
    {"TxTrAd", 0, Clase::Caja, "PctCotaTrAdy", 0, 700, 20, 560, BoxH, "4.8", nullptr},
    {"TxTrAd", 1, Clase::Caja, "PctCotaTrAdy", 1, 700, 20, 560, BoxH, "4.8", nullptr},
    // The sketch: lengths (m), supports and solid zones (cm), point loads.
    {"TxCota", 0, Clase::Caja, "PctTramo", -1, X0 + 700, 2290, BoxW, BoxH, "2.00", nullptr},
    {"TxCota", 1, Clase::Caja, "PctTramo", -1, (X0 + XR) / 2 - 270, 2630, BoxW, BoxH, "5.50", nullptr},
    {"TxCota", 2, Clase::Caja, "PictureIzq", -1, 480, 20, BoxW, BoxH, "1.10", nullptr},
    {"TxCota", 3, Clase::Caja, "PictureDer", -1, 480, 20, BoxW, BoxH, "1.10", nullptr},
    {"TxtPil", 0, Clase::Caja, "PctTramo", -1, X0 - 270, 2250, BoxW, BoxH, "30", nullptr},
    {"TxtPil", 1, Clase::Caja, "PctTramo", -1, XR - 270, 2250, BoxW, BoxH, "30", nullptr},
    {"TxtPil", 2, Clase::Caja, "PctMacizadoIzq", -1, 40, 10, BoxW, BoxH, "30", nullptr},
    {"TxtPil", 3, Clase::Caja, "PctMacizadoDer", -1, 40, 10, BoxW, BoxH, "30", nullptr},
    {"TxtQ", 0, Clase::Caja, "PtP", 2, 300, 0, 600, BoxH, "0", nullptr},
    {"TxtQ", 5, Clase::Caja, "PtP", 1, 300, 0, 600, BoxH, "0.2", nullptr},
    {"TxtQ", 6, Clase::Caja, "PtP", 4, 300, 0, 600, BoxH, "0.2", nullptr},
    {"ChVigIzq", -1, Clase::Casilla, "PctTramo", -1, 60, 1520, 255, 255, nullptr, nullptr},
    {"ChVigDer", -1, Clase::Casilla, "PctTramo", -1, 9300, 1520, 255, 255, nullptr, nullptr},
    {"ChMacizadoIzq", -1, Clase::Casilla, "PctTramo", -1, X0 + 180, 1860, 1250, 255, nullptr, nullptr},
    {"ChMacizadoDer", -1, Clase::Casilla, "PctTramo", -1, XR - 1400, 1860, 1250, 255, nullptr, nullptr},
    // Extra bars over the supports: first and second set at each end.
    {"ChArV", 1, Clase::Casilla, "PctTramo", -1, 1200, 330, 255, 255, nullptr, nullptr},
    {"ChArV", 2, Clase::Casilla, "PctTramo", -1, 1200, 700, 255, 255, nullptr, nullptr},
    {"ChArV", 4, Clase::Casilla, "PctTramo", -1, 5000, 330, 255, 255, nullptr, nullptr},
    {"ChArV", 5, Clase::Casilla, "PctTramo", -1, 5000, 700, 255, 255, nullptr, nullptr},
    {"UCArVig", 1, Clase::Barras, "PctTramo", -1, 1500, 330, Auto, 0, "2", "12 "},
    {"UCArVig", 2, Clase::Barras, "PctTramo", -1, 1500, 700, Auto, 0, "1", "12 "},
    {"UCArVig", 4, Clase::Barras, "PctTramo", -1, 5300, 330, Auto, 0, "2", "12 "},
    {"UCArVig", 5, Clase::Barras, "PctTramo", -1, 5300, 700, Auto, 0, "1", "12 "},
    {"TxLv", 1, Clase::Caja, "PctTramo", -1, 2560, 330, 480, BoxH, "", nullptr},
    {"TxLv", 2, Clase::Caja, "PctTramo", -1, 2560, 700, 480, BoxH, "", nullptr},
    {"TxLv", 4, Clase::Caja, "PctTramo", -1, 6360, 330, 480, BoxH, "", nullptr},
    {"TxLv", 5, Clase::Caja, "PctTramo", -1, 6360, 700, 480, BoxH, "", nullptr},
    // Loads per joist or rib.
    {"TxtQ", 1, Clase::Caja, "FrCargas", -1, Auto, 0, 0, 0, "500", nullptr},
    {"TxtQ", 2, Clase::Caja, "FrCargas", -1, Auto, 0, 0, 0, "500", nullptr},
    {"TxtQ", 7, Clase::Caja, "FrCargas", -1, Auto, 0, 0, 0, "500", nullptr},
    {"TxtQ", 8, Clase::Caja, "FrCargas", -1, Auto, 0, 0, 0, "500", nullptr},
};

} // namespace

EsquemaForjado::EsquemaForjado(controls::ElementForm& form, Tipo tipo)
    : form_(form), tipo_(tipo),
      tramo_(form, tipo == Tipo::Viguetas ? building::VentanaForjado::Unidireccional : building::VentanaForjado::InSitu)
{
}

Control& EsquemaForjado::c(const char* name, int index) { return form_.control(QString::fromLatin1(name), index); }

void EsquemaForjado::creaMarcos(Control* frm)
{
    // A window built again (after an unload) numbers its figures afresh.
    figuras_ = etiquetas_ = 0;
    creaSeccion(frm);
    creaTramo(frm);
    auto* loads = form_.addMember<controls::UCframe>(QStringLiteral("FrCargas"), -1, frm);
    loads->setCaption(tipo_ == Tipo::Viguetas ? QStringLiteral("Cargas sin mayorar por vigueta")
                                              : QStringLiteral("Cargas sin mayorar por nervio"));
    loads->setVisible(true);
}

void EsquemaForjado::creaSeccion(Control* frm)
{
    auto* frame = form_.addMember<controls::UCframe>(QStringLiteral("FrSeccion"), -1, frm);
    frame->setCaption(QStringLiteral("Sección del forjado"));
    frame->setVisible(true);
    auto* section = form_.addMember<platform::PictureBox>(QStringLiteral("PctSeccion"), -1, frame);
    section->setBackColor(White);
    section->setVisible(true);
    section->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    auto* top = form_.addMember<platform::Line>(QStringLiteral("LineTop"), -1, section);
    top->setPoints(150, 150, 600, 150);
    top->setVisible(false);

    auto shape = [&](Control* in, double l, double t, double w, double h, long fill, int kind = platform::Shape::Rectangle) {
        auto* s = form_.addMember<platform::Shape>(QStringLiteral("FigSeccion"), figuras_++, in);
        s->shape = kind;
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = Ink;
        s->move(l, t, w, h);
        s->setVisible(true);
    };
    auto line = [&](Control* in, double x1, double y1, double x2, double y2) {
        auto* l = form_.addMember<platform::Line>(QStringLiteral("LnSeccion"), figuras_++, in);
        l->borderColor = Dimension;
        l->setPoints(x1, y1, x2, y2);
        l->setVisible(true);
    };

    // Reinforced joists, prestressed joists, hollow-core slab; or the ribs
    // cast in place.
    const int pictures = tipo_ == Tipo::Viguetas ? 3 : 1;
    for (int k = 0; k < pictures; ++k) {
        auto* p = form_.addMember<platform::PictureBox>(QStringLiteral("PtFor"), k, section);
        p->setBackColor(White);
        p->move(150, 150, 3450, 1850);
        p->setVisible(k == 0);
        shape(p, 0, 450, 3450, 260, Concrete);   // topping
        if (k == 2) {
            shape(p, 0, 710, 3450, 760, Concrete);
            for (int c = 0; c < 5; ++c)
                shape(p, 200 + c * 650, 820, 520, 520, White, platform::Shape::Circle);
            continue;
        }
        // Blocks between the joists, then the joists on their axes.
        shape(p, 0, 710, 300, 700, Block);
        shape(p, 660, 710, 1840, 700, Block);
        shape(p, 2860, 710, 590, 700, Block);
        for (double axis : {480.0, 2680.0}) {
            if (tipo_ == Tipo::InSitu) {
                shape(p, axis - 180, 710, 360, 700, Concrete);
                shape(p, axis - 110, 1300, 60, 60, Ink, platform::Shape::Circle);
                shape(p, axis + 50, 1300, 60, 60, Ink, platform::Shape::Circle);
                continue;
            }
            shape(p, axis - 180, 1230, 360, 180, k == 0 ? Concrete : Solid);
            shape(p, axis - 60, 710, 120, 520, k == 0 ? Concrete : Solid);
            if (k == 1)   // prestressing wires
                for (double dx : {-90.0, 0.0, 90.0})
                    shape(p, axis + dx - 20, 1330, 40, 40, Ink, platform::Shape::Circle);
        }
        line(p, 480, 200, 2680, 200);   // between joist axes
        line(p, 480, 110, 480, 290);
        line(p, 2680, 110, 2680, 290);
    }
}

void EsquemaForjado::creaTramo(Control* frm)
{
    controls::ElementForm& f = form_;
    auto* frame = f.addMember<controls::UCframe>(QStringLiteral("FrTramo"), -1, frm);
    frame->setCaption(QStringLiteral("Esquema del tramo"));
    frame->setVisible(true);
    auto* positions = f.addMember<platform::PictureBox>(QStringLiteral("PctTramos"), -1, frame);
    positions->setBackColor(Face);
    positions->setVisible(true);
    auto* pct = f.addMember<platform::PictureBox>(QStringLiteral("PctTramo"), -1, frame);
    pct->setBackColor(White);
    pct->setVisible(true);
    pct->widget()->setFixedSize(platform::TwipsToPx(TramoW), platform::TwipsToPx(TramoH));

    auto shape = [&](Control* in, const char* name, double l, double t, double w, double h, long fill) {
        const bool named = name != nullptr;
        auto* s = f.addMember<platform::Shape>(named ? QString::fromLatin1(name) : QStringLiteral("FigTramo"),
                                               named ? -1 : figuras_++, in);
        s->shape = platform::Shape::Rectangle;
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = Ink;
        s->move(l, t, w, h);
        s->setVisible(true);
        return s;
    };
    auto line = [&](Control* in, const char* name, int index, double x1, double y1, double x2, double y2, long colour,
                    int width = 1, int style = 1) {
        const bool named = name != nullptr;
        auto* l = f.addMember<platform::Line>(named ? QString::fromLatin1(name) : QStringLiteral("LnTramo"),
                                              named ? index : figuras_++, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y1, x2, y2);
        l->setVisible(true);
        return l;
    };
    auto arrow = [&](Control* in, double x, double y1, double y2) {
        line(in, nullptr, 0, x, y1, x, y2, LoadColour, 2);
        line(in, nullptr, 0, x, y2, x - 60, y2 - 120, LoadColour, 2);
        line(in, nullptr, 0, x, y2, x + 60, y2 - 120, LoadColour, 2);
    };
    auto dimension = [&](Control* in, double x1, double x2, double y) {
        line(in, nullptr, 0, x1, y, x2, y, Dimension);
        line(in, nullptr, 0, x1, y - 90, x1, y + 90, Dimension);
        line(in, nullptr, 0, x2, y - 90, x2, y + 90, Dimension);
    };
    auto picture = [&](const char* name, int index, double l, double t, double w, double h) {
        auto* p = f.addMember<platform::PictureBox>(QString::fromLatin1(name), index, pct);
        p->setBackColor(White);
        p->move(l, t, w, h);
        p->setVisible(true);
        return p;
    };

    // The span between its supports, the ends beyond them.
    shape(pct, nullptr, X0, ST, XR - X0, SB - ST, Concrete);
    shape(pct, "ShapeIzq", 400, ST, X0 - 400, SB - ST, Concrete);
    shape(pct, "ShapeDer", XR, ST, 9200 - XR, SB - ST, Concrete);
    line(pct, "LineIzq", -1, 400, ST - 120, 400, SB + 120, Ink, 1, 2);
    line(pct, "LineDer", -1, 9200, ST - 120, 9200, SB + 120, Ink, 1, 2);
    line(pct, "LineVi", -1, 400, ST, 400, SB, Ink, 3);
    line(pct, "LineVd", -1, 9200, ST, 9200, SB, Ink, 3);
    shape(pct, "ShVigIzq", X0 - 60, ST - 90, 60, SB - ST + 180, Ink);
    shape(pct, "ShVigDer", XR, ST - 90, 60, SB - ST + 180, Ink);
    for (double x : {X0, XR})
        shape(pct, nullptr, x - 150, SB, 300, 420, Solid);
    // Solid zones at the supports.
    shape(pct, "ShMacizadoIzq", X0, ST, 650, SB - ST, Solid);
    shape(pct, "ShMacizadoDer", XR - 650, ST, 650, SB - ST, Solid);
    // Extra bars over the supports: active or inactive colour.
    line(pct, "LnAv", 1, X0 - 900, ST + 70, X0 + 1200, ST + 70, Active, 2);
    line(pct, "LnAv", 2, X0 - 600, ST + 140, X0 + 800, ST + 140, Inactive, 2);
    line(pct, "LnAv", 4, XR - 1200, ST + 70, XR + 900, ST + 70, Active, 2);
    line(pct, "LnAv", 5, XR - 800, ST + 140, XR + 600, ST + 140, Inactive, 2);

    // Point loads: at each cantilever tip and in the span.
    for (int k : {1, 2, 4}) {
        auto* p = picture("PtP", k, k == 1 ? 100 : k == 2 ? 3500 : 8500, 330, 1000, 1140);
        arrow(p, 200, 330, 1130);
    }
    // Dimension lines: the load's distance, the span, the cantilevers.
    dimension(pct, X0, X0 + 1600, 2420);
    dimension(pct, X0, XR, 2760);
    for (int side = 0; side < 2; ++side) {
        auto* p = picture(side == 0 ? "PictureIzq" : "PictureDer", -1, side == 0 ? 300 : XR + 100, 2620, 1500, 420);
        dimension(p, 100, 1400, 140);
    }
    for (int k = 0; k < 2; ++k)
        picture("PctCotaTrAdy", k, k == 0 ? 150 : 8100, 3070, 1350, 330)->setVisible(false);
    picture("PctMacizadoIzq", -1, X0 + 1450, 1840, 650, 320);
    picture("PctMacizadoDer", -1, XR - 2100, 1840, 650, 320);
}

Control* EsquemaForjado::crea(const char* name, int index)
{
    for (const Pieza& p : kPiezas) {
        if (std::strcmp(p.nombre, name) != 0 || p.indice != index)
            continue;
        Control* in = &c(p.contenedor, p.contIndice);
        const QString n = QString::fromLatin1(name);
        Control* made = nullptr;
        switch (p.clase) {
        case Clase::Caja: {
            auto* box = form_.addMember<platform::TextBox>(n, index, in);
            box->setText(QString::fromUtf8(p.valor));
            made = box;
            break;
        }
        case Clase::Casilla: made = form_.addMember<platform::CheckBox>(n, index, in); break;
        case Clase::Opcion: made = form_.addMember<platform::OptionButton>(n, index, in); break;
        case Clase::Barras: {
            auto* bars = form_.addMember<controls::UCNumDiam>(n, index, in);
            bars->setNumBarras(QString::fromLatin1(p.valor));
            bars->setDiametro(QString::fromLatin1(p.valor2));
            made = bars;
            break;
        }
        case Clase::Mallazo: {
            auto* mesh = form_.addMember<controls::UCMallazo>(n, index, in);
            mesh->setDiametro(QString::fromLatin1(p.valor));
            mesh->setSeparacion(QString::fromLatin1(p.valor2));
            made = mesh;
            break;
        }
        }
        made->setVisible(true);
        if (p.left != Auto)
            made->move(p.left, p.top, p.width, p.width == Auto ? -1 : p.height);
        return made;
    }
    platform::Raise(340, QString::fromLatin1(name));
    return nullptr;
}

void EsquemaForjado::creaEtiquetas(const std::array<int, 4>& unidades)
{
    controls::ElementForm& f = form_;
    auto label = [&](const QString& text, Control* in, double l = -1, double t = 0, double w = 0) {
        auto* lb = f.addMember<platform::Label>(QStringLiteral("EtqForjado"), etiquetas_++, in);
        lb->setCaption(text);
        lb->setVisible(true);
        if (l >= 0)
            lb->move(l, t, w, BoxH);
        return lb;
    };
    Control* section = &c("FrSeccion");
    Control* loads = &c("FrCargas");
    Control* positions = &c("PctTramos");
    Control* pct = &c("PctTramo");
    // 0-2 the meshes, 3-6 the loads, 7-8 the positions.
    label(tipo_ == Tipo::Viguetas ? QStringLiteral("Mallazo") : QStringLiteral("Armado reparto"), section);
    label(QStringLiteral("Longitudinal"), section);
    label(QStringLiteral("Transversal"), section);
    for (const char* t : {"Peso propio", "Cargas permanentes", "Sobrecargas de uso", "Tabiquería y cerramientos"})
        label(QString::fromUtf8(t), loads);
    label(QStringLiteral("Tramo aislado:"), positions);
    label(QStringLiteral("Tramo continuo:"), positions);
    // The sketch.
    for (int k : {1, 2, 4})
        label(QStringLiteral("P="), &c("PtP", k), 0, 0, 300);
    label(QStringLiteral("Luces en metros"), pct, 3300, 3090, 2000);
    label(QStringLiteral("L="), pct, (X0 + XR) / 2 - 600, 2640, 300);
    label(QStringLiteral("a="), pct, X0 + 420, 2290, 280);
    for (int k : {1, 2, 4, 5})
        label(QStringLiteral("l="), pct, (k <= 2 ? 2330 : 6130), k % 3 == 1 ? 330 : 700, 220);
    auto* tramo = f.addMember<platform::Label>(QStringLiteral("lblTramo"), -1, positions);
    tramo->setCaption(core::Msg(21));
    tramo->setVisible(true);
    auto* adj = f.addMember<platform::Label>(QStringLiteral("LbCotaTrAd"), -1, pct);
    adj->setCaption(QStringLiteral("Cota (m) tramo adyacente"));
    adj->move(1550, 3100, 1800, BoxH);
    adj->setVisible(false);

    // Unit captions: loads per joist, the tip loads and the span load.
    const char* st[] = {"Kg/m", "ton", "Kg", "ton"};
    const char* si[] = {"kN/m", "kN", "kN", "kN"};
    Control* in[] = {loads, &c("PtP", 1), &c("PtP", 2), &c("PtP", 4)};
    for (int i = 0; i < 4; ++i) {
        auto* a = f.addMember<platform::Label>(QStringLiteral("lbST"), unidades[std::size_t(i)], in[i]);
        auto* b = f.addMember<platform::Label>(QStringLiteral("lbSI"), unidades[std::size_t(i)], in[i]);
        a->setCaption(QString::fromUtf8(st[i]));
        b->setCaption(QString::fromUtf8(si[i]));
        a->setVisible(true);
        b->setVisible(false);
        if (i > 0) {
            a->move(420, BoxH + 30, 560, BoxH);
            b->move(420, BoxH + 30, 560, BoxH);
        }
    }
}

void EsquemaForjado::colocaDatos(Control* particion)
{
    controls::ElementForm& f = form_;
    auto lbl = [&](int i) { return f.control(QStringLiteral("Etiqueta"), i).widget(); };
    auto w = [&](const char* name) { return f.control(QString::fromLatin1(name)).widget(); };

    // "Hormigón", "Acero", "Control", "Planta", "Partición", "Recubrimiento (mm.)", "Expos.", "+"
    auto* g = new QGridLayout(f.control(QStringLiteral("UCframe1")).clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(lbl(0), 0, 0);
    g->addWidget(w("CmbHorm"), 0, 1);
    g->addWidget(lbl(1), 1, 0);
    g->addWidget(w("CmbAcero"), 1, 1);
    g->addWidget(lbl(2), 2, 0);
    g->addWidget(w("cmbControl"), 2, 1);
    g->addWidget(lbl(3), 0, 2);
    g->addWidget(w("CmbPlanta"), 0, 3, 1, 3);
    g->addWidget(lbl(4), 1, 2);
    g->addWidget(particion->widget(), 1, 3, 1, 3);
    g->addWidget(lbl(6), 2, 2);
    g->addWidget(w("CmbAmbGral"), 2, 3);
    g->addWidget(lbl(7), 2, 4);
    g->addWidget(w("CmbAmbEspec"), 2, 5);
    g->addWidget(lbl(5), 3, 0, 1, 2);
    g->addWidget(w("CmbRecub"), 3, 3);

    auto* r = new QGridLayout(f.control(QStringLiteral("UCframe2")).clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    const char* res[] = {"TxtRes1", "TxtRes2", "TxtRes3", "TxtRes4"};
    for (int i = 0; i < 4; ++i) {
        r->addWidget(lbl(8 + i), i, 0);
        QWidget* box = w(res[i]);
        box->setFixedWidth(60);
        r->addWidget(box, i, 1);
    }
}

void EsquemaForjado::colocaMarco(Control* propio)
{
    controls::ElementForm& f = form_;
    auto w = [&](const char* name) { return f.control(QString::fromLatin1(name)).widget(); };
    auto* v = new QVBoxLayout(f.control(QStringLiteral("Frm1")).clientWidget());
    v->setContentsMargins(8, 26, 8, 6);
    v->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(f.control(QStringLiteral("Etiqueta"), 12).widget());
    title->addWidget(w("txtTitulo"), 1);
    v->addLayout(title);
    auto* upper = new QHBoxLayout;
    upper->addWidget(w("FrSeccion"));
    upper->addWidget(propio->widget(), 1);
    v->addLayout(upper);
    auto* lower = new QHBoxLayout;
    lower->addWidget(w("FrTramo"));
    lower->addWidget(w("FrCargas"), 1);
    v->addLayout(lower, 1);
}

void EsquemaForjado::coloca(QWidget* tipoEtiqueta, QWidget* tipo)
{
    auto lbl = [this](int i) { return c("EtqForjado", i).widget(); };
    auto fixed = [](Control& ctl, int px) {
        ctl.widget()->setFixedWidth(px);
        return ctl.widget();
    };

    // Section: type, picture, meshes.
    auto* s = new QGridLayout(c("FrSeccion").clientWidget());
    s->setContentsMargins(8, 26, 8, 6);
    s->setVerticalSpacing(4);
    if (tipoEtiqueta && tipo) {
        s->addWidget(tipoEtiqueta, 0, 0);
        s->addWidget(tipo, 0, 1, 1, 3);
    }
    s->addWidget(c("PctSeccion").widget(), 1, 0, 1, 5);
    auto* meshes = new QHBoxLayout;
    meshes->addWidget(lbl(0));
    meshes->addSpacing(4);
    meshes->addWidget(lbl(1));
    meshes->addWidget(c("UCMall", 0).widget());
    meshes->addSpacing(8);
    meshes->addWidget(lbl(2));
    meshes->addWidget(c("UCMall", 1).widget());
    meshes->addStretch(1);
    s->addLayout(meshes, 2, 0, 1, 5);
    s->setRowStretch(3, 1);
    for (int k = 0; k < 2; ++k)
        c("UCMall", k).widget()->setMinimumWidth(c("UCMall", k).widget()->width());

    // Span positions in a row, the sketch under them.
    auto* t = new QHBoxLayout(c("PctTramos").clientWidget());
    t->setContentsMargins(4, 2, 4, 2);
    t->addWidget(lbl(7));
    t->addWidget(c("OpTramo", 5).widget());
    t->addSpacing(16);
    t->addWidget(lbl(8));
    for (int k = 0; k <= 4; ++k)
        t->addWidget(c("OpTramo", k).widget());
    t->addSpacing(12);
    t->addWidget(c("lblTramo").widget());
    t->addStretch(1);
    auto* sk = new QVBoxLayout(c("FrTramo").clientWidget());
    sk->setContentsMargins(8, 26, 8, 6);
    sk->setSpacing(2);
    sk->addWidget(c("PctTramos").widget());
    sk->addWidget(c("PctTramo").widget());

    // Loads per joist or rib.
    Control& frLoads = c("FrCargas");
    auto* l = new QGridLayout(frLoads.clientWidget());
    l->setContentsMargins(8, 26, 8, 6);
    frLoads.widget()->setMinimumWidth(205);
    const int loads[] = {1, 2, 7, 8};
    for (int i = 0; i < 4; ++i) {
        l->addWidget(lbl(3 + i), 2 * i, 0, 1, 2);
        l->addWidget(fixed(c("TxtQ", loads[i]), 70), 2 * i + 1, 0);
    }
    for (Control* u : form_.members(QStringLiteral("lbST")))
        if (u->container() == &frLoads)
            l->addWidget(u->widget(), 7, 1);
    for (Control* u : form_.members(QStringLiteral("lbSI")))
        if (u->container() == &frLoads)
            l->addWidget(u->widget(), 7, 1);
    l->setRowStretch(8, 1);

    // Design state: extra bars of the first sets present, the second sets
    // absent; cantilevers at both ends; interior span; no solid zones.
    static_cast<platform::OptionButton&>(c("OpTramo", 2)).setValue(true);
    static_cast<platform::CheckBox&>(c("ChArV", 1)).setValue(1);
    static_cast<platform::CheckBox&>(c("ChArV", 4)).setValue(1);
    static_cast<platform::CheckBox&>(c("ChVigIzq")).setValue(1);
    static_cast<platform::CheckBox&>(c("ChVigDer")).setValue(1);
    static_cast<platform::CheckBox&>(c("ChMacizadoIzq")).setCaption(QStringLiteral("Macizado"));
    static_cast<platform::CheckBox&>(c("ChMacizadoDer")).setCaption(QStringLiteral("Macizado"));
    for (int k : {2, 5}) {
        c("UCArVig", k).setVisible(false);
        c("TxLv", k).setVisible(false);
    }
    for (const char* name : {"PctMacizadoIzq", "PctMacizadoDer", "ShMacizadoIzq", "ShMacizadoDer"})
        c(name).setVisible(false);
    static_cast<platform::TextBox&>(c("txtForj", 4)).setLocked(true);
}

void EsquemaForjado::conecta(std::function<void()> espaciado)
{
    espaciado_ = std::move(espaciado);
    for (int k = 0; k <= 4; ++k)
        c("txtForj", k).onChange([this, k] { txtForj_Change(k); });
    // The point load is kept inside the span once a length is whole: the
    // first digit of a span being typed is no span.
    for (int k = 0; k <= 3; ++k)
        static_cast<platform::TextBox&>(c("TxCota", k)).onValueEntered([this, k] { TxCota_Change(k); });
    tramo_.conecta();
    for (int k : {1, 2, 4, 5})
        c("ChArV", k).onClick([this, k] { ChArV_Click(k); });
    c("ChMacizadoIzq").onClick([this] { ChMacizado_Click(true); });
    c("ChMacizadoDer").onClick([this] { ChMacizado_Click(false); });
    // The end sketches follow the design states.
    tramo_.ChVig_Click(true);
    tramo_.ChVig_Click(false);
}

void EsquemaForjado::tomaColores()
{
    ColorActivo = static_cast<platform::Line&>(c("LnAv", 1)).borderColor;
    ColorInactivo = static_cast<platform::Line&>(c("LnAv", 2)).borderColor;
}

int EsquemaForjado::planta()
{
    auto* planta = dynamic_cast<platform::ComboBox*>(&c("CmbPlanta"));
    return planta ? planta->listIndex() : -1;
}

void EsquemaForjado::plantaElegida(platform::ComboBox& particion, int decimalesSI)
{
    const int i = planta();
    // An element being read keeps its stored partitions.
    if (i >= 0 && !core::Run.LeyendoElem)
        particion.setListIndex(ParticionPlanta(i, core::Storeys.NumPlantas));
    cargasPorVigueta(decimalesSI);
}

void EsquemaForjado::cargasPorVigueta(int decimalesSI)
{
    const int i = planta();
    if (i < 0)
        return;
    controls::CalculationData& calc = controls::Calc;
    building::GuardaCargas(building::LeeCargasPlanta(i, false), calc);
    // An element being read keeps its stored loads.
    if (core::Run.LeyendoElem)
        return;
    const float factor = float(ValorCaja(static_cast<platform::TextBox&>(c("txtForj", 1))) * 10);
    const int kind = core::Units.technical() ? 0 : decimalesSI;
    core::PonCarga(form_, 1, calc.CargaPlaPP, factor, kind);
    core::PonCarga(form_, 2, calc.CargaPlaCP, factor, kind);
    core::PonCarga(form_, 7, calc.CargaPlaSU, factor, kind);
    core::PonCarga(form_, 8, calc.CargaPlaTN, factor, kind);
}

void EsquemaForjado::valoresCalculo()
{
    controls::CalculationData& calc = controls::Calc;
    calc.TituloElem = form_.txtTitulo->text();
    auto index = [this](const char* name) { return static_cast<platform::ComboBox&>(c(name)).listIndex(); };
    building::MaterialesHormigon(index("CmbHorm"), index("CmbAcero"), index("cmbControl"), calc);
    // The loads per joist, t per metre.
    building::CargasPlanta joist;
    joist.PesoProp = float(core::LeeCarga(form_, 1) / 1000);
    joist.CargaPerm = float(core::LeeCarga(form_, 2) / 1000);
    joist.SobrUso = float(core::LeeCarga(form_, 7) / 1000);
    joist.TabiqNieve = float(core::LeeCarga(form_, 8) / 1000);
    joist.G = joist.CargaPerm + joist.PesoProp;
    joist.Q = joist.TabiqNieve + joist.SobrUso;
    building::GuardaCargas(joist, calc);
    calc.GammaFMedio = building::GammaFMedio(calc.GammaG, calc.GammaQ, calc.CargaPerm, calc.CargaVar);
}

void EsquemaForjado::txtForj_Change(int index)
{
    if (index == 1) {
        if (espaciado_)
            espaciado_();
    } else if ((index == 2 || index == 3) && !core::Run.LeyendoElem) {
        auto box = [this](int k) -> platform::TextBox& { return static_cast<platform::TextBox&>(c("txtForj", k)); };
        box(4).setText(platform::plainNumber(ValorCaja(box(2)) + ValorCaja(box(3))));
    }
}

void EsquemaForjado::TxCota_Change(int index)
{
    // An element being read keeps the lengths its file gives.
    if (core::Run.LeyendoElem)
        return;
    auto box = [this](int k) -> platform::TextBox& { return static_cast<platform::TextBox&>(c("TxCota", k)); };
    const bool oneWay = tipo_ == Tipo::InSitu;
    const std::optional<AjusteCota> a =
        CargaEnVano(index, ValorCaja(box(index)), ValorCaja(box(0)), ValorCaja(box(1)), oneWay);
    if (!a)
        return;
    AuxCota = a->auxCota;
    if (a->caja >= 0)
        box(a->caja).setText(oneWay ? platform::plainNumber(a->valor) : platform::invariantNumber(a->valor));
}

void EsquemaForjado::ChArV_Click(int index)
{
    const bool on = static_cast<platform::CheckBox&>(c("ChArV", index)).value() == 1;
    c("LnAv", index).set(QStringLiteral("BorderColor"), QString::number(on ? ColorActivo : ColorInactivo));
    c("UCArVig", index).setVisible(on);
    c("TxLv", index).setVisible(on);
    if (index == 1 || index == 4)
        c("ChArV", index + 1).setVisible(on);
    if (index == 2 || index == 5)
        c("ChArV", index - 1).setEnabled(!on);
}

void EsquemaForjado::ChMacizado_Click(bool left)
{
    const bool on = static_cast<platform::CheckBox&>(c(left ? "ChMacizadoIzq" : "ChMacizadoDer")).value() != 0;
    c(left ? "PctMacizadoIzq" : "PctMacizadoDer").setVisible(on);
    c(left ? "ShMacizadoIzq" : "ShMacizadoDer").setVisible(on);
}

} // namespace concrete_floors
