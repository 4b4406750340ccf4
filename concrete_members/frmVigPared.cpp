#include "concrete_members/frmVigPared.h"

#include "building/common/BoxValue.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/VigaParedCalc.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/materials/BarAreas.h"
#include "platform/RunError.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace concrete_members {

using building::NumeroCaja;
using building::NumeroTexto;
using platform::Control;
using platform::RGB;

namespace {

// Sketch of the beam picture, twips.
constexpr double PictureWidth = 12600, PictureHeight = 5750;
constexpr double X0 = 2600, ZoneWidth = 7400, XR = X0 + ZoneWidth;   // support axes
constexpr double ZoneTop = 820, ZoneHeight = 560;                   // load bars
constexpr double BeamTop = 2050, BeamBottom = 3750, AdjacentBottom = 2550;
constexpr double ColumnHalf = 200, ColumnTop = 1480, ColumnBottom = 4250;
constexpr double BeamLeft = X0 - ColumnHalf, BeamRight = XR + ColumnHalf;
constexpr double AdjacentLeft = 150, AdjacentRight = PictureWidth - 150;
constexpr double PointTop = 1400, PointWidth = 760, PointHeight = 630;
constexpr double SegmentRow = 4450, SpanRow = 4950, SupportRow = 5330;
constexpr double BoxHeight = 285;

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long Concrete = RGB(228, 228, 222);
const long AdjacentFill = RGB(238, 238, 232);
const long ColumnFill = RGB(205, 205, 198);
const long LoadFill = RGB(255, 214, 170);
const long LoadEdge = RGB(205, 120, 40);
const long PointColour = RGB(190, 30, 30);
const long Dimension = RGB(60, 90, 160);
const long Bar = RGB(110, 110, 110);
const long Mesh = RGB(175, 188, 200);

// Bar capacity of a picker; a value the picker cannot hold counts nothing.
float capacity(const std::function<double()>& area)
{
    try {
        const double a = area();
        return std::isfinite(a) ? float(a) : 0.0f;
    } catch (const platform::RunError&) {
        return 0.0f;
    }
}

} // namespace

const QStringList& frmVigPared::OrdenControles()
{
    static const QStringList order{
        "TxCota(0)",  "TxCota(1)",  "TxCota(2)",  "TxCota(3)",  "TxCota(4)",  "TextDviga(0)", "TextDviga(1)",
        "txtPil(0)",  "txtPil(1)",  "txtDat2",    "TxtQ(1)",    "TxtQ(2)",    "TxtQ(0)",      "TxtQ(3)",
        "TxtQ(4)",    "ChkPuntual", "CmTramos",   "Check1",     "ChPilIzq",   "ChPilDer",     "ChVigIzq",
        "ChVigDer",   "UCArVigCen", "UCArVigIzq", "UCArVigder", "UCMallazo1", "UCMallazo2",   "CmbHorm",
        "CmbAcero",   "cmbControl", "CmbRecub",   "CmbPlanta",  "TxtRes1",    "TxtRes2",      "TxtRes3",
        "txtTitulo",
    };
    return order;
}

frmVigPared::frmVigPared()
    : ElementForm(QStringLiteral("frmVigPared")),
      diagram_(*this, {TramosVigaPared, [this] { CmTramos_Click(); }, platform::Precision::Double})
{
}

QList<Control*> frmVigPared::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmVigPared::buildControls()
{
    setCaption(QStringLiteral("Vigas de Hormigón de Gran Canto"));
    createContainers();
    createSketch();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmVigPared::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Viga de Hormigón de Gran Canto"));
    auto* pct = create(PctViga, frm);
    pct->setBackColor(White);
    pct->widget()->setFixedSize(platform::TwipsToPx(PictureWidth), platform::TwipsToPx(PictureHeight));
}

