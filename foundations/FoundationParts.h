#pragma once
// Parts the foundation, wall and slope windows share, on the window side.
// The calculations behind them are GUI-free (FoundationCalc.h,
// PresetSuelo.h, SketchModel.h).
//
// How a window of this folder uses them:
//   - LlenaCombosCimentacion(*this) once its combos exist: CmbRecub "15".."70",
//     CmbHorm, CmbAcero, cmbControl with "Idem gral." first (those it has).
//     Then, in comboDefaults(), CmbRecub->setListIndex(7) ("50").
//   - The soil-stress box: TensionTerrenoTexto(conPunto) is the project's
//     admissible stress in kg/cm2 (Formato2, or FormatoPunto2 when conPunto);
//     set it before the unit switch. TensionTerrenoVentana(*this, k, conPunto)
//     is the same as TxtQ(k) shows it after the switch.
//     EnlazaIdemGeneral(*this, Check1, TxtQ(k), general) is the whole "Idem
//     general" check: the box is enabled exactly while the check is clear, and
//     a user's tick writes general(), the project's stress as the window shows
//     it when it opens; an element being read keeps its stored text. Create
//     the check ticked and the box disabled, as the design has them.
//   - PresetSuelo(*this, cohesionBox) is the click of CmbTalud.
//   - ApplySketch(*this, model) moves every control the model names to the
//     model's twips (rectangles) or end points (lines).
//   - GuardaMaterialesMuro(*this) is the walls' main-button step: design values
//     from CmbHorm, CmbAcero, cmbControl and CmbRecub into controls::Calc.
//   - EnlazaRozamiento(TxtAngulo, Text1, {OptDelta(0), OptDelta(1), OptDelta(2)})
//     is the walls' friction: options 0 and 1 derive the delta box from the
//     angle, option 2 lets the user type it.
//   - Valor(box) reads a box as ValPunto does (comma or point; 0 for no number).
//   - DisponMateriales / DisponResultados lay out the panels "Datos iniciales"
//     and "Resultados" from controls already created.
//   - UnitLabels(*this, i, container, st, si, factor) creates lbST(i), lbSI(i)
//     and the hidden factor label LbQSI(i) (factor empty: none).
#include "foundations/SketchModel.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace controls {
class ElementForm;
}

namespace platform {
class CheckBox;
class ComboBox;
class Control;
class Form;
class Label;
class OptionButton;
class TextBox;
} // namespace platform

class QImage;
class QWidget;

namespace foundations {

void LlenaCombosCimentacion(platform::Form& form);
// The concrete list of seven entries ("Idem gral.", "HA-25" .. "HA-50") in
// place of what the combo held: the pile window's and the blank template's.
void HormigonesSiete(platform::ComboBox& combo);

// The footings' materials: CmbRecub, CmbHorm, CmbAcero and cmbControl
// created in that order in `frame` (filled), and their layout there.
void CreaCombosZapata(platform::Form& form, platform::Control* frame);
void DisponCombosZapata(platform::Form& form, platform::Control* frame);

QString TensionTerrenoTexto(bool conPunto);
QString TensionTerrenoVentana(platform::Form& form, int k, bool conPunto);
void EnlazaIdemGeneral(controls::ElementForm& form, platform::CheckBox& idem, platform::TextBox& box,
                       const std::function<QString()>& general);
// The strip and combined footings' stress panel: lbTens over the box, its
// unit labels lbST(1)/lbSI(1) and Check1.
void DisponTensionZapata(platform::Form& form, platform::Control* panel, platform::TextBox& box);

// Writes the CmbTalud preset into TxtDensidad, `cohesion` and TxtAngulo.
// An element being read keeps its stored texts.
void PresetSuelo(platform::Form& form, platform::TextBox& cohesion);

void ApplySketch(platform::Form& form, const SketchModel& model);

// Wires the option buttons and the angle box of the wall friction. An angle
// that is no number (AnguloDelta) empties the delta under "Alto" and "Bajo",
// and an element being read keeps its stored delta.
void EnlazaRozamiento(platform::TextBox& angulo, platform::TextBox& delta,
                      const std::vector<platform::OptionButton*>& opciones);

void GuardaMaterialesMuro(platform::Form& form);

double Valor(const platform::TextBox& box);

// Writes `text` into a stored box unless an element is being read (a load
// restores every stored value itself).
void CopiaTexto(platform::TextBox& box, const QString& text);

// A label named Etiqueta(n) in `in`, at twips when l >= 0.
platform::Label* Etiqueta(platform::Form& form, platform::Control* in, const QString& text, double l = -1,
                          double t = 0, double w = 0, double h = 240);

void UnitLabels(platform::Form& form, int i, platform::Control* in, const QString& st, const QString& si,
                const QString& factor);

// Rows of label + control in a two-column grid with the frame's margins.
void DisponMateriales(platform::Control* frame, const std::vector<std::pair<QString, platform::Control*>>& rows);
// Rows of a heading (no control) or label + result box.
void DisponResultados(platform::Control* frame, const std::vector<std::pair<QString, platform::Control*>>& rows);

// A picture box's canvas of the given twips size, white, for fixed artwork.
void PonDibujo(platform::Control* picture, const QImage& image);

} // namespace foundations
