#pragma once
// The files the program ships, its data and its language packs, found where
// it was installed (platform/files/InstalledFolders.h). Without them every
// numbered message would be blank, so the start tells the user where they
// were looked for, in a text of the program's own (the packs are what is
// missing), and ends.
#include <QString>
#include <QStringList>

namespace shell {

// The folders "data" and "lng" of `carpeta` that are not there, in that order.
QStringList CarpetasDistribuidasQueFaltan(const QString& carpeta);

// The notice naming the folders that were not found.
QString AvisoSinFicherosDistribuidos(const QStringList& faltan);

// Whether both folders are in `carpeta` (by default the installed files'
// folder); when one is missing the notice is shown in a message box first,
// and the program is to end.
bool CompruebaFicherosDistribuidos(const QString& carpeta);
bool CompruebaFicherosDistribuidos();

} // namespace shell
