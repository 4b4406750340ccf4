#include "steel_timber/CalculoForjado.h"

#include <cmath>

namespace steel_timber {

double FactorVigueta(double separacionCm) { return 10 * separacionCm; }

std::optional<AjusteCota> CargaDentroDeLuz(int caja, double distancia, double luz)
{
    const double a = std::fabs(distancia);
    const double b = std::fabs(luz);
    if (!(a > b))
        return std::nullopt;
    if (caja == 0)
        return AjusteCota{1, a};
    if (caja == 1)
        return AjusteCota{0, b};
    return std::nullopt;
}

namespace {
bool sinTabiques(int planta, int numPlantas) { return planta == 0 || planta > numPlantas; }
} // namespace

int ParticionMadera(int planta, int numPlantas) { return sinTabiques(planta, numPlantas) ? 1 : 2; }

int ParticionAcero(int planta, int numPlantas) { return sinTabiques(planta, numPlantas) ? 2 : 0; }

LucesVigueta Luces(double luz, double distancia) { return {luz, distancia, luz - distancia}; }

} // namespace steel_timber
