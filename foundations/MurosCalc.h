#pragma once
// The masonry wall windows' calculations, GUI-free:
//   - CalCargas: the loads a load-bearing wall carries from the storeys
//     above it and the slab at its head, with the weighted load factor;
//   - AlturaCalculo / AlturaLibre: the wall's calculation height from the
//     openings and the clear height raised to the sum of its parts;
//   - SeccionMuro: which section picture fits the storey and the position;
//   - EspesorEscaso: the thin-section warning's boundary;
//   - AlturaCerramiento: the cladding wall's height for a storey.
#include "core/projectfiles/BuildingData.h"

#include <QString>

#include <optional>

namespace foundations {

// The wall at list position p of a storey list that starts at storey 1.
struct CargasMuro {
    int planta = 0;                 // storey number p + 1
    float G = 0, Q = 0;             // carried permanent and live load, t/m2
    float GForjado = 0, QForjado = 0;   // the slab at the wall head
    float gammaM = 0;
    float coefPonderacion = 0;      // (1.35 G + 1.5 Q) / (G + Q)
};
// Entries beyond what the building data hold count as no load. With no
// carried load (G + Q = 0) the weighted factor is that of the permanent
// load, 1.35.
CargasMuro CalCargas(int p, const core::BuildingData& d, int numPlantas, float gammaM);

// h1 + (h0 + h2) / 2, rounded to two decimals, as plain text ("2.6").
QString AlturaCalculo(double h0, double h1, double h2);
// The clear height raised to h0 + h1 + h2 when that is greater ("0.00"
// text with the regional separator); nothing when it stays.
std::optional<QString> AlturaLibre(double h0, double h1, double h2, double libre);

// Section picture 0..3: top storey (p = 0) or below, single (t <= 1) or
// continuous (t >= 2) position.
int SeccionMuro(int p, int tramo);

// The section boxes whose thickness is checked on leaving them, and the
// boundary: 11.5 cm or less is thin.
bool CotaDeEspesor(int index);
bool EspesorEscaso(double cm);

// The cladding wall's height at list position p (p >= 1): the storey
// height above less 0.3 m, "0.00" with a point.
QString AlturaCerramiento(float alturaPlanta);

} // namespace foundations
