#pragma once
// The soil window's calculations, free of any window: the soil-type
// presets, the correction factors of the bearing-capacity formula (shape,
// depth, inclination of the load, nearby slope), the bearing factors and
// pressure, and the service pressures on sound rock and on granular soil.
//
// Angles are given in degrees; widths and depths in m, spacing, aperture
// and settlement in mm, pressures in kN/m2, the unit weight in kN/m3.
// A formula that would divide by zero or give no finite number has no
// result: the functions then answer std::nullopt (or NaN for a single
// factor), and the window leaves the box empty.
#include <optional>

namespace building::soil {

// The angle conversion of the window.
inline constexpr double Pi = 3.14159265358979;
double Radianes(double grados);

// Soil-type presets: density (kg/m3), cohesion (kN/m2), coefficient and
// friction angle (degrees) of entries 1..7 of the soil-type list; none for
// entry 0 ("Definir datos...") or outside the list.
struct PresetTerreno {
    double densidad, cohesion, coeficiente, rozamiento;
};
std::optional<PresetTerreno> PresetDeTerreno(int indice);
// Entry 7 of the soil-type list: the rock calculation replaces the bearing one.
inline constexpr int RocaSana = 7;

struct Factores {
    double c = 1, q = 1, g = 1;   // cohesion, surcharge and self-weight terms
};

// Shape, with r the shorter side over the longer (a circle passes its
// diameter as both): L = 0 (a strip footing) or a longer side of 5 times
// the shorter or more gives 1, 1, 1.
Factores FactoresForma(double L, double B, double phi);

// Whether shape factors lie within what their formulas give for some
// footing: sc 1 to 1.2, sq 1 to 1 + 1.5 tan φ, sγ 0.7 to 1, each as a box
// shows it, to two decimals.
bool FormaAdmisible(const Factores& s, double phi);

// The effective width the γ term and the depth factors take: B' no larger
// than the footing's shorter side (B for a strip, L = 0; a circle passes
// its diameter as both). Without a positive side B' stands as given.
double AnchoDeCalculo(double anchoEfectivo, double L, double B);

// Depth factors dc, dq (dγ is entered by the user): 1 from 0 to 2 m;
// none for a negative depth, when a divisor is zero (φ = 0, B' = 0) or the
// result is not finite.
std::optional<Factores> FactoresProfundidad(double D, double anchoEfectivo, double phi);

// The inclination factors hold while V > 0 and each horizontal load,
// whatever its sign, is less than π/4 times V: there tan(H/V) reaches 1 and
// the factors 0, and past π/2 the tangent turns round.
bool InclinacionAdmisible(double Hx, double Hy, double V);

// Inclination of the load, for V > 0 (the window leaves the factors as
// they stand for V <= 0): from
// the size of each horizontal load; all NaN where the inclination is not
// admissible. ic is NaN when it divides by zero (φ = 0), and may come out
// below 0 for a load close to the limit.
Factores FactoresInclinacion(double Hx, double Hy, double V, double phi);

// Slope: 1, 1, 1 up to β = 5 degrees; tq and tγ are 0 from 45 degrees on.
Factores FactoresTalud(double beta, double phi);

// The published tables of the bearing factors end at this friction angle.
inline constexpr double RozamientoMaximo = 50;

// Whether the bearing formula holds for these inputs and the shape,
// inclination and slope factors as their boxes hold them: a depth of 0 or
// more, φ up to RozamientoMaximo, an admissible inclination (a vertical
// load V > 0 among it), admissible shape factors, and each inclination
// and slope factor within 0..1 (NaN is outside).
bool DentroDeLaFormula(double D, double Hx, double Hy, double V, double phi, const Factores& s, const Factores& i,
                       const Factores& t);

// Bearing factors Nc, Nq, Nγ (in c, q, g); none for φ = 0 or φ = 90.
std::optional<Factores> FactoresCapacidad(double phi);

// qh = c Nc dc sc ic tc + q Nq dq sq iq tq + 0.5 B' γ Nγ dγ sγ iγ tγ.
double PresionHundimiento(double c, double q, double anchoEfectivo, double gamma, const Factores& N,
                          const Factores& d, const Factores& s, const Factores& i, const Factores& t);

// Sound rock: aperture ratio ρ (capped at 0.02), spacing ratio r (kept
// within 0.05..2), Ksp and the service pressure qd = qu Ksp.
struct Roca {
    double rho, r, Ksp, qd;
};
std::optional<Roca> CalculaRoca(double qu, double apertura, double espaciamiento, double anchoEfectivo);

// Granular soil from the SPT blow count N: the service pressure qs (kN/m2)
// for the width B, the depth D and the allowable settlement S (mm).
struct Granular {
    double Fd, qs;
};
std::optional<Granular> CalculaGranular(double D, double B, double asiento, double golpes);

} // namespace building::soil
