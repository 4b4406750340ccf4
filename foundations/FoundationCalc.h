#pragma once
// The calculations of the foundation and wall windows, GUI-free, each
// tested by a table of cases:
//   - SumaCargasEdificio: the building's total area loads (storey sums) that
//     the isolated footing hands to its calculation;
//   - DerivaMateriales: the design values of the walls' main buttons;
//   - ReformaZapata: the plan footing redrawn to the entered proportions;
//   - AnchoZapata: a footing width from the wall and its toes;
//   - PieTalud: where the toe of a slope is drawn;
//   - CadenaZapataCombinada: the combined footing's total and clear gap.
// Everything reads boxes through ValPunto first; the window hands numbers.
#include "core/projectfiles/BuildingData.h"
#include "foundations/SketchModel.h"

#include <QString>

#include <optional>

namespace foundations {

// Self weight + permanent load + partitions (snow on the roof) and live
// load, summed storey by storey from the roof (0) to the ground storey
// (numPlantas), then the basements 1..numSotanos, in single precision.
// Storeys beyond what the building data can hold are not read.
struct CargasEdificio {
    float CargaPerm = 0;
    float CargaVar = 0;
};
CargasEdificio SumaCargasEdificio(const core::BuildingData& d, int numPlantas, int numSotanos);

// The design values a wall's main button derives. Combo entries: 0 is
// "Idem gral." (the project's choice), entry k the index k - 1.
struct MaterialesMuro {
    float Fck = 0, Fyk = 0;          // t/m2
    double GammaG = 0, GammaQ = 0;
    float GammaC = 1.5f, GammaS = 1.15f;
    float Fcd = 0, Fyd = 0;          // t/m2
    float Recubrimiento = 0;         // m
    int NivelControl = 0;
};
MaterialesMuro DerivaMateriales(int cmbHorm, int cmbAcero, int cmbControl, const QString& recubrimiento,
                                const core::BuildingData& obra);

// Which footing of the plan sketch a pair of sides reshapes.
enum class Encaje { Centro, Borde, Esquina };
// The shape drawn for sides x by y from its design rectangle: 70 twips more
// (or less) on each side along the longer direction when the sides differ by
// 5 % or more; nothing when a side is 0 or less. A centred footing grows
// about its centre, an edge footing away from its left side, a corner footing
// away from its top-left corner.
std::optional<RectTw> ReformaZapata(const RectTw& diseno, Encaje encaje, double x, double y);

// A footing width, written as whole-number text: the sum of the parts.
QString AnchoZapata(double muro, double vuelo1, double vuelo2 = 0);

// The x of a slope's toe for an angle in degrees, on the reference line from
// the leftmost toe (x1, y1) to the crest (x2, y2): under the crest at 90°,
// never left of x1. Nothing for an angle of 0 or less (the drawing stays).
std::optional<double> PieTalud(float angulo, double x1, double y1, double x2, double y2);

// The combined footing's chain: overhang, column, gap, column, overhang.
// Total = sum of the chain; gap = total - the other four parts (single
// precision, may be negative). Numbers as the window writes them back.
double TotalCadena(double col1, double col2, double vuelo1, double hueco, double vuelo2);
float HuecoCadena(double total, double col1, double col2, double vuelo1, double vuelo2);
QString TextoCadena(double value);
QString TextoCadena(float value);

} // namespace foundations
