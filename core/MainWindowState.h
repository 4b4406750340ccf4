#pragma once
// Shared values that the main window sets for the rest of the run: the
// preference flags read each time it loads, the code of the window it
// opened last (the help topic), the instructions topic and the new-project
// flag.
#include <QString>

namespace core {

struct MainWindowState {
    // Windows opened from the main window are kept above other programs.
    bool SiempreVisible = false;
    // The new-project dialog puts the program's icon on the project folder.
    bool UsarIconoCarpeta = false;
    // Set from its preference; nothing reads it.
    bool AsociarIcono = false;
    // Menu code of the window opened last; the help viewer's topic.
    QString CodigoActual;
    // Topic of the instructions viewer: "prog", "faq" or "Noved".
    QString TemaInstrucc;
    // A project has just been created: the building-data window must be
    // accepted before it closes.
    bool NuevaObra = false;

    void reset() { *this = MainWindowState{}; }
};

inline MainWindowState Principal;

} // namespace core
