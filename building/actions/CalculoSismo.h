#pragma once
// The seismic action of the simplified modal method, without windows: the
// response coefficient by ductility and damping, the mean soil coefficient
// of the strata, the spectrum values, the fundamental period, the modes and
// the equivalent forces of every storey above ground with both tables.
#include "building/actions/CalculosAcciones.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace building::acciones {

// Soil coefficient C of soil type 1..4 (I..IV); 0 for any other type.
double CoefSuelo(int tipo);

// Damping (percent) of the structure type 0..4 and partitioning index
// (0 "Compartimentada"); the tabulated beta by ductility 1..4 and damping,
// 1.0 for any other combination.
int Amortiguamiento(int estructura, int compartimentacion);
double BetaTabla(int ductilidad, int amortiguamiento);

// The strata of the first 30 m: thickness (m) and soil type index 0..3 of
// each (-1: none). Strata adding up to less than 30 m: the last one takes
// what is missing. Adding up to more: only the first 30 m count, the
// stratum that crosses 30 m cut there, and no thickness is changed.
struct Estratos {
    double ultimoEspesor = 0;   // the last stratum's thickness after the fit
    bool ajustado = false;      // the last thickness was changed to make 30 m
    double C = 0;               // the mean coefficient
};
Estratos MediaEstratos(const std::vector<double>& espesores, const std::vector<int>& tipos);

// Amplification coefficient S for rho * ab and C.
double CoefAmplificacion(double rhoAb, double C);

// Fundamental period of structure type 0..4 for n storeys, height H, plan
// dimension L and shear-wall dimension P; none for any other type. The
// calculation passes the building's effective height (AlturaEfectiva).
std::optional<double> PeriodoFundamental(int estructura, int n, double H, double L, double P);

// Number of modes for the fundamental period (1, 2 or 3) and its text.
int NumeroModos(double TF);
QString TextoModos(int modos);

// The level load q of a slab (t/m2): permanent, self weight, partitions or
// snow, and half the live load.
double CargaNivel(double permanente, double pesoPropio, double tabiqueNieve, double sobrecargaUso);

struct EntradaSismo {
    double rho = 1, C = 1, K = 1, ab = 0;
    int estructura = 0;          // cmbEstruct index
    int ductilidad = 1;          // mu 1..4
    double amortiguamiento = 5;  // Omega, percent
    double H = 0, L = 0, P = 0;  // height, plan dimension, shear walls (m)
    double TFanterior = 0;       // kept when the structure type is none of the five
    // Per level i = 1..n (index i - 1): its storey height and its mass P(i).
    std::vector<double> alturas;
    std::vector<double> masas;
};

struct ResultadoSismo {
    double S = 0, TA = 0, TB = 0, TF = 0, acg = 0, beta = 0;
    int modos = 1;
    // Per level i = 1..n (index i - 1).
    std::vector<double> h, P, Fk;
    std::array<std::vector<double>, 3> F;
    // False when the forces cannot be found (a height of 0, masses whose
    // weighted sums are 0, a value that is not finite): no tables then.
    bool fuerzas = false;
    QString texto;   // both tables, lines separated by CR LF
};

ResultadoSismo CalculaSismo(const EntradaSismo& e);

} // namespace building::acciones
