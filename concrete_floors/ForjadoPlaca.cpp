#include "concrete_floors/ForjadoPlaca.h"

#include "building/common/BoxValue.h"
#include "building/common/ColumnLoads.h"
#include "building/common/ConcreteInputs.h"
#include "concrete_floors/FloorRules.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace concrete_floors {

using building::ValorCaja;
using platform::Control;
using platform::RGB;

namespace {

// Plan sketches, twips: one picture per column position at the marker.
constexpr double PlanW = 4200, PlanH = 3500;
constexpr double PicL = 100, PicT = 100, PicW = 4000, PicH = 3300;
// Band pictures.
constexpr double BandW = 9600, BandH = 2300;
constexpr double SlabT = 900, SlabB = 1200;
constexpr double BoxW = 540, BoxH = 285;
// Section of the waffle slab.
constexpr double SecW = 5600, SecH = 2300;

const long White = RGB(255, 255, 255);
const long Face = RGB(236, 236, 236);
const long Ink = RGB(40, 40, 40);
const long Slab = RGB(226, 226, 218);
const long ColumnFill = RGB(150, 150, 142);
const long Axis = RGB(60, 90, 160);
const long Facade = RGB(150, 60, 30);
const long Mould = RGB(205, 190, 170);
// The bar lines of the bands: present, absent.
const long Present = RGB(128, 128, 128);   // &H808080
const long Absent = RGB(180, 192, 176);    // &HB0C0B4

// The bar groups of each band picture start at: central band (0) and
// support band (1) of the first direction, central (2) and support (3) band
// of the second.
constexpr int kPrimerGrupo[4] = {6, 0, 12, 18};

// The order both windows share up to the section, and after it.
QStringList ordenComun()
{
    QStringList o{"txtTitulo", "CmbPlanta", "Combo1",  "CmbRecub", "cmbControl", "CmbAcero", "CmbHorm", "OpPosPil(0)",
                  "OpPosPil(1)", "OpPosPil(2)"};
    for (int k = 5; k <= 13; ++k)
        o << QStringLiteral("txtForj(%1)").arg(k);
    o << "TxtQ(0)";
    return o;
}

QStringList ordenBandas()
{
    QStringList o;
    for (int k = 0; k <= 23; ++k)
        o << QStringLiteral("UCArVig(%1)").arg(k);
    for (int k = 1; k <= 23; k += 2)
        o << QStringLiteral("ChArV(%1)").arg(k);
    for (int g : {0, 6, 12, 18})
        for (int k = g; k < g + 4; ++k)
            o << QStringLiteral("TxLv(%1)").arg(k);
    for (int k = 0; k <= 11; ++k)
        o << QStringLiteral("txtMf(%1)").arg(k);
    o << "TxtRes1" << "TxtRes2" << "TxtRes3";
    return o;
}

} // namespace

const QStringList& frmForjRet::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o = ordenComun();
        o << "cmbTipoFor" << "txtForj(0)" << "txtForj(1)" << "txtForj(2)" << "txtForj(3)" << "txtForj(4)" << "UCMall(0)"
          << "OpAncho(0)" << "OpAncho(1)";
        return o + ordenBandas();
    }();
    return order;
}

const QStringList& frmForMaci::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o = ordenComun();
        o << "txtCanto" << "UCMall(0)";
        return o + ordenBandas();
    }();
    return order;
}

frmForjRet::frmForjRet() : ForjadoPlaca(QStringLiteral("frmForjRet"), Tipo::Reticular) {}

frmForMaci::frmForMaci() : ForjadoPlaca(QStringLiteral("frmForMaci"), Tipo::Macizo) {}

ForjadoPlaca::ForjadoPlaca(QString name, Tipo tipo) : ElementForm(std::move(name)), tipo_(tipo) {}

QList<Control*> ForjadoPlaca::topPanels() { return {Picture1.get(), UCframe2.get()}; }

