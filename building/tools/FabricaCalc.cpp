#include "building/tools/FabricaCalc.h"

#include <cmath>

namespace building::tools {

namespace {

std::optional<double> finito(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

bool dentro(int i, int n) { return i >= 0 && i < n; }

// Factor K by unit kind (rows) for one and two leaves.
constexpr double kFactorK[7][2] = {
    {0.6, 0.5}, {0.6, 0.5}, {0.55, 0.45}, {0.5, 0.4}, {0.4, 0.35}, {0.6, 0.5}, {0.6, 0.5},
};

// Initial shear strength by material for fm <= 1, 1 < fm <= 2.5, fm > 2.5 (N/mm2).
constexpr double kCortante[6][3] = {
    {0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}, {0.1, 0.15, 0.2}, {0.1, 0.15, 0.2}, {0.1, 0.15, 0.2}, {0.1, 0.15, 0.15},
};

// Flexural strengths fxk1, fxk2 by material and mortar: ordinary with fm < 5,
// ordinary with fm >= 5, thin joint, lightweight (N/mm2).
struct Flexion {
    double x1, x2;
};
constexpr Flexion kFlexion[6][4] = {
    {{0.1, 0.2}, {0.1, 0.4}, {0.15, 0.15}, {0.1, 0.1}},
    {{0.05, 0.2}, {0.1, 0.4}, {0.2, 0.3}, {0, 0}},
    {{0.05, 0.2}, {0.1, 0.4}, {0.2, 0.3}, {0, 0}},
    {{0.05, 0.4}, {0.1, 0.4}, {0.15, 0.2}, {0.1, 0.15}},
    {{0.05, 0.4}, {0.1, 0.4}, {0, 0}, {0, 0}},
    {{0.05, 0.2}, {0.1, 0.4}, {0.15, 0.15}, {0, 0}},
};

// Creep coefficient by unit kind. Rubble is natural stone laid in mortar,
// as ashlar is: it takes ashlar's 0.
constexpr double kFluencia[7] = {1, 1.5, 1.5, 1.5, 1.5, 0, 0};

constexpr double kGammaM[3][2] = {{1.7, 2}, {2.2, 2.5}, {2.7, 3}};

constexpr PresetFabrica kPresets[7] = {
    {0, 1800}, {0, 1800}, {0, 1500}, {2, 1600}, {2, 1500}, {5, 2800}, {5, 2600},
};

} // namespace

std::optional<PresetFabrica> PresetTipoFabrica(int tipoFabrica)
{
    if (!dentro(tipoFabrica, 7))
        return std::nullopt;
    return kPresets[tipoFabrica];
}

std::optional<double> CoefGammaM(int catEjecucion, int catControl)
{
    if (!dentro(catEjecucion, 3) || !dentro(catControl, 2))
        return std::nullopt;
    return kGammaM[catEjecucion][catControl];
}

ResultadoFabrica CalculaFabrica(const EntradaFabrica& e)
{
    ResultadoFabrica r;
    const double escala = e.tecnicas ? 10.0 : 1.0;
    const double fb = e.fb / escala;   // N/mm2
    const double fm = e.fm / escala;
    const bool tipoValido = dentro(e.tipoFabrica, 7);
    const bool materialValido = dentro(e.material, 6);

    if (tipoValido && dentro(e.muro, 2) && dentro(e.mortero, 3)) {
        const int t = e.tipoFabrica;
        double fk;
        if ((t == 0 || t == 1 || t == 3) && e.mortero == 1)
            fk = 0.8 * std::pow(fb, 0.85);
        else
            fk = kFactorK[t][e.muro] * std::pow(fb, 0.65) * std::pow(fm, 0.25);
        r.fk = finito(fk * escala);
        if (r.fk)
            r.E = finito(1000.0 * *r.fk);
    }

    if (materialValido) {
        const int columna = fm <= 1 ? 0 : (fm <= 2.5 ? 1 : 2);
        if (!std::isnan(fm))
            r.fvk = kCortante[e.material][columna] * escala;
        if (dentro(e.mortero, 3) && !std::isnan(fm)) {
            const int caso = e.mortero == 0 ? (fm < 5 ? 0 : 1) : e.mortero + 1;
            r.fxk1 = kFlexion[e.material][caso].x1 * escala;
            r.fxk2 = kFlexion[e.material][caso].x2 * escala;
        }
    }

    if (tipoValido)
        r.fluencia = kFluencia[e.tipoFabrica];
    r.gammaM = CoefGammaM(e.catEjecucion, e.catControl);
    return r;
}

} // namespace building::tools
