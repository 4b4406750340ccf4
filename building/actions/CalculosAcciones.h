#pragma once
// Snow and wind on the building, without windows: the snow table and its
// altitude bands, the wind coefficients by slenderness and the wind table
// per storey. The actions window binds its boxes to these.
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace building::acciones {

// ---- The building ------------------------------------------------------

// The building height the actions take: the height box H, or the storeys'
// sum when they add up to more (an element saved before storeys were added
// keeps its old box, which is never rewritten). The wind slenderness, the
// seismic period and the seismic mode shapes all take it; with a lower box
// the roof would lie past the first mode's crest and its force would fall,
// even below zero. A height of 0 or less stays as it is.
double AlturaEfectiva(double H, double sumaPlantas);

// ---- Snow ----------------------------------------------------------------

// Snow loads on horizontal ground in kN/m2: T[band][zone], bands 1..14 by
// altitude, winter climatic zones 1..7; row 0 and column 0 stay 0.
struct TablaNieve {
    std::array<std::array<float, 8>, 15> T{};
};

// A cell holding this value: the table gives no load there.
inline constexpr float SinValorNieve = 100.0f;

// The snow table file "Nieve": two header fields of any text, then 98 loads
// (band 1 zones 1..7, band 2 ...), fields separated by commas or line ends.
// Nothing when the file is short or a load is not a number.
std::optional<TablaNieve> LeeTablaNieve(const QByteArray& bytes);

// Where the snow table is: "Nieve" in the current folder, then the one of
// the program folder; "" when there is none.
QString RutaTablaNieve();

// Altitude band 1..14 (the first threshold the altitude is below, else 14).
int BandaNieve(double altitud);

// ---- Wind ----------------------------------------------------------------

// Basic wind pressure qb (kN/m2) of wind zone 0 A, 1 B, 2 C; none otherwise.
std::optional<double> PresionBasica(int zona);

// Roughness parameters of the terrain category 1..5 (I..V).
struct Rugosidad {
    double k = 0, L = 0, Z = 0;
};
std::optional<Rugosidad> RugosidadEntorno(int entorno);

// Pressure (cp) and suction (cs, negative) coefficients by slenderness.
struct CoefViento {
    double cp = 0, cs = 0;
};
CoefViento CoefEsbeltez(double esbeltez);

// Exposure coefficient ce at height z above the ground-floor slab.
double CoefExposicion(double z, const Rugosidad& r);

// One direction of the wind table: its slenderness and coefficients as the
// window stores them (cp and cs in single precision), or nothing shown when
// the plan dimension is not a positive number.
struct DireccionViento {
    bool valida = false;
    double esbeltez = 0;
    float cp = 0, cs = 0;
};

struct ResultadoViento {
    QString texto;            // the wind table, lines separated by CR LF
    DireccionViento x, y;     // X-X from the width, Y-Y from the length
};

// The wind table of a building of height H (its effective height gives the
// slenderness) whose storey heights, top storey first, are `alturas`, with
// basic pressure qb and the terrain roughness. A direction whose dimension is not a positive number,
// or whose numbers are not finite, gets the note `nota` instead of its lines.
ResultadoViento TablaViento(double qb, const Rugosidad& r, double H, double ancho, double largo,
                            const std::vector<double>& alturas, const QString& nota);

} // namespace building::acciones
