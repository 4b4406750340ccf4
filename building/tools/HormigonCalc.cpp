#include "building/tools/HormigonCalc.h"

#include "core/Subrut.h"
#include "platform/numbers/NumberText.h"

#include <cfloat>
#include <cmath>

namespace building::tools {

namespace {

constexpr BetasHormigon kNormal[] = {{0.4f, 0.63f}, {0.65f, 0.8f}, {1.0f, 1.0f}, {1.2f, 1.09f}, {1.35f, 1.16f}};
constexpr BetasHormigon kRapido[] = {{0.55f, 0.74f}, {0.75f, 0.87f}, {1.0f, 1.0f}, {1.15f, 1.07f}, {1.2f, 1.09f}};
constexpr float kArido[] = {1.0f, 0.7f, 0.9f, 1.2f, 0.9f, 1.2f, 1.1f, 1.3f};

// A single-precision value, or nothing when it is not finite.
bool asigna(double v, float& out)
{
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX)
        return false;
    out = float(v);
    return true;
}

// Cut down to two decimals: the integer part of 100 times the value, over 100.
bool dosDecimales(double v, float& out)
{
    float valor = 0, cien = 0;
    return asigna(v, valor) && asigna(100.0 * valor, cien) && asigna(std::floor(double(cien)) / 100.0, out);
}

} // namespace

std::optional<BetasHormigon> CalculaBetas(int edad, int endurecimiento)
{
    if (edad < 0 || edad > 4)
        return std::nullopt;
    return endurecimiento == 0 ? kNormal[edad] : kRapido[edad];
}

std::optional<float> CoefAridoDe(int arido)
{
    if (arido < 0 || arido > 7)
        return std::nullopt;
    return kArido[arido];
}

std::optional<ResultadoHormigon> CalculaCMH(const QString& fck28, const BetasHormigon& b, float coefArido)
{
    if (fck28.trimmed().startsWith(u'-'))
        return std::nullopt;
    // A number too large to hold reads as NaN, which no result takes.
    const double leido = core::ValFormula(fck28);
    ResultadoHormigon r;
    float fck = 0, p = 0;
    const bool ok = asigna(leido, fck)
        && asigna(double(b.betaCC) * fck, r.fckj)
        && asigna(double(fck) + 8.0, r.fcm)
        && asigna(double(b.betaCC) * r.fcm, r.fcmj)
        && asigna(std::pow(double(r.fcm), 1.0 / 3.0) * b.coefEdadE * coefArido * 10000.0, r.E0j)
        && asigna(double(r.E0j) / 100.0 * 85.0, r.Ej)
        && asigna(std::pow(double(r.fckj), 2.0 / 3.0), p)
        && dosDecimales(0.21 * p, r.fctk)
        && dosDecimales(0.3 * p, r.fctm)
        && dosDecimales(0.39 * p, r.fct95);
    if (!ok)
        return std::nullopt;
    return r;
}

QString TextoResultado(float value) { return platform::plainNumber(value, platform::Precision::Single); }

} // namespace building::tools
