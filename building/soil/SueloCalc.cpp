#include "building/soil/SueloCalc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace building::soil {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A quotient, or NaN when the divisor is zero: a division by zero has no
// result even where the floating-point one would be infinite.
double Cociente(double a, double b) { return b == 0 ? NaN : a / b; }

bool Finitos(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The auxiliary Nq* of the depth and inclination factors.
double NqAux(double phiRad)
{
    return Cociente(std::exp((3 * Pi / 2 - phiRad) * std::tan(phiRad)),
                    2 * std::pow(std::cos(Pi / 4 + phiRad / 2), 2));
}

} // namespace

double Radianes(double grados) { return grados * Pi / 180; }

std::optional<PresetTerreno> PresetDeTerreno(int indice)
{
    static const PresetTerreno presets[] = {
        {1800, 0, 0.55, 32},    // Arenas
        {1800, 0, 0.45, 30},    // Arena limosa
        {1900, 100, 0.35, 25},  // Limos
        {2000, 25, 0.15, 20},   // Arcilla blanda
        {2000, 200, 0.2, 20},   // Arcilla dura
        {2200, 200, 0.55, 40},  // Roca meteorizada
        {2600, 800, 0.6, 40},   // Roca sana
    };
    if (indice < 1 || indice > RocaSana)
        return std::nullopt;
    return presets[indice - 1];
}

Factores FactoresForma(double L, double B, double phi)
{
    // The formulas take the width as the shorter side: sides given the
    // other way round are the same footing.
    const double corto = std::min(B, L), largo = std::max(B, L);
    if (L == 0 || largo >= 5 * corto)
        return {};
    const double r = corto / largo;
    return {1 + 0.2 * r, 1 + 1.5 * std::tan(Radianes(phi)) * r, 1 - 0.3 * r};
}

bool FormaAdmisible(const Factores& s, double phi)
{
    // Half the last decimal a box shows: 1 + 1.5 tan 30 = 1.866 is shown 1.87.
    const auto entre = [](double v, double a, double b) {
        constexpr double medio = 0.005;
        return v >= std::min(a, b) - medio && v <= std::max(a, b) + medio;
    };
    return entre(s.c, 1, 1.2) && entre(s.q, 1, 1 + 1.5 * std::tan(Radianes(phi))) && entre(s.g, 0.7, 1);
}

double AnchoDeCalculo(double anchoEfectivo, double L, double B)
{
    const double corto = L == 0 ? B : std::min(L, B);
    return corto > 0 ? std::min(anchoEfectivo, corto) : anchoEfectivo;
}

std::optional<Factores> FactoresProfundidad(double D, double anchoEfectivo, double phi)
{
    if (D < 0)
        return std::nullopt;
    if (D < 2)
        return Factores{};
    const double f = Radianes(phi);
    const double nq = NqAux(f);
    const double nc = Cociente(nq - 1, std::tan(f));
    const double a = std::atan(Cociente(D, anchoEfectivo));
    const double dc = 1 + 0.34 * a;
    const double dq = 1 + 2 * Cociente(nq, nc) * std::pow(1 - std::sin(f), 2) * a;
    if (!Finitos({dc, dq}))
        return std::nullopt;
    return Factores{dc, dq, 1};
}

bool InclinacionAdmisible(double Hx, double Hy, double V)
{
    return V > 0 && std::abs(Hx) / V < Pi / 4 && std::abs(Hy) / V < Pi / 4;
}

Factores FactoresInclinacion(double Hx, double Hy, double V, double phi)
{
    if (!InclinacionAdmisible(Hx, Hy, V))
        return {NaN, NaN, NaN};
    // The sign of a horizontal load is only its direction.
    const double tx = std::tan(std::abs(Hx) / V);
    const double ty = std::tan(std::abs(Hy) / V);
    const double f = Radianes(phi);
    const double nq = NqAux(f);
    const double iq = (1 - 0.7 * std::pow(ty, 3)) * (1 - tx);
    const double ig = (1 - std::pow(ty, 3)) * (1 - tx);
    // Without friction Nq* is 1 and ic divides by zero; rounding alone
    // would make the divisor a tiny number instead.
    const double ic = std::tan(f) == 0 ? NaN : Cociente(iq * nq - 1, nq - 1);
    return {std::isfinite(ic) ? ic : NaN, iq, ig};
}

Factores FactoresTalud(double beta, double phi)
{
    if (!(beta > 5))
        return {};
    const double b = Radianes(beta);
    // 1 - sin 2β reaches 0 at 45 degrees; a steeper slope takes away no
    // less of the q and γ terms.
    const double t = beta >= 45 ? 0 : 1 - std::sin(2 * b);
    return {std::exp(-2 * b * std::tan(Radianes(phi))), t, t};
}

std::optional<Factores> FactoresCapacidad(double phi)
{
    const double f = Radianes(phi);
    const double nq = std::exp(Pi * std::tan(f)) * Cociente(1 + std::sin(f), 1 - std::sin(f));
    const double nc = Cociente(nq - 1, std::tan(f));
    const double ng = 1.5 * (nq - 1) * std::tan(f);
    if (!Finitos({nq, nc, ng}))
        return std::nullopt;
    return Factores{nc, nq, ng};
}

bool DentroDeLaFormula(double D, double Hx, double Hy, double V, double phi, const Factores& s, const Factores& i,
                       const Factores& t)
{
    if (D < 0 || !(phi <= RozamientoMaximo) || !InclinacionAdmisible(Hx, Hy, V) || !FormaAdmisible(s, phi))
        return false;
    for (double f : {i.c, i.q, i.g, t.c, t.q, t.g})
        if (!(f >= 0 && f <= 1))
            return false;
    return true;
}

double PresionHundimiento(double c, double q, double anchoEfectivo, double gamma, const Factores& N,
                          const Factores& d, const Factores& s, const Factores& i, const Factores& t)
{
    return c * N.c * d.c * s.c * i.c * t.c + q * N.q * d.q * s.q * i.q * t.q
        + 0.5 * anchoEfectivo * gamma * N.g * d.g * s.g * i.g * t.g;
}

std::optional<Roca> CalculaRoca(double qu, double apertura, double espaciamiento, double anchoEfectivo)
{
    double rho = Cociente(apertura, espaciamiento);
    if (rho > 0.02)
        rho = 0.02;
    double r = Cociente(espaciamiento, 1000 * anchoEfectivo);
    if (r < 0.05)
        r = 0.05;
    if (r > 2)
        r = 2;
    const double ksp = Cociente(3 + r, 10 * std::sqrt(1 + 300 * rho));
    const double qd = qu * ksp;
    if (!Finitos({rho, r, ksp, qd}))
        return std::nullopt;
    return Roca{rho, r, ksp, qd};
}

std::optional<Granular> CalculaGranular(double D, double B, double asiento, double golpes)
{
    double fd = 1 + Cociente(D, 3 * B);
    if (fd > 1.3)
        fd = 1.3;
    const double qs = B < 1.2 ? 12 * golpes * fd * asiento / 25
                              : 8 * golpes * std::pow(Cociente(B + 0.3, B), 2) * fd * asiento / 25;
    if (!Finitos({fd, qs}))
        return std::nullopt;
    return Granular{fd, qs};
}

} // namespace building::soil
