#pragma once
// The material, control, exposure, cover and partition inputs of the concrete
// element windows (beams, columns, drop panels, slabs), the rule by which
// "Idem gral." takes the project's choice, the cover that follows from the
// exposure class, and the design values the main buttons derive from them.
//
// How a concrete window uses it:
//   - fill its combos with LlenaCombosHormigon(form) (by control name, any
//     case: CmbHorm, CmbAcero, cmbControl/CmbControl, CmbRecub, ...);
//   - at its main button (or take-down) call MaterialesHormigon() with the
//     selected entries of the grade, steel and control combos: it writes
//     Fck, Fyk, the partial factors and the design strengths (reduced
//     control: Fcd 1000 t/m2 whatever the grade, Fyd = 0.75 fyk / 1.15) into
//     the shared calculation data and returns the control level it used;
//   - GuardaMateriales() does the same and also stores a storey's loads and
//     the cover, as the beam and slab windows need.
#include <QString>
#include <QStringList>

#include <optional>

namespace platform {
class Form;
}

namespace controls {
struct CalculationData;
}

namespace building {

const QStringList& ListaHormigon();    // "Idem gral.", "HA-10" .. "HA-50"
const QStringList& ListaAcero();       // "Idem gral.", "B-400-S", "B-500-S"
const QStringList& ListaControl();     // "Idem gral.", "Reducido", "Normal", "Intenso"
const QStringList& ListaRecub();       // "15" .. "55"
const QStringList& ListaRecubAmplia(); // "15" .. "70"
const QStringList& ListaAmbGral();     // "I " .. "IV"
const QStringList& ListaAmbEspec();    // "   ", "Qa" .. "E "
const QStringList& ListaParticion();   // "Tabiques", "Tab. frágil", "Ninguna"

// Fills the window's combos of these names with their lists:
// CmbHorm, CmbAcero, cmbControl, CmbRecub, CmbAmbGral, CmbAmbEspec, cmbPart
// (those the window has); CmbRecub with the longer list when `recubAmplio`.
void LlenaCombosHormigon(platform::Form& form, bool recubAmplio = false);

// "Idem gral.": entry 0 takes the project's index, entry k the index k - 1.
int IndiceMaterial(int selected, int project);

// Cover entry (of ListaRecub) that a general exposure class selects.
int RecubPorExposicion(int ambGral);

// Loads of a storey entry of CmbPlanta (0 the roof; above NumPlantas the
// basements), t/m2, and (unless `categoria` is false) its use-category
// letter, as the building data window shows it.
struct CargasPlanta {
    float PesoProp = 0, CargaPerm = 0, SobrUso = 0, TabiqNieve = 0;
    float G = 0, Q = 0;
    QString CatUso;
};
CargasPlanta LeeCargasPlanta(int storey, bool categoria = true);

// The four loads and G, Q into the shared calculation data (CargaPlaPP ..
// CargaPlaTN, CargaPerm, CargaVar).
void GuardaCargas(const CargasPlanta& loads, controls::CalculationData& calc);

// The material rule: the concrete grade, reinforcing steel and control level
// of the selected combo entries (entry 0 "Idem gral." takes the project's
// choice), their strengths, the partial factors of the level (left as they
// were, after a message, for a level outside the table) and the design
// strengths. Returns the level used (the shared CtlForm).
int MaterialesHormigon(int grade, int steel, int control, controls::CalculationData& calc);
// The same without reading a grade (a member whose concrete grade is not
// asked): Fcd follows from the Fck the calculation data hold.
int MaterialesArmadura(int steel, int control, controls::CalculationData& calc);

// The design values of the main button (materials, partial factors, design
// strengths, cover and the storey loads) into the shared calculation data.
// `grade`, `steel` and `control` are the selected entries of CmbHorm,
// CmbAcero and cmbControl; `cover` the selected CmbRecub text.
void GuardaMateriales(int grade, int steel, int control, const CargasPlanta& loads, const QString& cover);

// The same without the storey loads (neither they nor GammaFMedio change);
// without a grade, the grade is not read (MaterialesArmadura).
void GuardaMaterialesHormigon(std::optional<int> grade, int steel, int control, const QString& cover);

// The weighted load factor; gammaG when G + Q is 0 or the result is no number.
float GammaFMedio(float gammaG, float gammaQ, float G, float Q);

// The concrete modulus from the shared Fck and the aggregate and age
// coefficients, t/m2.
float ModuloEc(float fck, float coefArido, float coefEdadE);

} // namespace building
