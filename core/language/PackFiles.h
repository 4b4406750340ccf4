#pragma once
// Where the language packs live: the folder "lng" of the program folder, one
// folder per language holding MsgVericasta.txt and LngForms.txt.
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

// The file of the current language's pack, matched without regard to case;
// empty when the pack has none. Where it holds a version the program
// shipped earlier (one a start could not replace), the installed current
// file instead.
QString ArchivoIdioma(const QString& name);

// The same file of the current language's pack as the program ships it,
// in the installed files; empty when the program ships no such pack.
QString ArchivoIdiomaDistribuido(const QString& name);

// The lines of a pack file; nothing when the file cannot be read.
std::optional<QStringList> LeeLineas(const QString& path);

// The languages a user can choose: the subfolders of "lng" that hold both
// MsgVericasta.txt and LngForms.txt, sorted without regard to case.
QStringList IdiomasInstalados();

} // namespace core
