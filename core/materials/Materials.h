#pragma once
// Design values by material grade and execution control level, in the
// technical units the calculations work in (t/m2).
#include <QString>

#include <optional>

namespace core {

// A look-up result that may be empty; an empty value counts as 0.
struct MaterialValue {
    std::optional<double> value;
    bool isEmpty() const { return !value.has_value(); }
    operator double() const { return value.value_or(0.0); }
};

// Partial safety factors for permanent and variable actions by control level
// 0 (reduced), 1 (normal) or 2 (intense). Any other level leaves both as they were;
// one below 0 or above 2 is also reported.
void CoefNivelControl(double level, double& gammaG, double& gammaQ);

// Concrete characteristic strength of grades "HA-10" (0) to "HA-50" (8).
MaterialValue ResistHormigon(int index);
// Reinforcing-bar yield strength: "B-400-S" (0), "B-500-S" (1).
MaterialValue LimiteAcero(int index);

// Rolled-steel grades 0 to 6; any other index gives 0 and "".
float FyAcero(int index);
QString NombreAcero(int index);

inline constexpr int kRolledSteelGrades = 7;

} // namespace core
