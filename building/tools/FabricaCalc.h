#pragma once
// Masonry properties from the kind of unit, its material, the mortar, the
// number of leaves, the strengths of unit and mortar and the categories of
// control and execution. No widgets: the masonry tool (frmFabrica) binds
// its boxes to these routines.
//
// List indices, as the tool's combo boxes hold them:
//   unit kind  0 solid brick, thin joint; 1 solid brick; 2 perforated brick;
//              3 lightweight blocks; 4 hollow blocks; 5 ashlar; 6 rubble
//   material   0 clay; 1 calcium silicate; 2 ordinary concrete;
//              3 aerated concrete; 4 artificial stone; 5 natural stone
//   mortar     0 ordinary; 1 thin joint; 2 lightweight
//   leaves     0 one; 1 two
//   control    0 " I"; 1 "II"      execution 0 " A"; 1 " B"; 2 " C"
#include <optional>

namespace building::tools {

// What choosing a unit kind presets: the material index and the density (kg/m3).
struct PresetFabrica {
    int material = 0;
    int densidad = 0;
};
// Nothing for an index outside 0..6.
std::optional<PresetFabrica> PresetTipoFabrica(int tipoFabrica);

struct EntradaFabrica {
    double fb = 0;          // unit strength, in the display unit
    double fm = 0;          // mortar strength, in the display unit
    int tipoFabrica = 0;
    int material = 0;
    int mortero = 0;
    int muro = 0;
    int catControl = 0;
    int catEjecucion = 0;
    bool tecnicas = false;  // kg/cm2 shown (the formulas work in N/mm2)
};

// Results in the display unit. A value without a finite result (a negative
// strength under a fractional power, an index outside its list) is empty.
struct ResultadoFabrica {
    std::optional<double> fk;        // characteristic compressive strength
    std::optional<double> fvk;       // initial shear strength (no normal stress)
    std::optional<double> fxk1;      // flexural, failure plane parallel to the bed joints (0: none)
    std::optional<double> fxk2;      // flexural, failure plane perpendicular to them (0: none)
    std::optional<double> E;         // short-term modulus, 1000 fk
    std::optional<double> fluencia;  // final creep coefficient
    std::optional<double> gammaM;    // partial safety factor of the masonry
};

ResultadoFabrica CalculaFabrica(const EntradaFabrica& e);

// The partial factor by execution (0..2) and control category (0..1); empty outside.
std::optional<double> CoefGammaM(int catEjecucion, int catControl);

} // namespace building::tools
