#pragma once
// What the element-window frame uses of the element files and the unit
// system, in one place.
#include <QString>

namespace platform {
class Form;
class ListBox;
} // namespace platform

namespace controls {

// How loading an element file ended; only Loaded is a complete load.
enum class ElementLoad { Loaded, Missing, Refused, Failed };

ElementLoad frameLeeElemento(platform::Form& form, QString& title);
bool frameGrabaElemento(platform::Form& form);
void frameBorraElemento(platform::Form& form, const QString& title);
void frameLlenaLista(const QString& folder, const QString& extension, platform::ListBox& list, const QString& title);
void frameLlenaPlantas(platform::Form& form, int first);
void frameCambiaUnidades(platform::Form& form, int system);
// The open project's unit system: 1 technical, 0 SI.
int frameSistUnidades();
// Version of the element file read last.
float frameVersionElem();

} // namespace controls
