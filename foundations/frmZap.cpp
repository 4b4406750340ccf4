#include "foundations/frmZap.h"

#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationCalc.h"
#include "foundations/FoundationParts.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;
using platform::RGB;

namespace {

constexpr double PlanWidth = 6240, PlanHeight = 4350;
constexpr double SectionWidth = 8400, SectionHeight = 4350;
constexpr double BoxH = 285, Row = 285;

// Design rectangles of the four footings of the plan (twips in Picture2).
const RectTw kZapata[4] = {
    {435, 405, 1000, 1000},    // corner
    {3285, 405, 1000, 1000},   // edge on the top side (never reshaped)
    {435, 2520, 1005, 1005},   // edge on the left side
    {3255, 2482, 1080, 1080},  // interior
};

// Where each case's inputs stand in the plan: corner, left edge, interior.
struct Bloque {
    double x, y;
};
const Bloque kBloque[3] = {{4450, 2250}, {1550, 2250}, {1550, 60}};   // by case 0 centro, 1 borde, 2 esquina

const long White = RGB(255, 255, 255);
const long Ink = RGB(40, 40, 40);
const long FootingFill = RGB(222, 222, 214);
const long ColumnFill = RGB(120, 120, 120);
const long BeamFill = RGB(236, 236, 230);
const long Dimension = RGB(60, 90, 160);

QString key(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

} // namespace

const QStringList& frmZap::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o{"txtTitulo", "CmbRecub", "CmbHorm", "CmbAcero", "cmbControl"};
        for (int i = 0; i <= 2; ++i)
            o << key("OpPosPil", i);
        for (int i = 0; i <= 11; ++i)
            o << key("TxDimZap", i);
        for (int i = 0; i <= 7; ++i)
            o << key("TxPil", i);
        o << "TxDist(0)" << "TxDist(1)";
        for (int i = 0; i <= 12; ++i)
            o << key("TxtQ", i);
        o << "Check1" << "chkRiostra";
        for (int i = 0; i <= 7; ++i)
            o << key("UCArmZap", i);
        for (int i = 0; i <= 3; ++i)
            o << key("UCViga", i);
        o << "UCCercosViga(0)" << "UCCercosViga(1)";
        for (int i : {0, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 1, 6, 7})
            o << key("TxCota", i);
        for (int i = 0; i <= 5; ++i)
            o << key("TxtRes1", i);
        return o;
    }();
    return order;
}

frmZap::frmZap() : ElementForm(QStringLiteral("frmZap")) {}

QList<Control*> frmZap::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmZap::buildControls()
{
    setCaption(QStringLiteral("Zapatas Aisladas"));
    createContainers();
    createPlan();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmZap::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Zapata aislada"));
    auto* plan = create(Picture2, frm);
    plan->setBackColor(White);
    plan->widget()->setFixedSize(platform::TwipsToPx(PlanWidth), platform::TwipsToPx(PlanHeight));
    for (int k = 0; k < 2; ++k) {
        auto* s = create(PtSeccZap, k, frm);
        s->setBackColor(White);
        s->widget()->setFixedSize(platform::TwipsToPx(SectionWidth), platform::TwipsToPx(SectionHeight));
    }
    auto* y = create(PtVigCent, PtSeccZap(1));
    y->setBackColor(White);
    y->move(4700, 2500, 1550, 1300);
    for (int k = 0; k < 4; ++k) {
        auto* p = create(PtCargas, k, plan);
        p->setBackColor(RGB(250, 246, 232));
    }
    PtCargas(2)->move(60, 1560, 3000, 300);
    PtCargas(3)->move(3200, 1560, 3000, 300);
    PtCargas(1)->move(60, 3700, 3000, 300);
    PtCargas(0)->move(3200, 3700, 3000, 300);
    create<platform::PictureBox>(QStringLiteral("Picture4"), -1, frm)->setBackColor(RGB(240, 240, 240));
    create<platform::PictureBox>(QStringLiteral("PictureUnidades"), -1, frm)->setBackColor(RGB(240, 240, 240));
}

