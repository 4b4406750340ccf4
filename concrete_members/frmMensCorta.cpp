#include "concrete_members/frmMensCorta.h"

#include "building/common/BoxValue.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/MensulaCalc.h"
#include "concrete_members/MensulaDibujos.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/units/LoadBoxes.h"
#include "core/units/Units.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace concrete_members {

using building::NumeroCaja;
using building::NumeroTexto;
using platform::Control;
using platform::RGB;
namespace dib = dibujo_mensula;

namespace {

constexpr double Px = platform::TwipsPerPixel;
// The sketch: the elevation above the plan, both at the anchor line's X1.
constexpr double Margin = 10 * Px;
constexpr double SketchWidth = (dib::Ancho + 20) * Px;
constexpr double SketchHeight = (dib::AltoAlzado + dib::AltoPlanta + 30) * Px;
constexpr double ElevationTop = Margin, PlanTop = ElevationTop + (dib::AltoAlzado + 10) * Px;
constexpr double BoxWidth = 40 * Px, BoxHeight = 19 * Px;
// Panels of the forces, twips.
constexpr double PanelWidth = 2900, Row = 330;

const long White = RGB(255, 255, 255);
const long Panel = RGB(246, 246, 240);

} // namespace

const QStringList& frmMensCorta::OrdenControles()
{
    static const QStringList order{
        "OpTipo(0)",  "OpTipo(1)",   "OpTipo(2)",   "OpTipo(3)",  "Hormig",     "TextCtg",    "TxCota(0)",
        "TxCota(1)",  "TxCota(2)",   "TxCota(3)",   "TxCota(4)",  "TxCota(5)",  "TxCota(6)",  "TxtQ(0)",
        "TxtQ(1)",    "TxtQ(2)",     "TxtQ(3)",     "txtMom",     "txtCort",    "UCArmPrinc", "UCArmCercos",
        "UCArmColgar", "TxArmado",   "TxCercos",    "txCuelgue",  "TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)",
        "TxtRes1(3)", "CmbHorm",     "CmbAcero",    "cmbControl", "CmbRecub",   "txtTitulo",
    };
    return order;
}

frmMensCorta::frmMensCorta() : ElementForm(QStringLiteral("frmMensCorta")) {}

QList<Control*> frmMensCorta::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmMensCorta::buildControls()
{
    setCaption(QStringLiteral("Ménsulas Cortas"));
    createContainers();
    createSketch();
    createStored();
    createLabels();
    arrangePanels();
    wireHandlers();
}

void frmMensCorta::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Ménsulas Cortas"));
    create(FrmTipo, frm)->setCaption(QStringLiteral("Tipología"));
    create(FrmHormigonado, frm)->setCaption(QStringLiteral("Forma de hormigonado"));
    auto panel = [&](platform::PictureBox* p, double height) {
        p->setBackColor(Panel);
        p->setBorder(true);
        p->widget()->setFixedSize(platform::TwipsToPx(PanelWidth), platform::TwipsToPx(height));
    };
    panel(create(Picture2, frm), 2 * Row + 100);
    panel(create(PictureM, frm), Row + 100);
    panel(create(PictureV, frm), 3 * Row + 100);
    auto* sketch = create(PtSeccZap, frm);
    sketch->setBackColor(White);
    sketch->setBorder(true);
    sketch->widget()->setFixedSize(platform::TwipsToPx(SketchWidth), platform::TwipsToPx(SketchHeight));
    auto* bars = create(PictArmado, frm);
    bars->setBackColor(Panel);
    bars->widget()->setFixedSize(platform::TwipsToPx(2700), platform::TwipsToPx(SketchHeight));
}

void frmMensCorta::createSketch()
{
    auto* anchor = create(Line1, PtSeccZap);
    anchor->setPoints(Margin, ElevationTop, Margin, PlanTop);
    anchor->setVisible(false);
    for (int i = 0; i < 12; ++i) {
        auto* img = create(ImageM, i, PtSeccZap);
        img->setPicture(dib::Dibujo(i));
        img->setVisible(false);
    }
}

