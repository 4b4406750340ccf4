#include "concrete_members/frmVigRegHorm.h"

#include "concrete_members/ConcreteBeam.h"
#include "concrete_members/ConcreteElevation.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/StirrupDrawing.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "core/warnings/CalcEntries.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace concrete_members {

using platform::Control;
using platform::RGB;
using namespace controls::alzado;
using namespace armado;

namespace {

// The beam picture, twips: the elevation and bars of every concrete beam,
// the cross-section at the top right.
constexpr double PictureWidth = 11400, PictureHeight = 5900;
constexpr double SectionCentre = 10000, SectionTop = 600;
// The supports' boxes under the beam and those of the columns above it.
constexpr double SupportRow = 2330, UpperRow = 1290;
constexpr double LeftSupport = 1130, RightSupport = 5850;
// The plan sketch's width, twips.
constexpr double PlanWidth = 4290;

const long Red = RGB(255, 0, 0);

} // namespace

const QStringList& frmVigRegHorm::OrdenControles()
{
    static const QStringList order{
        "CmbAmbEspec", "cmbPart",      "CmbHorm",      "CmbAcero",     "cmbControl",   "CmbRecub",
        "CmbPlanta",   "CmbAmbGral",   "TxtRes4",      "TxtRes1",      "TxtRes2",      "TxtRes3",
        "txtCotHz(5)", "optViga(8)",   "optViga(7)",   "optViga(6)",   "optViga(5)",   "optViga(4)",
        "optViga(3)",  "optViga(2)",   "optViga(1)",   "txtCotVert(0)", "txtCotHz(0)", "txtCotVert(1)",
        "txtCotVert(2)", "txtCotVert(3)", "txtCotHz(1)", "txtCotHz(2)", "txtCotHz(3)",  "optViga(0)",
        "txtCotHz(4)", "TxRedistr",    "TxtQ(7)",      "cmbTrPort",    "cmbTrForj",    "txtTitulo",
        "UCArCer(1)",  "UCArCer(0)",   "UCArCer(2)",   "UCArVig(7)",   "UCArVig(8)",   "txtPil(0)",
        "txtPil(1)",   "txtPil(2)",    "txtPil(3)",    "txtMom(0)",    "txtMom(1)",    "txtMom(2)",
        "txtCor(0)",   "txtCor(1)",    "txtGiro(0)",   "txtGiro(1)",   "ChVigDer",     "TxLv(8)",
        "txtCort(1)",  "txtCort(0)",   "TxCota(4)",    "TxCota(0)",    "TxtQ(6)",      "TxtQ(5)",
        "CmTramos",    "TxtQ(4)",      "TxtQ(0)",      "TxtQ(3)",      "TxCota(3)",    "TxtQ(2)",
        "TxCota(2)",   "UCArVig(6)",   "UCArVig(5)",   "UCArVig(3)",   "UCArVig(2)",   "ChPilDer",
        "ChPilIzq",    "ChVigIzq",     "TxLv(7)",      "ChArV(8)",     "ChArV(6)",     "ChArV(5)",
        "ChArV(4)",    "ChArV(3)",     "ChArV(2)",     "ChArV(1)",     "TxLv(6)",      "TxLv(3)",
        "UCArVig(1)",  "UCArVig(4)",   "UCArVig(0)",   "TxLv(5)",      "TxLv(4)",      "TxLv(2)",
        "TxLv(1)",     "TextDviga(1)", "TextDviga(0)", "TxCota(1)",    "TxtQ(1)",      "txtPil(5)",
        "txtPil(4)",   "txtPil(7)",    "txtPil(6)",    "UCArVig(9)",   "UCArVig(10)",  "TxCota(5)",
        "TxCota(6)",   "ChTrans",
    };
    return order;
}

frmVigRegHorm::frmVigRegHorm() : ElementForm(QStringLiteral("frmVigRegHorm")) {}

QList<Control*> frmVigRegHorm::topPanels() { return {UCframe1.get(), Frame1.get()}; }