void frmZap::createPlan()
{
    Control* plan = Picture2;
    auto shape = [&](CtlArray<platform::Shape>& arr, int i, const RectTw& r, long fill) {
        auto* s = create(arr, i, plan);
        s->fillStyle = 0;
        s->fillColor = fill;
        s->borderColor = Ink;
        s->move(r.left, r.top, r.width, r.height);
        return s;
    };
    const RectTw beams[8] = {
        {585, 480, 3200, 150},  {585, 2945, 3210, 150},  {510, 555, 150, 2465},  {3710, 555, 150, 2467},
        {3785, 480, 2400, 150}, {3795, 2945, 2400, 150}, {510, 3020, 150, 1300}, {3720, 3022, 150, 1300},
    };
    for (int i = 0; i < 8; ++i)
        shape(ShVigCen, i, beams[i], BeamFill)->borderColor = RGB(150, 150, 150);
    for (int k = 0; k < 4; ++k) {
        shape(ShZap, k, kZapata[k], FootingFill);
        plano_.define(key("ShZap", k), kZapata[k]);
    }
    const RectTw columns[4] = {
        {3645, 2872, 300, 300}, {435, 2870, 300, 300}, {435, 405, 300, 300}, {3635, 405, 300, 300},
    };
    for (int k = 0; k < 4; ++k)
        shape(Shpi, k, columns[k], ColumnFill);
    // The drawing lies under the inputs created before it: columns over
    // footings over beams.
    for (auto* arr : {&Shpi, &ShZap, &ShVigCen})
        for (auto* s : arr->members())
            s->widget()->lower();

    // Dimension lines: along the bottom between the left and right column
    // axes, along the right side between the top and bottom ones.
    auto line = [&](int i, double x1, double y1, double x2, double y2) {
        auto* l = create(LnCota, i, plan);
        l->borderColor = Dimension;
        l->setPoints(x1, y1, x2, y2);
    };
    const double yd = 4190, xl = 585, xr = 3795;
    line(0, xl, yd, xr, yd);
    line(1, xl - 60, yd + 60, xl + 60, yd - 60);
    line(2, xr - 60, yd + 60, xr + 60, yd - 60);
    line(3, xl, 4020, xl, yd + 80);
    line(4, xr, 4020, xr, yd + 80);
    const double xd = 6080, yt = 555, yb = 3022;
    line(5, xd, yt, xd, yb);
    line(6, xd - 60, yt + 60, xd + 60, yt - 60);
    line(7, xd - 60, yb + 60, xd + 60, yb - 60);
    line(8, 5900, yt, xd + 80, yt);
    line(9, 5900, yb, xd + 80, yb);

    auto* axes = create(Picture5, plan);
    axes->setBackColor(White);
    axes->move(5400, 60, 600, 600);
}