void frmVigPared::createSketch()
{
    Control* pct = PctViga;
    auto shape = [&](const QString& name, int index, double l, double t, double w, double h, long fill, long border) {
        auto* s = create<platform::Shape>(name, index, pct);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = border;
        s->move(l, t, w, h);
        return s;
    };
    auto line = [&](const QString& name, int index, double x1, double y1, double x2, double y2, long colour,
                    int width = 1, Control* in = nullptr) {
        auto* l = create<platform::Line>(name, index, in ? in : pct);
        l->borderColor = colour;
        l->borderWidth = width;
        l->setPoints(x1, y1, x2, y2);
        return l;
    };
    int edge = 0;
    auto outline = [&](double x1, double y1, double x2, double y2) {
        line(QStringLiteral("LnBorde"), edge++, x1, y1, x2, y2, Ink);
    };

    // Adjacent beams, the deep beam and its columns.
    shape(QStringLiteral("ShContigua"), 0, AdjacentLeft, BeamTop, BeamLeft - AdjacentLeft + 15,
          AdjacentBottom - BeamTop, AdjacentFill, Ink);
    shape(QStringLiteral("ShContigua"), 1, BeamRight - 15, BeamTop, AdjacentRight - BeamRight + 15,
          AdjacentBottom - BeamTop, AdjacentFill, Ink);
    shape(QStringLiteral("ShViga"), -1, BeamLeft, BeamTop, BeamRight - BeamLeft, BeamBottom - BeamTop, Concrete,
          Concrete);
    // Distribution mesh of the faces.
    for (double y = BeamTop + 420; y < BeamBottom - 200; y += 380)
        line(QStringLiteral("LnMalla"), int((y - BeamTop) / 380), BeamLeft + 90, y, BeamRight - 90, y, Mesh)
            ->borderStyle = 3;
    for (int k = 0; k <= 12; ++k) {
        const double x = BeamLeft + 300 + k * (BeamRight - BeamLeft - 600) / 12;
        line(QStringLiteral("LnMalla"), 10 + k, x, BeamTop + 90, x, BeamBottom - 90, Mesh)->borderStyle = 3;
    }
    // Main bars of the span.
    line(QStringLiteral("LnBarra"), 0, BeamLeft + 60, BeamBottom - 110, BeamRight - 60, BeamBottom - 110, Bar, 2);
    line(QStringLiteral("LnBarra"), 1, BeamLeft + 60, BeamBottom - 110, BeamLeft + 60, BeamBottom - 500, Bar, 2);
    line(QStringLiteral("LnBarra"), 2, BeamRight - 60, BeamBottom - 110, BeamRight - 60, BeamBottom - 500, Bar, 2);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        shape(QStringLiteral("ShPilar"), side, x - ColumnHalf, ColumnTop, 2 * ColumnHalf, BeamTop - ColumnTop + 15,
              ColumnFill, Ink);
        shape(QStringLiteral("ShPilar"), 2 + side, x - ColumnHalf, BeamBottom - 15, 2 * ColumnHalf,
              ColumnBottom - BeamBottom + 15, ColumnFill, Ink);
    }
    // The deep beam's outline: the ends only where no adjacent beam joins.
    outline(BeamLeft, BeamTop, BeamRight, BeamTop);
    outline(BeamLeft, BeamBottom, BeamRight, BeamBottom);
    outline(BeamLeft, AdjacentBottom, BeamLeft, BeamBottom);
    outline(BeamRight, AdjacentBottom, BeamRight, BeamBottom);
    line(QStringLiteral("LnVigIzq"), -1, BeamLeft, BeamTop, BeamLeft, AdjacentBottom, Ink);
    line(QStringLiteral("LnVigDer"), -1, BeamRight, BeamTop, BeamRight, AdjacentBottom, Ink);

    // Bars over the supports, running into the adjacent spans.
    for (int side = 0; side < 2; ++side) {
        const QString name = side == 0 ? QStringLiteral("LnT2dizq") : QStringLiteral("LnT2dder");
        const double s = side == 0 ? 1 : -1;
        const double axis = side == 0 ? X0 : XR;
        const double far = axis - s * 1900, near = axis + s * 1700;
        line(name, 0, far, BeamTop + 110, near, BeamTop + 110, Bar, 2);
        line(name, 1, far + s * 250, BeamTop + 220, near - s * 300, BeamTop + 220, Bar, 2);
        line(name, 2, near, BeamTop + 110, near, BeamTop + 420, Bar, 2);
        line(name, 3, far, BeamTop + 110, far, BeamTop + 330, Bar, 2);
    }

    // Covers: the upper columns and the adjacent beams not ticked.
    auto* coverIzq = create(ShVigIzq, pct);
    auto* coverDer = create(ShVigDer, pct);
    for (auto* c : {coverIzq, coverDer}) {
        c->setBackColor(White);
        c->setBorder(false);
    }
    coverIzq->move(AdjacentLeft - 30, BeamTop - 15, BeamLeft - AdjacentLeft + 28, AdjacentBottom - BeamTop + 40);
    coverDer->move(BeamRight + 2, BeamTop - 15, AdjacentRight - BeamRight + 28, AdjacentBottom - BeamTop + 40);
    shape(QStringLiteral("ShpilIzq"), -1, X0 - ColumnHalf - 5, ColumnTop - 5, 2 * ColumnHalf + 10,
          BeamTop - ColumnTop + 3, White, White);
    shape(QStringLiteral("ShPilDer"), -1, XR - ColumnHalf - 5, ColumnTop - 5, 2 * ColumnHalf + 10,
          BeamTop - ColumnTop + 3, White, White);
    line(QStringLiteral("Lnpilizq"), -1, X0 - ColumnHalf, BeamTop, X0 + ColumnHalf, BeamTop, Ink);
    line(QStringLiteral("LnPilDer"), -1, XR - ColumnHalf, BeamTop, XR + ColumnHalf, BeamTop, Ink);

    // Loads: the drawing zone and the bars of the segments.
    shape(QStringLiteral("ShMaster"), -1, X0, ZoneTop, ZoneWidth, ZoneHeight, White, White)->setVisible(false);
    for (int k = 1; k <= 3; ++k)
        shape(QStringLiteral("ShQ"), k, X0, ZoneTop, ZoneWidth, ZoneHeight, LoadFill, LoadEdge);
    for (int k = 1; k <= 3; ++k) {
        auto* p = create(PtP, k, pct);
        p->setBackColor(White);
        p->move(X0 + 2500 * k, PointTop, PointWidth, PointHeight);
        line(QStringLiteral("LnFlecha"), 3 * k, 100, 0, 100, PointHeight - 15, PointColour, 2, p);
        line(QStringLiteral("LnFlecha"), 3 * k + 1, 100, PointHeight - 15, 40, PointHeight - 140, PointColour, 2, p);
        line(QStringLiteral("LnFlecha"), 3 * k + 2, 100, PointHeight - 15, 160, PointHeight - 140, PointColour, 2, p);
    }

    // Segment dimension line and its boundary marks; the span below it.
    line(QStringLiteral("LnO"), 0, X0 - 75, SegmentRow + 75, X0 + 75, SegmentRow - 75, Dimension);
    for (int k = 1; k <= 3; ++k) {
        line(QStringLiteral("LnV"), k, X0, ZoneTop, X0, SegmentRow + 100, Dimension)->borderStyle = 3;
        line(QStringLiteral("LnO"), k, X0 - 75, SegmentRow + 75, X0 + 75, SegmentRow - 75, Dimension);
        line(QStringLiteral("LnH"), k, X0 - 100, SegmentRow, X0 + 100, SegmentRow, Dimension);
    }
    LnV(1)->setVisible(false);
    LnO(1)->setVisible(false);
    LnH(1)->setVisible(false);
    line(QStringLiteral("LnLuz"), 0, X0 - 100, SpanRow, XR + 100, SpanRow, Dimension);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? X0 : XR;
        line(QStringLiteral("LnLuz"), 1 + side, x - 75, SpanRow + 75, x + 75, SpanRow - 75, Dimension);
        line(QStringLiteral("LnLuz"), 3 + side, x, ColumnBottom + 20, x, SpanRow + 100, Dimension)->borderStyle = 3;
    }
}