void frmVigRegHorm::buildControls()
{
    setCaption(QStringLiteral("Vigas Regulares de Hormigón Armado"));
    izq_.reset();
    der_.reset();
    diagram_.reset();
    cargaPlanta_ = 0;
    cargasDe_.reset();
    lucesDe_ = {};
    createContainers();
    createSketch();
    createLabels();
    createStored();
    designState();
    arrangePanels();
    wireHandlers();
}

void frmVigRegHorm::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(Frame1)->setCaption(QStringLiteral("Esquema viga en planta"));
    const long plan = RGB(200, 213, 196);
    auto* h = create(H, Frame1);
    h->setBackColor(plan);
    h->setToolTipText(QStringLiteral("Esquema en planta"));
    // Wide enough for the right cantilever's box beside three spans.
    h->widget()->setFixedSize(platform::TwipsToPx(PlanWidth), platform::TwipsToPx(2565));
    h->widget()->setStyleSheet(QStringLiteral("QLineEdit { font-size: 9px; padding: 0px; }"
                                              "QRadioButton::indicator { width: 7px; height: 7px; }"));
    create(Picture2, h)->setBackColor(plan);
    Picture2->move(3960, -180, 2715, 2760);
    create(Picture3, h)->setBackColor(plan);
    Picture3->move(-255, 2625, PlanWidth + 255 + 60, 2775);

    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Viga de Hormigón"));
    auto* pct = create(PctViga, frm);
    pct->setBackColor(White);
    pct->widget()->setFixedSize(platform::TwipsToPx(PictureWidth), platform::TwipsToPx(PictureHeight));
    create(UCframe2, frm)->setCaption(QStringLiteral("Resultados"));
    create(Frame3, frm)->setCaption(QStringLiteral("Cerramiento perimetral"));
    create(FrameRedistr, frm)->setCaption(QStringLiteral("Redistribución plástica"));
    create(UCframeT, frm)->setCaption(QStringLiteral("Estudiar flexión transversal"));
}

void frmVigRegHorm::createSketch()
{
    platform::PictureBox& pct = *PctViga;
    controls::AlzadoOpciones elevation;
    elevation.apoyosSimples = false;
    elevation.sobreLaViga = [this, &pct] { CreaLineasArmado(*this, pct); };
    controls::CreaAlzadoViga(*this, pct, elevation);
    CreaSeccion(*this, pct, SectionCentre, SectionTop);
    createPlanSketch();
}