void frmZap::createStored()
{
    auto text = [](platform::TextBox* box, const char* t, double l, double top, double w = 450) {
        box->setText(QString::fromUtf8(t));
        box->move(l, top, w, BoxH);
        return box;
    };
    Control* plan = Picture2;

    // The stored controls, in the window's control order.
    create(txtTitulo, Frm1)->setText(QStringLiteral("Zapata Aislada 01"));
    CreaCombosZapata(*this, UCframe1);
    const char* posiciones[] = {"centro", "borde", "esquina"};
    const RectTw opciones[] = {{3255, 2180, 1100, 255}, {435, 2220, 1000, 255}, {435, 100, 1000, 255}};
    for (int i = 0; i < 3; ++i) {
        auto* op = create(OpPosPil, i, plan);
        op->setCaption(QString::fromLatin1(posiciones[i]));
        op->move(opciones[i].left, opciones[i].top, opciones[i].width, opciones[i].height);
    }
    // Sides along X and Y, then the depths, of each case at its block; the
    // design leaves the sides empty so that the load's first values reach
    // the bar rows.
    for (int c = 0; c < 4; ++c) {
        const Bloque b = c < 3 ? kBloque[c] : Bloque{4450, 60};
        text(create(TxDimZap, 2 * c, plan), "", b.x + 640, b.y + Row);
        text(create(TxDimZap, 2 * c + 1, plan), "", b.x + 1210, b.y + Row);
    }
    for (int c = 0; c < 4; ++c) {
        const Bloque b = c < 3 ? kBloque[c] : Bloque{4450, 60};
        text(create(TxDimZap, 8 + c, plan), "50", b.x + 640, b.y + 2 * Row);
    }
    for (int c = 0; c < 4; ++c) {
        const Bloque b = c < 3 ? kBloque[c] : Bloque{4450, 60};
        text(create(TxPil, 2 * c, plan), "30", b.x + 640, b.y);
        text(create(TxPil, 2 * c + 1, plan), "30", b.x + 1210, b.y);
    }
    text(create(TxDist, 0, plan), "600", 1900, 4045, 500);
    text(create(TxDist, 1, plan), "500", 5560, 2000, 500);
    // Loads: N, Mx, My of each panel.
    const char* cargas[] = {"40", "0", "0", "40", "0", "0", "25", "0", "0", "40", "0", "0"};
    for (int i = 0; i < 12; ++i)
        text(create(TxtQ, i, PtCargas(i / 3)), cargas[i], 430 + 1000 * (i % 3), 0, 520);
    create(TxtQ, 12, &control(QStringLiteral("Picture4")))->setEnabled(false);
    create(Check1, &control(QStringLiteral("Picture4")))->setCaption(QStringLiteral("Idem general"));
    Check1->setValue(1);
    create(chkRiostra, plan)->setCaption(QStringLiteral("Riostra no centradora"));
    chkRiostra->move(4450, 1900, 1700, 255);
    for (int c = 0; c < 4; ++c) {
        const Bloque b = c < 3 ? kBloque[c] : Bloque{4450, 60};
        create(UCArmZap, 2 * c, plan)->move(b.x + 220, b.y + 4 * Row);
        create(UCArmZap, 2 * c + 1, plan)->move(b.x + 220, b.y + 3 * Row);
    }
    auto bars = [](auto* picker, const char* n, const char* d, double l, double t) {
        picker->setNumBarras(QString::fromLatin1(n));
        picker->setDiametro(QString::fromLatin1(d));
        picker->move(l, t);
        return picker;
    };
    Control* ecc = PtSeccZap(1);
    bars(create(UCViga, 0, ecc), "4", "25 ", 6500, 700);
    bars(create(UCViga, 1, ecc), "2", "20 ", 6500, 1000);
    bars(create(UCViga, 2, ecc), "4", "25 ", 6500, 2700);
    bars(create(UCViga, 3, ecc), "2", "20 ", 6500, 3000);
    bars(create(UCCercosViga, 0, ecc), "2", "8 ", 6500, 1300)->setSeparacion(QStringLiteral("15"));
    bars(create(UCCercosViga, 1, ecc), "2", "8 ", 6500, 3300)->setSeparacion(QStringLiteral("15"));
    Control* centred = PtSeccZap(0);
    Control* beamY = PtVigCent;
    text(create(TxCota, 0, ecc), "30", 780, 330);
    text(create(TxCota, 2, ecc), "600", 2150, 2900, 500);
    text(create(TxCota, 3, ecc), "40", 5050, 330);
    text(create(TxCota, 4, ecc), "40", 5850, 900);
    text(create(TxCota, 5, ecc), "110", 1050, 2420);
    text(create(TxCota, 8, centred), "30", 3010, 230);
    text(create(TxCota, 9, centred), "150", 3010, 3300);
    text(create(TxCota, 10, centred), "50", 4400, 2200);
    text(create(TxCota, 11, beamY), "40", 1120, 650);
    text(create(TxCota, 12, beamY), "40", 500, 40);
    text(create(TxCota, 13, ecc), "50", 60, 1950);
    text(create(TxCota, 1, ecc), "", 3700, 330);
    text(create(TxCota, 6, ecc), "", 3500, 2420);
    text(create(TxCota, 7, ecc), "", 4600, 1950);
    for (int i : {0, 2, 5, 8, 9, 10, 13})
        TxCota(i)->setLocked(true);
    for (int i : {1, 6, 7})
        TxCota(i)->setEnabled(false);
    for (int i = 0; i <= 5; ++i)
        create(TxtRes1, i, UCframe2);

}