void frmVigPared::createStored()
{
    Control* pct = PctViga;
    Control* frm = Frm1;
    auto text = [](platform::TextBox* box, const char* t, double l, double top, double w) {
        box->setText(QString::fromUtf8(t));
        box->move(l, top, w, BoxHeight);
        return box;
    };
    auto bars = [](auto* picker, const char* n, const char* d, double l, double top) {
        picker->setNumBarras(QString::fromLatin1(n));
        picker->setDiametro(QString::fromLatin1(d));
        picker->move(l, top);
        return picker;
    };

    // The stored controls, one per line, in the window's control order.
    text(create(TxCota, 0, pct), "4.00", 700, AdjacentBottom + 380, 560);
    text(create(TxCota, 1, pct), "3.50", (X0 + XR) / 2 - 100, SpanRow + 60, 600);
    text(create(TxCota, 2, pct), " 2.00", X0 + 1000, SegmentRow + 60, 560);
    text(create(TxCota, 3, pct), "1.00", X0 + 4000, SegmentRow + 60, 560);
    text(create(TxCota, 4, pct), "4.00", AdjacentRight - 1300, AdjacentBottom + 380, 560);
    create(TextDviga, 0, frm)->setText(QStringLiteral("30"));
    create(TextDviga, 1, frm)->setText(QStringLiteral("200"));
    text(create(txtPil, 0, pct), "30", X0 - 200, SupportRow, 450);
    text(create(txtPil, 1, pct), "30", XR - 200, SupportRow, 450);
    create(txtDat2, frm)->setText(QStringLiteral("500"));
    text(create(TxtQ, 1, pct), "2.1", X0 + 2000, ZoneTop - BoxHeight - 20, 600);
    text(create(TxtQ, 2, pct), "2.1", X0 + 5000, ZoneTop - BoxHeight - 20, 600);
    text(create(TxtQ, 0, PtP(2)), "1", 170, BoxHeight + 20, 540);
    text(create(TxtQ, 3, pct), "1.5", X0 + 6000, ZoneTop - BoxHeight - 20, 600);
    text(create(TxtQ, 4, PtP(3)), "1", 170, BoxHeight + 20, 540);
    create(ChkPuntual, pct)->move(60, 80, 2600, 255);
    create(CmTramos, pct)->move(60, 400, 600, BoxHeight + 30);
    create(Check1, frm);
    create(ChPilIzq, pct)->move(X0 + ColumnHalf + 40, ColumnTop + 60, 800, 255);
    create(ChPilDer, pct)->move(XR - ColumnHalf - 840, ColumnTop + 60, 800, 255);
    create(ChVigIzq, pct)->move(AdjacentLeft, BeamTop - 320, 1900, 255);
    create(ChVigDer, pct)->move(AdjacentRight - 1900, BeamTop - 320, 1900, 255);
    bars(create(UCArVigCen, pct), "3", "20 ", (X0 + XR) / 2 + 200, BeamBottom - 450);
    bars(create(UCArVigIzq, pct), "2", "16 ", X0 + ColumnHalf + 250, BeamTop + 300);
    bars(create(UCArVigder, pct), "2", "16 ", XR - ColumnHalf - 1040, BeamTop + 300);
    create(UCMallazo1, pct)->move((X0 + XR) / 2 - 1000, BeamTop + 1000);
    create(UCMallazo2, pct)->move((X0 + XR) / 2 + 200, BeamTop + 1000);
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbPlanta, UCframe1);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    create(txtTitulo, frm)->setText(QStringLiteral("Viga Pared. Pilar 01-02"));

    LlenaCombosHormigon(*this);
    for (const char* t : {"1", "2"})
        CmTramos->addItem(QString::fromLatin1(t));

    // Design state: one segment, columns and adjacent beams present.
    CmTramos->setVisible(false);
    PtP(1)->setVisible(false);
    for (auto* box : {TxCota(3), TxtQ(3), TxtQ(4)})
        box->setVisible(false);
    ChkPuntual->setCaption(QStringLiteral("Poner carga puntual"));
    Check1->setCaption(QStringLiteral("Carga aplicada en cara inferior viga"));
    ChPilIzq->setCaption(QStringLiteral("pilar"));
    ChPilDer->setCaption(QStringLiteral("pilar"));
    ChVigIzq->setCaption(QStringLiteral("viga contigua"));
    ChVigDer->setCaption(QStringLiteral("viga contigua"));
    for (auto* c : {ChPilIzq.get(), ChPilDer.get(), ChVigIzq.get(), ChVigDer.get()})
        c->setValue(1);
    for (Control* c : {static_cast<Control*>(ShpilIzq), static_cast<Control*>(ShPilDer),
                       static_cast<Control*>(Lnpilizq), static_cast<Control*>(LnPilDer),
                       static_cast<Control*>(ShVigIzq), static_cast<Control*>(ShVigDer),
                       static_cast<Control*>(LnVigIzq), static_cast<Control*>(LnVigDer)})
        c->setVisible(false);
    for (platform::TextBox* box : {TxtRes1.get(), TxtRes2.get(), TxtRes3.get()})
        box->setLocked(true);
}

