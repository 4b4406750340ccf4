#pragma once
// What the element-file readers share: their error trap, and the check of
// a stored list index against the list the window offers now.
//
// The trap: a run-time error stores the routine's name in RutinaError and
// shows the error report; "Retry" leaves the reader (the values set so far
// stay), any other answer ends the program.
#include "core/elementfiles/ElementFileState.h"

#include <QString>

#include <functional>

namespace platform {
class Control;
}

namespace core {

// True when `body` finished; false when an error was reported and answered
// with "Retry".
bool TrapLector(const QString& routine, const std::function<void()>& body);

// Raised inside an element reader when a stored list index is not one the
// combo offers (a storey the building data no longer have); the read stops
// there.
struct FueraDeLista {
    QString control;
};
// Raises FueraDeLista unless `index` is -1 (no choice) or an entry of the combo.
void CompruebaIndice(const platform::Control& combo, int index);
// The element readers' trap: Loaded or Failed as TrapLector says, or
// NotOffered after FueraDeLista, told in a message naming `elemento` ("" names
// none).
LoadStatus TrapLectorElemento(const QString& routine, const QString& elemento, const std::function<void()>& body);
// The element a data file holds: its name less the extension.
QString NombreElemento(const QString& path);

} // namespace core
