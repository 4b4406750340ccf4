#pragma once
// The artwork of the stair and ramp window: each slab type's drawing (the
// slab as a band with its steps, and the dimension lines at the top and at
// the right) and the support symbols shown at the slab's ends.
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include <utility>
#include <vector>

namespace concrete_members::escalera {

// A slab drawing, in twips of its picture.
struct Croquis {
    // Top surfaces of the slab, each a polyline; a sloping segment is a flight
    // and carries its steps.
    std::vector<std::vector<QPointF>> losas;
    // Horizontal dimensions (x from, x to) on the row `cotaSuperior`, and
    // vertical ones (y from, y to) on the column `cotaDerecha`.
    std::vector<std::pair<double, double>> horizontales, verticales;
    double cotaSuperior = 0, cotaDerecha = 0;
    double canto = 200;     // drawn thickness of the slab
    bool peldanos = true;   // steps on the sloping segments (none on a ramp)
};

QImage DibujoCroquis(const Croquis& croquis, QSizeF twips);

// Support symbols at one end of the slab. The slab leaves the symbol's box
// at its right side for a left end (at its left side for a right end), at
// mid height.
enum class Apoyo { Apoyado, Continuidad, Empotrado, Libre };
inline constexpr double kSimboloAncho = 420, kSimboloAlto = 600;   // twips
QImage SimboloApoyo(Apoyo apoyo, bool extremoIzquierdo, double canto);

} // namespace concrete_members::escalera
