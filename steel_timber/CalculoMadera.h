#pragma once
// What the timber element windows compute without widgets:
//   - the buckling-length factors of a timber column about X and Y from the
//     fixity of its two ends (the beams and columns meeting there, the
//     hinges) and its bracing against sway;
//   - the spans the column window's main button hands on, by position;
//   - the section boxes of the timber beam: the 2 cm least size.
//
// Lengths in m, section sizes in cm. Where an input makes a formula
// undefined (a column or beam length of 0, a value that gives no finite
// number) the factor is empty and the window shows none.
//
// Typical use in the timber column window, after the take-down set the spans:
//   EntradaBetaMadera e{position, {L1, L2, L3, L4}, height, above, below, ...};
//   GuardaFactores(CalBetaMadera(e));   // CalcAcero.BetaX, BetaY
#include "steel_timber/CalculoAcero.h"

#include <QString>

#include <array>

namespace steel_timber {

// ---- buckling-length factors of a timber column -------------------------------------

struct EntradaBetaMadera {
    int posicion = 0;                       // 0 centre, 1 edge, 2 corner
    std::array<float, 4> luces{};           // L1, L2 about X; L3, L4 about Y (m)
    float AlturaPilar = 0;                  // the column's length (m)
    float LongPilSup = 0, LongPilInf = 0;   // columns above and below (m); 0 = none
    int rotulaSup = 0, rotulaInf = 0;       // hinge at the top, at the bottom (1)
    int arriostradaX = 1, arriostradaY = 1; // braced against sway (1)
};

// The fixity of one end about one axis, 0 (free to rotate) .. 1 (fixed):
// the beams' stiffness 1/A + 1/B over the joint's 1/G + 1/E + 1/A + 1/B
// (E the column beyond the joint). Single precision as the window keeps it.
// Empty for a length of 0 or a result that is no finite number.
std::optional<float> FijacionExtremo(float G, float E, float A, float B);

// The factor about one axis from the fixities of its ends: braced
// (3 - 1.6 s + 0.84 p) / (3 - s + 0.28 p); sway sqrt((1.6 + 2.4 s + 1.1 p) /
// (s + 5.5 p)), s = kS + kI, p = kS kI. A sway column with both ends free
// (s = 0) has none.
std::optional<float> FactorPandeoMadera(float kS, float kI, bool braced);

// Both factors. A missing beam (edge: L1; corner: L1 and L4) and a missing
// column above count as 1E7 m, a missing column below as 1E-7 m (the
// column's foot then counts as fixed); a hinge makes its end free. An axis
// whose factor cannot be computed (a mechanism, a length of 0) is empty;
// the other is still given.
FactoresBeta CalBetaMadera(const EntradaBetaMadera& e);

// ---- the timber column's main button ------------------------------------------------

// The span boxes LePil(k) whose values the main button hands on as
// CargaPil1..CargaPil4 for a position: centre 0, 1, 3, 2; edge 9, 8, 11, 10;
// corner 7, 5, 4, 6.
const std::array<int, 4>& CajasLucesConversion(int position);

// ---- the timber beam's section boxes ------------------------------------------------

// The least width or depth of a timber beam section, cm.
inline constexpr double kSeccionMinimaMadera = 2;

// The text a section box takes when it loses the focus: "2" for a value
// below 2 cm (no number counts as 0), the text as it stands otherwise.
QString SeccionMinimaMadera(const QString& text);

} // namespace steel_timber
