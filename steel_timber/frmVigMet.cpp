#include "steel_timber/frmVigMet.h"

#include "building/common/BoxValue.h"
#include "controls/elementframe/CalcData.h"
#include "core/Subrut.h"
#include "core/warnings/CalcEntries.h"
#include "platform/forms/Controls.h"
#include "steel_timber/AceroMadera.h"
#include "steel_timber/CalculoAcero.h"

#include <QHBoxLayout>

namespace steel_timber {

using platform::Control;
using namespace controls::alzado;

const QStringList& frmVigMet::OrdenControles()
{
    static const QStringList order{
        "txtTitulo", "cmbPart",   "CmbPlanta", "CmbCaso",   "CmbAcero",  "cmbClase",  "CmTramos",  "UCPerfil1",
        "TxCota(0)", "TxCota(1)", "TxCota(2)", "TxCota(3)", "TxCota(4)", "TxtQ(1)",   "TxtQ(2)",   "TxtQ(3)",
        "TxtQ(0)",   "TxtQ(4)",   "TxtQ(5)",   "TxtQ(6)",   "txtPil(0)", "txtPil(1)", "ChPilIzq",  "ChPilder",
        "ChVigIzq",  "ChVigDer",  "TxtRes1",   "TxtRes2",   "TxtRes3",   "TxtRes4",
    };
    return order;
}

frmVigMet::frmVigMet()
    : VigaAceroMadera(QStringLiteral("frmVigMet"), QStringLiteral("Vigas de Acero Laminado"),
                      QStringLiteral("Viga Metálica"))
{
}

void frmVigMet::buildControls()
{
    creaMarcos(true);
    create(FrPerfil, Frm1)->setCaption(QStringLiteral("Perfil"));
    create(FrClase, Frm1)->setCaption(QStringLiteral("Clase de sección"));
    Control* pct = PctViga;
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 1130 : 5650;
        auto* lb = create<platform::Label>(QStringLiteral("EtPilar"), 2 * side, pct);
        lb->setCaption(QStringLiteral("canto pilar "));
        lb->move(x, 2330, 1150, BoxHeight);
        auto* cm = create<platform::Label>(QStringLiteral("EtPilar"), 2 * side + 1, pct);
        cm->setCaption(QStringLiteral("cm."));
        cm->move(x + 1620, 2330, 400, BoxHeight);
    }

    // The stored controls, in the window's control order.
    create(txtTitulo, Frm1)->setText(QStringLiteral("Viga Acero. Pilar 01-02"));
    create(cmbPart, UCframe1);
    create(CmbPlanta, UCframe1);
    create(CmbCaso, UCframe1);
    create(CmbAcero, UCframe1);
    create(cmbClase, FrClase);
    create(CmTramos, pct);
    create(UCPerfil1, FrPerfil);
    for (int i = 0; i <= 4; ++i)
        creaCota(i);
    creaCarga(1, "2.1");
    creaCarga(2, "1.2");
    creaCarga(3, "1.5");
    creaCarga(0, "1");
    creaCarga(4, "1");
    creaCarga(5, "40");
    creaCarga(6, "40");
    for (int side = 0; side < 2; ++side) {
        auto* depth = create(TxtPil, side, pct);
        depth->setText(QStringLiteral("30"));
        depth->move(side == 0 ? 2280 : 6800, 2330, 450, BoxHeight);
    }
    creaExtremos(QStringLiteral("ChPilder"));
    creaResultados();
    terminaAlzado();

    for (const QString& s : ListaCategorias())
        CmbCaso->addItem(s);
    for (const QString& s : ListaAceros())
        CmbAcero->addItem(s);
    for (int k = 1; k <= 4; ++k)
        cmbClase->addItem(QStringLiteral("Clase %1").arg(k));
    create(cmdCatUso, UCframe1)->setCaption(QStringLiteral("Cat.uso"));
    create(cmdClase, FrClase)->setCaption(QStringLiteral("Clases"));

    // Panels: storey, use category, grade, partitions; the section and its class under the beam.
    cmdCatUso->widget()->setFixedSize(70, 22);
    colocaDatos({{QStringLiteral("Planta"), {CmbPlanta->widget()}},
                 {QStringLiteral("Uso"), {CmbCaso->widget(), cmdCatUso->widget()}},
                 {QStringLiteral("Acero"), {CmbAcero->widget()}},
                 {QStringLiteral("Partición"), {cmbPart->widget()}}});
    auto* p = new QHBoxLayout(FrPerfil->clientWidget());
    p->setContentsMargins(8, 24, 8, 8);
    UCPerfil1->widget()->setFixedSize(UCPerfil1->widget()->sizeHint());
    p->addWidget(UCPerfil1->widget());
    auto* c = new QHBoxLayout(FrClase->clientWidget());
    c->setContentsMargins(8, 24, 8, 8);
    c->addWidget(cmbClase->widget());
    cmdClase->widget()->setFixedSize(70, 22);
    c->addWidget(cmdClase->widget());
    auto* below = new QHBoxLayout;
    below->addWidget(FrPerfil->widget());
    below->addWidget(FrClase->widget(), 0, Qt::AlignTop);
    below->addStretch(1);
    colocaMarcos(below);

    conectaAlzado();
    for (auto* box : TxtPil.members()) {
        const int i = box->index();
        box->onChange([this, i] { controls::ApoyoSimple_Change(*this, i); });
    }
    ConectaBotonesInfo(*this, building::TextosCategoria::Idioma);
}

// ---- load -----------------------------------------------------------------------------

void frmVigMet::comboDefaults()
{
    nuevaVentana();
    formatea();
}

void frmVigMet::ownDefaults()
{
    // Formatted again in the project's units; then the combos, the storey
    // last: the roof's rules and use category.
    formatea();
    primerasEntradas({cmbPart, CmbCaso, CmbAcero, cmbClase, CmTramos});
}

// ---- handlers ---------------------------------------------------------------------------

void frmVigMet::ponCategoria(const QString& letter) { PonCategoria(*CmbCaso, letter); }

// ---- main button ------------------------------------------------------------------------

void frmVigMet::mainValues()
{
    guardaViga();
    controls::CalculationData& c = controls::Calc;
    c.CatUsoPlanta = LetraCategoriaDatos(CmbPlanta->listIndex());
    GuardaAcero(CmbAcero->listIndex(), CmbCaso->listIndex());
    c.CantoPilIzq = float(building::ValorCaja(*TxtPil(0)) / 100);
    c.CantoPilDer = float(building::ValorCaja(*TxtPil(1)) / 100);
    GuardaPerfil(*UCPerfil1, false);
}

void frmVigMet::calculationEntry() { core::EstrMet::InicAvisos(); }

} // namespace steel_timber