void ForjadoPlaca::buildControls()
{
    setCaption(waffle() ? QStringLiteral("Forjados Reticular") : QStringLiteral("Forjados Macizos"));
    figuras_ = 0;
    createContainers();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void ForjadoPlaca::createContainers()
{
    create(Picture1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Coeficientes seguridad:"));
    create<controls::UCframe>(QStringLiteral("Frm1"))->setCaption(QStringLiteral("Forjado Reticular"));
    createPlan();
    create(FrSeccion, Frm1)->setCaption(waffle() ? QStringLiteral("Forjado") : QStringLiteral("Losa"));
    if (waffle())
        create<platform::Frame>(QStringLiteral("FrAncho"), -1, FrSeccion)->setCaption(QStringLiteral("Armado negativos"));
    createBands();
    if (waffle())
        createSection();

    // The results panel, over the window.
    create(UCfrRes)->setCaption(QStringLiteral("RESULTADOS: coeficiente seguridad flector"));
    const char* frames[] = {"X: banda soportes", "X: banda central", "Y: banda central", "Y: banda soportes"};
    for (int k = 0; k < 4; ++k)
        create<platform::Frame>(QStringLiteral("FrRes"), k, UCfrRes)->setCaption(QString::fromLatin1(frames[k]));
    for (const char* name : {"UCfrRes", "UCfrFor"})
        if (Control* panel = find(QString::fromLatin1(name))) {
            panel->widget()->setAutoFillBackground(true);
            panel->setVisible(false);
        }
}

void ForjadoPlaca::createPlan()
{
    create(FrPlanta, Frm1)->setCaption(QStringLiteral("Esquema en planta"));
    create<platform::Frame>(QStringLiteral("FrPosicion"), -1, FrPlanta)
        ->setCaption(QStringLiteral("Situación pilar en planta"));
    auto* plan = create<platform::PictureBox>(QStringLiteral("PctPlano"), -1, FrPlanta);
    plan->setBackColor(White);
    plan->widget()->setFixedSize(platform::TwipsToPx(PlanW), platform::TwipsToPx(PlanH));
    auto* marker = create<platform::Shape>(QStringLiteral("ShSitu"), -1, plan);
    marker->move(PicL, PicT, PicW, PicH);
    marker->setVisible(false);

    auto shape = [&](Control* in, double l, double t, double w, double h, long fill, long border) {
        auto* s = create<platform::Shape>(QStringLiteral("FigPlanta"), figuras_++, in);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = border;
        s->move(l, t, w, h);
    };
    auto line = [&](Control* in, double x1, double y1, double x2, double y2, long colour, int width = 1, int style = 1) {
        auto* l = create<platform::Line>(QStringLiteral("LnPlanta"), figuras_++, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y1, x2, y2);
    };
    auto column = [&](Control* in, double x, double y, bool own) {
        const double s = own ? 260 : 160;
        shape(in, x - s / 2, y - s / 2, s, s, own ? Ink : ColumnFill, Ink);
    };
    auto dimension = [&](Control* in, double x1, double y1, double x2, double y2) {
        line(in, x1, y1, x2, y2, Axis);
        if (y1 == y2) {
            line(in, x1, y1 - 80, x1, y1 + 80, Axis);
            line(in, x2, y2 - 80, x2, y2 + 80, Axis);
        } else {
            line(in, x1 - 80, y1, x1 + 80, y1, Axis);
            line(in, x2 - 80, y2, x2 + 80, y2, Axis);
        }
    };
    for (int k = 0; k < 3; ++k) {
        auto* p = create(PctFRPlan, k, plan);
        p->setBackColor(White);
        p->move(PicL, PicT, PicW, PicH);
        p->setVisible(false);
    }
    // Centre: the panel all round, the spans to the next columns.
    Control* p0 = PctFRPlan(0);
    shape(p0, 200, 200, 3600, 2900, Slab, Slab);
    line(p0, 200, 1650, 3800, 1650, Axis, 1, 4);
    line(p0, 2000, 200, 2000, 3100, Axis, 1, 4);
    for (auto [x, y] : {std::pair{400.0, 1650.0}, {3600.0, 1650.0}, {2000.0, 400.0}, {2000.0, 2900.0}})
        column(p0, x, y, false);
    column(p0, 2000, 1650, true);
    dimension(p0, 400, 2250, 2000, 2250);
    dimension(p0, 2900, 400, 2900, 1650);
    // Edge: the facade on the left, the slab beyond the column.
    Control* p1 = PctFRPlan(1);
    shape(p1, 500, 200, 3300, 2900, Slab, Slab);
    line(p1, 500, 200, 500, 3100, Facade, 3);
    line(p1, 1100, 1650, 3800, 1650, Axis, 1, 4);
    line(p1, 1100, 200, 1100, 3100, Axis, 1, 4);
    column(p1, 3400, 1650, false);
    column(p1, 1100, 400, false);
    column(p1, 1100, 2900, false);
    column(p1, 1100, 1650, true);
    dimension(p1, 1100, 2250, 3400, 2250);
    dimension(p1, 1700, 400, 1700, 1650);
    dimension(p1, 500, 1950, 1100, 1950);
    // Corner: facades on the left and below.
    Control* p2 = PctFRPlan(2);
    shape(p2, 500, 200, 3300, 2500, Slab, Slab);
    line(p2, 500, 200, 500, 2700, Facade, 3);
    line(p2, 500, 2700, 3800, 2700, Facade, 3);
    line(p2, 1100, 2100, 3800, 2100, Axis, 1, 4);
    line(p2, 1100, 200, 1100, 2700, Axis, 1, 4);
    column(p2, 3400, 2100, false);
    column(p2, 1100, 500, false);
    column(p2, 1100, 2100, true);
    dimension(p2, 1100, 1600, 3400, 1600);
    dimension(p2, 1700, 500, 1700, 2100);
    dimension(p2, 500, 2450, 1100, 2450);
    dimension(p2, 1500, 2100, 1500, 2700);

    // The enclosure load, for edge and corner.
    auto* cerr = create(PctCerr, FrPlanta);
    cerr->setBackColor(Face);
}

void ForjadoPlaca::createBands()
{
    auto shape = [&](Control* in, double l, double t, double w, double h, long fill) {
        auto* s = create<platform::Shape>(QStringLiteral("FigBanda"), figuras_++, in);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = Ink;
        s->move(l, t, w, h);
    };
    auto line = [&](Control* in, const QString& name, int index, double x1, double y, double x2, long colour,
                    int width, int style = 1) {
        auto* l = create<platform::Line>(name, index, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y, x2, y);
    };
    for (int d = 0; d < 2; ++d)
        create(FrDir, d, Frm1)->setCaption(QStringLiteral("Dir. X"));
    for (int k = 0; k < 4; ++k) {
        auto* p = create(PctViga, k, FrDir(k / 2));
        p->setBackColor(White);
        p->widget()->setFixedSize(platform::TwipsToPx(BandW), platform::TwipsToPx(BandH));
        const bool supports = k == 1 || k == 3;
        const int g = kPrimerGrupo[k];
        shape(p, 300, SlabT, 9000, SlabB - SlabT, Slab);
        for (double x : {1500.0, 8100.0}) {
            if (supports) {
                shape(p, x - 150, SlabB, 300, 400, ColumnFill);
            } else {
                auto* axis = create<platform::Line>(QStringLiteral("LnEjeBanda"), figuras_++, p);
                axis->borderColor = Axis;
                axis->borderStyle = 4;
                axis->setPoints(x, SlabT - 150, x, SlabB + 350);
            }
        }
        // Top bars over the supports (and their second layers), bottom bars
        // in the span (and their addition).
        const QString bar = QStringLiteral("LnAv");
        line(p, bar, g, 300, SlabT + 60, 3300, Present, 2);
        line(p, bar, g + 1, 600, SlabT + 120, 2700, Absent, 2);
        line(p, bar, g + 2, 6300, SlabT + 60, 9300, Present, 2);
        line(p, bar, g + 3, 6900, SlabT + 120, 9000, Absent, 2);
        line(p, bar, g + 4, 450, SlabB - 60, 9150, Present, 2);
        line(p, bar, g + 5, 2400, SlabB - 120, 7200, Absent, 2);
    }
}

void ForjadoPlaca::createSection()
{
    create(UCfrFor)->setCaption(QStringLiteral("Características del forjado"));
    auto* section = create<platform::PictureBox>(QStringLiteral("PctSeccion"), -1, UCfrFor);
    section->setBackColor(White);
    section->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    auto* top = create<platform::Line>(QStringLiteral("LineTop"), -1, section);
    top->setPoints(150, 300, 600, 300);
    top->setVisible(false);
    auto shape = [&](Control* in, double l, double t, double w, double h, long fill) {
        auto* s = create<platform::Shape>(QStringLiteral("FigSeccion"), figuras_++, in);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = Ink;
        s->move(l, t, w, h);
    };
    auto line = [&](Control* in, double x1, double y1, double x2, double y2) {
        auto* l = create<platform::Line>(QStringLiteral("LnSeccion"), figuras_++, in);
        l->borderColor = Axis;
        l->setPoints(x1, y1, x2, y2);
    };
    // Recoverable moulds leave the caissons empty; lost fillers stay in.
    for (int k = 0; k < 2; ++k) {
        auto* p = create(PtFor, k, section);
        p->setBackColor(White);
        p->move(150, 300, 3600, 1800);
        p->setVisible(k == 0);
        shape(p, 0, 300, 3600, 250, Slab);   // topping
        for (double axis : {500.0, 3100.0})
            shape(p, axis - 160, 550, 320, 800, Slab);
        if (k == 1)
            shape(p, 660, 550, 2280, 800, Mould);
        line(p, 500, 150, 3100, 150);   // between rib axes
        line(p, 500, 70, 500, 230);
        line(p, 3100, 70, 3100, 230);
        line(p, 340, 1500, 660, 1500);  // rib width
    }
}

void ForjadoPlaca::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto at = [](Control* c, double l, double t, double w = -1, double h = BoxH) {
        c->move(l, t, w, w < 0 ? -1 : h);
        return c;
    };
    Control* pos = &control(QStringLiteral("FrPosicion"));

    // The stored controls, in the window's control order.
    text(create(txtTitulo, Frm1), waffle() ? "Forjado Reticular 01" : "Forjado Macizo 01");
    create(CmbPlanta, Picture1);
    create(Combo1, Picture1);
    create(CmbRecub, Picture1);
    create(cmbControl, Picture1);
    create(CmbAcero, Picture1);
    create(CmbHorm, Picture1);
    const char* positions[] = {"Centro", "Borde", "Esquina"};
    for (int k = 0; k < 3; ++k)
        create(OpPosPil, k, pos)->setCaption(QString::fromLatin1(positions[k]));
    // Spans: centre (5, 6), edge (7, 8 and the overhang 9), corner (10, 11
    // and the overhangs 12, 13), m.
    struct Span {
        int box, picture;
        double left, top;
        const char* value;
    };
    const Span spans[] = {
        {5, 0, 930, 2100, "6.00"},  {6, 0, 2620, 880, "6.00"},  {7, 1, 1980, 2100, "6.00"},
        {8, 1, 1780, 880, "6.00"},  {9, 1, 530, 2050, "1.20"},  {10, 2, 1980, 1300, "6.00"},
        {11, 2, 1780, 750, "6.00"}, {12, 2, 530, 2480, "1.20"}, {13, 2, 1580, 2300, "1.20"},
    };
    for (const Span& s : spans)
        at(text(create(txtForj, s.box, PctFRPlan(s.picture)), s.value), s.left, s.top, BoxW);
    text(create(TxtQ, 0, PctCerr), "800");
    if (waffle()) {
        create(cmbTipoFor, UCfrFor);
        Control* section = &control(QStringLiteral("PctSeccion"));
        const struct {
            int box;
            double left, top;
            const char* value;
        } dims[] = {{0, 540, 1900, "10"}, {1, 1800, 130, "70"}, {2, 3900, 1150, "25"}, {3, 3900, 620, "5"},
                    {4, 4700, 880, "30"}};
        for (const auto& d : dims)
            at(text(create(txtForj, d.box, section), d.value), d.left, d.top, 480);
    } else {
        text(create(txtCanto, FrSeccion), "20");
    }
    create(UCMall, 0, waffle() ? UCfrFor : FrSeccion);
    if (waffle()) {
        Control* ancho = &control(QStringLiteral("FrAncho"));
        create(OpAncho, 0, ancho)->setCaption(QStringLiteral("por metro"));
        create(OpAncho, 1, ancho)->setCaption(QStringLiteral("por nervio"));
        OpAncho(1)->setValue(true);
    }
    // The bands' bar groups: two top groups, their second layers, the bottom
    // group and its addition; then the optional ones' boxes and the lengths.
    auto bandOf = [](int group) {
        for (int k = 0; k < 4; ++k)
            if (group >= kPrimerGrupo[k] && group < kPrimerGrupo[k] + 6)
                return k;
        return 0;
    };
    const double place[6][2] = {{600, 150}, {600, 520}, {6600, 150}, {6600, 520}, {3600, 1700}, {4900, 1700}};
    for (int i = 0; i <= 23; ++i) {
        const int k = bandOf(i);
        const int j = i - kPrimerGrupo[k];
        at(create(UCArVig, i, PctViga(k)), place[j][0], place[j][1]);
    }
    for (int i = 1; i <= 23; i += 2) {
        const int k = bandOf(i);
        const int j = i - kPrimerGrupo[k];
        at(create(ChArV, i, PctViga(k)), place[j][0] - 300, place[j][1], 255, 255);
    }
    const QString note = QStringLiteral(
        "Las longitudes de barras que se obtienen despues del cálculo son valores mínimos orientativos.");
    for (int g : {0, 6, 12, 18})
        for (int j = 0; j < 4; ++j) {
            auto* box = text(create(TxLv, g + j, PctViga(bandOf(g))), "");
            at(box, place[j][0] + 1080, place[j][1], 480);
            box->setToolTipText(note);
            box->setLocked(true);
        }
    for (int k = 0; k <= 11; ++k)
        create(txtMf, k, &control(QStringLiteral("FrRes"), k / 3))->setLocked(true);
    for (auto* box : {create(TxtRes1, UCframe2), create(TxtRes2, UCframe2), create(TxtRes3, UCframe2)})
        box->setLocked(true);

    building::LlenaCombosHormigon(*this);
    for (const char* t : {"Tabiques", "Muros", "Ninguna"})
        Combo1->addItem(QString::fromLatin1(t));
    if (waffle()) {
        cmbTipoFor->addItem(QStringLiteral("Recuperable"));
        cmbTipoFor->addItem(QStringLiteral("Perdido"));
        txtForj(4)->setLocked(true);
    }

    // Design state: the optional bar groups absent; the bar lengths with the
    // look of their picture.
    for (int i = 1; i <= 23; i += 2)
        UCArVig(i)->setVisible(false);
    for (platform::TextBox* box : TxLv.members())
        box->lineEdit()->setStyleSheet(QStringLiteral("background: #ffffff; border: 1px solid #d8d8d8;"));
}

void ForjadoPlaca::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l = -1, double t = 0, double w = 0) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (l >= 0)
            lb->move(l, t, w, BoxH);
        return lb;
    };
    // 0-5 initial data, 6-8 results, 9 title, 10-11 the plan and the enclosure.
    for (const char* t : {"Planta", "Partición", "Recubrimiento (mm.)", "Hormigón", "Acero", "Control"})
        label(QString::fromUtf8(t), Picture1);
    for (const char* t : {"Flector x-x'", "Flector y-y'", "Flecha"})
        label(QString::fromUtf8(t), UCframe2);
    label(QStringLiteral("Descripción:"), Frm1);
    label(QStringLiteral("Luces en metros"), FrPlanta);
    label(QStringLiteral("Carga cerramiento (sin mayorar)"), PctCerr);
    // 12-14 the section: the solid slab's depth and mesh on the frame, the
    // waffle slab's in its panel with the caisson type.
    if (waffle()) {
        label(QStringLiteral("Casetón:"), UCfrFor);
        label(QStringLiteral("Armado reparto"), UCfrFor);
        create(Command1, FrSeccion)->setCaption(QStringLiteral("Características Forjado ..."));
        create(Command3, UCfrFor)->setCaption(QStringLiteral("Aceptar"));
        Control* section = &control(QStringLiteral("PctSeccion"));
        for (int k : {0, 1, 2, 3, 4}) {
            const Control* box = txtForj(k);
            label(QStringLiteral("cm."), section, box->left() + 500, box->top(), 330);
        }
    } else {
        label(QStringLiteral("Canto losa cm"), FrSeccion);
        label(QStringLiteral("Armado reparto"), FrSeccion);
        label(QStringLiteral("Armado por metro"), FrSeccion);
    }
    // The band tabs, titles and pictures.
    const bool shortNames = waffle();
    const char* tabs[] = {"Banda central", "Banda soportes", shortNames ? "B. central" : "Banda central",
                          shortNames ? "B. soportes" : "Banda soportes"};
    const char* titles[] = {"Armado de la banda central", "Armado de la banda de soportes", "Armado banda central",
                            "Armado banda de soportes"};
    for (int k = 0; k < 4; ++k) {
        create(CmBanda, k, FrDir(k / 2))->setCaption(QString::fromLatin1(tabs[k]));
        auto* title = create(LbBAnda, k, FrDir(k / 2));
        title->setCaption(QString::fromLatin1(tabs[k]));
        title->label()->setStyleSheet(QStringLiteral("font-weight: bold;"));
        label(QString::fromLatin1(titles[k]), PctViga(k), 300, 1980, 4200);
        for (int j = 0; j < 4; ++j) {
            const Control* box = TxLv(kPrimerGrupo[k] + j);
            label(QStringLiteral("l="), PctViga(k), box->left() - 230, box->top(), 220);
        }
        label(QStringLiteral("inferior:"), PctViga(k), 2700, 1700, 850);
    }
    // The results panel.
    create(Command2, UCfrRes)->setCaption(QStringLiteral("Aceptar"));
    const char* sides[] = {"Izquierda", "Centro", "Derecha", "Abajo", "Centro", "Arriba"};
    for (int k = 0; k < 12; ++k)
        create<platform::Label>(QStringLiteral("LbRes"), k, &control(QStringLiteral("FrRes"), k / 3))
            ->setCaption(QString::fromLatin1(sides[(k / 6) * 3 + k % 3]));

    // The enclosure load's units, and its factor to SI units (both windows).
    create(lbST, 0, PctCerr)->setCaption(QStringLiteral("Kg/m"));
    create(lbSI, 0, PctCerr)->setCaption(QStringLiteral("kN/m"));
    lbSI(0)->setVisible(false);
    create(LbQSI, 0, Frm1)->setCaption(QStringLiteral(".01"));
    LbQSI(0)->setVisible(false);
}