void frmVigRegHorm::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l = 0, double t = 0, double w = 0) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (in == PctViga.get())
            lb->move(l, t, w, BoxHeight);
        return lb;
    };
    Control* pct = PctViga;

    // The supports under the beam: "pilar [b] x [h] cm." at each end.
    for (double x : {LeftSupport, RightSupport}) {
        label(QStringLiteral("pilar "), pct, x, SupportRow, 450);
        label(QStringLiteral("x"), pct, x + 880, SupportRow, 150)->setAlignment(2);
        label(QStringLiteral("cm."), pct, x + 1460, SupportRow, 350);
    }
    // The columns above: "[b] x [h] cm." beside each.
    const char* upper[] = {"x", "cm.", "x", "cm."};
    for (int i = 0; i < 4; ++i) {
        auto* lb = create(lbPil, i, pct);
        lb->setCaption(QString::fromLatin1(upper[i]));
        const double x = (i < 2 ? X0 + ColumnHalf + 60 : XR - ColumnHalf - 1500) + (i % 2 ? 1020 : 430);
        lb->move(x, UpperRow, i % 2 ? 350 : 150, BoxHeight);
        if (i % 2 == 0)
            lb->setAlignment(2);
    }
    label(QStringLiteral("Cargas sin mayorar en"), pct, 2500, 120, 2150);
    label(QStringLiteral("y"), pct, 5300, 120, 200);
    CreaEtiquetasArmado(*this, *PctViga, 9300, 5560);

    label(QStringLiteral("Descripción:"), Frm1);
    create<platform::Label>(QStringLiteral("Label15"), -1, Frame1)->setCaption(QStringLiteral("Nº tramos pórtico"));
    create<platform::Label>(QStringLiteral("Label16"), -1, Frame1)->setCaption(QStringLiteral("Nº tramos forjado"));
    label(QStringLiteral("P="), Frame3);
    label(QStringLiteral("(sin mayorar)"), Frame3);
    label(QStringLiteral("Porcentaje"), FrameRedistr);
    label(QStringLiteral("%"), FrameRedistr);
    label(QStringLiteral("Luz forjado izquierdo:"), UCframeT);
    label(QStringLiteral("Luz forjado derecho:"), UCframeT);

    // Units: the segments' loads, the point loads, the enclosure.
    const char* st[] = {"t/m", "ton", "kg/m"};
    const char* si[] = {"kN/m", "kN", "kN/m"};
    for (int i = 0; i < 3; ++i) {
        Control* in = i == 2 ? static_cast<Control*>(Frame3) : pct;
        create(lbST, i, in)->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, in)->setCaption(QString::fromLatin1(si[i]));
        lbSI(i)->setVisible(false);
        if (in == pct) {
            lbST(i)->move(i == 0 ? 4700 : 5550, 120, 600, BoxHeight);
            lbSI(i)->move(i == 0 ? 4700 : 5550, 120, 600, BoxHeight);
        }
    }
    for (int i = 0; i <= 7; ++i) {
        create(LbQSI, i, Frm1)->setCaption(i == 7 ? QStringLiteral(".01") : QStringLiteral("10"));
        LbQSI(i)->setVisible(false);
    }
    auto* flex = create(LbFlexTrans, pct);
    flex->setCaption(QStringLiteral("Cercos insuficientes a flexión transversal"));
    flex->setForeColor(Red);
    flex->move(8800, SpanRow, 2600, BoxHeight * 2);
    flex->setWordWrap(true);
    flex->setVisible(false);
}

