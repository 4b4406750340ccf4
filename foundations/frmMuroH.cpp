#include "foundations/frmMuroH.h"

#include "core/RunState.h"
#include "foundations/FoundationParts.h"
#include "foundations/PresetSuelo.h"

#include <QGridLayout>

namespace foundations {

using platform::Control;

namespace {

MuroSotanoBase::Disposicion disposicion()
{
    MuroSotanoBase::Disposicion d;
    d.etiquetaSobr = QStringLiteral("lblSobr");
    d.cajaSobr = 3;
    d.flechasMto = {QStringLiteral("ImgMtoMas"), QStringLiteral("ImgMtoMenos")};
    return d;
}

QString arr(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

} // namespace

const QStringList& frmMuroH::OrdenControles()
{
    static const QStringList order = [] {
        QStringList o{"TxtAngulo", "TxtDensidad", "CmbTerr", "Text1", "OptDelta(2)", "OptDelta(1)", "OptDelta(0)",
                      "Check2", "TxtQ(2)", "Check1", "CheckFM", "TxtQ(1)", "TxtQ(0)", "TxtQ(3)", "txtTitulo",
                      "TxCotaAlto", "TxCotaAncho"};
        for (int i = 0; i <= 7; ++i)
            o << arr("TxCotaMuro", i);
        o << "TxVuelo(0)";
        for (int i = 8; i <= 11; ++i)
            o << arr("TxCotaMuro", i);
        for (int i : {15, 13, 11, 9, 5, 7, 1, 3, 2, 0})
            o << arr("UCArmMuro", i);
        o << "UCArmZap(0)" << "UCArmZap(1)";
        for (int i : {4, 6, 8, 10, 12, 14})
            o << arr("UCArmMuro", i);
        o << "TxVuelo(1)" << "CmbSot" << "CmbRecub" << "cmbControl" << "CmbAcero" << "CmbHorm";
        for (int i = 0; i <= 2; ++i)
            o << arr("TxtRes1", i);
        return o;
    }();
    return order;
}

frmMuroH::frmMuroH() : MuroSotanoBase(QStringLiteral("frmMuroH"), disposicion()) {}

void frmMuroH::buildControls()
{
    setCaption(QStringLiteral("Muro Hormigón"));
    creaBoceto();
    Control* pic = PictMuro;
    auto* relleno = Panel(QStringLiteral("FrmTerr"), QStringLiteral("Material relleno"));
    auto* rozamiento = Panel(QStringLiteral("Frame3"), QStringLiteral("Rozamiento muro-relleno"));
    auto* tension = Panel(QStringLiteral("Frame2"), QStringLiteral("Tensión admisible terreno"));
    auto* corona = Panel(QStringLiteral("Frame1"), QStringLiteral("Cargas coronación por metro"));

    // The stored controls, in the window's control order.
    create(TxtAngulo, relleno)->setText(QStringLiteral("30"));
    create(TxtDensidad, relleno)->setText(QStringLiteral("1500"));
    create(CmbTerr, relleno);
    create(Text1, rozamiento)->setText(QStringLiteral("30"));
    Text1->setEnabled(false);
    const char* opciones[] = {"Alto", "Bajo", "Definir..."};
    for (int i : {2, 1, 0})
        create(OptDelta, i, rozamiento)->setCaption(QString::fromLatin1(opciones[i]));
    OptDelta(0)->setValue(true);
    CreaTension(tension);
    CreaCorona(corona);
    Caja(QStringLiteral("TxtQ"), 3, pic, QStringLiteral("0.3"));
    boceto_.define(QStringLiteral("TxtQ(3)"), {1095, 510, 420, 225});
    create(txtTitulo, Frm1)->setText(QStringLiteral("Muro Sótano 01"));
    Caja(QStringLiteral("TxCotaAlto"), -1, pic, QStringLiteral("50"))->move(3700, 7650, 450, 285);
    Caja(QStringLiteral("TxCotaAncho"), -1, pic, QStringLiteral("150"))->setLocked(true);
    boceto_.define(QStringLiteral("TxCotaAncho"), {2500, 8200, 450, 285});
    for (int i = 0; i <= 7; ++i)
        CotaMuro(i);
    Caja(QStringLiteral("TxVuelo"), 0, pic, QStringLiteral("60"))->move(1500, 7300, 450, 285);
    for (int i = 8; i <= 11; ++i)
        CotaMuro(i);
    CreaArmados();
    Caja(QStringLiteral("TxVuelo"), 1, pic, QStringLiteral("60"))->move(3700, 7300, 450, 285);
    create(CmbSot, UCframe1);
    create(CmbRecub, UCframe1);
    create(cmbControl, UCframe1);
    create(CmbAcero, UCframe1);
    create(CmbHorm, UCframe1);
    for (int i = 0; i <= 2; ++i)
        create(TxtRes1, i, UCframe2);

    for (const QString& item : ItemsRelleno(QStringLiteral("Definir ..."), false))
        CmbTerr->addItem(item);
    for (const char* item : {"Idem gral.", "1", "2", "3", "4"})
        CmbSot->addItem(QString::fromLatin1(item));
    LlenaCombosCimentacion(*this);

    // Labels, units and the surcharge group.
    auto* sobr = create<platform::Label>(QStringLiteral("lblSobr"), -1, pic);
    sobr->setCaption(QStringLiteral("Sobrecarga"));
    sobr->widget()->setStyleSheet(QStringLiteral("font-size: 7pt;"));
    boceto_.define(QStringLiteral("lblSobr"), {30, 525, 1005, 195});
    UnitLabels(*this, 0, corona, QStringLiteral("t."), QStringLiteral("kN"), QStringLiteral("10"));
    UnitLabels(*this, 1, tension, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), QStringLiteral("10"));
    UnitLabels(*this, 2, corona, QStringLiteral("m·t"), QStringLiteral("m·kN"), QStringLiteral("0.1"));
    UnitLabels(*this, 3, pic, QStringLiteral("t/m2"), QStringLiteral("kN/m2"), QStringLiteral("10"));
    boceto_.define(QStringLiteral("lbST(3)"), {1560, 525, 375, 420});
    boceto_.define(QStringLiteral("lbSI(3)"), {1545, 540, 555, 210});
    LbQSI(3)->move(2160, 510, 300, 225);
    Etiqueta(*this, pic, QStringLiteral("*"), 1960, 7330, 120);
    Etiqueta(*this, pic, QStringLiteral("Zapata:"), 150, 7300, 1000);
    Etiqueta(*this, pic, QStringLiteral("Cara interior"), 3300, 150, 1300);
    Etiqueta(*this, pic, QStringLiteral("Trasdós"), 4650, 150, 1300);