void frmMensCorta::createStored()
{
    auto cota = [this](int i, const char* text) {
        const dib::Caja& c = dib::Cajas[i];
        auto* box = create(TxCota, i, PtSeccZap);
        box->setText(QString::fromLatin1(text));
        const double top = c.planta ? PlanTop : ElevationTop;
        box->move(Margin + c.x * Px - BoxWidth / 2, top + c.y * Px - BoxHeight / 2, BoxWidth, BoxHeight);
    };
    auto load = [this](int i, platform::PictureBox* in, double row, const char* text) {
        auto* box = create(TxtQ, i, in);
        box->setText(QString::fromLatin1(text));
        box->move(1150, 50 + row * Row, 750, 285);
    };
    auto bars = [](auto* picker, const char* n, const char* d, double top) {
        picker->setNumBarras(QString::fromLatin1(n));
        picker->setDiametro(QString::fromLatin1(d));
        picker->move(1500, top);
    };

    // The stored controls, one per line, in the window's control order.
    for (int i = 0; i < NumTipologias; ++i)
        create(OpTipo, i, FrmTipo)->setCaption(QString::fromUtf8(Tipologia(i)->nombre));
    create(Hormig, FrmHormigonado);
    create(TextCtg, FrmHormigonado);
    cota(0, "90");
    cota(1, "60");
    cota(2, "60");
    cota(3, "15");
    cota(4, "40");
    cota(5, "50");
    cota(6, "500");
    load(0, Picture2, 0, "40");
    load(1, Picture2, 1, "0");
    load(2, PictureM, 0, "0");
    load(3, PictureV, 0, "0");
    create(txtMom, PictureV)->move(1150, 50 + Row, 750, 285);
    create(txtCort, PictureV)->move(1150, 50 + 2 * Row, 750, 285);
    bars(create(UCArmPrinc, PictArmado), "4", "16 ", 420);
    bars(create(UCArmCercos, PictArmado), "2", "8 ", 1300);
    bars(create(UCArmColgar, PictArmado), "2", "12 ", 2180);
    create(TxArmado, UCframe2);
    create(TxCercos, UCframe2);
    create(txCuelgue, UCframe2);
    for (int i = 0; i < 4; ++i)
        create(TxtRes1, i, UCframe2);
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    create(txtTitulo, Frm1)->setText(QStringLiteral("Ménsula 01"));

    for (const QString& t : ListaHormigonado())
        Hormig->addItem(t);
    for (const QString& t : ListaHormigonMensula())
        CmbHorm->addItem(t);
    for (const QString& t : ListaAcero())
        CmbAcero->addItem(t);
    for (const QString& t : ListaControl())
        cmbControl->addItem(t);
    for (const QString& t : ListaRecubMensula())
        CmbRecub->addItem(t);

    // Design state: the first typology; the work boxes are not shown.
    OpTipo(0)->setValue(true);
    TextCtg->widget()->setFixedWidth(50);
    for (platform::TextBox* box : {TxArmado.get(), TxCercos.get(), txCuelgue.get()})
        box->setVisible(false);
    for (auto* box : TxtRes1.members())
        box->setLocked(true);
    txtMom->setLocked(true);
    txtCort->setLocked(true);
}

void frmMensCorta::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l = 0, double t = 0, double w = 0) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (w > 0)
            lb->move(l, t, w, 285);
        return lb;
    };

    // Forces: labels, units in both systems, and the factors of the boxes.
    struct Force {
        int unit;
        platform::PictureBox* in;
        double row;
        const char *label, *st, *si;
    };
    const Force forces[] = {
        {0, Picture2, 0, "Fvd=", "t.", "kN"},        {1, Picture2, 1, "Fhd=", "t.", "kN"},
        {2, PictureM, 0, "Md=", "m·t", "m·kN"},      {3, PictureV, 0, "Carga viga:", "t/m", "kN/m"},
        {4, PictureV, 2, "Vd=", "t.", "kN"},         {5, PictureV, 1, "Md=", "m·t", "m·kN"},
    };
    for (const Force& f : forces) {
        const double top = 80 + f.row * Row;
        label(QString::fromUtf8(f.label), f.in, 30, top, 1080)->setAlignment(1);
        create(lbST, f.unit, f.in)->setCaption(QString::fromUtf8(f.st));
        create(lbSI, f.unit, f.in)->setCaption(QString::fromUtf8(f.si));
        lbST(f.unit)->move(1960, top, 900, 285);
        lbSI(f.unit)->move(1960, top, 900, 285);
        lbSI(f.unit)->setVisible(false);
    }
    for (int i = 0; i <= 5; ++i) {
        create(LbQSI, i, Frm1)->setCaption(QStringLiteral("10"));
        LbQSI(i)->setVisible(false);
    }

    label(QStringLiteral("Alzado"), PtSeccZap, Margin + 60, ElevationTop + 30, 800);
    label(QStringLiteral("Planta"), PtSeccZap, Margin + 60, PlanTop + 30, 800);
    label(QStringLiteral("Armadura"), PictArmado, 100, 80, 2400);
    label(QStringLiteral("Principal"), PictArmado, 100, 420, 1350);
    label(QStringLiteral("Cercos horiz."), PictArmado, 100, 1300, 1350);
    create(LbColgar, PictArmado)->setCaption(QStringLiteral("De cuelgue"));
    LbColgar->move(100, 2180, 1350, 285);
    create(LbColgar2, PictArmado)->setCaption(QStringLiteral("(oblicuas)"));
    LbColgar2->move(100, 2440, 1350, 285);

    const char* results[] = {"Bielas", "Principal", "Cercos horiz", "Cuelgue"};
    for (int i = 0; i < 4; ++i)
        create(LblRes2, i, UCframe2)->setCaption(QString::fromLatin1(results[i]));
    // Panel and frame labels, placed by the layouts.
    for (const char* t : {"Hormigón", "Acero", "Control", "Recubrimiento (mm.)"})
        label(QString::fromUtf8(t), UCframe1);
    label(QStringLiteral("Armadura"), UCframe2);
    label(QStringLiteral("Cotg"), FrmHormigonado);
    label(QStringLiteral("Descripción:"), Frm1);
    label(QStringLiteral("Cotas y separación barras en cm. Cargas mayoradas"), Frm1);
}

