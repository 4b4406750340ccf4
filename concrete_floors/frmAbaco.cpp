#include "concrete_floors/frmAbaco.h"

#include "building/common/BoxValue.h"
#include "building/common/ColumnLoads.h"
#include "building/common/ConcreteInputs.h"
#include "concrete_floors/FloorRules.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/Subrut.h"
#include "core/materials/BarAreas.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace concrete_floors {

using building::ValorCaja;
using platform::Control;
using platform::RGB;

namespace {

constexpr double BoxW = 540, BoxH = 285;
// Section of the slab, twips.
constexpr double SecW = 4300, SecH = 1900;
// Drop-panel sketches: six pictures (three positions, with and without
// drop panel) at one place; the boxes of the sides beside them.
constexpr double AbacosW = 4100, AbacosH = 3150;
constexpr double SketchW = 3400, SketchH = 2800;
constexpr double ColumnS = 300;
// Section through the column, by position.
constexpr double SeccW = 3600, SeccH = 900;

const long White = RGB(255, 255, 255);
const long Face = RGB(236, 236, 236);
const long Ink = RGB(40, 40, 40);
const long Slab = RGB(226, 226, 218);
const long Thick = RGB(196, 196, 186);
const long ColumnFill = RGB(30, 30, 30);
const long Mould = RGB(205, 190, 170);
const long Axis = RGB(60, 90, 160);
const long Facade = RGB(150, 60, 30);
// The boxes' look while the total depth is computed.
const char* const ReadOnlyLook = "background: #ececec;";

} // namespace

const QStringList& frmAbaco::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o{"txtTitulo",  "CmbPlanta",  "CmbRecub",   "CmbControl", "CmbAcero",   "CmbHorm",
                      "cmbTipoFor", "txtForj(0)", "txtForj(1)", "txtForj(2)", "txtForj(3)", "txtForj(4)",
                      "UCMall(0)",  "UCArVig(0)", "UCArVig(1)", "UCArVig(2)", "UCArVig(3)", "ChMas1X",
                      "ChMas1Y",    "chkCercosX", "chkCercosY", "cmbCercos(0)", "cmbCercos(1)", "UCArCer(0)",
                      "UCArCer(1)", "OpPosPil(0)", "OpPosPil(1)", "OpPosPil(2)"};
        for (int k : {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7})
            o << QStringLiteral("LePil(%1)").arg(k);
        o << "PilX" << "PilY" << "AbacoX" << "AbacoY" << "ChX(0)" << "ChY(0)" << "ChX(1)" << "ChY(1)" << "ArmX(0)"
          << "ArmX(1)" << "ArmY(0)" << "ArmY(1)" << "ChPun(0)" << "ChPun(1)" << "ChPun(2)" << "ArmPunz(0)"
          << "ArmPunz(1)" << "ArmPunz(2)" << "TxSep(0)" << "TxSep(1)" << "TxSep(2)" << "TxtQ(0)" << "TxtRes1"
          << "TxtRes2" << "TxtRes3";
        return o;
    }();
    return order;
}

frmAbaco::frmAbaco() : ElementForm(QStringLiteral("frmAbaco")) {}

QList<Control*> frmAbaco::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmAbaco::buildControls()
{
    Iniciado = false;
    setCaption(QStringLiteral("Abacos de Hormigón Armado"));
    figuras_ = 0;
    createContainers();
    createSketches();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmAbaco::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Coeficientes seguridad:"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Pilares Hormigón Armado"));
    create(FrForjado, frm)->setCaption(QStringLiteral("Características del Forjado"));
    create(FrNervios, frm)->setCaption(QStringLiteral("Armado de los nervios"));
    create(FrPlanta, frm)->setCaption(QStringLiteral("Esquema en planta"));
    create(FrAbaco, frm)->setCaption(QStringLiteral("Dimensiones y armado ábacos"));
    esquema_.creaFiguras(FrPlanta, nullptr);
    create(PctCerr, FrPlanta)->setBackColor(Face);
    for (const char* name : {"PctRibX", "PctRibY"})
        create<platform::PictureBox>(QString::fromLatin1(name), -1, FrNervios)->setBackColor(Face);
    for (const char* name : {"PctArmSup", "PctPunz"})
        create<platform::PictureBox>(QString::fromLatin1(name), -1, FrAbaco)->setBackColor(Face);
}

