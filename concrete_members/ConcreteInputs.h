#pragma once
// The material, control, exposure, cover and partition inputs of the concrete
// element windows, the rule by which "Idem gral." takes the project's choice,
// the cover that follows from the exposure class, and the design values the
// main buttons derive from them.
#include <QString>
#include <QStringList>

namespace platform {
class Form;
}

namespace concrete_members {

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

// The exposure handler of the concrete windows: the cover the window's
// CmbAmbGral selects goes into its CmbRecub, except while an element is
// read (its stored cover stays as it was saved).
void CmbAmbGral_Click(platform::Form& form);

// Loads of a storey entry of CmbPlanta (0 the roof; above NumPlantas the
// basements), t/m2, and its use-category letter.
struct CargasPlanta {
    float PesoProp = 0, CargaPerm = 0, SobrUso = 0, TabiqNieve = 0;
    float G = 0, Q = 0;
    QString CatUso;
};
CargasPlanta LeeCargasPlanta(int storey);

// The design values of the main button (materials, partial factors, design
// strengths, cover and the storey loads) into the shared calculation data.
// `grade`, `steel` and `control` are the selected entries of CmbHorm,
// CmbAcero and cmbControl; `cover` the selected CmbRecub text.
void GuardaMateriales(int grade, int steel, int control, const CargasPlanta& loads, const QString& cover);

// The same without the storey loads (neither they nor GammaFMedio change).
// A negative `grade` reads no grade: Fcd follows from the Fck the shared
// calculation data hold.
void GuardaMaterialesHormigon(int grade, int steel, int control, const QString& cover);

// The weighted load factor; gammaG when G + Q is 0 or the result is no number.
float GammaFMedio(float gammaG, float gammaQ, float G, float Q);

// The concrete modulus from the shared Fck and the aggregate and age
// coefficients, t/m2.
float ModuloEc(float fck, float coefArido, float coefEdadE);

} // namespace concrete_members
