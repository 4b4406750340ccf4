#pragma once
// The column load take-down: from the project's building data (loads per
// floor, storey heights, enclosure weight, material choices), the storey of
// the column, its position in plan and the four spans around it, the
// factored axial force at the column head and the unbalanced moments the
// floor beams put on it. No widgets: the column windows read their controls
// into an EntradaBajada and call CalCargas(); the results go to the shared
// calculation data, where the window's refresh step reads them.
//
// One procedure serves the four column windows, by variant:
//   Hormigon (concrete column)  the form all others are told against;
//   Acero    (steel column)     no material combos: gammaG 1.35, gammaQ 1.5;
//                               also AlturaPilar, LongPilSup, LongPilInf;
//                               both end hinges ticked clear the moments;
//   Madera   (timber column)    as Acero; no column below the ground-floor
//                               entry; an unusable position stops silently;
//   Abaco    (drop panel)       floor i alone; enclosure line load from the
//                               window's own box, unfactored; loaded area
//                               (L1 + L2)(L3 + L4) / 4 for every position;
//                               no option set counts as interior.
// The windows keep their own gates (Iniciado) and loading flags: call
// CalCargas() only when the take-down may run.
//
// Typical use in a column window:
//   std::optional<building::EntradaBajada> e = ...;   // LeeEntradaBajada(form, variant)
//   if (e && building::CalCargas(*e) == building::FinBajada::Completa) ...
//   building::CalcPilar.AxilPilar, .MomentoX, ...; controls::Calc.Fyd, ...
#include <array>
#include <optional>

namespace controls {
struct CalculationData;
}

namespace platform {
class Form;
}

namespace building {

enum class VarianteBajada { Hormigon, Acero, Madera, Abaco };

// Column positions in plan: the options OpPosPil(0..2).
enum PosicionPilar { Interior = 0, Borde = 1, Esquina = 2 };

// The span boxes LePil(k) of a position in L1, L2, L3, L4 order:
// interior 0, 1, 2, 3; edge 9, 8, 11, 10 (L1 the cantilever beyond the
// edge); corner 7, 5, 4, 6 (L1 and L4 the cantilevers). LePil(12) is the
// column height, not a span.
const std::array<int, 4>& CajasLuces(int position);

// Whether the spans of a position can be used: every span above 0, the
// cantilevers (edge L1; corner L1 and L4) at least 0. `luces` holds the
// numbers of LePil(0..12).
bool LucesValidas(int position, const std::array<double, 13>& luces);

// Loaded area (m2) of a position: interior (L1 + L2)(L3 + L4) / 4; edge
// (L1 + L2 / 2)(L3 + L4) / 2; corner (L1 + L2 / 2)(L3 / 2 + L4).
double AreaCargada(int position, double L1, double L2, double L3, double L4);

// What a column window hands to the take-down.
struct EntradaBajada {
    VarianteBajada variante = VarianteBajada::Hormigon;
    int planta = 0;                      // CmbPlanta.ListIndex: the column carrying floor i
    int pilarSuperior = 0;               // ChPilSup.Value; 1 sums the floors above
    std::array<bool, 3> posicion{};      // OpPosPil(0..2).Value
    std::array<double, 13> luces{};      // LePil(0..12) as numbers
    int hormigon = 0, acero = 0, control = 0;   // selected entries (concrete, drop panel)
    double cerramiento = 0;              // drop panel: enclosure line load (t/m)
    int rotulaSup = 0, rotulaInf = 0;    // steel, timber: ChRotS, ChRotI values
    // Whether a column without a usable position is told (message 706). A
    // refresh that runs the take-down again for other boxes (the buckling
    // factors) passes false, so that one edit tells it once.
    bool avisaSinPosicion = true;
};

// Whether the spans of every position chosen in `e` can be used (a span
// edit recomputes nothing otherwise).
bool LucesElegidasValidas(const EntradaBajada& e);

// The position the take-down takes for `e`: the option set; with none the
// storey item + 1 (the drop panel: interior); -1 when that is no position.
int PosicionBajada(const EntradaBajada& e);

// Whether an edit of the span box LePil(k) concerns the take-down: a span of
// the position it takes, or any span while it finds no position (it then
// tells why it computes nothing). A box of another position's picture feeds
// nothing, and the forces stay as they were, typed over or not.
bool LuzCuenta(const EntradaBajada& e, int k);

// The values the column windows share (units t, m; single precision).
struct DatosPilar {
    float SumaCargaG = 0, SumaCargaQ = 0;   // G and Q of the column's floor alone (t/m2)
    int CtlForm = 0;                        // control level used
    float CargaPil1 = 0, CargaPil2 = 0, CargaPil3 = 0, CargaPil4 = 0;   // spans L1..L4 (m)
    float CargaCerram = 0;                  // factored enclosure load carried (t)
    float MomentoX = 0, MomentoY = 0;       // unbalanced moments (m·t)
    float AxilPilar = 0;                    // factored axial force (t)
    float AlturaPilar = 0;                  // column height (m)
    float LongPilSup = 0, LongPilInf = 0;   // steel, timber: columns above and below (m)
    int PosicionPilar = 0;                  // drop panel: 1 interior, 2 edge, 3 corner
    // Main buttons of the column windows: bar capacities (t), diameters (mm).
    float CapMecArm1 = 0, CapMecArm2 = 0, AreaArmSup = 0, AreaArmInf = 0;
    float DiamMax = 0, DiamMin = 0;
    // Main button of the drop panel: capacities (t) of its top bars in X and
    // Y and of its punching rows 1..3, their spacings (m), its sides (m).
    double CapacidadArmX = 0, CapacidadArmY = 0;
    std::array<double, 3> DiamCerco{}, SepCerco{};
    float LadoAbacoX = 0, LadoAbacoY = 0;

