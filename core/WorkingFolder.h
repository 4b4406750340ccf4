#pragma once
// The working folder, the open project and the preferred unit system: read
// from the settings store at start-up into shared values from which every
// file path of the run is built, and saved back when the main window closes.
#include <QString>
#include <cstdint>

namespace core {

struct WorkingFolder {
    QString MisDocumentos;    // the user's documents folder (cQueryReg::GetFolder)
    QString CarpetaTrabajo;   // folder holding the project folders
    QString UnidadTrabajo;    // the mount point (the "drive") of the working folder
    QString NombreObra;       // open project, a subfolder; "" when none
    QString RutaObra;         // ConBarra(CarpetaTrabajo) + NombreObra
    std::int16_t UnidadesPref = 0;   // preferred unit system as stored

    void reset() { *this = WorkingFolder(); }
};

inline WorkingFolder Obra;

// Record "NOMBRE.DAT" (any case); mode "L" reads the settings into `Obra`,
// "G" saves them. Other records or modes do nothing; the third text is unused.
void LeeGrabaNombre(const QString& record, const QString& mode, const QString& unused = {});

} // namespace core
