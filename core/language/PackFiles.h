#pragma once
// Where the language packs live and how their 8-bit text files are read.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace core {

// Setting "Preferencias"/"Lenguaje": the language folder's name.
QString IdiomaActual();
void GuardaIdioma(const QString& language);

// The folder "lng" of the program folder, with a trailing slash.
QString CarpetaPaquetes();
// The current language's folder, with a trailing slash.
QString CarpetaIdioma();

// The file of that name in the folder, matched without regard to case;
// empty when there is none.
QString BuscaArchivo(const QString& folder, const QString& name);

// The lines of a Windows-1252 text file (CR LF, CR or LF end a line); nothing
// when the file cannot be read.
std::optional<QStringList> LeeLineas(const QString& path);
QStringList PartirLineas(const QByteArray& bytes);

} // namespace core

namespace core {

// The languages a user can choose: the subfolders of the program's "lng"
// folder that hold both MsgVericasta.txt and LngForms.txt, sorted without
// regard to case.
QStringList IdiomasInstalados();

} // namespace core
