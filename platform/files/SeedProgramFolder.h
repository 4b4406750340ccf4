#pragma once
// What a start does to the per-user program folder, the first time a run
// uses it. Only the files of the shipped list (ShippedFiles.h) are ever
// copied, each read within the readers' limits and only when it is the
// version this build ships (a damaged install seeds nothing damaged): a
// shipped file it lacks is copied; a table, note or language-pack file it
// holds in a version shipped earlier is replaced by the installed one (one
// the user changed is left as it is); and the copies of the tables that
// earlier builds kept in a "data" folder inside it are removed, so that no
// reader meets a stale one. Catalogues and settings are never replaced.
// Nothing is written or removed through a symbolic link under the folder, a
// link to a folder included, nor is a link itself replaced: it and what lies
// through it are left as they are. A file that cannot be copied or replaced
// is tried again at the next start; meanwhile its readers are given the
// installed file where it holds an earlier version or is missing
// (ShippedFiles.h). What the superuser's run makes in a user's home (the
// folder, those above it, the files) is that user's (MakeFolders.h).
//
// Every step works on the program folder opened once (OpenFolder.h), and on
// the folders inside it opened from it, never on their paths again: a
// folder swapped for a link meanwhile is neither written in nor given
// anything.
#include "platform/files/OpenFolder.h"

#include <QString>

namespace platform {

// `installed`: the installed files' folder (installedFilesFolder()).
void seedProgramFolder(const OpenFolder& folder, const QString& installed);
// The folder at `folder`, opened and made as OpenFolder.h says first: one
// reached through a link not followed is not seeded.
void seedProgramFolder(const QString& folder, const QString& installed);
void seedProgramFolder(const QString& folder);

} // namespace platform
