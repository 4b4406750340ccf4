#pragma once
// The program's icon on a project folder, through the folder's Desktop.ini
// and a copy of the icon beside it (MiIcono.ico). File managers that read
// Desktop.ini show it; the two files are the folder's own and are never
// copied with the project.
#include <QByteArray>
#include <QString>

namespace shell {

inline const QString kDesktopIni = QStringLiteral("Desktop.ini");
inline const QString kMiIcono = QStringLiteral("MiIcono.ico");
// The program folder's icon file (a file without extension).
inline const QString kIconoPrograma = QStringLiteral("CarpVericasta");
// The folder's tooltip in Desktop.ini.
inline const QString kInfoTipObra = QStringLiteral("Obra de Vericasta 3");

// The four lines of Desktop.ini, Windows-1252 with CR LF.
QByteArray ContenidoDesktopIni();

// Gives `carpeta` the icon `icono`: does nothing when the icon file is
// missing; an old Desktop.ini or MiIcono.ico goes to the recycle bin first.
// Never reports a failure: any failing step ends the routine.
void PonIconoCarpeta(const QString& carpeta, const QString& icono);

// True for the files a project copy leaves out: the folder-icon files (the
// system files of the folder) and hidden files.
bool ArchivoDeSistema(const QString& nombre);

} // namespace shell
