#include "foundations/PiloteCalc.h"

#include "core/Subrut.h"

#include <algorithm>
#include <cmath>

namespace foundations {

namespace {

constexpr double Pi = 3.14159265358979;

// Group load by diameter (rows) and pile count (columns), t.
constexpr int kGrupo[8][4] = {
    {50, 50, 75, 75},     {50, 75, 100, 100},   {50, 100, 175, 200},  {70, 175, 250, 300},
    {100, 250, 350, 500}, {150, 400, 550, 800}, {275, 550, 825, 1100}, {450, 900, 1350, 1800},
};

// Factors of the pile types: tip, shaft pressure, shaft friction, blow-count
// tip, and whether the blow-count shaft value is reduced to 0.8.
struct Factores {
    double fp, K, f, fN;
    bool reduceFuste;
};
constexpr Factores kFactores[7] = {
    {3, 1, 0.9, 0.4, false},   {3, 1, 0.8, 0.4, true},    {2.5, 0.75, 1, 0.2, false}, {3, 0.75, 0.8, 0.2, true},
    {2.5, 0.75, 1, 0.2, false}, {2.5, 0.75, 1, 0.2, false}, {2.5, 0.75, 1, 0.2, false},
};

const Factores& factores(int tipo) { return kFactores[tipo >= 0 && tipo <= 6 ? tipo : 6]; }

bool finito(double v) { return std::isfinite(v); }

} // namespace

int CargaGrupo(int indiceDiametro, int nPilotes)
{
    if (indiceDiametro < 0 || indiceDiametro > 7 || nPilotes < 1 || nPilotes > 4)
        return 0;
    return kGrupo[indiceDiametro][nPilotes - 1];
}

float TensionEstructural(int tipo, int sueloPunta)
{
    const bool firme = sueloPunta >= 2;
    switch (tipo) {
    case 0:
    case 1:
        return 750;
    case 2:
    case 3:
        return firme ? 500 : 600;
    case 4:
        return firme ? 400 : 500;
    default:
        return firme ? 350 : 0;
    }
}

float EstimacionRapida(float diametroCm, int indiceDiametro, int nPilotes, float sigma)
{
    const float estructural = float(diametroCm * diametroCm * Pi / 40000 * sigma);
    const float grupo = nPilotes > 0 ? float(CargaGrupo(indiceDiametro, nPilotes)) / float(nPilotes) : 0.0f;
    return std::min(estructural, grupo);
}

bool RiostrasFaltan(int nPilotes, const std::array<double, 4>& L)
{
    const bool vertical = L[0] != 0 || L[1] != 0;     // upper or lower
    const bool horizontal = L[2] != 0 || L[3] != 0;   // right or left
    if (nPilotes == 1)
        return !vertical || !horizontal;
    if (nPilotes == 2)
        return !vertical;
    return false;
}

Estratos SumaEstratos(const std::array<double, 6>& espesor, int ultimo)
{
    Estratos r;
    for (int i = 0; i <= std::min(ultimo, 5); ++i) {
        r.z[size_t(i)] = float(double(r.L) + espesor[size_t(i)] / 2);
        r.L = float(double(r.L) + espesor[size_t(i)]);
    }
    return r;
}

bool LongitudCoincide(const QString& textoLongitud, float L)
{
    QString t = textoLongitud;
    const float shown = float(core::ValPunto(t));
    return finito(shown) && finito(L) && std::fabs(double(shown) - double(L)) <= 1e-4;
}

float TotalEstratos(const std::array<double, 6>& espesor, int n)
{
    float T = 0;
    for (int i = 0; i < std::min(n, 6); ++i)
        T = float(double(T) + espesor[size_t(i)]);
    return T;
}

std::optional<BocetoEstratos> DisponEstratos(const std::array<double, 6>& espesor, int n, double nivelFreatico,
                                             double top, double bottom)
{
    const double T = TotalEstratos(espesor, n);
    if (!(T > 0) || !finito(T))
        return std::nullopt;
    const double span = bottom - top + 1;
    BocetoEstratos b;
    double d = espesor[0];
    for (int i = 1; i <= std::min(n - 1, 4); ++i) {
        b.y[size_t(i)] = d / T * span + top;
        d += espesor[size_t(i)];
    }
    const double h = (T - nivelFreatico) / T * span;
    if (h <= 0) {
        b.altoNF = 0;
        b.topNF = bottom;
    } else {
        b.altoNF = h;
        b.topNF = bottom - h;
    }
    return b;
}

bool RozamientoImposible(const DatosCapacidad& d)
{
    if (d.metodo != 0 || d.suelo != 0)
        return false;
    const int k = std::clamp(d.ultimo, 0, 4);
    for (int i = 0; i <= 5; ++i)
        if ((i <= k || i == 5) && d.rozamiento[size_t(i)] >= 90)
            return true;
    return false;
}

std::optional<ResultadoCapacidad> CalculaCapacidad(const DatosCapacidad& d, const Estratos& e)
{
    const double L = e.L;
    const double D = d.diametroCm / 100;
    if (!(L > 0) || !(D > 0) || (d.roca && !(d.s > 0)) || RozamientoImposible(d))
        return std::nullopt;
    const Factores& f = factores(d.tipo);
    const int k = std::clamp(d.ultimo, 0, 4);
    double qp = 0, tau = 0;

    if (d.metodo == 0 && d.suelo == 0) {
        const float phiP = float(d.rozamiento[5] * Pi / 180);
        const double sinP = std::sin(double(phiP));
        const double Nq = (1 + sinP) / (1 - sinP) * std::exp(Pi * std::tan(double(phiP)));
        qp = d.cohesion[5] * f.fp * Nq;
        if (qp > 20000)
            qp = 20000;
        double S = 0;
        for (int i = 0; i <= k; ++i) {
            const double phi = d.rozamiento[size_t(i)] * Pi / 180;
            const double sigma = d.densidad[size_t(i)] * double(e.z[size_t(i)]);
            S += d.espesor[size_t(i)] * std::tan(phi) * f.f * f.K * sigma;
        }
        tau = S / L;
        if (tau > 120)
            tau = 120;
    } else if (d.metodo == 0 && d.suelo == 1) {
        const double cu = d.cohesion[5];
        qp = 9 * cu;
        tau = 100 * cu / (100 + cu);
        if (tau > 100)
            tau = 100;
    } else if (d.metodo == 1) {
        const double Np = std::min(d.spt[5], 50.0);
        qp = Np * f.fN * 100;
        double S = 0;
        for (int i = 0; i <= k; ++i)
            S += 2.5 * std::min(d.spt[size_t(i)], 50.0) * d.espesor[size_t(i)] / 10;
        tau = S / L;
        if (f.reduceFuste)
            tau *= 0.8;
    }

    ResultadoCapacidad r;
    if (d.roca) {
        const double as = std::min(d.a / d.s, 0.02);
        const double sD = std::clamp(d.s / D / 1000, 0.05, 2.0);
        const double Ksp = (3 + sD) / (10 * std::sqrt(1 + 300 * as));
        qp = 3 * Ksp * d.qu;
        r.Ksp = Ksp;
        r.qd = qp / 3;
    }

    const double area = Pi * D * D / 4, perimetro = Pi * D * L;
    double Q = (area * qp + perimetro * tau) / 3;
    if (!finito(qp) || !finito(tau) || !finito(Q) || (r.Ksp && !finito(*r.Ksp)))
        return std::nullopt;
    r.Qadm = core::Redondea(Q, 0);
    const double Qs = d.diametroCm * d.diametroCm * Pi / 4000 * double(d.sigma);
    Q = std::min(Q, Qs);
    if (d.tecnico) {
        Q /= 10;
        qp /= 10;
        tau /= 10;
    }
    r.punta = area * qp / 3;
    r.fuste = perimetro * tau / 3;
    r.Q = Q;
    return r;
}

} // namespace foundations
