#include "steel_timber/frmForMade.h"

#include "building/common/BoxValue.h"
#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"
#include "core/RunState.h"
#include "core/units/Storeys.h"
#include "steel_timber/AceroMadera.h"
#include "steel_timber/CalculoForjado.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace steel_timber {

using building::ValorCaja;
using platform::Control;

const QStringList& frmForMade::OrdenControles()
{
    static const QStringList order{
        "Combo1",     "CmbPlanta",  "CmbServi",     "CmbResis",   "TxtRes3",    "TxtRes2",      "TxtRes1",
        "TxtRes4",    "OpFlexLat(0)", "OpFlexLat(1)", "OpFlexLat(2)", "LblTab",  "ChInclinado",  "txtForj(4)",
        "txtForj(3)", "txtForj(2)", "txtForj(0)",   "txtForj(1)", "txtTitulo",  "OpTramo(5)",   "TxTrAd(1)",
        "TxTrAd(0)",  "OpTramo(0)", "OpTramo(1)",   "OpTramo(2)", "OpTramo(3)", "OpTramo(4)",   "TxCota(2)",
        "TxCota(3)",  "ChVigDer",   "TxtQ(4)",      "TxtQ(3)",    "ChVigIzq",   "TextDviga(0)", "TextDviga(1)",
        "TxtPil(1)",  "TxtPil(0)",  "TxtQ(2)",      "TxtQ(1)",    "TxCota(0)",  "TxtQ(0)",      "TxCota(1)",
        "txtEF",      "CmbUso",     "txtResF1",     "txtResF2",
    };
    return order;
}

frmForMade::frmForMade() : ForjadoLigero(QStringLiteral("frmForMade"), building::VentanaForjado::Madera) {}