void ForjadoPlaca::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto fixed = [](Control* c, int px) {
        c->widget()->setFixedWidth(px);
        return c->widget();
    };

    auto* g = new QGridLayout(Picture1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(lbl(0), 0, 0);
    g->addWidget(CmbPlanta->widget(), 0, 1, 1, 3);
    g->addWidget(lbl(1), 1, 0);
    g->addWidget(Combo1->widget(), 1, 1);
    g->addWidget(lbl(2), 1, 2);
    g->addWidget(CmbRecub->widget(), 1, 3);
    g->addWidget(lbl(3), 2, 0);
    g->addWidget(CmbHorm->widget(), 2, 1);
    g->addWidget(lbl(4), 2, 2);
    g->addWidget(CmbAcero->widget(), 2, 3);
    g->addWidget(lbl(5), 3, 0);
    g->addWidget(cmbControl->widget(), 3, 1);

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    platform::TextBox* res[] = {TxtRes1, TxtRes2, TxtRes3};
    for (int i = 0; i < 3; ++i) {
        r->addWidget(lbl(6 + i), i, 0);
        r->addWidget(fixed(res[i], 60), i, 1);
    }

    // Plan: the options in a row, the position pictures, the enclosure load.
    auto* options = new QHBoxLayout(control(QStringLiteral("FrPosicion")).widget());
    options->setContentsMargins(8, 18, 8, 4);
    for (int k = 0; k < 3; ++k)
        options->addWidget(OpPosPil(k)->widget());
    options->addStretch(1);
    auto* cerr = new QGridLayout(PctCerr->clientWidget());
    cerr->setContentsMargins(6, 4, 6, 4);
    cerr->addWidget(lbl(11), 0, 0, 1, 4);
    cerr->addWidget(new QLabel(QStringLiteral("P=")), 1, 0);
    cerr->addWidget(fixed(TxtQ(0), 60), 1, 1);
    cerr->addWidget(lbST(0)->widget(), 1, 2);
    cerr->addWidget(lbSI(0)->widget(), 1, 2);
    cerr->setColumnStretch(3, 1);
    auto* p = new QVBoxLayout(FrPlanta->clientWidget());
    p->setContentsMargins(8, 26, 8, 6);
    p->setSpacing(4);
    p->addWidget(control(QStringLiteral("FrPosicion")).widget());
    p->addWidget(control(QStringLiteral("PctPlano")).widget());
    p->addWidget(lbl(10));
    p->addWidget(PctCerr->widget());
    p->addStretch(1);

    // Section.
    auto* s = new QGridLayout(FrSeccion->clientWidget());
    s->setContentsMargins(8, 26, 8, 6);
    s->setVerticalSpacing(4);
    if (waffle()) {
        Control& ancho = control(QStringLiteral("FrAncho"));
        auto* a = new QHBoxLayout(ancho.widget());
        a->setContentsMargins(8, 18, 8, 4);
        a->addWidget(OpAncho(0)->widget());
        a->addWidget(OpAncho(1)->widget());
        Command1->widget()->setFixedSize(200, 26);
        s->addWidget(Command1->widget(), 0, 0);
        s->addWidget(ancho.widget(), 1, 0);
    } else {
        s->addWidget(lbl(12), 0, 0);
        s->addWidget(fixed(txtCanto, 50), 0, 1);
        s->addWidget(lbl(13), 1, 0);
        s->addWidget(UCMall(0)->widget(), 1, 1);
        s->addWidget(lbl(14), 2, 0, 1, 2);
    }
    s->setColumnStretch(2, 1);

    // Bands: the tab of the other band beside the title of the one shown.
    for (int d = 0; d < 2; ++d) {
        auto* b = new QGridLayout(FrDir(d)->clientWidget());
        b->setContentsMargins(8, 24, 8, 6);
        b->setVerticalSpacing(3);
        for (int k = 2 * d; k < 2 * d + 2; ++k) {
            CmBanda(k)->widget()->setFixedSize(130, 22);
            b->addWidget(CmBanda(k)->widget(), 0, k % 2);
            b->addWidget(LbBAnda(k)->widget(), 0, k % 2);
            b->addWidget(PctViga(k)->widget(), 1, 0, 1, 3);
        }
        b->setColumnStretch(2, 1);
    }

    // The pop-up panels, at their places over the window.
    if (waffle()) {
        UCfrFor->move(3315, 1455, 6100, 4350);
        auto* f = new QVBoxLayout(UCfrFor->clientWidget());
        f->setContentsMargins(10, 28, 10, 8);
        f->setSpacing(4);
        auto* kind = new QHBoxLayout;
        kind->addWidget(lbl(12));
        kind->addWidget(cmbTipoFor->widget());
        kind->addStretch(1);
        f->addLayout(kind);
        f->addWidget(control(QStringLiteral("PctSeccion")).widget());
        auto* mesh = new QHBoxLayout;
        mesh->addWidget(lbl(13));
        mesh->addWidget(UCMall(0)->widget());
        mesh->addStretch(1);
        Command3->widget()->setFixedSize(90, 26);
        mesh->addWidget(Command3->widget());
        f->addLayout(mesh);
    }
    UCfrRes->move(4425, 1500, 9600, 2900);
    auto* res2 = new QGridLayout(UCfrRes->clientWidget());
    res2->setContentsMargins(10, 28, 10, 8);
    for (int k = 0; k < 4; ++k) {
        Control& frame = control(QStringLiteral("FrRes"), k);
        auto* fr = new QGridLayout(frame.widget());
        fr->setContentsMargins(6, 18, 6, 4);
        fr->setVerticalSpacing(2);
        for (int j = 0; j < 3; ++j) {
            fr->addWidget(control(QStringLiteral("LbRes"), 3 * k + j).widget(), j, 0);
            fr->addWidget(fixed(txtMf(3 * k + j), 48), j, 1);
            control(QStringLiteral("LbRes"), 3 * k + j).widget()->setMinimumWidth(62);
        }
        res2->addWidget(frame.widget(), 0, k);
    }
    Command2->widget()->setFixedSize(90, 26);
    res2->addWidget(Command2->widget(), 1, 3, Qt::AlignRight);

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 6);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(9));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(FrPlanta->widget());
    left->addWidget(FrSeccion->widget());
    row->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(FrDir(0)->widget());
    right->addWidget(FrDir(1)->widget());
    right->addStretch(1);
    row->addLayout(right, 1);
    f->addLayout(row, 1);
}

