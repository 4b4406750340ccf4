#pragma once
// The arithmetic of the building data window, free of widgets: the time
// factor of a load step, the storey-panel geometry and the storey names,
// and the use-category key rule.
#include <QString>

namespace building {

// Deferred-deflection factor of a load applied on day `dias`: the age in
// months, rounded half to even, through a piecewise quadratic, to two
// decimals (truncated after adding a half), capped at 2 and 2 from
// five years (60 months) on.
float FactorTiempo(float dias);

// Row pitch of the elevation panel (twips) for n slab bands.
int PasoFilas(int n);

// Roof level of the elevation panel (twips): the building centred below an
// 800-twip top margin in a panel `altoPanel` twips high.
double NivelCubierta(double altoPanel, int n, int paso);

// Name of storey band s of a building with np storeys above ground.
QString NombrePlanta(int s, int np);
// Name of the slab at level s in the building data listing.
QString NombreForjado(int s, int np);

// The use-category key rule: the typed character upper-cased, and "A" in
// place of anything outside "A".."H" (storeys) or "A".."G" (basements).
int LetraUso(int keyAscii, bool sotano);

// Unit factors of the boxes: loads are shown in kg/m2 (technical) or kN/m2,
// stresses in kg/cm2 or N/mm2.
inline double FactorCargas(int sistUnidades) { return sistUnidades == 1 ? 1.0 : 0.01; }
inline double FactorTensiones(int sistUnidades) { return sistUnidades == 1 ? 1.0 : 0.1; }

// A number as the building data hold it (single precision), kept finite.
float ASimple(double value);

} // namespace building
