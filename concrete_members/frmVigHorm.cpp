#include "concrete_members/frmVigHorm.h"

#include "building/Compartidos.h"
#include "concrete_members/ConcreteBeam.h"
#include "concrete_members/ConcreteElevation.h"
#include "concrete_members/ConcreteInputs.h"
#include "concrete_members/StirrupDrawing.h"
#include "controls/elementframe/BeamElevation.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace concrete_members {

using platform::Control;
using platform::RGB;

namespace {

// Sketch of the beam picture, twips: the elevation's geometry, the bars
// below it, the cantilevers' sections and the cross-section at the right.
using namespace controls::alzado;
using namespace armado;
constexpr double PictureWidth = 12300, PictureHeight = 5900;
// The section: its outline is at most 3.5 times as wide as high, and with
// the depth box and its unit beside it that must stay inside the picture.
constexpr double SectionCentre = 10000, SectionTop = 500, SectionOutlineHeight = 750;
// The column groups under the beam: the "pilar" check box beside its
// column, out of the band the point loads move in, then the column's depth
// and width.
constexpr double ColumnCheckWidth = 750, ColumnRow[2] = {2330, 2640};
constexpr double LeftLabels = 1900, LeftBoxes = 3050, RightLabels = 5200, RightBoxes = 6350;

const long Red = RGB(255, 0, 0);

double valueOf(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

} // namespace

const QStringList& frmVigHorm::OrdenControles()
{
    static const QStringList order{
        "CmbAmbGral", "CmbAmbEspec", "cmbPart",     "CmbHorm",     "CmbAcero",    "cmbControl",  "CmbRecub",
        "CmbPlanta",  "TxtRes4",     "TxtRes1",     "TxtRes2",     "TxtRes3",     "txtTitulo",   "UCArVig(9)",
        "txtPil(7)",  "txtPil(6)",   "txtPil(3)",   "txtPil(2)",   "ChVigDer",    "TxLv(8)",     "txtCort(1)",
        "txtCort(0)", "TxCota(4)",   "TxCota(0)",   "TxtQ(6)",     "TxtQ(5)",     "UCArCer(2)",  "CmTramos",
        "TxtQ(4)",    "TxtQ(0)",     "TxtQ(3)",     "TxCota(3)",   "TxtQ(2)",     "TxCota(2)",   "UCArVig(6)",
        "UCArVig(5)", "UCArVig(3)",  "UCArVig(2)",  "UCArCer(1)",  "UCArVig(7)",  "ChPilDer",    "ChPilIzq",
        "ChVigIzq",   "TxLv(7)",     "ChArV(8)",    "ChArV(6)",    "ChArV(5)",    "ChArV(4)",    "ChArV(3)",
        "ChArV(2)",   "ChArV(1)",    "TxLv(6)",     "TxLv(3)",     "UCArVig(1)",  "UCArVig(4)",  "UCArVig(0)",
        "txtPil(1)",  "txtPil(0)",   "TxLv(5)",     "TxLv(4)",     "TxLv(2)",     "TxLv(1)",     "TextDviga(1)",
        "TextDviga(0)", "TxCota(1)", "TxtQ(1)",     "UCArCer(0)",  "UCArVig(8)",  "TxCota(5)",   "TxCota(6)",
        "ChTrans",    "UCArVig(10)", "txtPil(5)",   "txtPil(4)",
    };
    return order;
}

frmVigHorm::frmVigHorm() : ElementForm(QStringLiteral("frmVigHorm")) {}

QList<Control*> frmVigHorm::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmVigHorm::buildControls()
{
    setCaption(QStringLiteral("Vigas de Hormigón Armado"));
    createContainers();
    createSketch();
    createLabels();
    createStored();
    arrangePanels();
    wireHandlers();
}

void frmVigHorm::createContainers()
{
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Viga de Hormigón"));
    auto* pct = create(PctViga, frm);
    pct->setBackColor(White);
    pct->widget()->setFixedSize(platform::TwipsToPx(PictureWidth), platform::TwipsToPx(PictureHeight));
    for (auto* p : {create(PictIzq, pct), create(PictDer, pct)})
        p->setBackColor(RGB(246, 246, 240));
    PictIzq->move(60, BarsTop, 1550, 1050);
    PictDer->move(9700, BarsTop, 1550, 1050);
    create(UCframeT, frm)->setCaption(QStringLiteral("Estudiar flexión transversal"));
}

void frmVigHorm::createSketch()
{
    platform::PictureBox& pct = *PctViga;
    controls::AlzadoOpciones elevation;
    elevation.sobreLaViga = [this, &pct] { CreaLineasArmado(*this, pct); };
    controls::CreaAlzadoViga(*this, pct, elevation);
    CreaSeccion(*this, pct, SectionCentre, SectionTop, SectionOutlineHeight);
}

void frmVigHorm::createLabels()
{
    int n = 0;
    auto label = [&](const QString& text, Control* in, double l, double t, double w, double h = BoxHeight) {
        auto* lb = create<platform::Label>(QStringLiteral("Etiqueta"), n++, in);
        lb->setCaption(text);
        if (in == PctViga.get() || dynamic_cast<platform::PictureBox*>(in))
            lb->move(l, t, w, h);
        return lb;
    };
    Control* pct = PctViga;

    label(QStringLiteral("canto pilar "), pct, LeftLabels, ColumnRow[0], 1150);
    label(QStringLiteral("ancho"), pct, LeftLabels, ColumnRow[1], 1150);
    label(QStringLiteral("canto pilar "), pct, RightLabels, ColumnRow[0], 1150);
    label(QStringLiteral("ancho"), pct, RightLabels, ColumnRow[1], 1150);
    CreaEtiquetasArmado(*this, *PctViga, 9300, 5560);
    label(QStringLiteral("Voladizo izq."), PictIzq, 60, 30, 1400);
    label(QStringLiteral("Voladizo der."), PictDer, 60, 30, 1400);
    for (Control* p : {static_cast<Control*>(PictIzq), static_cast<Control*>(PictDer)}) {
        label(QStringLiteral("b="), p, 60, 340, 260);
        label(QStringLiteral("h="), p, 780, 340, 260);
    }

    // Frame labels (placed by the frame's layout).
    label(QStringLiteral("Descripción:"), Frm1, 0, 0, 0);
    label(QStringLiteral("Cargas totales (con.+sobr.) sin mayorar en"), Frm1, 0, 0, 0);
    label(QStringLiteral(", cargas puntuales en"), Frm1, 0, 0, 0);
    label(QStringLiteral("Luz forjado izquierdo:"), UCframeT, 0, 0, 0);
    label(QStringLiteral("Luz forjado derecho:"), UCframeT, 0, 0, 0);

    const char* st[] = {"t/m", "ton", "ton"};
    const char* si[] = {"kN/m", "kN", "kN"};
    for (int i = 0; i < 3; ++i) {
        Control* in = i == 2 ? static_cast<Control*>(UCframe2) : static_cast<Control*>(Frm1);
        create(lbST, i, in)->setCaption(QString::fromLatin1(st[i]));
        create(lbSI, i, in)->setCaption(QString::fromLatin1(si[i]));
        lbSI(i)->setVisible(false);
    }
    for (int i = 0; i <= 6; ++i) {
        create(LbQSI, i, Frm1)->setCaption(QStringLiteral("10"));
        LbQSI(i)->setVisible(false);
    }
    auto* flex = create(LbFlexTrans, UCframeT);
    flex->setCaption(QStringLiteral("Cercos insuficientes a flexión transversal"));
    flex->setForeColor(Red);
    flex->setVisible(false);
}

void frmVigHorm::createStored()
{
    Control* pct = PctViga;
    auto text = [](platform::TextBox* box, const char* t) {
        box->setText(QString::fromUtf8(t));
        return box;
    };
    auto at = [](platform::TextBox* box, double l, double top, double w) { box->move(l, top, w, BoxHeight); };
    auto bars = [](auto* picker, const char* n, const char* d) {
        picker->setNumBarras(QString::fromLatin1(n));
        picker->setDiametro(QString::fromLatin1(d));
        return picker;
    };

    // The stored controls, one per line, in the window's control order.
    create(CmbAmbGral, UCframe1);
    create(CmbAmbEspec, UCframe1);
    create(cmbPart, UCframe1);
    create(CmbHorm, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbRecub, UCframe1);
    create(CmbPlanta, UCframe1);
    create(TxtRes4, UCframe2);
    create(TxtRes1, UCframe2);
    create(TxtRes2, UCframe2);
    create(TxtRes3, UCframe2);
    create(txtTitulo, Frm1)->setText(QStringLiteral("Viga Hormigón. P 01-02"));
    bars(create(UCArVig, 9, PictIzq), "2", "12 ")->move(60, 700);
    at(text(create(txtPil, 7, PictDer), "30"), 330, 340, 420);
    at(text(create(txtPil, 6, PictDer), "30"), 1050, 340, 420);
    at(text(create(txtPil, 3, pct), "30"), RightBoxes, ColumnRow[1], 450);
    at(text(create(txtPil, 2, pct), "30"), LeftBoxes, ColumnRow[1], 450);
    PropiosAlzado own;
    own.trasCargasPuntuales = [&] { bars(create(UCArCer, 2, pct), "1", "8 ")->setSeparacion(QStringLiteral("15")); };
    own.trasRefuerzos = [&] {
        bars(create(UCArCer, 1, pct), "1", "8 ")->setSeparacion(QStringLiteral("20"));
        bars(create(UCArVig, 7, pct), "3", "16 ");
    };
    own.trasArmadoInferior = [&] {
        at(text(create(txtPil, 1, pct), "30"), RightBoxes, ColumnRow[0], 450);
        at(text(create(txtPil, 0, pct), "30"), LeftBoxes, ColumnRow[0], 450);
    };
    CreaAlzadoHormigon(*this, *PctViga, own);
    bars(create(UCArCer, 0, pct), "1", "8 ")->setSeparacion(QStringLiteral("15"));
    bars(create(UCArVig, 8, pct), "2", "16 ");
    create(TxCota, 5, UCframeT)->setText(QStringLiteral("5"));
    create(TxCota, 6, UCframeT)->setText(QStringLiteral("5"));
    create(ChTrans, UCframeT)->setCaption(QStringLiteral("Sí"));
    bars(create(UCArVig, 10, PictDer), "2", "12 ")->move(60, 700);
    at(text(create(txtPil, 5, PictIzq), "30"), 1050, 340, 420);
    at(text(create(txtPil, 4, PictIzq), "30"), 330, 340, 420);

    for (Control* c : controls()) {
        controls::ColocaEnAlzado(*c);
        ColocaArmado(*c, SectionCentre, SectionTop, SectionOutlineHeight);
    }
    ChPilIzq->move(X0 + ColumnHalf + 20, ColumnRow[0], ColumnCheckWidth, 255);
    ChPilDer->move(XR - ColumnHalf - 20 - ColumnCheckWidth, ColumnRow[0], ColumnCheckWidth, 255);
    LlenaCombosHormigon(*this);
    for (const char* t : {"1", "2", "3"})
        CmTramos->addItem(QString::fromLatin1(t));

    // Design state.
    DisenoAlzadoHormigon(*this);
    ChVigIzq->setToolTipText(QStringLiteral("Viga contigua / voladizo / extremo libre"));
    ChVigDer->setToolTipText(QStringLiteral("Viga contigua / voladizo / extremo libre"));
    controls::AlzadoDiseno(*this);
    for (bool left : {true, false})
        cantileverExtras(left, false);
    TxCota(5)->setEnabled(false);
    TxCota(6)->setEnabled(false);
    ChTrans->setEnabled(false);
    UCframeT->setEnabled(false);
}

void frmVigHorm::arrangePanels()
{
    auto lbl = [this](int i) { return control(QStringLiteral("Etiqueta"), i).widget(); };
    int first = -1;
    for (Control* c : members(QStringLiteral("Etiqueta")))
        if (c->container() == Frm1.get()) {
            first = c->index() - 13;
            break;
        }

    PanelMateriales(*this, *UCframe1);
    auto* shear = new QHBoxLayout;
    shear->addWidget(lbST(2)->widget());
    shear->addWidget(lbSI(2)->widget());
    PanelResultados(*this, *UCframe2, shear);

    // The data frame: title, note on loads, the beam picture, transverse bending.
    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    f->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(lbl(first + 13));
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* note = new QHBoxLayout;
    note->addWidget(lbl(first + 14));
    note->addWidget(lbST(0)->widget());
    note->addWidget(lbSI(0)->widget());
    note->addWidget(lbl(first + 15));
    note->addWidget(lbST(1)->widget());
    note->addWidget(lbSI(1)->widget());
    note->addStretch(1);
    f->addLayout(note);
    f->addWidget(PctViga->widget(), 0, Qt::AlignLeft);
    auto* t = new QHBoxLayout(UCframeT->clientWidget());
    t->setContentsMargins(8, 24, 8, 6);
    t->addWidget(ChTrans->widget());
    t->addSpacing(16);
    t->addWidget(lbl(first + 16));
    TxCota(5)->widget()->setFixedWidth(50);
    TxCota(6)->widget()->setFixedWidth(50);
    t->addWidget(TxCota(5)->widget());
    t->addSpacing(12);
    t->addWidget(lbl(first + 17));
    t->addWidget(TxCota(6)->widget());
    t->addSpacing(16);
    t->addWidget(LbFlexTrans->widget());
    t->addStretch(1);
    f->addWidget(UCframeT->widget());
}

void frmVigHorm::wireHandlers()
{
    ConectaAlzadoHormigon(*this, ColorPresente, ColorAusente, [this] { CmbPlanta_Click(); });
    ChVigIzq->onClick([this] { ChVig_Click(true); });
    ChVigDer->onClick([this] { ChVig_Click(false); });
    // The section and the supports' widths decide transverse bending.
    ConectaSeccionViga(*this, SectionCentre, 2, 3);
    for (int i : {0, 1})
        TextDviga(i)->onLostFocus([this, i] { TextDviga_LostFocus(i); });
    for (auto* box : txtPil.members()) {
        const int i = box->index();
        box->onChange([this, i] { controls::ApoyoSimple_Change(*this, i); });
    }
    for (auto* box : TxCota.members()) {
        const int i = box->index();
        box->onValueEntered([this, i] { diagram_.TxCota_Change(i); });
    }
    for (auto* box : TxtQ.members()) {
        const int i = box->index();
        box->onChange([this, i] { diagram_.TxtQ_Change(i); });
    }
    CmTramos->onClick([this] { diagram_.CmTramos_Click(); });
    CmbHorm->onClick([this] { CmbHorm_Click(); });
}

void frmVigHorm::comboDefaults() { CmbRecub->setListIndex(3); }

void frmVigHorm::ownDefaults()
{
    diagram_.reset();
    izq_.reset();
    der_.reset();
    ColorPresente = LnAv(1)->borderColor;
    ColorAusente = LnAv(2)->borderColor;
    core::LeyendoGuard reformatting;
    for (int i = 0; i <= 6; ++i)
        TxtQ(i)->setText(platform::generalNumber(valueOf(*TxtQ(i))));
    for (int i = 0; i <= 6; ++i)
        TxCota(i)->setText(core::Formato2(valueOf(*TxCota(i))));
    DibujaCercos(*this);
}

void frmVigHorm::afterPick()
{
    diagram_.CmTramos_Click();
    // A picker set from a file raises no event: the stirrup follows here.
    DibujaCercos(*this);
}

void frmVigHorm::cantileverExtras(bool left, bool shown)
{
    const int a = left ? 9 : 10;
    UCArVig(a)->setVisible(shown);
    LnAv(a)->setVisible(shown);
    (left ? PictIzq : PictDer)->setVisible(shown);
}

void frmVigHorm::ChVig_Click(bool left)
{
    (left ? izq_ : der_).Click(true, [this, left](int state) { cantileverExtras(left, state == 2); });
}

void frmVigHorm::TextDviga_LostFocus(int index) { MinimoQuince(*TextDviga(index)); }

void frmVigHorm::CmbPlanta_Click() { controls::ReglasPlantaViga(*this, CmbPlanta->listIndex()); }

void frmVigHorm::CmbHorm_Click()
{
    // The shared Fck: that of the last main-button run or of the building data.
    const building::CalculoHormigon& h = building::CalcHorm;
    controls::Calc.ModuloEc = ModuloEc(h.Fck, h.CoefArido, h.CoefEdadE);
}

void frmVigHorm::mainValues() { GuardaVigaHormigon(*this, 0, 1); }

} // namespace concrete_members