void frmZap::createLabels()
{
    Control* plan = Picture2;
    // Load panels: "N=", "Mx=", "My=".
    const char* nombres[] = {"N=", "Mx=", "My="};
    for (int i = 0; i < 12; ++i) {
        auto* lb = create(LbCarga, i, PtCargas(i / 3));
        lb->setCaption(QString::fromLatin1(nombres[i % 3]));
        lb->setAlignment(1);
        lb->move(1000 * (i % 3), 20, 410, 240);
    }
    for (int c = 0; c < 4; ++c) {
        const Bloque b = c < 3 ? kBloque[c] : Bloque{4450, 60};
        etiquetasCaso_[c] = {Etiqueta(*this, plan, QStringLiteral("pilar"), b.x, b.y + 20, 620),
                             Etiqueta(*this, plan, QStringLiteral("x"), b.x + 1100, b.y + 20, 100),
                             Etiqueta(*this, plan, QStringLiteral("zapata"), b.x, b.y + Row + 20, 620),
                             Etiqueta(*this, plan, QStringLiteral("x"), b.x + 1100, b.y + Row + 20, 100)};
        auto* h = create(LbH, c, plan);
        h->setCaption(QStringLiteral("h="));
        h->setAlignment(1);
        h->move(b.x + 300, b.y + 2 * Row + 20, 320, 240);
        auto* lx = create(LbArm, 2 * c + 1, plan);
        lx->setCaption(QStringLiteral("X:"));
        lx->move(b.x, b.y + 3 * Row + 20, 200, 240);
        auto* ly = create(LbArm, 2 * c, plan);
        ly->setCaption(QStringLiteral("Y:"));
        ly->move(b.x, b.y + 4 * Row + 20, 200, 240);
    }
    // Pieces of the case 3 (never shown) and the never-shown boxes.
    for (int i : {6, 7, 11})
        TxDimZap(i)->setVisible(false);
    for (int i : {6, 7}) {
        TxPil(i)->setVisible(false);
        UCArmZap(i)->setVisible(false);
        LbArm(i)->setVisible(false);
    }
    LbH(3)->setVisible(false);
    for (Control* c : etiquetasCaso_[3])
        c->setVisible(false);
    for (int k = 0; k < 2; ++k) {
        auto* d = create(LbDist, k, plan);
        d->setCaption(QStringLiteral("cm."));
        // Opaque on the drawing, like the box beside it: the dimension
        // line passes under the unit instead of through it.
        QPalette p = d->label()->palette();
        p.setColor(QPalette::Window, platform::FromVbColor(White));
        d->label()->setPalette(p);
        d->label()->setAutoFillBackground(true);
    }
    LbDist(0)->move(2450, 4070, 300, 240);
    LbDist(1)->move(5560, 2300, 400, 240);
    Etiqueta(*this, Picture5, QStringLiteral("x"), 450, 40, 140);
    Etiqueta(*this, Picture5, QStringLiteral("y"), 150, 330, 140);
    int ejes = 0;
    auto axis = [&](double x1, double y1, double x2, double y2) {
        auto* l = create<platform::Line>(QStringLiteral("LnEjes"), ejes++, Picture5);
        l->borderColor = Ink;
        l->setPoints(x1, y1, x2, y2);
    };
    axis(100, 100, 480, 100);
    axis(100, 100, 100, 480);

    // Sections: the fixed drawings and their labels.
    int dibujos = 0;
    auto picture = [&](Control* in, Pieza pieza, double l, double t, double w, double h) {
        auto* img = create<platform::Image>(QStringLiteral("ImgSeccion"), dibujos++, in);
        img->move(l, t, w, h);
        PonDibujo(img, Dibujo(pieza, w, h));
        img->widget()->lower();
    };
    picture(PtSeccZap(0), Pieza::SeccionZapata, 1500, 500, 3500, 2700);
    picture(PtSeccZap(1), Pieza::SeccionExcentrica, 600, 600, 5000, 2200);
    picture(PtSeccZap(1), Pieza::SeccionViga, 5000, 600, 800, 800);
    picture(PtVigCent, Pieza::SeccionViga, 450, 330, 650, 700);
    Etiqueta(*this, PtSeccZap(0), QStringLiteral("Sección zapata"), 100, 60, 2000);
    create<platform::Label>(QStringLiteral("Label10"), -1, PtSeccZap(1))->setCaption(QStringLiteral("Sección zapata"));
    control(QStringLiteral("Label10")).move(100, 60, 2000, 240);
    Etiqueta(*this, PtSeccZap(1), QStringLiteral("cm."), 2700, 2920, 400);
    Etiqueta(*this, PtSeccZap(1), QStringLiteral("Datos de las riostras"), 5000, 60, 3000);
    Etiqueta(*this, PtSeccZap(1), QStringLiteral("cercos"), 7750, 1320, 650);
    Etiqueta(*this, PtSeccZap(1), QStringLiteral("Viga centradora X"), 6200, 400, 2000);
    Etiqueta(*this, PtSeccZap(1), QStringLiteral("Viga centradora Y"), 6300, 2400, 2000);
    auto* cer = create(Lbcer, PtSeccZap(1));
    cer->setCaption(QStringLiteral("cercos"));
    cer->move(7750, 3320, 650, 240);

    // Results.
    const char* titulos[] = {"Viga centradora X", "Viga centradora Y"};
    for (int k = 0; k < 2; ++k) {
        create(LblRes3, k, UCframe2)->setCaption(QString::fromLatin1(titulos[k]));
        create(LblRes1, k + 1, UCframe2)->setCaption(QStringLiteral("Flector"));
        create(LblRes2, k + 1, UCframe2)->setCaption(QStringLiteral("Cortante"));
    }

    // Units and soil stress.
    Control* units = &control(QStringLiteral("PictureUnidades"));
    create(LbH, 4, units)->setCaption(QStringLiteral("Cargas en"));
    UnitLabels(*this, 0, units, QStringLiteral("m·t, t."), QStringLiteral("kN, m·kN"), QStringLiteral("10"));
    UnitLabels(*this, 1, &control(QStringLiteral("Picture4")), QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"),
               QStringLiteral("10"));
    for (int i = 2; i <= 12; ++i) {
        auto* f = addMember<platform::Label>(QStringLiteral("LbQSI"), i, units);
        f->setCaption(i == 12 ? QStringLiteral("0.1") : QStringLiteral("10"));
        f->setVisible(false);
    }
    create<platform::Label>(QStringLiteral("Label11"), -1, &control(QStringLiteral("Picture4")))
        ->setCaption(QStringLiteral("Tensión admisible terreno"));
    auto* note = create<platform::Label>(QStringLiteral("Label15"), -1, Frm1);
    note->setCaption(QStringLiteral("Nota:   Mx es el que origina el  armado X.    My es el que origina el armado Y.    "
                                    "Dimensiones  en cm."));
}