void frmVigPared::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l = 0, double t = 0, double w = 0) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (w > 0)
            lb->move(l, t, w, BoxHeight);
        return lb;
    };
    Control* pct = PctViga;

    for (int k = 1; k <= 3; ++k) {
        auto* lb = create(LbQ, k, pct);
        lb->setCaption(QStringLiteral("q%1=").arg(k));
        lb->setAlignment(1);
        lb->move(X0 + 2500 * k - 420, ZoneTop - BoxHeight - 20, 420, BoxHeight);
    }
    LbQ(3)->setVisible(false);
    label(QStringLiteral("P1="), PtP(2), 170, 0, 540);
    label(QStringLiteral("P2="), PtP(3), 170, 0, 540);
    label(QStringLiteral("Luz viga contigua"), pct, AdjacentLeft + 60, AdjacentBottom + 80, 1900);
    label(QStringLiteral("Luz viga contigua"), pct, AdjacentRight - 1960, AdjacentBottom + 80, 1900);
    label(QStringLiteral("L="), pct, (X0 + XR) / 2 - 500, SpanRow + 60, 380)->setAlignment(1);
    for (double x : {X0, XR}) {
        label(QStringLiteral("canto pilar "), pct, x - 1400, SupportRow, 1180)->setAlignment(1);
        label(QStringLiteral("cm."), pct, x + 290, SupportRow, 400);
    }
    label(QStringLiteral("Armado principal total"), pct, (X0 + XR) / 2 - 2400, BeamBottom - 420, 2550)->setAlignment(1);
    label(QStringLiteral("Armado reparto por cara"), pct, (X0 + XR) / 2 - 1500, BeamTop + 430, 3000)->setAlignment(2);
    label(QStringLiteral("Mallazo"), pct, (X0 + XR) / 2 - 1000, BeamTop + 730, 900);
    label(QStringLiteral("Mallazo"), pct, (X0 + XR) / 2 + 200, BeamTop + 730, 900);
    label(QStringLiteral("Longitudes en metros."), pct, XR + 500, SpanRow + 60, 2000);

    // Panel and frame labels, placed by the panels' layouts.
    for (const char* t : {"Hormigón", "Acero", "Control", "Planta", "Recubrimiento (mm.)"})
        label(QString::fromUtf8(t), UCframe1);
    for (const char* t : {"Coeficientes seguridad:", "Bielas", "Aramduras", "Aplastamiento de biela"})
        label(QString::fromUtf8(t), UCframe2);
    Control* frm = Frm1;
    for (const char* t : {"Descripción:", "Cargas totales (con.+sobr.) sin mayorar en", ", cargas puntuales en",
                          "Sección: ancho", "canto", "cm.", "Límite flecha 1/"})
        label(QString::fromUtf8(t), frm);

    const char* st[] = {"t/m", "ton"};
    const char* si[] = {"kN/m", "kN"};
    for (int i = 0; i < 2; ++i) {
        create(lbST, i, frm)->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, frm)->setCaption(QString::fromLatin1(si[i]));
        lbSI(i)->setVisible(false);
    }
    for (int i = 0; i <= 4; ++i) {
        create(LbQSI, i, frm)->setCaption(QStringLiteral("10"));
        LbQSI(i)->setVisible(false);
    }
}

