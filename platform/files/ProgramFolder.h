#pragma once
// The program folder: language packs, help texts, catalogues, the codes'
// tables, the error report and downloads live here. It is $VERICASTA_HOME
// when set; otherwise a per-user data folder, seeded and brought up to date
// from the installed files the first time a run uses it (SeedProgramFolder.h).
// Where each shipped file lives in it: ShippedFiles.h.
#include <QString>

namespace platform {

QString programFolder();
// Whether the program folder is the per-user one the start seeds (no
// VERICASTA_HOME): a shipped file it lacks is one the start could not put there.
bool programFolderIsSeeded();
// Whether that per-user folder is there but this user may not read it (an
// earlier run of the superuser's left it theirs): its readers are given the
// installed files meanwhile, and the start says so, naming it.
bool programFolderUnreadable();
// The link on the way to that per-user folder that the start did not follow
// (OpenFolder.h: a link a user could point at a folder not theirs); "" when
// there is none. The folder is then neither made nor seeded, its readers
// are given the installed files, and the start says so, naming the link.
QString programFolderRefusedLink();
// A path inside the program folder, resolved without regard to case.
QString programFile(const QString& relativePath);

} // namespace platform