    void reset() { *this = DatosPilar{}; }
};

inline DatosPilar CalcPilar;

enum class FinBajada {
    Completa,      // every value written
    SinPosicion,   // no usable position: only the floor loads and materials written
};

// The take-down. Writes CargaPerm, CargaVar and (concrete, drop panel) the
// material values of the material rule into `calc`, the rest into `pilar`.
// With no position option set the position starts as storey item + 1 (an
// edge column for item 0, a corner for item 1); from item 2 on there is no
// position: message 706 (concrete and steel, unless avisaSinPosicion is
// false), nothing more is written, and the spans, moments and forces keep
// their previous values.
FinBajada CalCargas(const EntradaBajada& e, controls::CalculationData& calc, DatosPilar& pilar = CalcPilar);
FinBajada CalCargas(const EntradaBajada& e);

// Message 706 once an edit. The take-downs that one edit of a column window
// sets off (its handler's, and those of the boxes its handler sets) tell a
// column without a position once; a box being typed tells it once its
// value is whole. Hold an Edicion over a handler that runs several.
//
//   building::AvisoSinPosicion aviso_;                      // one per window
//   const building::AvisoSinPosicion::Edicion edicion(aviso_);
//   aviso_.calcula(*e);                     // the take-down, 706 at most once
//   aviso_.calcula(*e, false);              // quiet: a value half typed
//   aviso_.avisaSi(*e);                     // the value whole: 706 if no position
class AvisoSinPosicion {
public:
    class Edicion {
    public:
        explicit Edicion(AvisoSinPosicion& aviso);
        ~Edicion();
        Edicion(const Edicion&) = delete;
        Edicion& operator=(const Edicion&) = delete;

    private:
        AvisoSinPosicion& aviso_;
    };

    // The take-down of `e`; message 706 when it finds no position, `avisa`
    // is true and the edit has not told it yet.
    FinBajada calcula(EntradaBajada e, bool avisa = true);
    // Message 706 when the take-down of `e` finds no position and the edit
    // has not told it yet (concrete and steel columns).
    void avisaSi(const EntradaBajada& e);

private:
    int edicion_ = 0;
    bool dicho_ = false;
};

// Reads a column window's controls by name into the take-down's input:
// CmbPlanta, ChPilSup, OpPosPil(0..2), LePil(0..12) (a missing box counts
// as 0), and by variant CmbHorm, CmbAcero, CmbControl, ChRotS, ChRotI, or
// the drop panel's enclosure box TxtQ(0) (kg/m, in the window's units).
// Nothing when one of the boxes holds a number too large to hold.
std::optional<EntradaBajada> LeeEntradaBajada(platform::Form& form, VarianteBajada variante);

} // namespace building