void frmVigPared::arrangePanels()
{
    QList<QWidget*> in1, in2, inFrm;
    for (Control* c : members(QStringLiteral("Etiqueta"))) {
        if (c->container() == UCframe1.get())
            in1 << c->widget();
        else if (c->container() == UCframe2.get())
            in2 << c->widget();
        else if (c->container() && c->container()->name() == QLatin1String("Frm1"))
            inFrm << c->widget();
    }

    // "Hormigón", "Acero", "Control", "Planta", "Recubrimiento (mm.)"
    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(in1[0], 0, 0);
    g->addWidget(CmbHorm->widget(), 0, 1);
    g->addWidget(in1[1], 1, 0);
    g->addWidget(CmbAcero->widget(), 1, 1);
    g->addWidget(in1[2], 2, 0);
    g->addWidget(cmbControl->widget(), 2, 1);
    g->addWidget(in1[3], 0, 2);
    g->addWidget(CmbPlanta->widget(), 0, 3);
    g->addWidget(in1[4], 1, 2);
    g->addWidget(CmbRecub->widget(), 1, 3);

    // "Coeficientes seguridad:", "Bielas", "Aramduras", "Aplastamiento de biela"
    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    r->addWidget(in2[0], 0, 0, 1, 2);
    platform::TextBox* res[] = {TxtRes1, TxtRes2, TxtRes3};
    for (int i = 0; i < 3; ++i) {
        r->addWidget(in2[i + 1], i + 1, 0);
        res[i]->widget()->setFixedWidth(70);
        r->addWidget(res[i]->widget(), i + 1, 1);
    }

    // The data frame: title, note on loads, the beam picture, section and deflection.
    // "Descripción:", "Cargas totales ...", ", cargas puntuales en", "Sección: ancho", "canto", "cm.",
    // "Límite flecha 1/"
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(inFrm[0]);
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* note = new QHBoxLayout;
    note->addWidget(inFrm[1]);
    note->addWidget(lbST(0)->widget());
    note->addWidget(lbSI(0)->widget());
    note->addWidget(inFrm[2]);
    note->addWidget(lbST(1)->widget());
    note->addWidget(lbSI(1)->widget());
    note->addStretch(1);
    f->addLayout(note);
    f->addWidget(PctViga->widget(), 0, Qt::AlignLeft);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(inFrm[3]);
    for (platform::TextBox* box : {TextDviga(0), TextDviga(1), txtDat2.get()})
        box->widget()->setFixedWidth(55);
    bottom->addWidget(TextDviga(0)->widget());
    bottom->addWidget(inFrm[4]);
    bottom->addWidget(TextDviga(1)->widget());
    bottom->addWidget(inFrm[5]);
    bottom->addSpacing(24);
    bottom->addWidget(inFrm[6]);
    bottom->addWidget(txtDat2->widget());
    bottom->addSpacing(24);
    bottom->addWidget(Check1->widget());
    bottom->addStretch(1);
    f->addLayout(bottom);
}

