// The seismic part of the actions window: the choices that set the risk,
// soil and response coefficients, the soil strata panel, and the seismic
// calculation with its two tables.
#include "building/actions/frmAccio.h"

#include "building/DatosGen.h"
#include "building/actions/CalculoSismo.h"
#include "building/actions/GrupoAcciones.h"
#include "core/Messages.h"
#include "core/RunState.h"
#include "core/Subrut.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Responder.h"
#include "platform/numbers/NumberText.h"
#include "platform/rtf/RichTextEdit.h"

#include <QTextCharFormat>
#include <QTextCursor>

#include <algorithm>

namespace building {

namespace {

double valor(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

// The number of strata as the box holds it: its whole number.
int estratos(const platform::TextBox& box) { return int(std::trunc(valor(box))); }

} // namespace

void frmAccio::wireSismo()
{
    cmbImportSismo->onClick([this] { cmbImportSismo_Click(); });
    cmbSueloSismo->onClick([this] { cmbSueloSismo_Click(); });
    cmbEstruct->onClick([this] {
        const bool walls = cmbEstruct->listIndex() >= 3;
        lblPant->setVisible(walls);
        txtPant1->setVisible(walls);
        if (!walls)
            txtPant1->setText(QStringLiteral("0"));
        CalBeta();
    });
    cmbCompart->onClick([this] { CalBeta(); });
    cmbDuct->onClick([this] { CalBeta(); });
    cmdSueloSismo->onClick([this] { cmdSueloSismo_Click(); });
    txtEstratos->onChange([this] { txtEstratos_Change(); });
    txtEstratos->onValueEntered([this] { txtEstratos_Entered(); });
    UCOK2->onClick([this] { UCOK2_Click(); });
    UCOK1->onClick([this] { UCOK1_Click(); });
}

void frmAccio::cmbImportSismo_Click()
{
    GrupoAcciones& a = Acciones;
    if (cmbImportSismo->listIndex() == 0)
        a.CoefRiesgo = 1.0f;
    else if (cmbImportSismo->listIndex() == 1)
        a.CoefRiesgo = 1.3f;
    txtRo->setText(core::Formato2(a.CoefRiesgo));
}

void frmAccio::cmbSueloSismo_Click()
{
    GrupoAcciones& a = Acciones;
    const int i = cmbSueloSismo->listIndex();
    if (i >= 0 && i <= 3) {
        a.CoefSueloC = float(acciones::CoefSuelo(i + 1));
    }
    // Strata already given: C is theirs, as "Calcular" gives it. A single
    // stratum becomes two, and C stays as it was (written below, after the
    // strata have followed the new count) until the strata are typed.
    const bool estratosDados = i == 4 && estratos(*txtEstratos) > 1;
    if (i == 4) {
        if (!UCSuelo->visible())
            cmdSueloSismo_Click();
        if (valor(*txtEstratos) == 1)
            txtEstratos->setText(QStringLiteral("2"));
    }
    txtSismoC->setText(core::Formato2(a.CoefSueloC));
    if (estratosDados && !busy())
        UCOK2_Click();
}

void frmAccio::CalBeta()
{
    GrupoAcciones& a = Acciones;
    const int omega = acciones::Amortiguamiento(cmbEstruct->listIndex(), cmbCompart->listIndex());
    a.Amortiguamiento = float(omega);
    a.CoefBeta = float(acciones::BetaTabla(cmbDuct->listIndex() + 1, omega));
    txtBeta->setText(core::Formato2(a.CoefBeta));
}

void frmAccio::cmdSueloSismo_Click()
{
    UCSuelo->move(1560, 1800);
    UCSuelo->setVisible(true);
    UCSuelo->widget()->raise();
}

void frmAccio::txtEstratos_Change()
{
    // The rows of the count as typed so far, within 1..5.
    const int shown = std::clamp(estratos(*txtEstratos), 1, 5);
    for (int i = 0; i <= 4; ++i) {
        const bool on = i < shown;
        lblSuelo(i)->setVisible(on);
        cmbSuelo(i)->setVisible(on);
        txtEspesor(i)->setVisible(on);
    }
}

// A count outside 1..5 is brought within once its value is whole; a count
// read from a file is shown within 1..5 but kept as stored.
void frmAccio::txtEstratos_Entered()
{
    if (core::Run.LeyendoElem)
        return;
    const int n = estratos(*txtEstratos);
    if (n > 5)
        txtEstratos->setText(QStringLiteral("5"));
    else if (n < 1)
        txtEstratos->setText(QStringLiteral("1"));
}

namespace {

// The strata the panel shows, fitted to the first 30 m, and their mean C.
acciones::Estratos estratosDelPanel(const frmAccio& f)
{
    const int n = std::clamp(estratos(*f.txtEstratos), 1, 5);
    std::vector<double> thickness;
    std::vector<int> types;
    for (int i = 0; i < n; ++i) {
        thickness.push_back(float(valor(*f.txtEspesor(i))));
        types.push_back(f.cmbSuelo(i)->listIndex());
    }
    return acciones::MediaEstratos(thickness, types);
}

} // namespace

void frmAccio::UCOK2_Click()
{
    const acciones::Estratos e = estratosDelPanel(*this);
    if (e.ajustado) {
        const int n = std::clamp(estratos(*txtEstratos), 1, 5);
        txtEspesor(n - 1)->setText(platform::plainNumber(float(e.ultimoEspesor), platform::Precision::Single));
    }
    txtC->setText(core::Formato2(e.C));
    txtSismoC->setText(core::Formato2(e.C));
}

void frmAccio::siguenEstratos()
{
    // While they are typed no thickness is rewritten: "Calcular" fits them.
    const acciones::Estratos e = estratosDelPanel(*this);
    txtC->setText(core::Formato2(e.C));
    if (cmbSueloSismo->listIndex() == 4 && estratos(*txtEstratos) > 1)
        txtSismoC->setText(core::Formato2(e.C));
}

void frmAccio::UCOK1_Click()
{
    const int n = estratos(*txtEstratos);
    if (n > 1) {
        if (cmbSueloSismo->listIndex() != 4)
            cmbSueloSismo->setListIndex(4);
        UCOK2_Click();
    } else if (n == 1 && cmbSueloSismo->listIndex() == 4) {
        cmbSueloSismo->setListIndex(0);
    }
    UCSuelo->setVisible(false);
}

void frmAccio::CalSismo()
{
    if (core::Run.LeyendoElem || ChSismo->value() != 1)
        return;
    GrupoAcciones& a = Acciones;
    a.CoefRiesgo = float(valor(*txtRo));
    a.CoefSueloC = float(valor(*txtSismoC));
    a.CoefContribK = float(valor(*txtSismoK));
    a.AbG = float(valor(*TextAb));

    acciones::EntradaSismo e;
    e.rho = a.CoefRiesgo;
    e.C = a.CoefSueloC;
    e.K = a.CoefContribK;
    e.ab = a.AbG;
    e.estructura = cmbEstruct->listIndex();
    e.ductilidad = cmbDuct->listIndex() + 1;
    e.amortiguamiento = a.Amortiguamiento;
    e.H = float(valor(*txtAlt));
    e.L = float(valor(*txtAnch));
    e.P = float(valor(*txtPant1));
    e.TFanterior = a.PeriodoTF;

    // Levels 1..n from the ground floor up; level i is slab row n - i.
    const int n = std::clamp<int>(core::Storeys.NumPlantas, 0, std::min(30, core::BuildingData::MaxPlantas));
    // The enclosure wall's weight as the building data window shows it.
    QString total = DatosGenAlDia().TextTotal->text();
    double W = core::ValPunto(total);
    if (core::normalisedSystem(core::Units.SistUnidades) == 1)
        W /= 100;
    const core::BuildingData& d = core::Datos;
    for (int i = 1; i <= n; ++i) {
        const int row = n - i;
        const size_t r = size_t(row);
        e.alturas.push_back(d.AltPlanta[r]);
        const double q = acciones::CargaNivel(d.CargaPermP[r], d.PesoPropP[r], d.TabiqNieveP[r], d.SobrUsoP[r]);
        auto box = [row](const CtlArray<platform::TextBox>& column) {
            return column.exists(row) ? valor(*column(row)) : 0.0;
        };
        e.masas.push_back(box(TxtSupeP) * q + box(TxtLongP) * W + box(TxtSingP));
    }

    const acciones::ResultadoSismo res = acciones::CalculaSismo(e);
    a.CoefAmplifS = float(res.S);
    a.PeriodoTA = float(res.TA);
    a.PeriodoTB = float(res.TB);
    a.PeriodoTF = float(res.TF);
    core::Datos.AcG = float(res.acg);
    txtModo->setText(acciones::TextoModos(res.modos));
    txtS->setText(core::Formato2(res.S));
    txtTf->setText(core::Formato2(res.TF));
    TextAc->setText(core::Formato2(res.acg));
    if (!res.fuerzas) {
        RichTextBox3->setText(QString());
        aviso(MsgSinFuerzasSismo, 1115);
        return;
    }
    PonTablaRoja(*RichTextBox3, res.texto);
}

} // namespace building
