// Between the shared building data and the boxes of the window: showing
// them in the project's units, reading them back in technical units (t, m,
// t/m2), and accepting: DATOS.~CE, the listing, the capture, closing.
#include "building/Compartidos.h"
#include "building/DatosCalc.h"
#include "building/DatosGen.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementOps.h"
#include "core/materials/Materials.h"
#include "core/projectfiles/ProjectFiles.h"
#include "core/units/LoadBoxes.h"
#include "platform/RunError.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "platform/settings/Settings.h"

#include <algorithm>

namespace building {

using namespace platform;

namespace {

constexpr int kMaxPlantasVentana = 16;
constexpr int kMaxSotanosVentana = 4;

// Str() of a load in t/m2 shown in kg/m2: rounded to 0.001 t/m2 first.
QString cargaMostrada(float carga)
{
    return plainNumber(core::Redondea(carga, 3) * 1000.0, Precision::Single);
}

double leer(TextBox* box)
{
    QString t = box->text();
    return core::ValPunto(t);
}

// List position of a stored index, or none when the list cannot show it.
int posicion(ComboBox* combo, int valor)
{
    return valor >= 0 && valor < combo->listCount() ? valor : -1;
}

// A list position read back; none keeps what the building data held.
void recoge(ComboBox* combo, std::int16_t& valor, int desplazamiento = 0)
{
    if (combo->listIndex() >= 0)
        valor = std::int16_t(combo->listIndex() + desplazamiento);
}

} // namespace

void DatosGen::pasaMatPan()
{
    const core::BuildingData& d = core::Datos;
    npDatos_ = core::Storeys.NumPlantas;
    nsDatos_ = core::Storeys.NumSotanos;
    const int np = std::clamp<int>(npDatos_, 1, kMaxPlantasVentana);
    const int ns = std::clamp<int>(nsDatos_, 0, kMaxSotanosVentana);

    cmbGeom(0)->setListIndex(np - 1);
    for (int i = 0; i <= np; ++i) {
        TxtPProP(i)->setText(cargaMostrada(d.PesoPropP[i]));
        TxtConcP(i)->setText(cargaMostrada(d.CargaPermP[i]));
        TxtSobrP(i)->setText(cargaMostrada(d.SobrUsoP[i]));
        TxtSTabP(i)->setText(cargaMostrada(d.TabiqNieveP[i]));
        TxtCUsoP(i)->setText(d.CatUsoP[i]);
    }
    cmbGeom(1)->setListIndex(ns);
    for (int j = 1; j <= ns; ++j) {
        TxtPProS(j)->setText(cargaMostrada(d.PesoPropS[j]));
        TxtConcS(j)->setText(cargaMostrada(d.CargaPermS[j]));
        TxtSobrS(j)->setText(cargaMostrada(d.SobrUsoS[j]));
        TxtSTabS(j)->setText(cargaMostrada(d.TabiqNieveS[j]));
        TxtCUsoS(j)->setText(d.CatUsoS[j]);
    }

    for (int k = 1; k <= 6; ++k) {
        TextDescr(k - 1)->setText(d.CerrCapa[k]);
        TextValor(k - 1)->setText(plainNumber(d.CerrPeso[k] * 1000.0f, Precision::Single));
    }
    TextTotal->setText(plainNumber(d.CerrPeso[7] * 1000.0f, Precision::Single));
    for (int k = 1; k <= 6; ++k)
        TextDia(k - 1)->setText(core::Formato0(d.DiaEscalon[k]));

    // Storey bands first, then basement bands, each from its own place in
    // the stored sequence (they differ only when the stored counts exceed
    // what the window shows).
    for (int b = 0; b < np + ns; ++b) {
        const int banda = b < np ? b : npDatos_ + (b - np);
        if (banda >= 0 && banda <= core::BuildingData::MaxAlturas)
            TxCot(b)->setText(core::Formato2(d.AltPlanta[banda]));
    }

    CmbHorm->setListIndex(posicion(CmbHorm, d.TipoHormigon));
    CmbAcero->setListIndex(posicion(CmbAcero, d.TipoArmadura));
    cmbControl->setListIndex(posicion(cmbControl, d.NivelControl));
    ChHormigon->setValue(d.HayHormigon ? 1 : 0);
    CalcHorm.Fck = ASimple(core::ResistHormigon(d.TipoHormigon));
    CmbAcP->setListIndex(posicion(CmbAcP, d.TipoAceroLam));
    ChAcero->setValue(d.HayAcero ? 1 : 0);
    CmbResis->setListIndex(posicion(CmbResis, d.ClaseResMadera - 1));
    CmbServi->setListIndex(posicion(CmbServi, d.ClaseServMadera - 1));
    ChMadera->setValue(d.HayMadera ? 1 : 0);
    TxResFab->setText(core::Formato0(d.ResFabrica / 10.0));
    TxCoefMin->setText(core::Formato2(d.CoefFabrica));
    TxtDensFabr->setText(core::Formato0(d.DensFabrica));
    cmbCatControl->setListIndex(posicion(cmbCatControl, d.CatControlFab));
    CmbCatEjec->setListIndex(posicion(CmbCatEjec, d.CatEjecFab));
    ChFabrica->setValue(d.HayFabrica ? 1 : 0);
    TxTens->setText(core::Formato2(d.TensAdmTerreno / 10.0));
    ChTerreno->setValue(d.HayTerreno ? 1 : 0);

    // A check box already holding its value raises no Click: set every
    // group's state here.
    for (CheckBox* c : {ChHormigon.get(), ChAcero.get(), ChMadera.get(), ChFabrica.get(), ChTerreno.get()})
        c->raise(QStringLiteral("Click"));

    core::CambiaUnidades(*this, sistema());

    mostrado_ = core::DatosObra::compartidos();
    obraMostrada_ = core::Obra.RutaObra;
    relleno_ = true;
}

void DatosGen::pasaPanMat()
{
    core::BuildingData& d = core::Datos;
    const int sist = sistema();
    const double f = FactorCargas(sist);
    const double g = FactorTensiones(sist);
    auto carga = [&](TextBox* box) { return ASimple(leer(box) / f / 1000.0); };

    const int np = std::max(1, cmbGeom(0)->listIndex() + 1);
    const int ns = std::max(0, cmbGeom(1)->listIndex());
    // Stored counts the window could not show stay as they were unless the
    // user chose other counts.
    const bool mismaGeometria = np == std::clamp<int>(npDatos_, 1, kMaxPlantasVentana)
        && ns == std::clamp<int>(nsDatos_, 0, kMaxSotanosVentana);
    const int npBase = mismaGeometria ? npDatos_ : np;
    core::Storeys.NumPlantas = std::int16_t(npBase);
    core::Storeys.NumSotanos = std::int16_t(mismaGeometria ? nsDatos_ : ns);

    for (int i = 0; i <= np; ++i) {
        d.PesoPropP[i] = carga(TxtPProP(i));
        d.CargaPermP[i] = carga(TxtConcP(i));
        d.SobrUsoP[i] = carga(TxtSobrP(i));
        d.TabiqNieveP[i] = carga(TxtSTabP(i));
        d.CatUsoP[i] = TxtCUsoP(i)->text();
    }
    for (int j = 1; j <= ns; ++j) {
        d.PesoPropS[j] = carga(TxtPProS(j));
        d.CargaPermS[j] = carga(TxtConcS(j));
        d.SobrUsoS[j] = carga(TxtSobrS(j));
        d.TabiqNieveS[j] = carga(TxtSTabS(j));
        d.CatUsoS[j] = TxtCUsoS(j)->text();
    }
    for (int k = 1; k <= 6; ++k) {
        d.CerrCapa[k] = TextDescr(k - 1)->text();
        d.CerrPeso[k] = carga(TextValor(k - 1));
    }
    d.CerrPeso[7] = carga(TextTotal);
    for (int k = 1; k <= 6; ++k)
        d.DiaEscalon[k] = ASimple(leer(TextDia(k - 1)));
    for (int b = 0; b < np + ns; ++b) {
        const int banda = b < np ? b : npBase + (b - np);
        if (banda >= 0 && banda <= core::BuildingData::MaxAlturas)
            d.AltPlanta[banda] = ASimple(leer(TxCot(b)));
    }
    for (int j = 1; j <= 4; ++j)
        d.DiaEscalon[j + 6] = FactorTiempo(d.DiaEscalon[j]);

    recoge(CmbHorm, d.TipoHormigon);
    recoge(CmbAcero, d.TipoArmadura);
    recoge(cmbControl, d.NivelControl);
    d.HayHormigon = ChHormigon->value() == 1;
    recoge(CmbAcP, d.TipoAceroLam);
    d.HayAcero = ChAcero->value() == 1;
    recoge(CmbResis, d.ClaseResMadera, 1);
    recoge(CmbServi, d.ClaseServMadera, 1);
    d.HayMadera = ChMadera->value() == 1;
    d.ResFabrica = ASimple(leer(TxResFab) / g * 10.0);
    d.CoefFabrica = ASimple(leer(TxCoefMin));
    d.DensFabrica = ASimple(leer(TxtDensFabr));
    recoge(cmbCatControl, d.CatControlFab);
    recoge(CmbCatEjec, d.CatEjecFab);
    d.HayFabrica = ChFabrica->value() == 1;
    d.TensAdmTerreno = ASimple(leer(TxTens) / g * 10.0);
    d.HayTerreno = ChTerreno->value() == 1;
}

void DatosGen::Aceptar_Click()
{
    Grabado = false;
    DatosEscritos = false;
    ensureLoaded();
    // A window nobody showed may hold another project's data.
    refresca();

    // Entries are not checked: whatever the boxes hold is accepted.
    pasaPanMat();
    QString fichero = QStringLiteral("datos.~ce");
    QString modo = QStringLiteral("G");
    QString respuesta;
    core::LeeGrabaObra(fichero, modo, respuesta);
    if (respuesta == QLatin1String("No"))
        return;   // reported by the writer; the user's entries stay
    DatosEscritos = true;
    if (!grabaListado())
        return;
    if (readSetting(setting::CapturaPantallas) == QLatin1String("Si")) {
        // The capture the element files use after saving, when one is installed.
        const core::CaptureHook captura = core::SetCaptureHook({});
        core::SetCaptureHook(captura);
        if (captura)
            captura(core::ConBarra(core::Obra.RutaObra) + QStringLiteral("datos"), *this);
    }
    Grabado = true;
    unload();
}

bool DatosGen::alDia() const
{
    return !relleno_ || (mostrado_ == core::DatosObra::compartidos() && obraMostrada_ == core::Obra.RutaObra);
}

void DatosGen::recarga()
{
    recargando_ = true;
    unload();
    load();
    recargando_ = false;
}

QString CategoriaUsoMostrada(bool sotano, int fila, const QString& comun)
{
    const QString cajas = sotano ? QStringLiteral("TxtCUsoS") : QStringLiteral("TxtCUsoP");
    Form* f = Forms::instance(QStringLiteral("DatosGen"));
    if (!f)
        return comun;
    if (auto* datos = dynamic_cast<DatosGen*>(f)) {
        datos->ensureLoaded();
        datos->refresca();
    }
    try {
        Control* caja = f->find(cajas, fila);
        return caja ? caja->get(QStringLiteral("Text")) : comun;
    } catch (const RunError&) {
        return comun;
    }
}

bool DatosGen::refresca()
{
    if (!isLoaded() || isVisible() || recargando_ || alDia())
        return false;
    recarga();
    return true;
}

} // namespace building
