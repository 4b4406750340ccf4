#pragma once
// The rules of the stair and ramp window that do not need the window: what
// each slab type shows, the width the second landing takes when a type is
// chosen, the number the calculation module is given for a type, and what
// the right end of a two-flight stair shows.
#include <QString>

namespace concrete_members::escalera {

// Slab types, by index of the option group OptLosa.
enum TipoLosa { UnTramo = 0, DosTramos = 1, Rampa = 2, TramoConDescanso = 3 };
inline constexpr int kTiposLosa = 4;

// The slab type number the calculation module takes: 1 to 4 for indices 0
// to 3; 0 when no type is selected.
int NumeroTipoLosa(int index);

// The rows of the two landings that a type shows.
struct Descansillos {
    bool primero = true;
    bool segundo = true;
};
Descansillos DescansillosVisibles(int index);

// The second landing's width when a type is chosen, from the slab's width
// as typed: twice it plus 0.10 m with a decimal point for the two-flight
// stair, the text itself for the others.
QString AnchoDescansillo2(int index, const QString& anchoLosa);

// The right end of the two-flight stair: "Libre" (0), "Apoyado" (1) or
// "Colgado" (2). The free end and the hanger show the same support image.
struct ExtremoDosTramos {
    bool imagenLibre = false;
    bool imagenApoyo = false;
    bool colgado = false;     // the hanger bars and the hanger line
};
ExtremoDosTramos ExtremoDerechoDosTramos(int index);

} // namespace concrete_members::escalera
