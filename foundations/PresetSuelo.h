#pragma once
// Soil tables of the foundation and wall windows, GUI-free: what each
// preset of a soil list writes, as the texts the boxes take, in both unit
// systems.
//
// How a window uses them:
//   - CmbTalud (slope and anchored wall): fill the list with ItemsSuelo();
//     on a click, TextosSuelo(index, technical) gives the density, cohesion
//     and angle texts, or nothing for "Definir datos..." and any index out of
//     the table. The window-side binding PresetSuelo() (FoundationParts.h)
//     writes them into TxtDensidad, the window's cohesion box and TxtAngulo.
//   - CmbTerr (basement and cantilever walls, backfill): ItemsRelleno(idem)
//     fills the list ("Idem Terreno" last when asked for); TextosRelleno()
//     gives density, cohesion and angle of entries 1..6.
//   - CmbTerreno (cantilever wall, foundation soil): ItemsTerreno() and
//     TextosTerreno(), with the coefficient Text5 as well.
//   - The wall friction delta follows the friction angle by AnguloDelta().
#include <QString>
#include <QStringList>

#include <optional>

namespace foundations {

struct TextosPreset {
    QString densidad;   // kg/m3
    QString cohesion;   // t/m2 technical, kN/m2 SI
    QString angulo;     // degrees
    QString coef;       // the foundation soil's coefficient (Text5); empty elsewhere
};

// The eleven entries of CmbTalud, "Definir datos..." first.
const QStringList& ItemsSuelo();
// Entry 1..10 of CmbTalud; nothing for 0 or an index outside the table.
std::optional<TextosPreset> TextosSuelo(int index, bool tecnico);

// The backfill list: "Definir ..." (basement wall) or "Definir datos..."
// (cantilever wall) first, six materials, and "Idem Terreno" when asked.
QStringList ItemsRelleno(const QString& primero, bool idemTerreno);
// Entry 1..6 of the backfill list (cohesion "0"); nothing otherwise.
std::optional<TextosPreset> TextosRelleno(int index);

// The foundation-soil list of the cantilever wall.
const QStringList& ItemsTerreno();
// Entry 1..7: density, cohesion in the unit system, coefficient, angle.
std::optional<TextosPreset> TextosTerreno(int index, bool tecnico);

// Wall-to-backfill friction from the friction-angle text: option 0 ("Alto")
// the whole part of 2/3 of it, option 1 ("Bajo") of 1/3, as whole-number
// text. The angle is the whole text read as a number, a comma or a point
// as its decimal separator whatever the regional one; a text that is none
// ("", "3a", "-") gives no friction, the empty text. Nothing for option 2
// (typed by the user): the delta box keeps its text.
std::optional<QString> AnguloDelta(const QString& anguloTexto, int opcion);

} // namespace foundations
