#pragma once
// The plan scheme of the regular-frame beam window, free of widgets.
//
// A regular plan: parallel frames of equal layout, one-way slabs spanning
// from frame to frame, an optional slab overhang beyond the first frame,
// optional cantilevers at both ends of every frame. Nine beam buttons in a
// 3 x 3 grid pick the studied beam: button i = 3 (R - 1) + (C - 1), R the
// frame row counted from the overhang (1..3), C the span column from the
// left end (1..3). Slab strip k (k = 0..3) has the width of the slab box k:
// strip 0 is the overhang, strip k >= 1 lies between frames k and k + 1.
#include <optional>

namespace concrete_members::esquema {

// Frame spans from the entry of "Nº tramos pórtico" (">3", "3", "2", "1"):
// 4 (four or more), 3, 2, 1. Slab spans from "Nº tramos forjado" (">2",
// "2", "1"): 3 (three or more), 2, 1. A list without selection gives 5 and
// 4, which stop the scheme (as does any count outside those ranges).
inline int TramosPortico(int listIndex) { return 4 - listIndex; }
inline int TramosForjado(int listIndex) { return 3 - listIndex; }
inline bool CuentasValidas(int np, int nf) { return np >= 1 && np <= 4 && nf >= 1 && nf <= 3; }

// The studied beam: C the span column (0 while no button is selected), I
// the button, R the frame row.
struct Posicion {
    int C = 0;
    int I = 0;
    int R = 1;
    bool operator==(const Posicion&) const = default;
};

// The position of the selected button (-1: none selected, which gives
// column 0 and row 1).
Posicion PosicionViga(int selected);

// The selection fitted to the counts: a column beyond the frame's last span
// moves to that span in the same row, a row beyond the last frame (NF + 1)
// moves up to it in the same column.
Posicion AjustaPosicion(Posicion p, int np, int nf);

// What lies beyond each end of the beam: 0 the frame ends there, 1 another
// span follows, 2 the frame's cantilever follows. A first-span beam ends on
// the left cantilever (or nothing when it is 0); a last-span beam, with
// three spans or fewer, on the right one.
struct Extremos {
    int izq = 1;
    int der = 1;
    bool operator==(const Extremos&) const = default;
};
Extremos ExtremosViga(int C, int np, double vueloIzq, double vueloDer);

// The unfactored line load w (t/m) of the beam and the point load P (t) at
// its cantilever tips, from the slab-span count NF, the row R, the overhang
// v, the slab spans A (strip R - 1) and B (strip R), the storey area load q
// (t/m2) and the enclosure line load p (t/m). Nothing when a divisor of the
// row's formulas is 0 or a result is not finite.
struct CargaViga {
    double w = 0;
    double P = 0;
};
std::optional<CargaViga> CargasViga(int nf, int R, double v, double A, double B, double q, double p);

// What the beam's loads are computed from: the slab-span count, the row and
// the data of CargasViga. A load the user typed is replaced only when one of
// these changes.
struct EntradasCarga {
    int nf = 0, R = 0;
    double v = 0, A = 0, B = 0, q = 0, p = 0;
    bool operator==(const EntradasCarga&) const = default;
};
inline std::optional<CargaViga> CargasViga(const EntradasCarga& e)
{
    return CargasViga(e.nf, e.R, e.v, e.A, e.B, e.q, e.p);
}

// What a slab span beside the beam is copied from: the beam's row (0..2,
// counted from the overhang) and the span of the strip copied.
struct EntradaLuzForjado {
    int fila = 0;
    double luz = 0;
    bool operator==(const EntradaLuzForjado&) const = default;
};

} // namespace concrete_members::esquema