    // Panels.
    auto* g = Rejilla(relleno);
    g->addWidget(Etiqueta(*this, relleno, QStringLiteral("Angulo rozamiento interno"))->widget(), 1, 0);
    g->addWidget(TxtAngulo->widget(), 1, 1);
    g->addWidget(Etiqueta(*this, relleno, QStringLiteral("º"))->widget(), 1, 2);
    g->addWidget(Etiqueta(*this, relleno, QStringLiteral("Densidad (Kg/m3)"))->widget(), 2, 0);
    g->addWidget(TxtDensidad->widget(), 2, 1);
    g->addWidget(CmbTerr->widget(), 3, 0, 1, 2);
    g = Rejilla(rozamiento);
    g->addWidget(OptDelta(0)->widget(), 1, 0);
    g->addWidget(OptDelta(1)->widget(), 1, 1);
    g->addWidget(OptDelta(2)->widget(), 1, 2);
    g->addWidget(Text1->widget(), 2, 0);
    g->addWidget(Etiqueta(*this, rozamiento, QStringLiteral("º"))->widget(), 2, 1);
    DisponTensionYCorona(tension, corona);
    disponComun({{QStringLiteral("Muro"), TxtRes1(0)}, {QStringLiteral("Terreno"), TxtRes1(1)},
                 {QStringLiteral("Zapata"), TxtRes1(2)}},
                {QStringLiteral("FrmTerr"), QStringLiteral("Frame3"), QStringLiteral("Frame2"), QStringLiteral("Frame1")});

    enlazaComun();
    EnlazaRozamiento(*TxtAngulo, *Text1, {OptDelta(0), OptDelta(1), OptDelta(2)});
    CmbTerr->onClick([this] { CmbTerr_Click(); });
    for (int i = 0; i <= 1; ++i)
        TxVuelo(i)->onChange([this] { TxVuelo_Change(); });
    for (int i = 0; i <= 3; ++i)
        TxtQ(i)->onChange([this] { TxtQ_Change(); });
}

void frmMuroH::comboDefaults()
{
    if (auto delta = AnguloDelta(TxtAngulo->text(), 0))
        Text1->setText(*delta);
    CmbRecub->setListIndex(7);
    TxtQ(2)->setText(TensionTerrenoTexto(true));
}

void frmMuroH::CmbTerr_Click()
{
    const int i = CmbTerr->listIndex();
    if (!core::Run.LeyendoElem)
        if (auto p = TextosRelleno(i)) {
            TxtDensidad->setText(p->densidad);
            TxtAngulo->setText(p->angulo);
        }
    TxtDensidad->setEnabled(i == 0);
    TxtAngulo->setEnabled(i == 0);
}

void frmMuroH::TxVuelo_Change()
{
    anchoZapata();
    const bool sinVuelo = Valor(*TxVuelo(0)) == 0;
    if (sinVuelo == ImageZ->visible()) {
        ImageZ->setVisible(!sinVuelo);
        ImageZd->setVisible(sinVuelo);
        RectTw r = boceto_.at(QStringLiteral("TxCotaAncho"));
        r.left += sinVuelo ? 60 : -60;
        boceto_.set(QStringLiteral("TxCotaAncho"), r);
        TxCotaAncho->move(r.left, r.top, r.width, r.height);
    }
}

void frmMuroH::TxtQ_Change()
{
    const double n = Valor(*TxtQ(0)), m = Valor(*TxtQ(1));
    ImgAxil->setVisible(n != 0);
    ImgMtoMas->setVisible(m > 0);
    ImgMtoMenos->setVisible(m < 0);
}

} // namespace foundations