void frmAbaco::createSketches()
{
    auto shape = [&](Control* in, double l, double t, double w, double h, long fill, long border = Ink) {
        auto* s = create<platform::Shape>(QStringLiteral("FigAbaco"), figuras_++, in);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](Control* in, double x1, double y1, double x2, double y2, long colour, int width = 1, int style = 1) {
        auto* l = create<platform::Line>(QStringLiteral("LnAbaco"), figuras_++, in);
        l->borderColor = colour;
        l->borderWidth = width;
        l->borderStyle = style;
        l->setPoints(x1, y1, x2, y2);
    };

    // The slab section, one picture per caisson type; the total depth box
    // stands beside them.
    auto* section = create<platform::PictureBox>(QStringLiteral("PctSecForj"), -1, FrForjado);
    section->setBackColor(White);
    section->widget()->setFixedSize(platform::TwipsToPx(SecW), platform::TwipsToPx(SecH));
    for (int k = 0; k < 3; ++k) {
        auto* p = create(PtFor, k, section);
        p->setBackColor(White);
        p->move(100, 250, 3000, 1450);
        p->setVisible(k == 0);
        if (k == 2) {
            shape(p, 0, 250, 3000, 700, Thick);
            continue;
        }
        shape(p, 0, 250, 3000, 220, Slab);   // topping
        for (double axis : {420.0, 2580.0})
            shape(p, axis - 140, 470, 280, 480, Slab);
        if (k == 1)
            shape(p, 560, 470, 1880, 480, Mould);
        line(p, 420, 120, 2580, 120, Axis);   // between rib axes
        line(p, 420, 50, 420, 190, Axis);
        line(p, 2580, 50, 2580, 190, Axis);
        line(p, 280, 1050, 560, 1050, Axis);  // rib width
    }

    // Drop-panel sketches: centre, edge, corner; then the same without
    // caissons (no drop panel). The slab edges stand at the top and left.
    auto* sketches = create<platform::PictureBox>(QStringLiteral("PctAbacos"), -1, FrAbaco);
    sketches->setBackColor(White);
    sketches->widget()->setFixedSize(platform::TwipsToPx(AbacosW), platform::TwipsToPx(AbacosH));
    const double column[3][2] = {{1550, 1250}, {1550, 300}, {300, 300}};
    for (int k = 0; k < 6; ++k) {
        const int p = k % 3;
        auto* pic = create(PtAbaco, k, sketches);
        pic->setBackColor(White);
        pic->move(0, 0, SketchW, SketchH);
        pic->setVisible(k == 0);
        shape(pic, 0, 0, SketchW, SketchH, Slab, Slab);
        if (k < 3) {
            const double l = p == 2 ? 0 : 500, t = p == 0 ? 400 : 0;
            const double w = p == 2 ? 2000 : 2400, h = p == 0 ? 2000 : 1800;
            shape(pic, l, t, w, h, Thick);
            line(pic, l, SketchH - 150, l + w, SketchH - 150, Axis);   // side in X
            line(pic, SketchW - 150, t, SketchW - 150, t + h, Axis);   // side in Y
        }
        if (p >= 1)
            line(pic, 0, 15, SketchW, 15, Facade, 3);
        if (p == 2)
            line(pic, 15, 0, 15, SketchH, Facade, 3);
        auto* img = create(ImgPilar, k, pic);
        img->fillStyle = 0;
        img->fillColor = ColumnFill;
        img->borderColor = ColumnFill;
        img->move(column[p][0], column[p][1], ColumnS, ColumnS);
    }

    // Sections through the column: interior, facade.
    for (int k = 0; k < 2; ++k) {
        auto* p = create(PctSecc, k, FrAbaco);
        p->setBackColor(White);
        p->widget()->setFixedSize(platform::TwipsToPx(SeccW), platform::TwipsToPx(SeccH));
        p->setVisible(k == 0);
        const double start = k == 0 ? 100 : 600;
        shape(p, start, 150, SeccW - 100 - start, 200, Slab);
        shape(p, k == 0 ? 1000 : 600, 350, k == 0 ? 1600 : 1300, 180, Thick);
        shape(p, k == 0 ? 1650 : 900, 530, ColumnS, 370, ColumnFill, ColumnFill);
        if (k == 1)
            line(p, 600, 0, 600, 530, Facade, 3);
    }
}

