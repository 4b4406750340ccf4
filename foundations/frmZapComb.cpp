#include "foundations/frmZapComb.h"

#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ResultsFollow.h"
#include "core/Subrut.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationCalc.h"
#include "foundations/FoundationParts.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;

namespace {

constexpr double PicWidth = 7200, PicHeight = 3500, BoxH = 285, BoxW = 450;

} // namespace

const QStringList& frmZapComb::OrdenControles()
{
    static const QStringList order{
        "txtTitulo", "CmbRecub",  "CmbHorm",   "CmbAcero",  "cmbControl", "TxCota(0)",   "TxCota(1)",
        "TxCota(2)", "TxCota(3)", "TxCota(4)", "TxCota(5)", "TxCota(6)",  "TxCota(7)",   "TxCota(8)",
        "TxCota(9)", "TxtQ(0)",   "TxtQ(1)",   "TxtQ(3)",   "TxtQ(2)",    "TxtQ(4)",     "Check1",
        "UCArmZap(0)", "UCArmZap(1)", "UCArmZap(2)", "UCArmZap(3)", "TxtRes1(0)", "TxtRes1(1)", "TxtRes1(2)",
    };
    return order;
}

frmZapComb::frmZapComb() : ElementForm(QStringLiteral("frmZapComb")) {}

