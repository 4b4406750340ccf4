#include "steel_timber/frmForjAcer.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/units/Storeys.h"
#include "steel_timber/AceroMadera.h"
#include "steel_timber/CalculoAcero.h"
#include "steel_timber/CalculoForjado.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace steel_timber {

using building::ValorCaja;
using platform::Control;

const QStringList& frmForjAcer::OrdenControles()
{
    static const QStringList order{
        "cmbPart",    "CmbPlanta",  "CmbAcero",   "CmbCaso",    "TxtRes3",    "TxtRes2",    "TxtRes1",
        "TxtRes4",    "OpFlexLat(2)", "OpFlexLat(1)", "OpFlexLat(0)", "ChInclinado", "txtForj(4)", "txtForj(3)",
        "txtForj(2)", "txtForj(1)", "txtTitulo",  "OpTramo(5)", "TxTrAd(1)",  "TxTrAd(0)",  "OpTramo(0)",
        "OpTramo(1)", "OpTramo(2)", "OpTramo(3)", "OpTramo(4)", "cmbClase",   "TxCota(3)",  "TxCota(2)",
        "ChVigDer",   "ChVigIzq",   "TxtQ(4)",    "TxtQ(3)",    "TxtQ(2)",    "TxtQ(1)",    "TxCota(0)",
        "TxtQ(0)",    "TxCota(1)",  "UCPerfil1",
    };
    return order;
}

frmForjAcer::frmForjAcer() : ForjadoLigero(QStringLiteral("frmForjAcer"), building::VentanaForjado::Acero) {}

void frmForjAcer::buildControls()
{
    creaMarco(QStringLiteral("Forjados y correas de cubierta de perfiles metálicos"),
              QStringLiteral("Forjado o correas de perfiles metálicos"), QStringLiteral("ESQUEMA FORJADO"));
    platform::PictureBox* extra = creaExtra();
    create(FrPerfil, extra)->setCaption(QStringLiteral("Sección de la viga:"));

    for (const QString& entry : OrdenControles()) {
        if (creaComun(entry))
            continue;
        if (entry == QLatin1String("cmbPart"))
            create(cmbPart, UCframe1);
        else if (entry == QLatin1String("CmbAcero"))
            create(CmbAcero, UCframe1);
        else if (entry == QLatin1String("CmbCaso"))
            create(CmbCaso, UCframe1);
        else if (entry == QLatin1String("txtTitulo"))
            create(txtTitulo, Frm1)->setText(QStringLiteral("Forjado Metálico 01"));
        else if (entry == QLatin1String("cmbClase"))
            create(cmbClase, FrPerfil);
        else if (entry == QLatin1String("UCPerfil1")) {
            create(UCPerfil1, FrPerfil)->ReadProperties({{QStringLiteral("Num"), QStringLiteral("1")},
                                                          {QStringLiteral("Perfil"), QStringLiteral("IPE")},
                                                          {QStringLiteral("Tam"), QStringLiteral("80")},
                                                          {QStringLiteral("Ancho"), QStringLiteral("4.6")}});
            UCPerfil1->setAncho(QStringLiteral("4.6"));
        }
    }
    create(cmdCatUso, UCframe1)->setCaption(QStringLiteral("Cat.uso"));
    create(cmdClase, FrPerfil)->setCaption(QStringLiteral("Clases"));
    ChInclinado->setCaption(QStringLiteral("Correas"));
    txtForj(4)->setVisible(false);

    for (const char* t : {"Tabiques", "Tab. frágil", "Ninguna"})
        cmbPart->addItem(QString::fromUtf8(t));
    for (const QString& s : ListaAceros())
        CmbAcero->addItem(s);
    for (const QString& c : ListaCategorias())
        CmbCaso->addItem(c);
    for (int k = 1; k <= 4; ++k)
        cmbClase->addItem(QStringLiteral("Clase %1").arg(k));

    auto* pg = new QGridLayout(FrPerfil->clientWidget());
    pg->setContentsMargins(8, 26, 8, 6);
    pg->setVerticalSpacing(4);
    pg->addWidget(UCPerfil1->widget(), 0, 0, 1, 2);
    cmbClase->widget()->setFixedWidth(90);
    pg->addWidget(cmbClase->widget(), 1, 0);
    cmdClase->widget()->setFixedSize(70, 22);
    pg->addWidget(cmdClase->widget(), 1, 1);
    pg->setRowStretch(2, 1);
    pg->setColumnStretch(2, 1);
    auto* ev = new QVBoxLayout(extra->clientWidget());
    ev->setContentsMargins(4, 4, 4, 4);
    ev->addWidget(ChInclinado->widget());
    ev->addWidget(FrPerfil->widget());
    ev->addStretch(1);
    cmdCatUso->widget()->setFixedSize(70, 22);

    dispone(extra,
            {{QStringLiteral("Planta"), CmbPlanta}, {QStringLiteral("Partición"), cmbPart},
             {QStringLiteral("Acero"), CmbAcero}, {QStringLiteral("Categoría"), CmbCaso},
             {QString(), cmdCatUso}},
            {{QStringLiteral("Coeficientes seguridad:"), nullptr}, {QStringLiteral("Flector"), TxtRes3},
             {QStringLiteral("Corte"), TxtRes2}, {QStringLiteral("Flecha act."), TxtRes1},
             {QStringLiteral("Cumple"), TxtRes4}});

    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    // Of the section's boxes only the spacing changes the loads per joist;
    // the partitions and the category picked stay.
    txtForj(1)->onChange([this] { cargasPlanta(); });
    ChInclinado->onClick([this] { ChInclinado_Click(); });
    conecta();
    ConectaBotonesInfo(*this, building::TextosCategoria::Propios);
}

void frmForjAcer::ownDefaults()
{
    ChInclinado_Click();
    CmbPlanta_Click();
    reformatea(false);
}

void frmForjAcer::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    const QString letter = LetraCategoria(i);
    controls::Calc.CatUsoPlanta = letter;
    // An element being read keeps its stored partitions and category.
    if (!core::Run.LeyendoElem) {
        cmbPart->setListIndex(ParticionAcero(i, core::Storeys.NumPlantas));
        PonCategoria(*CmbCaso, letter);
    }
    cargasPlanta();
}

void frmForjAcer::ChInclinado_Click()
{
    if (!colocaTablero())
        return;
    const bool purlins = ChInclinado->value() == 1;
    // An element being read keeps its stored spacing and angle.
    if (!core::Run.LeyendoElem) {
        txtForj(4)->setText(purlins ? QStringLiteral("30") : QStringLiteral("0"));
        txtForj(1)->setText(purlins ? QStringLiteral("110") : QStringLiteral("70"));
    }
    txtForj(2)->setVisible(!purlins);
    txtForj(3)->setVisible(!purlins);
    txtForj(4)->setVisible(purlins);
    PctFlexLat->setVisible(purlins);
}

void frmForjAcer::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    const int i = CmbPlanta->listIndex();
    if (i >= 0) {
        building::GuardaCargas(building::LeeCargasPlanta(i, false), c);
        c.CatUsoPlanta = LetraCategoria(i);
    }
    const LucesVigueta l = Luces(ValorCaja(*TxCota(1)), ValorCaja(*TxCota(0)));
    c.LuzElem = float(l.LuzElem);
    c.LuzElem2 = float(l.LuzElem2);
    c.LuzElem3 = float(l.LuzElem3);
    GuardaPerfil(*UCPerfil1, false);
    GuardaAcero(CmbAcero->listIndex(), CmbCaso->listIndex());
}

} // namespace steel_timber
