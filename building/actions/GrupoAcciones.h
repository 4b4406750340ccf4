#pragma once
// The actions on the building that outlive the actions window: what the
// zone and municipality pickers leave for it, and what its calculations
// leave behind. Only the actions window and its pickers read and write
// them; the design acceleration ac/g goes to the building data (Datos.AcG).
#include <cstdint>

namespace building {

struct GrupoAcciones {
    float AltitudNieve = 0;          // m
    std::int16_t ZonaNieve = 0;      // winter climatic zone as list index 0..6, -1 none
    float ZonaViento = 0;            // 0 A, 1 B, 2 C, -1 none
    float Entorno = 0;               // terrain roughness category 1..5
    float CoefPresion = 0;           // wind pressure coefficient cp
    float CoefSuccion = 0;           // wind suction coefficient cs (negative)
    float CoefSueloC = 0;            // soil coefficient C
    float CoefRiesgo = 0;            // risk coefficient rho
    float CoefAmplifS = 0;           // amplification coefficient S
    float CoefContribK = 0;          // contribution coefficient K
    float PeriodoTA = 0, PeriodoTB = 0, PeriodoTF = 0;
    float Amortiguamiento = 0;       // damping in percent (4, 5 or 6)
    float CoefBeta = 0;              // tabulated response coefficient
    float AbG = 0;                   // basic seismic acceleration ab/g
    // Scratch values of the wind calculation: basic pressure and slenderness.
    float AuxCoef = 0, AuxEsbeltez = 0;

    void reset() { *this = GrupoAcciones{}; }
};

inline GrupoAcciones Acciones;

} // namespace building
