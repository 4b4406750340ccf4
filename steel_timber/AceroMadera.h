#pragma once
// What the steel and timber element windows share (columns, beams, floors):
// the three small buttons, the grade and use-category lists, the use
// category of a storey, the section picker's values at the main button and
// the hinge symbols of the column elevation. Formulas live in
// steel_timber/CalculoAcero.h.
//
// The buttons. Create them under these names where the window has them,
// then wire them once in buildControls():
//     create(cmdCatUso, frame)->setCaption(...);   // use-category table
//     create(cmdAyuda, frame)->setCaption(...);    // timber strength and service classes
//     create(cmdClase, frame)->setCaption(...);    // section-class tool
//     steel_timber::ConectaBotonesInfo(*this, building::TextosCategoria::Propios);
// The steel column and steel-profile floor pass TextosCategoria::Propios
// (the built-in texts replace messages 1036..1045 first), the steel beam
// TextosCategoria::Idioma. cmdClase opens the tool with the window's
// CmbAcero entry and the series of its picker UCPerfil1; a series other than
// the six rolled ones gives "Sección no soportada" and no tool.
//
// Use category of a storey (steel column, beam, floor):
//     const QString letter = LetraCategoria(storey);   // building data window's box
//     controls::Calc.CatUsoPlanta = letter;
//     PonCategoria(*CmbCaso, letter);                  // "H" or "": entry left as it was
//
// Hinge symbols (steel and timber columns): CreaRotulas(*this, elevation)
// after the column sketch's figures (building/common/ColumnSketch.h) and
// before ChRotS/ChRotI are placed with ColocaRotulas(*this); the click
// handlers call MuestraRotula(*this, top, value == 1).
#include "building/common/InfoBoxes.h"

#include <QString>
#include <QStringList>

namespace controls {
class ElementForm;
class UCPerfil;
}

namespace platform {
class ComboBox;
class Control;
class Form;
}

namespace steel_timber {

// "Idem gral.", "A37", "A42", "A52", "S 235", "S 275", "S 355", "S 450".
QStringList ListaAceros();
// " A" .. " G".
QStringList ListaCategorias();

// Wires the click of cmdCatUso, cmdAyuda and cmdClase, those the window has.
void ConectaBotonesInfo(platform::Form& form, building::TextosCategoria textos);
// The class button's click: the tool preset with the window's grade entry
// and picker series. True when the tool was shown.
bool AbreClaseSeccion(platform::Form& form);

// The use-category letter of a storey entry (0 the roof; above NumPlantas
// the basements) as the building data window shows it.
QString LetraCategoria(int storey);
// Sets the combo to the letter's entry; a letter outside "A".."G" leaves it.
void PonCategoria(platform::ComboBox& caso, const QString& letter);

// Fyk, Fyd of the grade combo's entry and the partial factors of the
// use-category entry into the shared calculation data.
void GuardaAcero(int gradeEntry, int casoEntry);

// The picker's area, second moments, size and width into CalcAcero, as
// numbers; the size is its depth for a section of another kind when
// `tamanoDelCanto` ("otro" or "xxx", exact case).
void GuardaPerfil(const controls::UCPerfil& picker, bool tamanoDelCanto);

// The hinge symbols ShRotS/LnRotS (top) and ShRotI/LnRotI (bottom) in the
// elevation picture, hidden; the check boxes ChRotS, ChRotI placed beside them.
void CreaRotulas(controls::ElementForm& form, platform::Control* elevation);
void ColocaRotulas(platform::Form& form);
void MuestraRotula(platform::Form& form, bool superior, bool shown);

} // namespace steel_timber
