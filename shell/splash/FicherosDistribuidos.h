#pragma once
// The files the program ships, its data and its language packs, found where
// it was installed (platform/files/InstalledFolders.h) and checked against
// the one list of them (platform/files/ShippedFiles.h). Without them texts
// would be blank and calculations would lack their tables (a table cut
// short reads as no table at all), so the start names what is missing or
// damaged, in a text of the program's own (the packs may be what is
// missing), and ends.
#include <QString>
#include <QStringList>

namespace shell {

// What of the shipped files `carpeta` lacks, one line each: a folder ("data",
// "lng") that is not there, by its path; then every listed file of a folder
// that is there which is missing (its path) or cannot be used (its path and
// why: it cannot be read, it is no regular file, it is empty, or it is
// damaged or incomplete: its SHA-256 is not the one of the version this
// build ships).
QStringList DistribuidosQueFaltan(const QString& carpeta);

// The notice naming what was not found.
QString AvisoSinFicherosDistribuidos(const QStringList& faltan);

// Whether `carpeta` (by default the installed files' folder) holds every
// shipped file; when not, the notice is shown in a message box first, and
// the program is to end.
bool CompruebaFicherosDistribuidos(const QString& carpeta);
bool CompruebaFicherosDistribuidos();

} // namespace shell