void frmAbaco::createStored()
{
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto at = [](Control* c, double l, double t, double w = BoxW, double h = BoxH) {
        c->move(l, t, w, h);
        return c;
    };
    Control* section = &control(QStringLiteral("PctSecForj"));
    Control* ribX = &control(QStringLiteral("PctRibX"));
    Control* ribY = &control(QStringLiteral("PctRibY"));
    Control* sketches = &control(QStringLiteral("PctAbacos"));
    Control* top = &control(QStringLiteral("PctArmSup"));
    Control* punching = &control(QStringLiteral("PctPunz"));
    Control* pos = &control(QStringLiteral("FrPosicion"));

    // The stored controls, in the window's control order.
    text(create(txtTitulo, Frm1), "Abaco 01");
    create(CmbPlanta, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    create(cmbTipoFor, FrForjado);
    // Rib width, rib spacing, caisson depth, topping, total depth (cm).
    at(text(create(txtForj, 0, section), "12"), 300, 1450, 420);
    at(text(create(txtForj, 1, section), "80"), 1300, 30, 420);
    at(text(create(txtForj, 2, section), "25"), 3250, 790, 420);
    at(text(create(txtForj, 3, section), "5"), 3250, 440, 420);
    at(text(create(txtForj, 4, section), "30"), 3250, 1200, 420);
    create(UCMall, 0, FrForjado);
    create(UCArVig, 0, ribX);
    create(UCArVig, 1, ribX);
    create(UCArVig, 2, ribY);
    create(UCArVig, 3, ribY);
    create(ChMas1X, ribX)->setCaption(QStringLiteral("+"));
    create(ChMas1Y, ribY)->setCaption(QStringLiteral("+"));
    create(chkCercosX, ribX)->setCaption(QStringLiteral("Cercos"));
    create(chkCercosY, ribY)->setCaption(QStringLiteral("Cercos"));
    create(cmbCercos, 0, ribX);
    create(cmbCercos, 1, ribY);
    create(UCArCer, 0, ribX);
    create(UCArCer, 1, ribY);
    const char* positions[] = {"centro", "borde", "esquina"};
    for (int k = 0; k < 3; ++k)
        create(OpPosPil, k, pos)->setCaption(QString::fromLatin1(positions[k]));
    auto plan = [this](int k) { return Ptpilar(k < 4 ? 0 : k < 8 ? 2 : 1); };
    const char* spans[12] = {"7.00", "7.00", "7.00", "7.00", "7.00", "7.00", "0.50", "0.50", "7.00", "0.50", "7.00", "7.00"};
    for (int k : {0, 1, 2, 3, 8, 9, 10, 11, 4, 5, 6, 7})
        text(create(LePil, k, plan(k)), spans[k]);
    text(create(PilX, sketches), "0.3");
    text(create(PilY, sketches), "0.3");
    at(text(create(AbacoX, sketches), "2.10"), 1450, SketchH + 30);
    at(text(create(AbacoY, sketches), "2.10"), SketchW + 40, 1250);
    create(ChX, 0, top)->setCaption(QStringLiteral("montaje:"));
    create(ChY, 0, top)->setCaption(QStringLiteral("montaje:"));
    create(ChX, 1, top)->setCaption(QStringLiteral("refuerzo:"));
    create(ChY, 1, top)->setCaption(QStringLiteral("refuerzo:"));
    ChX(0)->setValue(1);
    ChY(0)->setValue(1);
    for (int k = 0; k < 2; ++k)
        create(ArmX, k, top);
    for (int k = 0; k < 2; ++k)
        create(ArmY, k, top);
    for (int k = 0; k < 3; ++k)
        create(ChPun, k, punching)->setCaption(QStringLiteral("Fila %1:").arg(k + 1));
    for (int k = 0; k < 3; ++k)
        create(ArmPunz, k, punching);
    const char* spacings[] = {"0.10", "0.15", "0.15"};
    for (int k = 0; k < 3; ++k)
        text(create(TxSep, k, punching), spacings[k]);
    text(create(TxtQ, 0, PctCerr), "800");
    for (auto* box : {create(TxtRes1, UCframe2), create(TxtRes2, UCframe2), create(TxtRes3, UCframe2)})
        box->setLocked(true);

    building::LlenaCombosHormigon(*this);
    for (const char* t : {"Recuperable", "Perdido", "Ninguno"})
        cmbTipoFor->addItem(QString::fromLatin1(t));
    for (int k = 0; k < 2; ++k)
        for (const char* t : {"Celosía", "Greca"})
            cmbCercos(k)->addItem(QString::fromUtf8(t));

    // Design state: no second bar groups, no rib shear reinforcement, the
    // top reinforcing bars and the punching rows absent.
    for (Control* c : {static_cast<Control*>(UCArVig(1)), static_cast<Control*>(UCArVig(3)),
                       static_cast<Control*>(UCArCer(0)), static_cast<Control*>(UCArCer(1)),
                       static_cast<Control*>(cmbCercos(0)), static_cast<Control*>(cmbCercos(1)),
                       static_cast<Control*>(ArmX(1)), static_cast<Control*>(ArmY(1)),
                       static_cast<Control*>(ArmPunz(0)), static_cast<Control*>(ArmPunz(1)),
                       static_cast<Control*>(ArmPunz(2))})
        c->setVisible(false);
    esquema_.coloca();
}

void frmAbaco::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        return lb;
    };
    // 0-4 initial data, 5-6 results, 7 title, 8 caisson, 9-10 ribs, 11-13
    // top bars and punching, 14 enclosure.
    for (const char* t : {"Planta", "Recubrimiento (mm.)", "Control", "Acero", "Hormigón"})
        label(QString::fromUtf8(t), UCframe1);
    label(QStringLiteral("Bielas"), UCframe2);
    label(QStringLiteral("Punzonam."), UCframe2);
    create(LbCortante, UCframe2)->setCaption(QStringLiteral("Cortante"));
    label(QStringLiteral("Descripción:"), Frm1);
    label(QStringLiteral("Casetón:"), FrForjado);
    label(QStringLiteral("X-X'"), &control(QStringLiteral("PctRibX")));
    label(QStringLiteral("Y-Y'"), &control(QStringLiteral("PctRibY")));
    label(QStringLiteral("Armado superior X:"), &control(QStringLiteral("PctArmSup")));
    label(QStringLiteral("Armado superior Y:"), &control(QStringLiteral("PctArmSup")));
    label(QStringLiteral("Armado punzonamiento"), &control(QStringLiteral("PctPunz")));
    label(QStringLiteral("Carga cerramiento (sin mayorar)"), PctCerr);
    // 15-17 punching spacings, 18 the sizes' unit, 19 the enclosure's "P=".
    for (int k = 0; k < 3; ++k)
        label(QStringLiteral("s= (m)"), &control(QStringLiteral("PctPunz")));
    label(QStringLiteral("Pilar y ábaco en metros"), FrAbaco);
    label(QStringLiteral("P="), PctCerr);

    create(lbArm, 0, FrForjado)->setCaption(QStringLiteral("Armado reparto"));
    create(Label15, FrForjado)->setCaption(QStringLiteral("Armados losa por metro"));
    Label15->setVisible(false);
    Control* section = &control(QStringLiteral("PctSecForj"));
    for (int k = 0; k <= 4; ++k) {
        auto* cm = create(lbCm, k, section);
        cm->setCaption(QStringLiteral("cm."));
        const Control* box = txtForj(k);
        cm->move(box->left() + 440, box->top(), 330, BoxH);
    }

    create(lbST, 0, PctCerr)->setCaption(QStringLiteral("Kg/m"));
    create(lbSI, 0, PctCerr)->setCaption(QStringLiteral("kN/m"));
    lbSI(0)->setVisible(false);
    create(LbQSI, 0, Frm1)->setCaption(QStringLiteral(".01"));
    LbQSI(0)->setVisible(false);
}

