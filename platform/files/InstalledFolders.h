#pragma once
// Where the program finds the files it ships: the data files ("data") and
// the language packs ("lng") in the folder "share/vericasta" beside the
// folder of its executable, as "cmake --install" lays them out under its
// prefix (<prefix>/bin, <prefix>/share/vericasta) and as a build folder
// holds them (a copy made at build time). Only the executable's own place
// counts, so an installed tree still works when moved and nothing of the
// machine it was built on is looked at.
#include <QString>

namespace platform {

// <folder of the executable>/../share/vericasta, cleaned, whether it exists or not.
QString installedFilesFolder();

// The folder `name` ("lng" or "data") in it, or "" when there is none.
QString installedFolder(const QString& name);

} // namespace platform