void frmVigRegHorm::createStored()
{
    Control* pct = PctViga;
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto at = [](Control* c, double l, double top, double w, double h = BoxHeight) { c->move(l, top, w, h); };
    auto bars = [](auto* picker, const char* n, const char* d) {
        picker->setNumBarras(QString::fromLatin1(n));
        picker->setDiametro(QString::fromLatin1(d));
        return picker;
    };
    // The plan's boxes and beam buttons, twips inside H.
    const double hzLeft[] = {45, 1110, 1860, 2655, 3405};
    const double vertTop[] = {360, 870, 1575, 2220};
    auto hz = [&](int i, const char* t) { at(text(create(txtCotHz, i, H), t), hzLeft[i], 15, 480, 210); };
    auto vert = [&](int i, const char* t) { at(text(create(txtCotVert, i, H), t), 0, vertTop[i], 480, 210); };
    auto beam = [&](int i) { at(create(optViga, i, H), 1065 + 780 * (i % 3), 585 + 690 * (i / 3), 570, 165); };

    // The stored controls, one per line, in the window's control order.
    create(CmbAmbEspec, UCframe1);
    create(cmbPart, UCframe1);
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbPlanta, UCframe1);
    create(CmbAmbGral, UCframe1);
    create(TxtRes4, UCframe2);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    at(text(create(txtCotHz, 5, Picture2), "1.10"), 390, 210, 480, 210);
    for (int i = 8; i >= 1; --i)
        beam(i);
    vert(0, "1.00");
    hz(0, "1.10");
    vert(1, "5.00");
    vert(2, "5.00");
    vert(3, "5.00");
    hz(1, "6.00");
    hz(2, "6.00");
    hz(3, "6.00");
    beam(0);
    hz(4, "6.00");
    text(create(TxRedistr, FrameRedistr), "15");
    text(create(TxtQ, 7, Frame3), "800");
    create(cmbTrPort, Frame1);
    create(cmbTrForj, Frame1);
    create(txtTitulo, Frm1)->setText(QStringLiteral("Viga reg. Horm. P 01-02"));
    bars(create(UCArCer, 1, pct), "1", "8 ")->setSeparacion(QStringLiteral("20"));
    bars(create(UCArCer, 0, pct), "1", "8 ")->setSeparacion(QStringLiteral("15"));
    bars(create(UCArCer, 2, pct), "1", "8 ")->setSeparacion(QStringLiteral("15"));
    bars(create(UCArVig, 7, pct), "2", "12 ");
    bars(create(UCArVig, 8, pct), "2", "12 ");
    for (int i = 0; i <= 3; ++i)
        text(create(txtPil, i, pct), "30");
    for (int i = 0; i <= 2; ++i)
        create(txtMom, i, pct);
    for (int i = 0; i <= 1; ++i)
        create(txtCor, i, pct);
    for (int i = 0; i <= 1; ++i)
        create(txtGiro, i, pct);
    PropiosAlzado own;
    own.voladizoIzq = QStringLiteral("1.10");
    CreaAlzadoHormigon(*this, *PctViga, own);
    for (int i : {5, 4, 7, 6})
        text(create(txtPil, i, pct), "30");
    bars(create(UCArVig, 9, pct), "2", "12 ");
    bars(create(UCArVig, 10, pct), "2", "12 ");
    text(create(TxCota, 5, UCframeT), "1");
    text(create(TxCota, 6, UCframeT), "5");
    create(ChTrans, UCframeT)->setCaption(QStringLiteral("Sí"));

    // Places in the beam picture.
    for (Control* c : controls()) {
        controls::ColocaEnAlzado(*c);
        ColocaArmado(*c, SectionCentre, SectionTop);
    }
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? LeftSupport : RightSupport;
        at(txtPil(2 * side), x + 450, SupportRow, 420);
        at(txtPil(2 * side + 1), x + 1030, SupportRow, 420);
        const double u = side == 0 ? X0 + ColumnHalf + 60 : XR - ColumnHalf - 1500;
        at(txtPil(4 + 2 * side), u, UpperRow, 420);
        at(txtPil(5 + 2 * side), u + 590, UpperRow, 420);
    }
    UCArVig(9)->move(60, SupportRow);
    UCArVig(10)->move(XR + ColumnHalf + 60, SupportRow);
    optViga(0)->setValue(true);

    LlenaCombosHormigon(*this);
    cmbPart->clear();
    for (const char* t : {"Tabiques", "Muros", "Ninguna"})
        cmbPart->addItem(QString::fromLatin1(t));
    for (const char* t : {">3", "3", "2", "1"})
        cmbTrPort->addItem(QString::fromLatin1(t));
    for (const char* t : {">2", "2", "1"})
        cmbTrForj->addItem(QString::fromLatin1(t));
    for (const char* t : {"1", "2", "3"})
        CmTramos->addItem(QString::fromLatin1(t));
}

void frmVigRegHorm::designState()
{
    DisenoAlzadoHormigon(*this);
    ChVigIzq->setVisible(false);
    ChVigDer->setVisible(false);
    controls::AlzadoDiseno(*this);
    for (bool left : {true, false})
        cantileverExtras(left, 1);
    for (int i : {0, 1, 4})
        TxCota(i)->setEnabled(false);
    for (const QString& name : {txtMom.name(), txtCor.name(), txtGiro.name()})
        for (Control* box : members(name))
            box->setVisible(false);
    TxCota(5)->setEnabled(false);
    TxCota(6)->setEnabled(false);
    ChTrans->setEnabled(false);
    UCframeT->setEnabled(false);
    // The cover panels lie over the plan and its buttons.
    Picture2->widget()->raise();
    Picture3->widget()->raise();
}

