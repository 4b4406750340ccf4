#pragma once
// The built-in table of rolled steel sections: for each series ("UPN",
// "IPN", "IPE", "HEA", "HEB", "HEM") and each nominal size in mm, the area
// (cm2), the second moments about the strong and weak axes (cm4), the
// flange width b, the depth h, the distance e from the outer face to the
// centroid across the weak axis, and the flange and web thickness (cm).
// Fixed data: nothing reads it from a file and nothing changes it.
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace controls {

struct FilaPerfil {
    int tam = 0;          // nominal size, mm
    float A = 0, Ix = 0, Iy = 0, b = 0, h = 0, e = 0, tf = 0, tw = 0;
};

struct SeriePerfil {
    const char* nombre;
    std::span<const FilaPerfil> filas;   // ascending size
};

// The six table series in their list order (index 0 "UPN" .. 5 "HEM").
std::span<const SeriePerfil> SeriesPerfil();

// The row of a series given by its exact name (case-sensitive) and a size;
// none for another name or a size the series does not list.
std::optional<FilaPerfil> BuscaPerfil(const QString& serie, int tam);

// The sizes of series i (0..5) as texts in ascending order ("80", "100"...);
// empty for any other index.
QStringList TamanosSerie(int serie);

} // namespace controls
