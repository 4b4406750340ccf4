#pragma once
// The temporary files that writes of a program killed half-way left in a
// folder (see imaging/io/AtomicFile.h) are taken away before the folder is
// used again: when a project is selected and when it is converted. Only the
// safe write's own temporary files go, and only those whose lock it gets (a
// write under way holds its own); nothing else is touched.
#include <QString>

namespace platform {

// Returns how many were removed.
int removeWriteLeftovers(const QString& folder);

} // namespace platform
