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

// The pack files, of MsgVericasta.txt and LngForms.txt, that the pack of
// `language` lacks (found as ArchivoIdioma finds them): both where
// `language` is not the name of a folder directly inside "lng" (a path,
// "..").
QStringList FaltanEnPaquete(const QString& language);
// The language whose texts the run shows: the setting's, when its pack
// holds both files; otherwise Spanish, the program's own. The setting is
// kept for when the pack comes back.
QString IdiomaEnUso();
inline const QString IdiomaPropio = QStringLiteral("Español");

// The folder "lng" of the program folder, with a trailing slash.
QString CarpetaPaquetes();
// The folder of the language in use, with a trailing slash.
QString CarpetaIdioma();

// The file of the pack in use, matched without regard to case; empty when
// the pack has none. Where it holds a version the program shipped earlier,
// or lacks a file the start could not seed, the installed current file
// instead (ShippedFiles.h).
QString ArchivoIdioma(const QString& name);

// The same file of the pack in use as the program ships it,
// in the installed files; empty when the program ships no such pack.
QString ArchivoIdiomaDistribuido(const QString& name);

// The lines of a pack file; nothing when the file cannot be read.
std::optional<QStringList> LeeLineas(const QString& path);

// The languages a user can choose: the subfolders of "lng" that hold both
// MsgVericasta.txt and LngForms.txt, sorted without regard to case.
QStringList IdiomasInstalados();

} // namespace core
