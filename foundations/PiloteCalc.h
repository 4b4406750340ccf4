#pragma once
// The pile window's calculations, GUI-free:
//   - EstimacionRapida: the quick allowable load of one pile from its
//     diameter, the pile count, the pile type and the supporting soil (t);
//   - RiostrasFaltan: whether a cap of one or two piles lacks tie beams;
//   - SumaEstratos / DisponEstratos: the strata total, the mid-depths and
//     where the strata sketch puts its lines and the water table;
//   - LongitudCoincide: the strata total against the pile length shown;
//   - CalculaCapacidad: tip, shaft and allowable load of one pile from the
//     strata (analytical or blow counts) and, on rock, the socket factor.
// The window reads its boxes (ValPunto) and hands numbers; it writes the
// texts of the results.
#include <QString>

#include <array>
#include <optional>

namespace foundations {

// Diameters of the list CmbDiam (cm), by index.
inline constexpr std::array<int, 8> DiametrosPilote{30, 35, 45, 55, 65, 85, 100, 125};

// Load of a group of nPilotes (1..4) piles of the diameter at `indiceDiametro`
// (t); 0 outside the table.
int CargaGrupo(int indiceDiametro, int nPilotes);

// Structural stress of the pile type (index of CmbTipos) on the supporting
// soil (index of cmbPil(5)), t/m2.
float TensionEstructural(int tipo, int sueloPunta);

// min(d² π / 40000 σ, G(d, n) / n) in t, with d in cm.
float EstimacionRapida(float diametroCm, int indiceDiametro, int nPilotes, float sigma);

// Tie-beam lengths of the upper, lower, right and left sides (0 when the
// side is not ticked). One pile needs one in each direction, two piles one
// across their row; three or four need none.
bool RiostrasFaltan(int nPilotes, const std::array<double, 4>& longitudes);

// The strata 0..ultimo: total length and mid-depth of each, accumulated in
// single precision as the window keeps them.
struct Estratos {
    float L = 0;
    std::array<float, 6> z{};
};
Estratos SumaEstratos(const std::array<double, 6>& espesor, int ultimo);

// The pile length shown (its text) against the strata total: equal to a
// tenth of a millimetre, so a total such as 5.8 m matches its own text.
bool LongitudCoincide(const QString& textoLongitud, float L);

// The strata sketch between the ground line (top) and the tip line
// (bottom), for strata 0..n-1 of the given thicknesses and the water table
// at depth `nivelFreatico`. Nothing when the total is 0 or less (the sketch
// keeps its lines).
struct BocetoEstratos {
    std::array<double, 5> y{};   // y of the boundary lines 1..4 (index 0 unused)
    double topNF = 0, altoNF = 0;
};
float TotalEstratos(const std::array<double, 6>& espesor, int n);
std::optional<BocetoEstratos> DisponEstratos(const std::array<double, 6>& espesor, int n, double nivelFreatico,
                                             double top, double bottom);

// What the capacity panel holds, as numbers. Row 5 is the tip stratum.
struct DatosCapacidad {
    int tipo = 4;             // CmbTipos
    int metodo = 0;           // CmbCaract: 0 analytical, 1 blow counts
    int suelo = 0;            // cmbSuelo: 0 granular, 1 fine
    bool roca = true;         // CmbApoyo on "Roca"
    int ultimo = 0;           // CmbEstratos index: strata 0..ultimo
    std::array<double, 6> espesor{}, cohesion{}, rozamiento{}, spt{}, densidad{};
    double qu = 0, a = 0, s = 0;   // rock: kN/m2, mm, mm
    double diametroCm = 0;    // the diameter list's text
    float sigma = 0;          // structural stress of the pile type
    bool tecnico = false;     // loads in t rather than kN
};

struct ResultadoCapacidad {
    std::optional<double> Ksp, qd;   // rock support only
    double Qadm = 0;                  // geotechnical allowable load, kN, rounded
    double punta = 0, fuste = 0, Q = 0;   // in the project's units
};

// Whether the analytical method on granular soil meets a friction angle of
// 90 degrees or more in a stratum it uses (0..ultimo, or the tip row): its
// bearing factor and shaft friction have no meaning there.
bool RozamientoImposible(const DatosCapacidad& d);

// Nothing when the strata total or the diameter is 0 or less, the joint
// spacing is 0 or less on rock, a friction angle is impossible, or a value
// cannot be computed.
std::optional<ResultadoCapacidad> CalculaCapacidad(const DatosCapacidad& d, const Estratos& estratos);

} // namespace foundations