void frmAbaco::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    auto fixed = [](Control* c, int px) {
        c->widget()->setFixedWidth(px);
        return c->widget();
    };

    esquema_.colocaDatos();

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(lbl(5), 0, 0);
    r->addWidget(fixed(TxtRes1, 60), 0, 1);
    r->addWidget(lbl(6), 1, 0);
    r->addWidget(fixed(TxtRes2, 60), 1, 1);
    r->addWidget(LbCortante->widget(), 2, 0);
    r->addWidget(fixed(TxtRes3, 60), 2, 1);

    // Slab: caisson type, section, mesh.
    auto* s = new QGridLayout(FrForjado->clientWidget());
    s->setContentsMargins(8, 26, 8, 6);
    s->setVerticalSpacing(4);
    s->addWidget(lbl(8), 0, 0);
    s->addWidget(cmbTipoFor->widget(), 0, 1);
    s->addWidget(control(QStringLiteral("PctSecForj")).widget(), 1, 0, 1, 3);
    s->addWidget(lbArm(0)->widget(), 2, 0);
    s->addWidget(UCMall(0)->widget(), 2, 1);
    s->addWidget(Label15->widget(), 3, 0, 1, 3);
    s->setColumnStretch(2, 1);

    // Ribs: bending bars and shear reinforcement in each direction.
    for (int d = 0; d < 2; ++d) {
        Control& pct = control(QString::fromLatin1(d == 0 ? "PctRibX" : "PctRibY"));
        auto* b = new QGridLayout(pct.clientWidget());
        b->setContentsMargins(4, 2, 4, 2);
        b->setHorizontalSpacing(4);
        b->addWidget(lbl(9 + d), 0, 0);
        b->addWidget(UCArVig(2 * d)->widget(), 0, 1);
        b->addWidget((d == 0 ? ChMas1X : ChMas1Y)->widget(), 0, 2);
        b->addWidget(UCArVig(2 * d + 1)->widget(), 0, 3);
        b->addWidget((d == 0 ? chkCercosX : chkCercosY)->widget(), 1, 0, 1, 2);
        b->addWidget(cmbCercos(d)->widget(), 1, 2, 1, 2);
        b->addWidget(UCArCer(d)->widget(), 1, 4);
        b->setColumnStretch(5, 1);
    }
    auto* n = new QVBoxLayout(FrNervios->clientWidget());
    n->setContentsMargins(8, 26, 8, 6);
    n->addWidget(control(QStringLiteral("PctRibX")).widget());
    n->addWidget(control(QStringLiteral("PctRibY")).widget());
    n->addStretch(1);

    // Plan: the column sketch, the enclosure load.
    auto* cerr = new QGridLayout(PctCerr->clientWidget());
    cerr->setContentsMargins(6, 4, 6, 4);
    cerr->addWidget(lbl(14), 0, 0, 1, 4);
    cerr->addWidget(lbl(19), 1, 0);
    cerr->addWidget(fixed(TxtQ(0), 60), 1, 1);
    cerr->addWidget(lbST(0)->widget(), 1, 2);
    cerr->addWidget(lbSI(0)->widget(), 1, 2);
    cerr->setColumnStretch(3, 1);
    auto* p = new QVBoxLayout(FrPlanta->clientWidget());
    p->setContentsMargins(8, 26, 8, 6);
    p->setSpacing(4);
    p->addWidget(control(QStringLiteral("FrPosicion")).widget());
    p->addWidget(control(QStringLiteral("PctPlanta")).widget());
    p->addWidget(PctCerr->widget());
    p->addStretch(1);

    // Drop panel: sketches, top bars, punching rows.
    auto* t = new QGridLayout(control(QStringLiteral("PctArmSup")).clientWidget());
    t->setContentsMargins(4, 2, 4, 2);
    t->setHorizontalSpacing(4);
    t->setVerticalSpacing(2);
    for (int d = 0; d < 2; ++d) {
        t->addWidget(lbl(11 + d), 2 * d, 0, 1, 4);
        auto& check = d == 0 ? ChX : ChY;
        auto& bars = d == 0 ? ArmX : ArmY;
        for (int k = 0; k < 2; ++k) {
            t->addWidget(check(k)->widget(), 2 * d + 1, 2 * k);
            t->addWidget(bars(k)->widget(), 2 * d + 1, 2 * k + 1);
        }
    }
    t->setColumnStretch(4, 1);
    auto* u = new QGridLayout(control(QStringLiteral("PctPunz")).clientWidget());
    u->setContentsMargins(4, 2, 4, 2);
    u->setHorizontalSpacing(4);
    u->setVerticalSpacing(2);
    u->addWidget(lbl(13), 0, 0, 1, 4);
    for (int k = 0; k < 3; ++k) {
        u->addWidget(ChPun(k)->widget(), k + 1, 0);
        u->addWidget(ArmPunz(k)->widget(), k + 1, 1);
        u->addWidget(lbl(15 + k), k + 1, 2);
        u->addWidget(fixed(TxSep(k), 50), k + 1, 3);
    }
    u->setColumnStretch(4, 1);
    for (platform::PictureBox* pic : PctSecc.members())
        pic->widget()->setFixedSize(platform::TwipsToPx(SeccW), platform::TwipsToPx(SeccH));
    auto* a = new QGridLayout(FrAbaco->clientWidget());
    a->setContentsMargins(8, 26, 8, 6);
    a->setVerticalSpacing(4);
    a->addWidget(control(QStringLiteral("PctAbacos")).widget(), 0, 0);
    a->addWidget(lbl(18), 1, 0);
    a->addWidget(PctSecc(0)->widget(), 2, 0);
    a->addWidget(PctSecc(1)->widget(), 2, 0);
    a->addWidget(control(QStringLiteral("PctArmSup")).widget(), 3, 0);
    a->addWidget(control(QStringLiteral("PctPunz")).widget(), 4, 0);
    a->setRowStretch(5, 1);
    for (platform::TextBox* box : {PilX.get(), PilY.get(), AbacoX.get(), AbacoY.get()})
        box->widget()->raise();

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 6);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(7));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* row = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(FrForjado->widget());
    left->addWidget(FrNervios->widget(), 1);
    row->addLayout(left);
    row->addWidget(FrPlanta->widget());
    row->addWidget(FrAbaco->widget(), 1);
    f->addLayout(row, 1);
}