void frmZap::arrangePanels()
{
    DisponCombosZapata(*this, UCframe1);

    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setHorizontalSpacing(6);
    r->setVerticalSpacing(4);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Coeficientes seguridad:"))->widget(), 0, 0);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Terreno"))->widget(), 0, 1);
    r->addWidget(Etiqueta(*this, UCframe2, QStringLiteral("Zapata"))->widget(), 0, 3);
    for (int k = 0; k < 2; ++k) {
        r->addWidget(LblRes3(k)->widget(), k + 1, 0);
        r->addWidget(LblRes1(k + 1)->widget(), k + 1, 1);
        r->addWidget(LblRes2(k + 1)->widget(), k + 1, 3);
    }
    const int cell[6][2] = {{0, 2}, {0, 4}, {1, 2}, {1, 4}, {2, 2}, {2, 4}};
    for (int i = 0; i <= 5; ++i) {
        TxtRes1(i)->setLocked(true);
        TxtRes1(i)->widget()->setFixedWidth(56);
        r->addWidget(TxtRes1(i)->widget(), cell[i][0], cell[i][1]);
    }
    r->setRowStretch(3, 1);

    Control& stress = control(QStringLiteral("Picture4"));
    auto* s = new QHBoxLayout(stress.widget());
    s->setContentsMargins(6, 3, 6, 3);
    s->addWidget(control(QStringLiteral("Label11")).widget());
    TxtQ(12)->widget()->setFixedWidth(60);
    s->addWidget(TxtQ(12)->widget());
    s->addWidget(lbST(1)->widget());
    s->addWidget(lbSI(1)->widget());
    s->addSpacing(10);
    s->addWidget(Check1->widget());

    Control& units = control(QStringLiteral("PictureUnidades"));
    auto* u = new QHBoxLayout(units.widget());
    u->setContentsMargins(6, 3, 6, 3);
    u->addWidget(LbH(4)->widget());
    u->addWidget(lbST(0)->widget());
    u->addWidget(lbSI(0)->widget());

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* pictures = new QGridLayout;
    pictures->setHorizontalSpacing(8);
    pictures->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Situación en planta"))->widget(), 0, 0);
    pictures->addWidget(Picture2->widget(), 1, 0, Qt::AlignTop);
    pictures->addWidget(PtSeccZap(0)->widget(), 1, 1, Qt::AlignTop);
    pictures->addWidget(PtSeccZap(1)->widget(), 1, 1, Qt::AlignTop);
    f->addLayout(pictures);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(units.widget());
    bottom->addWidget(stress.widget());
    bottom->addStretch(1);
    f->addLayout(bottom);
    auto* note = &control(QStringLiteral("Label15"));
    static_cast<platform::Label*>(note)->setWordWrap(true);
    f->addWidget(note->widget());
    f->addStretch(1);
}

