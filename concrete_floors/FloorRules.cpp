#include "concrete_floors/FloorRules.h"

#include "building/common/ConcreteInputs.h"
#include "controls/elementframe/CalcData.h"

#include <cmath>

namespace concrete_floors {

int ParticionPlanta(int storey, int numPlantas) { return storey == 0 || storey > numPlantas ? 2 : 0; }

std::optional<AjusteCota> CargaEnVano(int editada, double editado, double cota0, double cota1, bool soloLuz)
{
    if (!soloLuz && editada != 0 && editada != 1)
        return std::nullopt;
    if (std::fabs(editado) == 0)
        return std::nullopt;
    const double a = std::fabs(cota0), b = std::fabs(cota1);
    AjusteCota r;
    r.auxCota = a;
    if (a > b) {
        // The distance wins, unless the span was shortened in the joist slab.
        const bool pullLoad = !soloLuz && editada == 1;
        r.caja = pullLoad ? 0 : 1;
        r.valor = pullLoad ? b : a;
    }
    return r;
}

std::optional<int> AnchoNervioMinimo(int caseton, double ancho)
{
    if (caseton == 0 && ancho < 12)
        return 12;
    if (caseton == 1 && ancho < 10)
        return 10;
    return std::nullopt;
}

std::optional<std::pair<double, double>> LadosAbaco(int position)
{
    switch (position) {
    case 0: return std::pair{2.4, 2.4};
    case 1: return std::pair{2.4, 1.6};
    case 2: return std::pair{1.6, 1.6};
    default: return std::nullopt;
    }
}

double DesplazamientoPilar(double vuelo) { return vuelo == 0 ? 0.0 : 300.0; }

int ValoresPlaca(int storey, double cerramiento, int grade, int steel, int control, controls::CalculationData& c)
{
    const building::CargasPlanta loads = building::LeeCargasPlanta(storey, false);
    c.CargaPerm = loads.G;
    c.CargaVar = loads.Q;
    c.AuxCoef = float(cerramiento / 1000);
    const int level = building::MaterialesHormigon(grade, steel, control, c);
    c.GammaFMedio = building::GammaFMedio(c.GammaG, c.GammaQ, c.CargaPerm, c.CargaVar);
    return level;
}

} // namespace concrete_floors