void ForjadoPlaca::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    for (int k = 0; k < 3; ++k)
        OpPosPil(k)->onClick([this, k] { OpPosPil_Click(k); });
    for (int k = 0; k < 4; ++k)
        CmBanda(k)->onClick([this, k] { CmBanda_Click(k); });
    for (int i = 1; i <= 23; i += 2)
        ChArV(i)->onClick([this, i] { ChArV_Click(i); });
    Command2->onClick([this] { muestraPanel(UCfrRes, false); });
    if (waffle()) {
        cmbTipoFor->onClick([this] { cmbTipoFor_Click(); });
        for (int k = 0; k <= 4; ++k)
            txtForj(k)->onChange([this, k] { txtForj_Change(k); });
        Command1->onClick([this] { muestraPanel(UCfrFor, true); });
        Command3->onClick([this] { muestraPanel(UCfrFor, false); });
    }
    // Each direction shows its support band to begin with.
    CmBanda_Click(1);
    CmBanda_Click(3);
}

void ForjadoPlaca::comboDefaults()
{
    CmbRecub->setListIndex(3);
    {
        core::LeyendoGuard reformatting;
        for (int k = 5; k <= 13; ++k)
            txtForj(k)->setText(core::Formato2(ValorCaja(*txtForj(k))));
    }
    OpPosPil(0)->setValue(true);
}