void frmAbaco::wireHandlers()
{
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    cmbTipoFor->onClick([this] { cmbTipoFor_Click(); });
    for (int k = 0; k <= 4; ++k)
        txtForj(k)->onChange([this, k] { txtForj_Change(k); });
    txtForj(0)->onValueEntered([this] { txtForj_Entered(0); });
    for (int k = 0; k < 3; ++k)
        OpPosPil(k)->onClick([this, k] { OpPosPil_Click(k); });
    for (int k = 0; k <= 11; ++k)
        LePil(k)->onChange([this, k] { LePil_Change(k); });
    TxtQ(0)->onChange([this] { TxtQ_Change(0); });
    chkCercosX->onClick([this] { chkCercos_Click(0); });
    chkCercosY->onClick([this] { chkCercos_Click(1); });
    ChMas1X->onClick([this] { ChMas1_Click(0); });
    ChMas1Y->onClick([this] { ChMas1_Click(1); });
    for (int k = 0; k < 2; ++k) {
        ChX(k)->onClick([this, k] { ChArm_Click(true, k); });
        ChY(k)->onClick([this, k] { ChArm_Click(false, k); });
    }
    for (int k = 0; k < 3; ++k)
        ChPun(k)->onClick([this, k] { ChPun_Click(k); });
    // A new caisson type holds the rib width to its own minimum, as leaving
    // the box does.
    controls::ResultsFollow(*this).add({cmbTipoFor}, [this] { txtForj_Entered(0); });
}

