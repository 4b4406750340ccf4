#include "steel_timber/CalculoMadera.h"

#include "core/Subrut.h"

#include <cmath>

namespace steel_timber {

namespace {

// The length that stands for a missing column below: its reciprocal is 1E7.
constexpr float kPieFijo = 1e-7f;

// 1 / x in single precision; empty for 0 or no finite result.
std::optional<float> reciproca(float x)
{
    if (x == 0 || !std::isfinite(x))
        return std::nullopt;
    const float r = float(1.0 / double(x));
    return std::isfinite(r) ? std::optional<float>(r) : std::nullopt;
}

std::optional<float> finito(double x)
{
    const float f = float(x);
    return std::isfinite(f) ? std::optional<float>(f) : std::nullopt;
}

} // namespace

std::optional<float> FijacionExtremo(float G, float E, float A, float B)
{
    const auto g = reciproca(G), e = reciproca(E), a = reciproca(A), b = reciproca(B);
    if (!g || !e || !a || !b)
        return std::nullopt;
    const double beams = double(*a) + double(*b);
    const double joint = double(*g) + double(*e) + beams;
    if (joint == 0)
        return std::nullopt;
    return finito(beams / joint);
}

std::optional<float> FactorPandeoMadera(float kS, float kI, bool braced)
{
    const double s = double(kS) + double(kI);
    const double p = double(kI) * double(kS);
    if (braced) {
        const double den = 3 - s + 0.28 * p;
        if (den == 0)
            return std::nullopt;
        return finito((3 - 1.6 * s + 0.84 * p) / den);
    }
    if (float(s) == 0)
        return std::nullopt;   // free at both ends, a mechanism: no finite length
    const double den = s + 5.5 * p;
    if (den == 0)
        return std::nullopt;
    const double q = (1.6 + 2.4 * s + 1.1 * p) / den;
    if (!(q >= 0))
        return std::nullopt;
    return finito(std::sqrt(q));
}

FactoresBeta CalBetaMadera(const EntradaBetaMadera& e)
{
    // Beam lengths by position: A, B about X; C, D about Y.
    float L[4] = {e.luces[0], e.luces[1], e.luces[2], e.luces[3]};
    if (e.posicion == 1 || e.posicion == 2)
        L[0] = kLongitudAusente;
    if (e.posicion == 2)
        L[3] = kLongitudAusente;
    const float G = e.AlturaPilar;
    const float E = e.LongPilSup == 0 ? kLongitudAusente : e.LongPilSup;
    const float F = e.LongPilInf == 0 ? kPieFijo : e.LongPilInf;

    const std::optional<float> free = 0.0f;
    const int arriostrada[2] = {e.arriostradaX, e.arriostradaY};
    std::optional<float> beta[2];
    for (int axis = 0; axis < 2; ++axis) {
        const float A = L[2 * axis], B = L[2 * axis + 1];
        const auto kS = e.rotulaSup == 1 ? free : FijacionExtremo(G, E, A, B);
        const auto kI = e.rotulaInf == 1 ? free : FijacionExtremo(G, F, A, B);
        if (kS && kI)
            beta[axis] = FactorPandeoMadera(*kS, *kI, arriostrada[axis] == 1);
    }
    return {beta[0], beta[1]};
}

const std::array<int, 4>& CajasLucesConversion(int position)
{
    static const std::array<int, 4> boxes[3] = {{0, 1, 3, 2}, {9, 8, 11, 10}, {7, 5, 4, 6}};
    return boxes[position >= 0 && position <= 2 ? position : 0];
}

QString SeccionMinimaMadera(const QString& text)
{
    QString t = text;
    return core::ValPunto(t) < kSeccionMinimaMadera ? QStringLiteral("2") : text;
}

} // namespace steel_timber