void frmVigPared::wireHandlers()
{
    CmTramos->onClick([this] { CmTramos_Click(); });
    ChkPuntual->onClick([this] { ChkPuntual_Click(); });
    ChVigIzq->onClick([this] { ChVig_Click(true); });
    ChVigDer->onClick([this] { ChVig_Click(false); });
    ChPilIzq->onClick([this] { ChPil_Click(true); });
    ChPilDer->onClick([this] { ChPil_Click(false); });
    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    // The length rules rewrite other boxes: they wait for the whole value.
    for (auto* box : TxCota.members()) {
        const int i = box->index();
        box->onValueEntered([this, i] { TxCota_Change(i); });
    }
    for (auto* box : TxtQ.members()) {
        const int i = box->index();
        box->onLostFocus([this, i] { TxtQ_LostFocus(i); });
        box->onKeyPress([this, i](int& key) {
            if (i == 1 && key == 13)
                TxtQ_LostFocus(1);
        });
    }
    for (int i : {0, 1}) {
        TextDviga(i)->onLostFocus([this, i] { TextDviga_LostFocus(i); });
        txtPil(i)->onLostFocus([this, i] { TxtPil_LostFocus(i); });
    }
}

void frmVigPared::comboDefaults()
{
    CmbRecub->setListIndex(3);
    // The design texts in the number forms the window shows.
    core::LeyendoGuard reformatting;
    for (int i = 0; i <= 4; ++i)
        TxtQ(i)->setText(platform::generalNumber(NumeroCaja(*TxtQ(i))));
    for (int i = 0; i <= 4; ++i)
        TxCota(i)->setText(core::Formato2(NumeroCaja(*TxCota(i))));
}

void frmVigPared::ownDefaults()
{
    diagram_.reset();
    lengthsBusy_ = vigIzqBusy_ = vigDerBusy_ = false;
}

void frmVigPared::afterPick()
{
    // The stored loads stay as read: the redraw copies no load.
    core::LeyendoGuard stored;
    CmTramos_Click();
}

void frmVigPared::CmTramos_Click()
{
    const double L = std::fabs(NumeroCaja(*TxCota(1)));
    if (!(L > 0))
        return;
    diagram_.CmTramos_Click();
    TxtQ_LostFocus(1);
}

void frmVigPared::TxtQ_LostFocus(int index)
{
    // Both segments carry the first segment's load (not while an element is read).
    if (index == 1 && !core::Run.LeyendoElem)
        TxtQ(2)->setText(TxtQ(1)->text());
    diagram_.TxtQ_Change(index);
}

void frmVigPared::ChkPuntual_Click()
{
    if (core::Run.LeyendoElem)
        return;
    CmTramos->setListIndex(ChkPuntual->value() == 1 ? 1 : 0);
}