QList<Control*> frmZapComb::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmZapComb::buildControls()
{
    setCaption(QStringLiteral("Zapatas Combinadas"));
    enCadena_ = false;
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Zapata combinada"));
    auto* pic = create(PtSeccZap, frm);
    pic->setBackColor(platform::RGB(255, 255, 255));
    pic->widget()->setFixedSize(platform::TwipsToPx(PicWidth), platform::TwipsToPx(PicHeight));
    auto* drawing = create<platform::Image>(QStringLiteral("ImgZapata"), -1, pic);
    drawing->move(300, 1000, 6600, 2000);
    PonDibujo(drawing, Dibujo(Pieza::Combinada, 6600, 2000));
    for (int k = 0; k < 2; ++k) {
        auto* p = create<platform::PictureBox>(QStringLiteral("Picture2"), k, pic);
        p->setBackColor(platform::RGB(250, 246, 232));
        p->move(k == 0 ? 700 : 4300, 60, 1300, 620);
    }
    for (const char* panel : {"Picture5", "PictArmado"})
        create<platform::PictureBox>(QString::fromLatin1(panel), -1, frm)->setBackColor(platform::RGB(240, 240, 240));
    Control* p0 = &control(QStringLiteral("Picture2"), 0);
    Control* p1 = &control(QStringLiteral("Picture2"), 1);
    Control* stress = &control(QStringLiteral("Picture5"));
    Control* armado = &control(QStringLiteral("PictArmado"));

    // The stored controls, in the window's control order.
    create(txtTitulo, frm)->setText(QStringLiteral("Zapata Combinada 01-02"));
    CreaCombosZapata(*this, UCframe1);
    struct Place {
        const char* text;
        double l, t;
    } cotas[10] = {
        {"30", 1000, 1300}, {"30", 1580, 1300}, {"30", 5200, 1300}, {"30", 5780, 1300}, {"40", 1290, 2560},
        {"30", 3370, 2560}, {"40", 5450, 2560}, {"40", 6550, 2100}, {"170", 3250, 3080}, {"110", 3880, 3080},
    };
    for (int i = 0; i < 10; ++i) {
        auto* b = create(TxCota, i, pic);
        b->setText(QString::fromLatin1(cotas[i].text));
        b->move(cotas[i].l, cotas[i].t, BoxW, BoxH);
    }
    for (int i : {5, 8})
        TxCota(i)->lineEdit()->setStyleSheet(QStringLiteral("background: #c8f0c8;"));
    const char* cargas[] = {"20", "0"};
    create(TxtQ, 0, p0)->setText(QString::fromLatin1(cargas[0]));
    create(TxtQ, 1, p0)->setText(QString::fromLatin1(cargas[1]));
    create(TxtQ, 3, p1)->setText(QString::fromLatin1(cargas[0]));
    create(TxtQ, 2, p1)->setText(QString::fromLatin1(cargas[1]));
    for (int i = 0; i <= 3; ++i)
        TxtQ(i)->move(400, i == 0 || i == 3 ? 30 : 320, 800, BoxH);
    create(TxtQ, 4, stress)->setEnabled(false);
    create(Check1, stress)->setCaption(QStringLiteral("Idem general"));
    Check1->setValue(1);
    for (int k = 0; k < 4; ++k) {
        auto* z = create(UCArmZap, k, armado);
        if (k % 2 == 0) {
            z->setAnchoZap(110);
        } else {
            z->setAnchoZap(180);
            z->setNumBarras(QStringLiteral("14"));
        }
    }
    for (int i = 0; i <= 2; ++i)
        create(TxtRes1, i, UCframe2);

    // Labels, arrows and units.
    for (int k = 0; k < 4; ++k) {
        auto* lb = create<platform::Label>(QStringLiteral("LbCarga"), k, k == 0 || k == 1 ? p0 : p1);
        lb->setCaption(k == 0 || k == 3 ? QStringLiteral("N=") : QStringLiteral("M="));
        lb->move(30, k == 0 || k == 3 ? 50 : 340, 360, 240);
    }
    const double cross[3][2] = {{1460, 1320}, {5660, 1320}, {3730, 3100}};
    for (int k = 0; k < 3; ++k)
        create<platform::Label>(QStringLiteral("Label8"), k, pic)->setCaption(QStringLiteral("x"));
    for (int k = 0; k < 3; ++k)
        control(QStringLiteral("Label8"), k).move(cross[k][0], cross[k][1], 120, 240);
    auto* star = create<platform::Label>(QStringLiteral("LbPuedeSerCero"), -1, pic);
    star->setCaption(QStringLiteral("*"));
    star->move(3830, 2560, 150, 240);
    auto arrow = [&](Ctl<platform::Image>& img, Pieza pieza, double l, double t, double w, double h, bool shown) {
        auto* i = create(img, pic);
        i->move(l, t, w, h);
        PonDibujo(i, Dibujo(pieza, w, h));
        i->setVisible(shown);
    };
    arrow(ImgAxil, Pieza::FlechaAxil, 2310, 690, 200, 400, true);
    arrow(ImgAxil2, Pieza::FlechaAxil, 4690, 690, 200, 400, true);
    arrow(ImgMto1mas, Pieza::MomentoMas, 2100, 700, 620, 330, false);
    arrow(ImgMto1menos, Pieza::MomentoMenos, 2100, 700, 620, 330, false);
    arrow(ImgMto2mas, Pieza::MomentoMas, 4480, 700, 620, 330, false);
    arrow(ImgMto2menos, Pieza::MomentoMenos, 4480, 700, 620, 330, false);
    create<platform::Label>(QStringLiteral("LbCotaPuedeValorCero"), -1, frm)
        ->setCaption(QStringLiteral("*  Esta cota puede tomar valor cero"));
    create<platform::Label>(QStringLiteral("Label11"), -1, frm)->setCaption(QStringLiteral("Cotas y separación barras en cm."));
    create<platform::Label>(QStringLiteral("Label2"), -1, armado)->setCaption(QStringLiteral("Armado inferior:"));
    create<platform::Label>(QStringLiteral("Label7"), -1, armado)->setCaption(QStringLiteral("Armado superior:"));
    create<platform::Label>(QStringLiteral("lbTens"), -1, stress)->setCaption(QStringLiteral("Tensión admisible terreno:"));
    Control* units = create<platform::PictureBox>(QStringLiteral("Picture4"), -1, frm);
    create<platform::Label>(QStringLiteral("LbH"), 4, units)->setCaption(QStringLiteral("Cargas en"));
    UnitLabels(*this, 0, units, QStringLiteral("m·t, t."), QStringLiteral("kN, m·kN"), QStringLiteral("10"));
    UnitLabels(*this, 1, stress, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("10"));
    for (int i = 2; i <= 4; ++i) {
        auto* f = addMember<platform::Label>(QStringLiteral("LbQSI"), i, units);
        f->setCaption(i == 4 ? QStringLiteral("0.1") : QStringLiteral("10"));
        f->setVisible(false);
    }

    arrange();
    EnlazaIdemGeneral(*this, *Check1, *TxtQ(4), [this] { return TensionTerrenoVentana(*this, 4, false); });
    for (int i = 0; i <= 9; ++i)
        TxCota(i)->onChange([this, i] { TxCota_Change(i); });
    for (int i = 0; i <= 4; ++i)
        TxtQ(i)->onChange([this, i] { TxtQ_Change(i); });
    // The total follows the chain through TxCota_Change, and the transverse
    // rows spread over the total whichever box set it.
    controls::ResultsFollow(*this).add({TxCota(0), TxCota(2), TxCota(4), TxCota(5), TxCota(6)},
                                       [this] { TransversalesSobreTotal(); });
}