void ForjadoPlaca::ownDefaults() { CmbPlanta_Click(); }

void ForjadoPlaca::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    // An element being read keeps its stored partitions.
    if (i < 0 || core::Run.LeyendoElem)
        return;
    Combo1->setListIndex(ParticionPlanta(i, core::Storeys.NumPlantas));
}

void ForjadoPlaca::OpPosPil_Click(int index)
{
    for (int k = 0; k < 3; ++k)
        PctFRPlan(k)->setVisible(false);
    const Control& marker = control(QStringLiteral("ShSitu"));
    PctFRPlan(index)->move(marker.left(), marker.top());
    PctFRPlan(index)->setVisible(true);
    PctCerr->setVisible(index != 0);
}

void ForjadoPlaca::CmBanda_Click(int index)
{
    const int partner = index % 2 == 0 ? index + 1 : index - 1;
    CmBanda(index)->setVisible(false);
    LbBAnda(index)->setVisible(true);
    PctViga(index)->setVisible(true);
    CmBanda(partner)->setVisible(true);
    LbBAnda(partner)->setVisible(false);
    PctViga(partner)->setVisible(false);
}

void ForjadoPlaca::ChArV_Click(int index)
{
    const bool on = ChArV(index)->value() == 1;
    UCArVig(index)->setVisible(on);
    LnAv(index)->set(QStringLiteral("BorderColor"), QString::number(on ? Present : Absent));
}