void frmVigRegHorm::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    int first = -1;
    for (Control* c : members(QStringLiteral("Etiqueta")))
        if (c->container() == Frm1.get()) {
            first = c->index();
            break;
        }
    PanelMateriales(*this, *UCframe1);
    PanelResultados(*this, *UCframe2);

    auto* plan = new QGridLayout(Frame1->clientWidget());
    plan->setContentsMargins(8, 26, 8, 8);
    plan->setVerticalSpacing(4);
    plan->addWidget(H->widget(), 0, 0, 1, 2);
    plan->addWidget(control(QStringLiteral("Label15")).widget(), 1, 0);
    plan->addWidget(cmbTrPort->widget(), 1, 1);
    plan->addWidget(control(QStringLiteral("Label16")).widget(), 2, 0);
    plan->addWidget(cmbTrForj->widget(), 2, 1);

    auto* enclosure = new QGridLayout(Frame3->clientWidget());
    enclosure->setContentsMargins(8, 26, 8, 6);
    enclosure->setVerticalSpacing(2);
    TxtQ(7)->widget()->setFixedWidth(60);
    enclosure->addWidget(lbl(first + 1), 0, 0);
    enclosure->addWidget(TxtQ(7)->widget(), 0, 1);
    auto* unit = new QHBoxLayout;
    unit->addWidget(lbST(2)->widget());
    unit->addWidget(lbSI(2)->widget());
    enclosure->addLayout(unit, 0, 2);
    enclosure->addWidget(lbl(first + 2), 1, 0, 1, 3);

    auto* redistr = new QHBoxLayout(FrameRedistr->clientWidget());
    redistr->setContentsMargins(8, 26, 8, 6);
    TxRedistr->widget()->setFixedWidth(45);
    redistr->addWidget(lbl(first + 3));
    redistr->addWidget(TxRedistr->widget());
    redistr->addWidget(lbl(first + 4));
    redistr->addStretch(1);

    auto* t = new QGridLayout(UCframeT->clientWidget());
    t->setContentsMargins(8, 24, 8, 6);
    t->setVerticalSpacing(2);
    TxCota(5)->widget()->setFixedWidth(45);
    TxCota(6)->widget()->setFixedWidth(45);
    t->addWidget(ChTrans->widget(), 0, 0, 1, 2);
    t->addWidget(lbl(first + 5), 1, 0);
    t->addWidget(TxCota(5)->widget(), 1, 1);
    t->addWidget(lbl(first + 6), 2, 0);
    t->addWidget(TxCota(6)->widget(), 2, 1);

    // The data frame: the title over the beam picture and, beside it, the
    // results, the enclosure, the redistribution and transverse bending.
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(first));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* row = new QHBoxLayout;
    row->addWidget(PctViga->widget(), 0, Qt::AlignTop);
    auto* side = new QVBoxLayout;
    side->setSpacing(4);
    for (Control* group : {static_cast<Control*>(UCframe2), static_cast<Control*>(Frame3),
                           static_cast<Control*>(FrameRedistr), static_cast<Control*>(UCframeT)})
        side->addWidget(group->widget());
    side->addStretch(1);
    row->addLayout(side);
    f->addLayout(row);
}

void frmVigRegHorm::wireHandlers()
{
    ConectaAlzadoHormigon(*this, ColorPresente, ColorAusente, [this] { CmbPlanta_Click(); });
    ChVigIzq->onClick([this] { izq_.Click(false, [this](int state) { cantileverExtras(true, state); }); });
    ChVigDer->onClick([this] { der_.Click(false, [this](int state) { cantileverExtras(false, state); }); });
    // The section and the supports' widths decide transverse bending.
    ConectaSeccionViga(*this, SectionCentre, 0, 2);
    for (auto* box : TextDviga.members())
        box->onLostFocus([this, box] { BoxLostFocus(*box); });
    for (auto* box : txtPil.members())
        box->onLostFocus([this, box] { BoxLostFocus(*box); });
    for (auto* box : TxCota.members()) {
        const int i = box->index();
        box->onLostFocus([this, i] { TxCota_LostFocus(i); });
        box->onKeyPress([this, i](int& key) {
            if (key == platform::Key::Return)
                TxCota_LostFocus(i);
        });
    }
    for (auto* box : TxtQ.members()) {
        const int i = box->index();
        box->onChange([this, i] { TxtQ_Change(i); });
    }
    CmTramos->onClick([this] { diagram_.CmTramos_Click(); });
    for (auto* button : optViga.members()) {
        const int i = button->index();
        button->onClick([this, i] { optViga_Click(i); });
    }
    for (auto* box : txtCotHz.members())
        box->onChange([this] { CalEsquemaPlanta(); });
    for (auto* box : txtCotVert.members())
        box->onChange([this] { txtCotVert_Change(); });
    cmbTrPort->onClick([this] { CalEsquemaPlanta(); });
    cmbTrForj->onClick([this] { cmbTrForj_Click(); });
}

