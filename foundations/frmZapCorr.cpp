#include "foundations/frmZapCorr.h"

#include "core/warnings/CalcEntries.h"
#include "foundations/Artwork.h"
#include "foundations/FoundationParts.h"
#include "platform/forms/Twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace foundations {

using platform::Control;

namespace {

constexpr double SectionWidth = 6000, SectionHeight = 4200, BoxH = 285;

} // namespace

const QStringList& frmZapCorr::OrdenControles()
{
    static const QStringList order{
        "txtTitulo",  "CmbRecub", "CmbHorm", "CmbAcero", "cmbControl",  "OpTipoMuro(0)", "OpTipoMuro(1)",
        "TxCotaMuro", "TxCotaAncho", "TxCotaAlto", "TxtQ(0)", "TxtQ(1)", "TxtQ(2)", "Check1",
        "UCArmZap(0)", "UCArmZap(1)", "TxtRes1(0)", "TxtRes1(1)",
    };
    return order;
}

frmZapCorr::frmZapCorr() : ElementForm(QStringLiteral("frmZapCorr")) {}

QList<Control*> frmZapCorr::topPanels() { return {UCframe1.get(), UCframe2.get()}; }

void frmZapCorr::buildControls()
{
    setCaption(QStringLiteral("Zapatas Corridas"));
    create(UCframe1)->setCaption(QStringLiteral("Datos iniciales"));
    create(UCframe2)->setCaption(QStringLiteral("Resultados"));
    auto* frm = create<controls::UCframe>(QStringLiteral("Frm1"));
    frm->setCaption(QStringLiteral("Zapata corrida"));
    // The two sections share one place; the dimension boxes stand over both.
    auto* place = create<platform::PictureBox>(QStringLiteral("PictSeccion"), -1, frm);
    place->setBackColor(platform::RGB(255, 255, 255));
    place->widget()->setFixedSize(platform::TwipsToPx(SectionWidth), platform::TwipsToPx(SectionHeight));
    const Pieza pieza[2] = {Pieza::CorridaHormigon, Pieza::CorridaFabrica};
    for (int k = 0; k < 2; ++k) {
        auto* s = create(PtSeccZap, k, place);
        s->setBackColor(platform::RGB(255, 255, 255));
        s->move(0, 0, SectionWidth, SectionHeight);
        s->setPicture(Dibujo(pieza[k], SectionWidth, SectionHeight));
    }
    PtSeccZap(1)->setVisible(false);
    for (const char* panel : {"Picture3", "Picture2", "Picture4", "PictArmado"})
        create<platform::PictureBox>(QString::fromLatin1(panel), -1, frm)->setBackColor(platform::RGB(240, 240, 240));
    Control* tipo = &control(QStringLiteral("Picture3"));
    Control* cargas = &control(QStringLiteral("Picture2"));
    Control* tension = &control(QStringLiteral("Picture4"));
    Control* armado = &control(QStringLiteral("PictArmado"));

    // The stored controls, in the window's control order.
    create(txtTitulo, frm)->setText(QStringLiteral("Zapata Corrida 01"));
    CreaCombosZapata(*this, UCframe1);
    create(OpTipoMuro, 0, tipo)->setCaption(QStringLiteral("Hormigón"));
    create(OpTipoMuro, 1, tipo)->setCaption(QStringLiteral("Fábrica"));
    OpTipoMuro(0)->setValue(true);
    auto box = [&](platform::TextBox* b, const char* text, double l, double t) {
        b->setText(QString::fromLatin1(text));
        b->move(l, t, 500, BoxH);
    };
    box(create(TxCotaMuro, place), "30", 2750, 60);
    box(create(TxCotaAncho, place), "150", 2750, 3750);
    box(create(TxCotaAlto, place), "50", 5300, 2950);
    create(TxtQ, 0, cargas)->setText(QStringLiteral("40"));
    create(TxtQ, 1, cargas)->setText(QStringLiteral("0"));
    create(TxtQ, 2, tension)->setEnabled(false);
    create(Check1, tension)->setCaption(QStringLiteral("Idem general"));
    Check1->setValue(1);
    auto* longitudinal = create(UCArmZap, 0, armado);
    longitudinal->setAnchoZap(150);
    auto* transversal = create(UCArmZap, 1, armado);
    transversal->setPor_metro(true);
    transversal->setAnchoZap(100);
    transversal->setNumBarras(QStringLiteral("5"));
    create(TxtRes1, 0, UCframe2);
    create(TxtRes1, 1, UCframe2);

    // Labels and units.
    create<platform::Label>(QStringLiteral("Label8"), -1, tipo)->setCaption(QStringLiteral("Tipo muro:"));
    create<platform::Label>(QStringLiteral("LbH"), 4, cargas)->setCaption(QStringLiteral("Cargas por metro "));
    create<platform::Label>(QStringLiteral("LbCarga"), 0, cargas)->setCaption(QStringLiteral("N="));
    create<platform::Label>(QStringLiteral("LbCarga"), 1, cargas)->setCaption(QStringLiteral("M="));
    UnitLabels(*this, 0, cargas, QStringLiteral("t., m·t"), QStringLiteral("kN, m·kN"), QStringLiteral("10"));
    addMember<platform::Label>(QStringLiteral("LbQSI"), 1, cargas)->setCaption(QStringLiteral("10"));
    control(QStringLiteral("LbQSI"), 1).setVisible(false);
    create<platform::Label>(QStringLiteral("lbTens"), -1, tension)->setCaption(QStringLiteral("Tensión admisible terreno:"));
    UnitLabels(*this, 1, tension, QStringLiteral("Kg/cm2"), QStringLiteral("N/mm2"), {});
    addMember<platform::Label>(QStringLiteral("LbQSI"), 2, tension)->setCaption(QStringLiteral("0.1"));
    control(QStringLiteral("LbQSI"), 2).setVisible(false);
    const char* armLabels[][2] = {{"Label2", "Armado:"}, {"Label3", "Longitudinal"}, {"Label4", "Transversal"},
                                  {"Label7", "por metro"}};
    for (const auto& l : armLabels)
        create<platform::Label>(QString::fromLatin1(l[0]), -1, armado)->setCaption(QString::fromUtf8(l[1]));
    create<platform::Label>(QStringLiteral("Label9"), -1, frm)
        ->setCaption(QStringLiteral("Cotas y separación de barras  en cm."));

    arrange();
    EnlazaIdemGeneral(*this, *Check1, *TxtQ(2), [this] { return TensionTerrenoVentana(*this, 2, true); });
    for (int i = 0; i < 2; ++i)
        OpTipoMuro(i)->onClick([this] { OpTipoMuro_Click(); });
    TxCotaAncho->onChange([this] { UCArmZap(0)->setAnchoZap(float(Valor(*TxCotaAncho))); });
}

