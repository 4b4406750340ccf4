#pragma once
// What the steel element windows compute while the user edits and at their
// main button, without widgets:
//   - the steel grade of a window's grade combo ("Idem gral." = the
//     project's), its strengths Fyk and Fyd = Fyk / 1.05, and the partial
//     factors by use category (steel column, beam and profile floor);
//   - the use-category entry of a storey's letter;
//   - the buckling-length factors of a steel column about X and Y from the
//     distribution factors at its two ends (braced and sway expressions);
//   - the buckling curves of a rolled column section by its h/b, flange
//     thickness and grade;
//   - the class of a column section by the slenderness of its web.
//
// Units as the windows hold them: sections in cm, cm2, cm4; lengths in m;
// strengths in t/m2. Where an input makes a formula undefined (a zero
// height, span, web or width; a value that is no number) the result is
// empty: the factor boxes show none, the class and curves stay as shown.
//
// Typical use in a steel window:
//   const int g = GradoAcero(CmbAcero->listIndex());
//   const ResistenciaAcero r = Resistencia(g);              // Calc.Fyk, Calc.Fyd
//   Calc.GammaG = kGammaGAcero;
//   Calc.GammaQ = GammaQCategoria(CmbCaso->listIndex(), core::Datos.CatUsoGral);
#include <QString>

#include <array>
#include <limits>
#include <optional>

namespace steel_timber {

// The shared values of the steel and timber windows that the general
// calculation data does not hold.
struct DatosAcero {
    float BetaX = 0, BetaY = 0;               // buckling-length factors
    float InerciaPilX = 0, InerciaPilY = 0;   // column's second moments (cm4)
    // The section picker's values at the main button (cm, cm2, cm4).
    float PerfilArea = 0, PerfilIx = 0, PerfilIy = 0, PerfilTamano = 0, PerfilAncho = 0;
    double AuxEsbeltez = 0;                   // web ratio (h - 4 tf) / tw of the last class

    void reset() { *this = DatosAcero{}; }
};

inline DatosAcero CalcAcero;

// ---- materials and partial factors ----------------------------------------------

// The rolled-steel grade (0 "A37" .. 6 "S 450") of an entry of the grade
// combo "Idem gral.", "A37", ... "S 450": entry 0 takes the project's.
int GradoAcero(int listIndex);

struct ResistenciaAcero {
    float Fyk = 0, Fyd = 0;
};
// Fyk of the grade (0 for none) and Fyd = Fyk / 1.05.
ResistenciaAcero Resistencia(int grade);

inline constexpr float kGammaGAcero = 1.35f;
// The variable-load factor of a use-category entry (" A" .. " G"): entry 0
// follows the project's general category; 1.5 for category A, else 1.33.
float GammaQCategoria(int caso, int catUsoGral);

// The use-category entry (" A" = 0 .. " G" = 6) of a storey's letter; none
// for another letter ("H") or an empty one.
std::optional<int> IndiceCategoria(const QString& letter);

// ---- buckling-length factors -------------------------------------------------------

// The length that stands for a missing member: its stiffness I/L vanishes.
inline constexpr float kLongitudAusente = 1e7f;

struct EntradaBeta {
    float Ix = 0, Iy = 0;               // column section (cm4)
    std::array<float, 4> Ib{};          // Ix of the beams: 0, 1 at the top joint, 2, 3 at the bottom
    double H = 0;                       // column height (m)
    float LongPilSup = 0, LongPilInf = 0;   // columns above and below (m); 0 = none
    int posicion = -1;                  // option set: 0 centre, 1 edge, 2 corner; -1 none (centre rule)
    std::array<float, 4> luces{};       // L1..L4 as the take-down set them (m)
    int rotulaSup = 0, rotulaInf = 0;   // hinge at the top, at the bottom
    int arriostradaX = 1, arriostradaY = 1;   // braced against sway (1)
};

// A factor is empty when it cannot be computed: a sway column free at both
// ends (a mechanism), or an input that divides by zero or gives no finite
// number; a negative height counts as 0. Every input that the distribution factors divide by (height,
// spans of the position) must be usable, or both factors are empty.
struct FactoresBeta {
    std::optional<float> BetaX, BetaY;
};
FactoresBeta CalBeta(const EntradaBeta& e);

// The factor CalcAcero keeps for a direction without one: not a number,
// which the boxes show empty.
inline constexpr float kSinFactor = std::numeric_limits<float>::quiet_NaN();

// CalcAcero.BetaX and BetaY after a computation: the factor found, or none
// where no factor follows from the inputs.
void GuardaFactores(const FactoresBeta& r);

// ---- buckling curves and section class ------------------------------------------------

// A column section as the picker gives it (cm).
struct SeccionPilar {
    double num = 1;          // sections side by side
    QString perfil;          // series name, "otro" or "xxx" for a section of another kind
    double canto = 0, ancho = 0, espAla = 0, espAlma = 0;
};

struct Curvas {
    QString x, y;
    bool operator==(const Curvas&) const = default;
};

// "a0", "a", "b", "c", "d" (case matters).
bool EsCurva(const QString& text);

// One of the rolled I and H series "HEM", "HEB", "HEA", "IPE", "IPN" (case matters).
bool PerfilLaminadoI(const QString& perfil);

// The curves about X and Y for a rolled-steel grade (0..6; S 450 is 6): two
// sections or a series other than the rolled I-sections give "c", "c".
// Empty when h/b is undefined (a width of 0).
std::optional<Curvas> CurvasPandeo(const SeccionPilar& s, int grade);

struct ClaseSeccion {
    int indice = 0;          // 0 "Clase 1" .. 3 "Clase 4"
    double esbeltez = 0;     // (h - 4 tf) / tw
};
// The class of the web against 33, 38, 42 epsilon, epsilon = sqrt(24000 / fyk);
// a ratio equal to a limit falls into the next class. Empty for a web of
// thickness 0 or a grade without strength.
std::optional<ClaseSeccion> ClaseSeccionPilar(float fyk, const SeccionPilar& s);

} // namespace steel_timber