void frmZap::wireHandlers()
{
    EnlazaIdemGeneral(*this, *Check1, *TxtQ(12), [this] { return TensionTerrenoVentana(*this, 12, false); });
    for (int i = 0; i < 3; ++i)
        OpPosPil(i)->onClick([this, i] { OpPosPil_Click(i); });
    for (int i = 0; i <= 11; ++i)
        TxDimZap(i)->onChange([this, i] { TxDimZap_Change(i); });
    for (int i = 0; i <= 7; ++i)
        TxPil(i)->onChange([this, i] { TxPil_Change(i); });
    for (int i = 0; i <= 1; ++i)
        TxDist(i)->onChange([this, i] { TxDist_Change(i); });
}

void frmZap::comboDefaults()
{
    CmbRecub->setListIndex(7);
    for (int i = 0; i <= 7; ++i)
        TxDimZap(i)->setText(QStringLiteral("150"));
    TxDimZap(2)->setText(QStringLiteral("110"));
    TxDimZap(3)->setText(QStringLiteral("220"));
    TxtQ(12)->setText(TensionTerrenoTexto(false));
}

void frmZap::ownDefaults()
{
    OpPosPil(0)->setValue(false);
    OpPosPil(0)->setValue(true);
}

void frmZap::OpPosPil_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    if (index == 1) {
        CopiaTexto(*TxCota(0), TxPil(2)->text());
        CopiaTexto(*TxCota(5), TxDimZap(2)->text());
        CopiaTexto(*TxCota(13), TxDimZap(9)->text());
    } else if (index == 2) {
        CopiaTexto(*TxCota(0), TxPil(4)->text());
        CopiaTexto(*TxCota(5), TxDimZap(4)->text());
        CopiaTexto(*TxCota(13), TxDimZap(10)->text());
    }
    auto showOnly = [](auto& array, int first, int last, std::initializer_list<int> shown) {
        for (int i = first; i <= last; ++i)
            array(i)->setVisible(std::find(shown.begin(), shown.end(), i) != shown.end());
    };
    const std::initializer_list<int> panels[3] = {{0}, {0, 1}, {1, 2, 3}};
    const std::initializer_list<int> rows[3] = {{0, 1}, {2, 3}, {4, 5}};
    const std::initializer_list<int> sides[3] = {{0, 1, 8}, {2, 3, 9}, {4, 5, 10}};
    const std::initializer_list<int> depth[3] = {{0}, {1}, {2}};
    showOnly(PtCargas, 0, 3, panels[index]);
    showOnly(UCArmZap, 0, 7, rows[index]);
    showOnly(LbArm, 0, 7, rows[index]);
    showOnly(TxDimZap, 0, 11, sides[index]);
    showOnly(LbH, 0, 3, depth[index]);
    showOnly(TxPil, 0, 7, rows[index]);
    // The side labels of each case's block follow its boxes.
    for (int k = 0; k < 3; ++k)
        for (Control* c : etiquetasCaso_[k])
            c->setVisible(k == index);
    PtSeccZap(0)->setVisible(index == 0);
    PtSeccZap(1)->setVisible(index != 0);
    if (index != 0)
        for (Control* c : {static_cast<Control*>(PtVigCent), static_cast<Control*>(UCViga(2)),
                           static_cast<Control*>(UCViga(3)), static_cast<Control*>(UCCercosViga(1)),
                           static_cast<Control*>(Lbcer)})
            c->setVisible(index == 2);
    for (int i = 0; i <= 4; ++i)
        LnCota(i)->setVisible(index != 0);
    TxDist(0)->setVisible(index != 0);
    LbDist(0)->setVisible(index != 0);
    for (int i = 5; i <= 9; ++i)
        LnCota(i)->setVisible(index == 2);
    TxDist(1)->setVisible(index == 2);
    LbDist(1)->setVisible(index == 2);
    muestraResultadosVigas(index);
    chkRiostra->setVisible(false);
}

