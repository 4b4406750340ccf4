#pragma once
// Cross-section classes of rolled sections for one structural steel grade:
// the web in bending and the web in compression, by the slenderness
// (h - 4 tf) / tw against limits that scale with sqrt(24000 / fy). Single
// precision. No widgets: the steel class tool (frmClaseAcero) builds its
// table from these routines.
#include <QString>

#include <array>
#include <optional>

namespace building::tools {

struct LimitesClase {
    float epsilon = 0;
    std::array<float, 3> flexion{};     // classes 1, 2, 3: 72, 83, 124 epsilon
    std::array<float, 3> compresion{};  // classes 1, 2, 3: 33, 38, 42 epsilon
};

// Limits for the yield strength fy (t/m2); empty for fy not above zero.
std::optional<LimitesClase> LimitesAcero(float fy);

// The first class k (1..3) whose limit lambda stays below; 4 when none. A
// lambda equal to a limit falls into the next class.
int ClaseSeccion(float lambda, const std::array<float, 3>& limites);
// "Clase " and the plain number text of the class: "Clase  1".
QString TextoClase(int clase);

// The heading of the table: message texts 1274..1282, three lines.
QString CabeceraClases();

// Dimensions of one section in mm.
struct SeccionClase {
    float h = 0, b = 0, tw = 0, tf = 0;
};
float Esbeltez(const SeccionClase& s);   // (h - 4 tf) / tw
// One row: the series name, "-", the depth as plain number text, then the
// depth, width, web and flange thickness and the two classes, by tabs.
// Empty when the slenderness is not finite.
QString FilaClase(const QString& serie, const SeccionClase& s, const LimitesClase& l);

} // namespace building::tools
