#include "foundations/MurosCalc.h"

#include "core/Subrut.h"

#include <array>
#include <cmath>

namespace foundations {

namespace {

template <size_t N>
float entrada(const std::array<float, N>& a, int i)
{
    return i >= 0 && size_t(i) < N ? a[size_t(i)] : 0.0f;
}

} // namespace

CargasMuro CalCargas(int p, const core::BuildingData& d, int numPlantas, float gammaM)
{
    CargasMuro c;
    c.planta = p + 1;
    for (int i = 0; i <= p; ++i) {
        if (i <= numPlantas) {
            c.G += entrada(d.CargaPermP, i);
            c.Q += entrada(d.SobrUsoP, i);
        } else {
            c.G += entrada(d.CargaPermS, i - numPlantas);
            c.Q += entrada(d.SobrUsoS, i - numPlantas);
        }
    }
    if (p <= numPlantas) {
        c.GForjado = entrada(d.CargaPermP, p);
        c.QForjado = entrada(d.SobrUsoP, p);
    } else {
        c.GForjado = entrada(d.CargaPermS, p - numPlantas);
        c.QForjado = entrada(d.SobrUsoS, p - numPlantas);
    }
    c.gammaM = gammaM;
    const double total = double(c.G) + double(c.Q);
    const double factor = total != 0 ? (1.35 * double(c.G) + 1.5 * double(c.Q)) / total : 1.35;
    c.coefPonderacion = std::isfinite(factor) ? float(factor) : 1.35f;
    return c;
}

QString AlturaCalculo(double h0, double h1, double h2)
{
    return platform::invariantNumber(core::Redondea(h1 + (h0 + h2) / 2, 2));
}

std::optional<QString> AlturaLibre(double h0, double h1, double h2, double libre)
{
    const float s = float(h0 + h1 + h2);
    if (s > float(libre))
        return core::Formato2(s);
    return std::nullopt;
}

int SeccionMuro(int p, int tramo)
{
    const bool continuo = tramo >= 2;
    if (p == 0)
        return continuo ? 1 : 0;
    return continuo ? 3 : 2;
}

bool CotaDeEspesor(int index)
{
    switch (index) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 12:
    case 13:
    case 16:
        return true;
    default:
        return false;
    }
}

bool EspesorEscaso(double cm) { return cm <= 11.5; }

QString AlturaCerramiento(float alturaPlanta) { return core::FormatoPunto2(double(alturaPlanta) - 0.3); }

} // namespace foundations
