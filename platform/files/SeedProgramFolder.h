#pragma once
// What a start does to the per-user program folder, the first time a run
// uses it. Only the files of the shipped list (ShippedFiles.h) are ever
// copied, each read within the readers' limits: a shipped file it lacks is
// copied; a table, note or language-pack file it holds in a version shipped
// earlier is replaced by the installed one (one the user changed is left as
// it is); and the copies of the tables that earlier builds kept in a "data"
// folder inside it are removed, so that no reader meets a stale one.
// Catalogues and settings are never replaced. A file that cannot be copied
// or replaced is tried again at the next start.
#include <QString>

namespace platform {

void seedProgramFolder(const QString& folder);

} // namespace platform
