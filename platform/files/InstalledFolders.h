#pragma once
// Where this build or installation keeps what it ships: the language packs
// ("lng") and the data files ("data"). They are looked for beside the
// executable and up to three folders above it, as they stand in a build
// inside the source tree or in <prefix>/share/vericasta, and then in the
// source folder the build was configured from, so that a build folder
// anywhere else finds them too.
#include <QString>

namespace platform {

// The folder `name` ("lng" or "data"), or "" when there is none.
QString installedFolder(const QString& name);

} // namespace platform