void frmVigRegHorm::comboDefaults() { CmbRecub->setListIndex(3); }

void frmVigRegHorm::ownDefaults()
{
    ColorPresente = LnAv(1)->borderColor;
    ColorAusente = LnAv(2)->borderColor;
    CmbRecub->setListIndex(3);
    DibujaCercos(*this);
    // The design's slab spans are those of the default plan.
    slabSpans(false);
}

void frmVigRegHorm::afterPick()
{
    // The plan's next edit takes the loads of the element's own storey,
    // whichever storey the window showed before it was read.
    guardaCargasPlanta();
    diagram_.CmTramos_Click();
    // Pickers set from a file raise no event: the stirrup follows here, and
    // the plan sketch with the plan read.
    DibujaCercos(*this);
    // The loads and slab spans read stay until an input they come from changes.
    esquema(false);
    slabSpans(false);
}

void frmVigRegHorm::cantileverExtras(bool left, int state)
{
    const int a = left ? 9 : 10;
    UCArVig(a)->setVisible(state == 2);
    LnAv(a)->setVisible(state == 1 || state == 2);
}

void frmVigRegHorm::TxCota_LostFocus(int index) { diagram_.TxCota_LostFocus(index); }

void frmVigRegHorm::BoxLostFocus(Control& box) { MinimoQuince(box); }

void frmVigRegHorm::TxtQ_Change(int index)
{
    if (index >= 1 && index <= 3)
        diagram_.TxtQ_Change(index);
    else if (index == 7)
        CalEsquemaPlanta();
}

void frmVigRegHorm::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (!controls::ReglasPlantaViga(*this, i))
        return;
    for (int k = 4; k <= 7; ++k)
        txtPil(k)->setVisible(i != 0);
    for (auto* lb : lbPil.members())
        lb->setVisible(i != 0);
    // An element being read keeps its stored enclosure load and its loads.
    if (core::Run.LeyendoElem)
        return;
    if (i == 0) {
        core::PonCarga(*this, 7, 0.0f, 1.0f, 0);
    } else {
        const auto& heights = core::Datos.AltPlanta;
        const float height = i < int(heights.size()) ? heights[std::size_t(i)] : 0.0f;
        const float load = core::Datos.CerrPeso[7] * height * 1000.0f;
        const bool technical = core::normalisedSystem(core::Units.SistUnidades) == 1;
        core::PonCarga(*this, 7, std::isfinite(load) ? load : 0.0f, 1.0f, technical ? 0 : 1);
    }
    guardaCargasPlanta();
    CalEsquemaPlanta();
}

void frmVigRegHorm::guardaCargasPlanta()
{
    controls::CalculationData& c = controls::Calc;
    building::GuardaCargas(LeeCargasPlanta(CmbPlanta->listIndex(), false), c);
    // Kept by the window: another window's main button rewrites the shared values.
    cargaPlanta_ = double(c.CargaPerm) + double(c.CargaVar);
}

void frmVigRegHorm::mainValues() { GuardaVigaHormigon(*this, 1, 3); }

void frmVigRegHorm::calculationEntry()
{
    float m1 = 0, m2 = 0, m3 = 0, v1 = 0, v2 = 0, g1 = 0, g2 = 0;
    bool error = false;
    // The frame module's entry leaves its error flag clear in this edition.
    core::Calc_port::InicAvisos(m1, m2, m3, v1, v2, g1, g2, error);
    if (!error)
        core::Calc_viga_Reg_Horm::InicAvisos(m1, m2, m3, v1, v2, g1, g2);
}

} // namespace concrete_members