void frmAbaco::comboDefaults()
{
    Iniciado = false;
    CmbRecub->setListIndex(3);
    CmbHorm->setListIndex(0);
    CmbAcero->setListIndex(0);
    Leyendo = true;
    for (int k = 0; k <= 11; ++k)
        LePil(k)->setText(core::Formato2(ValorCaja(*LePil(k))));
    for (platform::TextBox* box : {PilY.get(), PilX.get(), TxSep(0), TxSep(1), TxSep(2)})
        box->setText(core::Formato2(ValorCaja(*box)));
    Leyendo = false;
}

void frmAbaco::ownDefaults()
{
    OpPosPil(0)->setValue(true);
    CmbControl->setListIndex(0);
    Iniciado = true;
    if (CmbPlanta->listCount() > 0)   // a building without storeys offers none
        CmbPlanta->setListIndex(0);
    // The storey was already the first: the take-down runs once now.
    CmbPlanta_Click();
}

void frmAbaco::CalCargas()
{
    if (!Iniciado)
        return;
    if (const auto e = building::LeeEntradaBajada(*this, building::VarianteBajada::Abaco))
        building::CalCargas(*e);
}

void frmAbaco::CmbPlanta_Click()
{
    if (!Leyendo)
        CalCargas();
}

void frmAbaco::cmbTipoFor_Click()
{
    const int k = cmbTipoFor->listIndex();
    for (int i = 0; i < 3; ++i)
        PtFor(i)->setVisible(i == k);
    const bool caissons = k != 2;
    for (int i = 0; i <= 3; ++i) {
        txtForj(i)->setVisible(caissons);
        lbCm(i)->setVisible(caissons);
    }
    FrNervios->setVisible(caissons);
    UCMall(0)->setVisible(caissons);
    lbArm(0)->setVisible(caissons);
    txtForj(4)->setLocked(caissons);
    Label15->setVisible(!caissons);
    // The total depth is typed without caissons, computed with them.
    txtForj(4)->lineEdit()->setStyleSheet(caissons ? QString::fromLatin1(ReadOnlyLook) : QString());
    LbCortante->setVisible(caissons);
    TxtRes3->setVisible(caissons);
    if (caissons)
        txtForj_Change(2);
    // The sketches follow the type; the drop-panel sides depend on the
    // position alone and stay as they are, typed over or not.
    for (int i = 0; i < 3; ++i)
        if (OpPosPil(i)->value()) {
            dibujaPosicion(i);
            if (!Leyendo)
                CalCargas();
        }
}