void frmZapCorr::arrange()
{
    DisponCombosZapata(*this, UCframe1);
    DisponResultados(UCframe2, {{QStringLiteral("Coeficientes seguridad:"), nullptr},
                                {QStringLiteral("Terreno"), TxtRes1(0)},
                                {QStringLiteral("Zapata"), TxtRes1(1)}});
    auto w = [this](const char* name, int index = -1) { return control(QString::fromLatin1(name), index).widget(); };

    auto* t = new QHBoxLayout(w("Picture3"));
    t->addWidget(w("Label8"));
    t->addWidget(OpTipoMuro(0)->widget());
    t->addWidget(OpTipoMuro(1)->widget());
    t->addStretch(1);

    auto* c = new QGridLayout(w("Picture2"));
    c->addWidget(w("LbH", 4), 0, 0);
    c->addWidget(lbST(0)->widget(), 0, 1);
    c->addWidget(lbSI(0)->widget(), 0, 2);
    for (int i = 0; i < 2; ++i) {
        c->addWidget(w("LbCarga", i), i + 1, 0, Qt::AlignRight);
        TxtQ(i)->widget()->setFixedWidth(70);
        c->addWidget(TxtQ(i)->widget(), i + 1, 1);
    }

    DisponTensionZapata(*this, &control(QStringLiteral("Picture4")), *TxtQ(2));

    auto* a = new QGridLayout(w("PictArmado"));
    a->addWidget(w("Label2"), 0, 0, 1, 3);
    a->addWidget(w("Label3"), 1, 0);
    a->addWidget(UCArmZap(0)->widget(), 1, 1);
    a->addWidget(w("Label4"), 2, 0);
    a->addWidget(UCArmZap(1)->widget(), 2, 1);
    a->addWidget(w("Label7"), 2, 2);

    auto* f = new QVBoxLayout(Frm1->clientWidget());
    f->setContentsMargins(8, 26, 8, 8);
    auto* title = new QHBoxLayout;
    title->addWidget(Etiqueta(*this, Frm1, QStringLiteral("Descripción:"))->widget());
    title->addWidget(txtTitulo->widget(), 1);
    f->addLayout(title);
    auto* body = new QHBoxLayout;
    body->addWidget(w("PictSeccion"), 0, Qt::AlignTop);
    auto* panels = new QVBoxLayout;
    for (const char* p : {"Picture3", "Picture2", "Picture4", "PictArmado"})
        panels->addWidget(w(p));
    panels->addWidget(w("Label9"));
    panels->addStretch(1);
    body->addLayout(panels, 1);
    f->addLayout(body);
}

void frmZapCorr::comboDefaults()
{
    CmbRecub->setListIndex(7);
    TxtQ(2)->setText(TensionTerrenoTexto(true));
}

void frmZapCorr::OpTipoMuro_Click()
{
    for (int i = 0; i < 2; ++i)
        PtSeccZap(i)->setVisible(OpTipoMuro(i)->value());
}

void frmZapCorr::calculationEntry()
{
    bool flag = true;
    core::Calc_matricial::InicAvisos(flag);
}

} // namespace foundations
