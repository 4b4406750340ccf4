#pragma once
// The rules of the slab and drop-panel windows that need no window: the
// partitions a storey carries, the point load kept inside its span, the rib
// width minimum and the drop-panel sides by column position, and the values
// the two-way slabs' main button hands to their calculation.
#include <optional>
#include <utility>

namespace controls {
struct CalculationData;
}

namespace concrete_floors {

// The partitions entry a slab window sets for a storey entry (0 the roof,
// above `numPlantas` the basements): "Ninguna" (2) under the roof and in the
// basements, "Tabiques" (0) elsewhere.
int ParticionPlanta(int storey, int numPlantas);

// A point load at distance TxCota(0) in a span TxCota(1), after box
// `editada` changed to `editado`: the box to rewrite and its new value when
// the load falls beyond the span. Both ways (one-way joist slab, boxes 0 and
// 1 only): the distance lengthens the span, the span pulls the load back.
// One way (in-situ slab, any box): the span is raised to the distance.
// Nothing when the edited value is 0; `auxCota` is the distance otherwise.
struct AjusteCota {
    double auxCota = 0;
    int caja = -1;        // -1: nothing to rewrite
    double valor = 0;
};
std::optional<AjusteCota> CargaEnVano(int editada, double editado, double cota0, double cota1, bool soloLuz);

// Drop panels: the rib width a caisson type (0 recoverable mould, 1 lost
// filler) needs at least, when `ancho` is below it; nothing otherwise.
std::optional<int> AnchoNervioMinimo(int caseton, double ancho);

// Drop panels: the sides (X, Y) a column position (0 centre, 1 edge, 2
// corner) gives the drop panel, m.
std::optional<std::pair<double, double>> LadosAbaco(int position);

// Drop panels: where the column stands in its sketch from the slab edge, by
// the overhang beyond it (twips): flush without overhang.
double DesplazamientoPilar(double vuelo);

// Two-way slabs' main button: the storey's G and Q (t/m2) as CargaPerm and
// CargaVar, the enclosure line load (kg/m) in t/m as AuxCoef, the materials
// of the selected combo entries (entry 0 "Idem gral."), the load factor
// GammaFMedio (GammaG when the storey carries nothing). Returns the control
// level used.
int ValoresPlaca(int storey, double cerramiento, int grade, int steel, int control, controls::CalculationData& calc);

} // namespace concrete_floors