void frmMensCorta::arrangePanels()
{
    QList<QWidget*> in1, in2, inHorm, inFrm;
    for (Control* c : members(QStringLiteral("Etiqueta"))) {
        Control* box = c->container();
        if (box == UCframe1.get())
            in1 << c->widget();
        else if (box == UCframe2.get())
            in2 << c->widget();
        else if (box == FrmHormigonado.get())
            inHorm << c->widget();
        else if (box == Frm1.get())
            inFrm << c->widget();
    }

    // "Hormigón", "Acero", "Control", "Recubrimiento (mm.)"
    auto* g = new QGridLayout(UCframe1->clientWidget());
    g->setContentsMargins(8, 26, 8, 8);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    platform::ComboBox* combos[] = {CmbHorm, CmbAcero, cmbControl, CmbRecub};
    for (int i = 0; i < 4; ++i) {
        g->addWidget(in1[i], i < 3 ? i : 0, i < 3 ? 0 : 2);
        g->addWidget(combos[i]->widget(), i < 3 ? i : 0, i < 3 ? 1 : 3);
    }

    // "Bielas" and, under "Armadura", the three bars.
    auto* r = new QGridLayout(UCframe2->clientWidget());
    r->setContentsMargins(8, 26, 8, 8);
    r->setVerticalSpacing(3);
    for (auto* box : TxtRes1.members())
        box->widget()->setFixedWidth(70);
    r->addWidget(LblRes2(0)->widget(), 0, 0);
    r->addWidget(TxtRes1(0)->widget(), 0, 1);
    r->addWidget(in2[0], 1, 0, 1, 2);
    for (int i = 1; i < 4; ++i) {
        r->addWidget(LblRes2(i)->widget(), i + 1, 0);
        r->addWidget(TxtRes1(i)->widget(), i + 1, 1);
    }

    auto* t = new QVBoxLayout(FrmTipo->clientWidget());
    t->setContentsMargins(8, 24, 8, 6);
    t->setSpacing(2);
    for (auto* op : OpTipo.members())
        t->addWidget(op->widget());
    auto* h = new QHBoxLayout(FrmHormigonado->clientWidget());
    h->setContentsMargins(8, 24, 8, 6);
    h->addWidget(Hormig->widget(), 1);
    h->addSpacing(8);
    h->addWidget(inHorm[0]);
    h->addWidget(TextCtg->widget());

    // The data frame: title, the inputs beside the sketch and the bars, the note.
    // "Descripción:", "Cotas y separación barras en cm. Cargas mayoradas"
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(inFrm[0]);
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(FrmTipo->widget());
    left->addWidget(FrmHormigonado->widget());
    left->addWidget(Picture2->widget());
    left->addWidget(PictureM->widget());
    left->addWidget(PictureV->widget());
    left->addStretch(1);
    body->addLayout(left);
    body->addWidget(PtSeccZap->widget(), 0, Qt::AlignTop);
    body->addWidget(PictArmado->widget(), 0, Qt::AlignTop);
    body->addStretch(1);
    f->addLayout(body);
    f->addWidget(inFrm[1]);
}

