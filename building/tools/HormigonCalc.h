#pragma once
// Mechanical properties of a concrete at j days from its characteristic
// strength at 28 days, the kind of hardening and the kind of aggregate, in
// single precision. No widgets: the concrete tool (frmHormigon) binds its
// boxes to these routines.
#include <QString>

#include <optional>

namespace building::tools {

// Ages of the age list, index 0..4.
inline constexpr int kEdades[] = {3, 7, 28, 90, 360};

// The age coefficients: betaCC of the strength and the modulus coefficient.
struct BetasHormigon {
    float betaCC = 1.0f;
    float coefEdadE = 1.0f;
};
// Age index 0..4; hardening 0 normal, anything else rapid. Empty for an
// age index outside the list.
std::optional<BetasHormigon> CalculaBetas(int edad, int endurecimiento);

// The modulus coefficient of aggregate 0..7 (quartzite ... diabase); empty outside.
std::optional<float> CoefAridoDe(int arido);

struct ResultadoHormigon {
    float fckj = 0;    // characteristic strength at j days
    float fcm = 0;     // mean strength at 28 days
    float fcmj = 0;    // mean strength at j days
    float E0j = 0;     // tangent modulus
    float Ej = 0;      // secant modulus
    float fctk = 0;    // tensile strengths, cut down to two decimals
    float fctm = 0;
    float fct95 = 0;
};

// The results for the strength typed as `fck28` (N/mm2, read with ValPunto).
// Empty for a text beginning with a minus sign (a negative strength, or one
// being typed), a number too large, or any result that is not finite.
std::optional<ResultadoHormigon> CalculaCMH(const QString& fck28, const BetasHormigon& betas, float coefArido);

// What a result label shows: the plain number text (a blank before a
// number that is not negative).
QString TextoResultado(float value);

} // namespace building::tools