void frmForMade::buildControls()
{
    creaMarco(QStringLiteral("Forjados de madera y correas de cubierta"), QStringLiteral("Forjado de madera"),
              QStringLiteral("ESQUEMA TABLERO"));
    platform::PictureBox* extra = creaExtra();
    create(FrFuego, extra)->setCaption(QStringLiteral("Resistencia al fuego"));

    for (const QString& entry : OrdenControles()) {
        if (creaComun(entry))
            continue;
        if (entry == QLatin1String("Combo1"))
            create(Combo1, UCframe1);
        else if (entry == QLatin1String("CmbServi"))
            create(CmbServi, UCframe1);
        else if (entry == QLatin1String("CmbResis"))
            create(CmbResis, UCframe1);
        else if (entry == QLatin1String("LblTab"))
            create(LblTab, extra)->setText(QStringLiteral("TABLERO INSUFICIENTE"));
        else if (entry == QLatin1String("txtTitulo"))
            create(txtTitulo, Frm1)->setText(QStringLiteral("Forjado Madera 01"));
        else if (entry == QLatin1String("txtEF"))
            create(txtEF, FrFuego)->setText(QStringLiteral("60"));
        else if (entry == QLatin1String("CmbUso"))
            create(CmbUso, FrFuego);
        else if (entry == QLatin1String("txtResF1"))
            create(txtResF1, FrFuego)->setLocked(true);
        else if (entry == QLatin1String("txtResF2"))
            create(txtResF2, FrFuego)->setLocked(true);
    }
    create(cmdAyuda, UCframe1)->setCaption(QStringLiteral("Clases"));
    ChInclinado->setCaption(QStringLiteral("Inclinado"));
    LblTab->setVisible(false);
    LblTab->setLocked(true);
    txtForj(4)->setVisible(false);

    for (const char* t : {"Muros", "Ninguna", "Tabiques"})
        Combo1->addItem(QString::fromLatin1(t));
    for (const char* t : {"Clase 1", "Clase 2", "Clase 3", "Idem gral."})
        CmbServi->addItem(QString::fromLatin1(t));
    for (const char* t : {"C14", "C16", "C18", "C22", "C24", "C27", "C30", "C35", "C40", "D30", "D35", "D40", "D50",
                          "D60", "D70", "GL24", "GL28", "GL32", "GL36", "Idem gral."})
        CmbResis->addItem(QString::fromLatin1(t));
    for (const char* t : {"viv. y ofic.", "Uso público"})
        CmbUso->addItem(QString::fromUtf8(t));

    // The fire data: required resistance and use, the two results.
    auto* fg = new QGridLayout(FrFuego->clientWidget());
    fg->setContentsMargins(8, 26, 8, 6);
    fg->setVerticalSpacing(3);
    const char* heads[] = {"EF=", "Uso", "Flector", "Corte"};
    Control* boxes[] = {txtEF, CmbUso, txtResF1, txtResF2};
    for (int k = 0; k < 4; ++k) {
        auto* lb = create<platform::Label>(QStringLiteral("LbFuego"), k, FrFuego);
        lb->setCaption(QString::fromLatin1(heads[k]));
        fg->addWidget(lb->widget(), k, 0);
        fg->addWidget(boxes[k]->widget(), k, 1);
    }
    txtEF->widget()->setFixedWidth(50);
    auto* ev = new QVBoxLayout(extra->clientWidget());
    ev->setContentsMargins(4, 4, 4, 4);
    ev->addWidget(ChInclinado->widget());
    ev->addWidget(LblTab->widget());
    ev->addWidget(FrFuego->widget());
    ev->addStretch(1);
    cmdAyuda->widget()->setFixedSize(70, 22);

    dispone(extra,
            {{QStringLiteral("Planta"), CmbPlanta}, {QStringLiteral("Partición"), Combo1},
             {QStringLiteral("Servicio"), CmbServi}, {QStringLiteral("Resistente"), CmbResis},
             {QString(), cmdAyuda}},
            {{QStringLiteral("Coeficientes seguridad:"), nullptr}, {QStringLiteral("Flector"), TxtRes3},
             {QStringLiteral("Corte"), TxtRes2}, {QStringLiteral("Flecha act."), TxtRes1},
             {QStringLiteral("Cumple"), TxtRes4}});

    CmbPlanta->onClick([this] { CmbPlanta_Click(); });
    for (int k = 0; k <= 4; ++k)
        txtForj(k)->onChange([this, k] { txtForj_Change(k); });
    ChInclinado->onClick([this] { ChInclinado_Click(); });
    conecta();
    ConectaBotonesInfo(*this, building::TextosCategoria::Propios);
}

void frmForMade::ownDefaults()
{
    ChInclinado_Click();
    CmbPlanta_Click();
    reformatea(true);
}

void frmForMade::CmbPlanta_Click()
{
    const int i = CmbPlanta->listIndex();
    if (i < 0)
        return;
    // An element being read keeps its stored partitions.
    if (!core::Run.LeyendoElem)
        Combo1->setListIndex(ParticionMadera(i, core::Storeys.NumPlantas));
    cargasPlanta();
}

void frmForMade::txtForj_Change(int index)
{
    if (index == 0)
        TextDviga(0)->setText(txtForj(0)->text());
    else if (index == 1)
        cargasPlanta();   // the partitions picked stay
    else if (index == 2)
        TextDviga(1)->setText(txtForj(2)->text());
}

void frmForMade::ChInclinado_Click()
{
    if (!colocaTablero())
        return;
    const bool inclined = ChInclinado->value() == 1;
    // An element being read keeps its stored angle.
    if (!core::Run.LeyendoElem)
        txtForj(4)->setText(inclined ? QStringLiteral("30") : QStringLiteral("0"));
    txtForj(4)->setVisible(inclined);
}

void frmForMade::mainValues()
{
    controls::CalculationData& c = controls::Calc;
    c.TituloElem = txtTitulo->text();
    c.AnchoViga = float(ValorCaja(*TextDviga(0)) / 100);
    c.CantoViga = float(ValorCaja(*TextDviga(1)) / 100);
}

} // namespace steel_timber