void frmVigPared::TxCota_Change(int index)
{
    if (core::Run.LeyendoElem || lengthsBusy_)
        return;
    lengthsBusy_ = true;
    diagram_.TxCota_Change(index);
    lengthsBusy_ = false;

    // The left adjacent span is never longer than the span.
    const LuzAjustada r =
        LuzContigua(index, NumeroCaja(*TxCota(index)), NumeroCaja(*TxCota(0)), NumeroCaja(*TxCota(1)));
    if (r.caja >= 0)
        TxCota(r.caja)->setText(platform::invariantNumber(r.valor));
}

void frmVigPared::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    // Columns above the beam exist below the roof only.
    const bool roof = i == 0;
    ChPilIzq->setVisible(!roof);
    ChPilDer->setVisible(!roof);
    if (core::Run.LeyendoElem)
        return;
    ChPilIzq->setValue(roof ? 0 : 1);
    ChPilDer->setValue(roof ? 0 : 1);
}

void frmVigPared::ChPil_Click(bool left)
{
    const bool clear = (left ? ChPilIzq : ChPilDer)->value() == 0;
    (left ? static_cast<Control*>(ShpilIzq) : static_cast<Control*>(ShPilDer))->setVisible(clear);
    (left ? static_cast<Control*>(Lnpilizq) : static_cast<Control*>(LnPilDer))->setVisible(clear);
}

void frmVigPared::ChVig_Click(bool left)
{
    bool& busy = left ? vigIzqBusy_ : vigDerBusy_;
    if (busy)
        return;
    busy = true;
    const int v = (left ? ChVigIzq : ChVigDer)->value();
    if (v == 0 || v == 1) {
        const bool adjacent = v == 1;
        (left ? static_cast<Control*>(ShVigIzq) : static_cast<Control*>(ShVigDer))->setVisible(!adjacent);
        (left ? static_cast<Control*>(LnVigIzq) : static_cast<Control*>(LnVigDer))->setVisible(!adjacent);
        (left ? static_cast<Control*>(UCArVigIzq) : static_cast<Control*>(UCArVigder))->setVisible(adjacent);
        for (Control* l : (left ? LnT2dizq : LnT2dder).members())
            l->setVisible(adjacent);
    }
    busy = false;
}

void frmVigPared::minimumDimension(platform::TextBox& box)
{
    if (NumeroCaja(box) < DimensionMinima)
        box.setText(QStringLiteral("15"));
}

void frmVigPared::TextDviga_LostFocus(int index) { minimumDimension(*TextDviga(index)); }

void frmVigPared::TxtPil_LostFocus(int index) { minimumDimension(*txtPil(index)); }

void frmVigPared::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    // The storey's G and Q only, without its use category.
    const CargasPlanta planta = LeeCargasPlanta(CmbPlanta->listIndex(), false);
    c.CargaPerm = planta.G;
    c.CargaVar = planta.Q;
    building::MaterialesHormigon(CmbHorm->listIndex(), CmbAcero->listIndex(), cmbControl->listIndex(), c);
    c.GammaFMedio = GammaFMedio(c.GammaG, c.GammaQ, planta.G, planta.Q);
    c.Recubrimiento = float(NumeroTexto(CmbRecub->text()) / 1000);

    c.AnchoViga = float(NumeroCaja(*TextDviga(0)) / 100);
    c.CantoViga = float(NumeroCaja(*TextDviga(1)) / 100);
    c.LimiteFlecha = float(NumeroCaja(*txtDat2));
    c.LuzElem = float(NumeroCaja(*TxCota(1)));
    c.LuzElem2 = float(NumeroCaja(*TxCota(2)));
    c.LuzElem3 = float(NumeroCaja(*TxCota(3)));
    c.CantoPilIzq = float(NumeroCaja(*txtPil(0)) / 100);
    c.CantoPilDer = float(NumeroCaja(*txtPil(1)) / 100);

    const float fyd = c.Fyd;
    auto bars = [fyd](const Control& picker) { return capacity([&] { return core::AreaBarras(picker, fyd); }); };
    auto mesh = [fyd](const Control& picker) { return capacity([&] { return core::AreaBarrasSep(picker, fyd); }); };
    c.ArmInfCont = bars(*UCArVigCen);
    c.ArmSupIzq = ChVigIzq->value() == 0 ? 0.0f : bars(*UCArVigIzq);
    c.ArmSupDer = ChVigDer->value() == 0 ? 0.0f : bars(*UCArVigder);
    c.ArmReparto = {mesh(*UCMallazo1), mesh(*UCMallazo2)};
}

} // namespace concrete_members