void frmZap::muestraResultadosVigas(int posicion)
{
    for (Control* c : {static_cast<Control*>(LblRes3(0)), static_cast<Control*>(LblRes1(1)),
                       static_cast<Control*>(LblRes2(1)), static_cast<Control*>(TxtRes1(2)),
                       static_cast<Control*>(TxtRes1(3))})
        c->setVisible(posicion != 0);
    for (Control* c : {static_cast<Control*>(LblRes3(1)), static_cast<Control*>(LblRes1(2)),
                       static_cast<Control*>(LblRes2(2)), static_cast<Control*>(TxtRes1(4)),
                       static_cast<Control*>(TxtRes1(5))})
        c->setVisible(posicion == 2);
}

void frmZap::TxDimZap_Change(int index)
{
    if (index >= 0 && index <= 7)
        UCArmZap(index)->setAnchoZap(float(Valor(*TxDimZap(index))));
    const QString text = TxDimZap(index)->text();
    switch (index) {
    case 0: CopiaTexto(*TxCota(9), text); break;
    case 2:
    case 4: CopiaTexto(*TxCota(5), text); break;
    case 8: CopiaTexto(*TxCota(10), text); break;
    case 9:
    case 10: CopiaTexto(*TxCota(13), text); break;
    default: break;
    }
    if (index > 5)
        return;
    const int c = index / 2;
    const int shape[3] = {3, 2, 0};
    const Encaje encaje[3] = {Encaje::Centro, Encaje::Borde, Encaje::Esquina};
    const QString k = key("ShZap", shape[c]);
    if (auto r = ReformaZapata(plano_.design(k), encaje[c], Valor(*TxDimZap(2 * c)), Valor(*TxDimZap(2 * c + 1)))) {
        plano_.set(k, *r);
        ShZap(shape[c])->move(r->left, r->top, r->width, r->height);
    }
}

void frmZap::TxPil_Change(int index)
{
    if (index == 0)
        CopiaTexto(*TxCota(8), TxPil(0)->text());
    else if (index == 2 || index == 4)
        CopiaTexto(*TxCota(0), TxPil(index)->text());
}

void frmZap::TxDist_Change(int index)
{
    if (index == 0)
        CopiaTexto(*TxCota(2), TxDist(0)->text());
}

void frmZap::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    const CargasEdificio cargas = SumaCargasEdificio(core::Datos, core::Storeys.NumPlantas, core::Storeys.NumSotanos);
    c.CargaPerm = cargas.CargaPerm;
    c.CargaVar = cargas.CargaVar;
    QString cover = CmbRecub->text();
    c.Recubrimiento = float(core::ValPunto(cover) / 1000.0);
    int p = 0;
    for (int i = 0; i <= 2; ++i)
        if (OpPosPil(i)->value())
            p = i;
    muestraResultadosVigas(p);
}

} // namespace foundations