void frmZapComb::arrange()
{
    DisponCombosZapata(*this, UCframe1);
    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr},
                                {QStringLiteral("Terreno"), TxtRes1(0)},
                                {QStringLiteral("Zapata"), nullptr},
                                {QStringLiteral("Armado inf."), TxtRes1(1)},
                                {QStringLiteral("Armado sup."), TxtRes1(2)}});
    auto w = [this](const char* name, int index = -1) { return control(QString::fromLatin1(name), index).widget(); };

    auto* a = new QGridLayout(w("PictArmado"));
    a->addWidget(w("Label2"), 0, 0, 1, 2);
    a->addWidget(Etiqueta(*this, &control(QStringLiteral("PictArmado")), QStringLiteral("Longitudinal"))->widget(), 1, 0);
    a->addWidget(UCArmZap(0)->widget(), 1, 1);
    a->addWidget(Etiqueta(*this, &control(QStringLiteral("PictArmado")), QStringLiteral("Transversal"))->widget(), 2, 0);
    a->addWidget(UCArmZap(1)->widget(), 2, 1);
    a->addWidget(w("Label7"), 3, 0, 1, 2);
    a->addWidget(Etiqueta(*this, &control(QStringLiteral("PictArmado")), QStringLiteral("Longitudinal"))->widget(), 4, 0);
    a->addWidget(UCArmZap(2)->widget(), 4, 1);
    a->addWidget(Etiqueta(*this, &control(QStringLiteral("PictArmado")), QStringLiteral("Transversal"))->widget(), 5, 0);
    a->addWidget(UCArmZap(3)->widget(), 5, 1);

    DisponTensionZapata(*this, &control(QStringLiteral("Picture5")), *TxtQ(4));

    auto* u = new QHBoxLayout(w("Picture4"));
    u->addWidget(w("LbH", 4));
    u->addWidget(lbST(0)->widget());
    u->addWidget(lbSI(0)->widget());

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* body = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(PtSeccZap->widget());
    left->addWidget(w("LbCotaPuedeValorCero"));
    left->addWidget(w("Label11"));
    left->addStretch(1);
    body->addLayout(left);
    auto* right = new QVBoxLayout;
    right->addWidget(w("Picture4"));
    right->addWidget(w("Picture5"));
    right->addWidget(w("PictArmado"));
    right->addStretch(1);
    body->addLayout(right, 1);
    f->addLayout(body);
}

void frmZapComb::comboDefaults()
{
    CmbRecub->setListIndex(7);
    TxtQ(4)->setText(TensionTerrenoTexto(false));
}

void frmZapComb::TxCota_Change(int index)
{
    if (enCadena_)
        return;
    enCadena_ = true;
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{enCadena_};
    auto v = [this](int i) { return Valor(*TxCota(i)); };
    switch (index) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 6:
        CopiaTexto(*TxCota(8), TextoCadena(TotalCadena(v(0), v(2), v(4), v(5), v(6))));
        break;
    case 8:
        hueco_ = HuecoCadena(v(8), v(0), v(2), v(4), v(6));
        TransversalesSobreTotal();
        CopiaTexto(*TxCota(5), TextoCadena(hueco_));
        break;
    case 9:
        UCArmZap(0)->setAnchoZap(float(v(9)));
        UCArmZap(2)->setAnchoZap(UCArmZap(0)->AnchoZap());
        break;
    default:
        break;
    }
}

void frmZapComb::TransversalesSobreTotal()
{
    UCArmZap(1)->setAnchoZap(float(Valor(*TxCota(8))));
    UCArmZap(3)->setAnchoZap(UCArmZap(1)->AnchoZap());
}

void frmZapComb::TxtQ_Change(int index)
{
    if (index != 1 && index != 2)
        return;
    const float m = float(Valor(*TxtQ(index)));
    platform::Image* mas = index == 1 ? ImgMto1mas.get() : ImgMto2mas.get();
    platform::Image* menos = index == 1 ? ImgMto1menos.get() : ImgMto2menos.get();
    menos->setVisible(m < 0);
    mas->setVisible(m > 0);
}

void frmZapComb::mainValues()
{
    QString cover = CmbRecub->text();
    controls::Calc.Recubrimiento = float(core::ValPunto(cover) / 1000.0);
}

} // namespace foundations
