#pragma once
// What the project dialogs read from and do to the main window, through
// its controls by name: the folder its list Dire shows, the project picked
// in its list List1, listing the projects again and marking one.
#include <QString>

namespace shell {

// The folder the main window's list Dire shows; the working folder when the
// main window is not loaded.
QString CarpetaObras();
// The project picked in the main window's list List1; "" when none.
QString ObraElegida();
// Refreshes Dire and runs its change routine (Dire_Change), which lists
// the projects again.
void RefrescaObras();
// Marks the project in List1, which picks it as the user does.
void MarcaObra(const QString& nombre);

} // namespace shell