void ForjadoPlaca::cmbTipoFor_Click()
{
    const auto* top = dynamic_cast<const platform::Line*>(&control(QStringLiteral("LineTop")));
    for (int k = 0; k < 2; ++k) {
        PtFor(k)->setVisible(false);
        if (top)
            PtFor(k)->move(top->x1(), top->y1());
    }
    const int t = cmbTipoFor->listIndex();
    if (t == 0 || t == 1)
        PtFor(t)->setVisible(true);
}

void ForjadoPlaca::txtForj_Change(int index)
{
    // An element being read keeps the total depth it was saved with.
    if ((index != 2 && index != 3) || core::Run.LeyendoElem)
        return;
    txtForj(4)->setText(platform::plainNumber(ValorCaja(*txtForj(2)) + ValorCaja(*txtForj(3))));
}

void ForjadoPlaca::muestraPanel(Control* panel, bool shown)
{
    panel->setVisible(shown);
    if (shown)
        panel->widget()->raise();
    Frm1->setEnabled(!shown);
    Picture1->setEnabled(!shown);
}

void ForjadoPlaca::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    building::CalcPilar.CtlForm = ValoresPlaca(CmbPlanta->listIndex(), core::LeeCarga(*this, 0), CmbHorm->listIndex(),
                                               CmbAcero->listIndex(), cmbControl->listIndex(), c);
}

void ForjadoPlaca::afterSave()
{
    platform::DoEvents();
    muestraPanel(UCfrRes, true);
}

} // namespace concrete_floors