void frmMensCorta::wireHandlers()
{
    for (auto* op : OpTipo.members()) {
        const int i = op->index();
        op->onClick([this, i] { OpTipo_Click(i); });
    }
    Hormig->onClick([this] { Hormig_Click(); });
    for (auto* box : TxCota.members()) {
        const int i = box->index();
        box->onChange([this, i] { TxCota_Change(i); });
        box->onValueEntered([this, i] { TxCota_Entered(i); });
    }
    for (auto* box : TxtQ.members()) {
        const int i = box->index();
        box->onChange([this, i] { TxtQ_Change(i); });
    }
}

void frmMensCorta::comboDefaults()
{
    CmbRecub->setListIndex(7);
    OpTipo_Click(0);
}

void frmMensCorta::OpTipo_Click(int index)
{
    if (const TipologiaMensula* t = Tipologia(index)) {
        tipo_ = index;
        // The typology's lengths for an edit; a stored element keeps its own.
        if (!core::Run.LeyendoElem) {
            TxCota(2)->setText(QString::fromLatin1(t->cota2));
            TxCota(3)->setText(QString::fromLatin1(t->cota3));
        }
        for (Control* c : {static_cast<Control*>(LbColgar), static_cast<Control*>(UCArmColgar),
                           static_cast<Control*>(LbColgar2), static_cast<Control*>(LblRes2(3)),
                           static_cast<Control*>(TxtRes1(3))})
            c->setVisible(t->cuelgue);
        PictureV->setVisible(t->cargaViga);
    }
    DibujaMensula();
}

void frmMensCorta::DibujaMensula()
{
    for (auto* img : ImageM.members())
        img->setVisible(false);
    const TipologiaMensula& t = *Tipologia(tipo_);
    const int alzado = ImagenAlzado(t, NumeroCaja(*TxCota(0)), NumeroCaja(*TxCota(1)));
    ImageM(alzado)->move(Line1->x1(), Line1->y1());
    ImageM(alzado)->setVisible(true);
    ImageM(t.planta)->move(Line1->x1(), Line1->y2());
    ImageM(t.planta)->setVisible(true);
    TxCota(5)->setVisible(t.anchoApoyo);
    TxCota(6)->setVisible(t.luzViga);
    PictureM->setVisible(t.momento);
    PictureV->setVisible(t.cargaViga);
}

void frmMensCorta::Hormig_Click()
{
    if (core::Run.LeyendoElem)
        return;
    TextCtg->setText(core::Formato1(CotgTheta(Hormig->listIndex())));
}

void frmMensCorta::CalculaViga()
{
    // A stored element keeps the forces it was saved with.
    if (core::Run.LeyendoElem)
        return;
    const double q = core::LeeCarga(*this, 3);
    const double a = BrazoMensula(NumeroCaja(*TxCota(2)), NumeroCaja(*TxCota(3)));
    const double L = NumeroCaja(*TxCota(6)) / 100;
    const bool si = core::normalisedSystem(core::Units.SistUnidades) == 0;
    const EsfuerzosViga e = EsfuerzosVigaExcentrica(q, L, a, 1);
    const double fMd = si ? NumeroTexto(LbQSI(5)->caption()) : 1;
    const double fVd = si ? NumeroTexto(LbQSI(4)->caption()) : 1;
    txtMom->setText(TextoEsfuerzo(e.Md * fMd));
    txtCort->setText(TextoEsfuerzo(e.Vd * fVd));
}

void frmMensCorta::TxtQ_Change(int) { CalculaViga(); }

void frmMensCorta::TxCota_Change(int index)
{
    CalculaViga();
    if (index == 0 || index == 1)
        DibujaMensula();
}

void frmMensCorta::TxCota_Entered(int index)
{
    // The depth at the support is never smaller than the outer depth: a rule
    // on the whole value, never on the digits typed so far.
    if (index == 1 && !core::Run.LeyendoElem && NumeroCaja(*TxCota(0)) < NumeroCaja(*TxCota(1)))
        TxCota(0)->setText(TxCota(1)->text());
}

void frmMensCorta::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    // Entry k of the corbel's own list is entry k + 3 of the ten-entry one.
    const int grade = CmbHorm->listIndex();
    building::MaterialesHormigon(grade <= 0 ? grade : GradoMensula(grade, 0) + 1, CmbAcero->listIndex(),
                                 cmbControl->listIndex(), c);
    // The forces are entered factored.
    c.GammaFMedio = c.GammaQ;
    c.Recubrimiento = float(NumeroTexto(CmbRecub->text()) / 1000);
    c.AuxCota = float(NumeroCaja(*TxCota(2)) / 100);
}

} // namespace concrete_members
