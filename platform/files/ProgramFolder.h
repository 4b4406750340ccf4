#pragma once
// The program folder: language packs, help texts, catalogues, the error
// report and downloads live here. It is $VERICASTA_HOME when set; otherwise
// a per-user data folder, seeded with the installed "lng" folder (when it has
// none) and the files of the installed "data" folder (each one it lacks),
// both found beside the executable or up to three levels above.
#include <QString>

namespace platform {

QString programFolder();
// A path inside the program folder, resolved without regard to case.
QString programFile(const QString& relativePath);

} // namespace platform
