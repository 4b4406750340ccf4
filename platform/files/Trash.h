#pragma once
// The recycle bin (the freedesktop trash). A file or folder that cannot be
// moved there is reported as a failure and left in place: it is never
// deleted for good instead.
#include <QString>

namespace platform {

enum class TrashResult { Moved, Missing, Failed };

// Moves the file or folder (name matched without regard to case) to the trash.
TrashResult moveToTrash(const QString& path);

} // namespace platform
