#pragma once
// What the timber and steel-profile floor windows compute while the user
// edits and at their main button, without widgets: the loads per joist from
// the storey's loads and the joist spacing, the point load kept inside the
// span, the partition entry of a storey and the span lengths handed to the
// calculation.
//
// Units as the windows hold them: storey loads in t/m2, spacings in cm,
// loads per joist in kg/m (technical), lengths in m.
#include <optional>

namespace steel_timber {

// The factor that turns a storey load (t/m2) into the load of one joist
// (kg/m) at a spacing in cm: 10 x spacing.
double FactorVigueta(double separacionCm);

// The point load stays inside the span. `caja` is the distance box (0) or the
// span box (1) that changed; distance and span are read as absolute values.
// When the distance exceeds the span, the other box takes the changed one's
// value: the span grows to the distance (0), or the distance comes back to
// the span's end (1). Nothing for a distance within the span or another box.
struct AjusteCota {
    int caja = 0;          // the box to rewrite
    double valor = 0;      // its new value
};
std::optional<AjusteCota> CargaDentroDeLuz(int caja, double distancia, double luz);

// The partition entry a storey sets (0 the roof, above numPlantas the
// basements). Timber floor list "Muros", "Ninguna", "Tabiques": the roof and
// the basements have none (1), the other storeys partitions (2). Steel floor
// list "Tabiques", "Tab. frágil", "Ninguna": none (2), partitions (0).
int ParticionMadera(int planta, int numPlantas);
int ParticionAcero(int planta, int numPlantas);

// The span, the distance of the point load and what remains beyond it.
struct LucesVigueta {
    double LuzElem = 0, LuzElem2 = 0, LuzElem3 = 0;
};
LucesVigueta Luces(double luz, double distancia);

} // namespace steel_timber
