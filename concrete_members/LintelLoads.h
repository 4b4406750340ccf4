#pragma once
// The line load a lintel carries: 0.6 x span x wall thickness x masonry
// density of wall, plus the slab's permanent and variable line loads when a
// slab bears on the wall. Loads in t/m; the slab loads as the window shows
// them (t/m in technical units, kN/m in SI units).
#include <QString>

namespace concrete_members::dintel {

struct DatosCarga {
    QString luz;          // TxtCota(0): the opening (m)
    QString apoyo;        // TxtCota(1): the bearing at the right end (m)
    QString espesor;      // wall thickness (cm)
    QString densidad;     // masonry density (kg/m3)
    bool forjado = true;  // a slab bears on the wall
    QString concarga;     // TxtQ(2): slab permanent load
    QString sobrecarga;   // TxtQ(3): slab variable load
    int sistema = 1;      // 1 technical units; any other value SI
};

struct CargaDintel {
    float LuzElem = 0;     // m
    float CargaPerm = 0;   // t/m
    float CargaVar = 0;    // t/m
    // The unfactored total in the window's unit, rounded to 0.01 t/m before
    // the unit factor; "" when a value is no finite number.
    QString total;
    bool valida = false;
};

// The display factor: 10 in SI units (kN/m from t/m), 1 in technical units.
double FactorUnidades(int sistema);

CargaDintel CalculaCarga(const DatosCarga& d);

} // namespace concrete_members::dintel
