#pragma once
// A folder made with those above it that are missing, as QDir::mkpath makes
// them, each made in the one above it while that one is held open, and
// every name on the way opened as OpenFolder.h says: a link a user could
// point at a folder not theirs is not followed, and nothing is made through
// it. What the superuser's run makes in a folder of another user's (a
// user's home, when it seeds their program folder or stores their settings)
// is given to that user, in that folder's group, as if they had made it:
// otherwise the user's own runs could not write there, nor read it under a
// umask of 077.
#include <QString>

namespace platform {

// Whether the folder is there at the end.
bool makeFolders(const QString& path);

} // namespace platform
