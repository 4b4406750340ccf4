#pragma once
// Steel area of a reinforcement picker's bars, in m2 (per metre of width for
// spaced bars), times the caller's factor. The picker's count, diameter (mm)
// and spacing (cm) are given as the texts it holds.
#include <QString>

namespace platform {
class Control;
}

namespace core {

inline constexpr double kPi = 3.14159265358979;

// Count and diameter texts are read as numbers and rounded to 16-bit integers,
// halves to even; a value beyond that range raises run-time error 6
// (platform::RunError).
double AreaBarras(const QString& numBarras, const QString& diametro, float factor);
// A spacing of 0 raises run-time error 11 (division by zero).
double AreaBarrasSep(const QString& diametro, const QString& separacion, float factor);

// The same read from a picker's properties NumBarras, Diametro and Separacion.
double AreaBarras(const platform::Control& picker, float factor);
double AreaBarrasSep(const platform::Control& picker, float factor);

} // namespace core