void frmAbaco::txtForj_Entered(int index)
{
    // An element being read keeps the width it was saved with.
    if (index != 0 || busy())
        return;
    if (const std::optional<int> least = AnchoNervioMinimo(cmbTipoFor->listIndex(), ValorCaja(*txtForj(0))))
        txtForj(0)->setText(QString::number(*least));
}

void frmAbaco::txtForj_Change(int)
{
    // An element being read keeps the total depth it was saved with.
    if (cmbTipoFor->listIndex() == 2 || Leyendo)
        return;
    txtForj(4)->setText(platform::plainNumber(ValorCaja(*txtForj(2)) + ValorCaja(*txtForj(3))));
}

int frmAbaco::bocetoAbaco(int position) { return cmbTipoFor->listIndex() == 2 ? position + 3 : position; }

int frmAbaco::posicionVisible()
{
    for (int k = 0; k < 3; ++k)
        if (Ptpilar(k)->visible())
            return k;
    return 0;
}

void frmAbaco::colocaPilar(int sketch)
{
    const Control* pic = PtAbaco(sketch);
    const Control* img = ImgPilar(sketch);
    const double left = pic->left() + img->left(), top = pic->top() + img->top();
    PilY->move(left + img->width() + 60, top, BoxW, BoxH);
    PilX->move(left, top + img->height() + 30, BoxW, BoxH);
}

void frmAbaco::OpPosPil_Click(int index)
{
    dibujaPosicion(index);
    // The position's drop-panel sides; an element being read keeps its own.
    if (!Leyendo)
        if (const auto sides = LadosAbaco(index)) {
            AbacoX->setText(platform::generalNumber(sides->first));
            AbacoY->setText(platform::generalNumber(sides->second));
        }
    if (!Leyendo)
        CalCargas();
}

void frmAbaco::dibujaPosicion(int index)
{
    esquema_.posicion(index);
    const bool caissons = cmbTipoFor->listIndex() != 2;
    AbacoX->setVisible(caissons);
    AbacoY->setVisible(caissons);
    const int used = bocetoAbaco(index);
    for (int k = 0; k < 6; ++k)
        PtAbaco(k)->setVisible(k == used);
    colocaPilar(used);
    PctCerr->setVisible(index != 0);
    PctSecc(0)->setVisible(index == 0);
    PctSecc(1)->setVisible(index != 0);
}

void frmAbaco::LePil_Change(int index)
{
    if (Leyendo)
        return;
    CalCargas();
    const int p = posicionVisible();
    desplazaPilar(p, index);
    colocaPilar(bocetoAbaco(p));
}

void frmAbaco::desplazaPilar(int position, int index)
{
    // An overhang in the sketch's vertical direction (7, 9) moves the column
    // image down from the slab edge, one in its horizontal direction (6) right.
    if (index != 7 && index != 9 && index != 6)
        return;
    const double offset = DesplazamientoPilar(ValorCaja(*LePil(index)));
    for (int sketch : {position, position + 3}) {
        platform::Shape* img = ImgPilar(sketch);
        if (index == 6)
            img->move(offset, img->top(), img->width(), img->height());
        else
            img->move(img->left(), offset, img->width(), img->height());
    }
}

void frmAbaco::afterPick()
{
    // The sketches of the element read: its column at its overhangs.
    const int p = posicionVisible();
    if (p == 1)
        desplazaPilar(p, 9);
    if (p == 2) {
        desplazaPilar(p, 7);
        desplazaPilar(p, 6);
    }
    colocaPilar(bocetoAbaco(p));
}

void frmAbaco::TxtQ_Change(int index)
{
    if (index == 0 && !Leyendo)
        CalCargas();
}

void frmAbaco::chkCercos_Click(int direction)
{
    const bool on = (direction == 0 ? chkCercosX : chkCercosY)->value() == 1;
    UCArCer(direction)->setVisible(on);
    cmbCercos(direction)->setVisible(on);
    // "Greca" on ticking and on unticking; an element being read keeps its own.
    if (!Leyendo)
        cmbCercos(direction)->setListIndex(1);
}

void frmAbaco::ChMas1_Click(int direction)
{
    UCArVig(2 * direction + 1)->setVisible((direction == 0 ? ChMas1X : ChMas1Y)->value() == 1);
}

void frmAbaco::ChArm_Click(bool x, int index)
{
    (x ? ArmX : ArmY)(index)->setVisible((x ? ChX : ChY)(index)->value() == 1);
}

void frmAbaco::ChPun_Click(int index) { ArmPunz(index)->setVisible(ChPun(index)->value() == 1); }

void frmAbaco::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    building::DatosPilar& p = building::CalcPilar;
    c.TituloElem = txtTitulo->text();
    CalCargas();
    // Top bars of the drop panel and punching rows, as capacities.
    const float fyd = c.Fyd;
    p.CapacidadArmX = p.CapacidadArmY = 0;
    for (int i = 0; i < 2; ++i) {
        if (ChX(i)->value() == 1)
            p.CapacidadArmX += core::AreaBarras(*ArmX(i), fyd);
        if (ChY(i)->value() == 1)
            p.CapacidadArmY += core::AreaBarras(*ArmY(i), fyd);
    }
    for (int r = 0; r < 3; ++r) {
        p.DiamCerco[std::size_t(r)] = ChPun(r)->value() == 1 ? core::AreaBarras(*ArmPunz(r), fyd) : 0.0;
        p.SepCerco[std::size_t(r)] = building::NumeroCaja(*TxSep(r));
    }
    p.LadoAbacoX = float(building::NumeroCaja(*AbacoX));
    p.LadoAbacoY = float(building::NumeroCaja(*AbacoY));
    c.CantoViga = float(building::NumeroCaja(*txtForj(4)) / 100);
    QString cover = CmbRecub->text();
    c.Recubrimiento = float(building::NumeroTexto(cover) / 1000);
}

} // namespace concrete_floors
