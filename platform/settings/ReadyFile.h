#pragma once
// A file made beside the settings appears under its name as it is to stay:
// with its permissions, its owner and, for the lock, its lock. Made under its
// name and given them only after, the lock of a run of the superuser's (0600
// under umask 077) was for a moment one the user could neither open nor see
// held, and the user's run set it aside as left over.
//
// What the superuser makes in a folder of another user's is that user's (in
// the folder's group), as if they had made it: the settings in their folder
// stay theirs to read, replace and clean up, whoever wrote them last.
//
// The file is made unnamed and linked in under its name once ready; where
// the file system has no unnamed files, it is made under its name and given
// the rest at once after (SettingsLock.h tries again a lock met in between).
// Its calls are the safe write's (imaging/io/AtomicFile.h: systemCalls()).
#include <QByteArray>

#include <optional>

#include <sys/types.h>

namespace platform {

// Makes the empty regular file `name` in the open folder `folder` with
// `mode` (whatever the umask; the usual 0666 less the umask when none is
// given), given to the folder's owner as above, and, with `lock`, locked
// with flock (LOCK_EX, without waiting), `lockError` telling how that went
// (0, or the errno of flock). Returns its descriptor, open for reading and
// writing, for the caller to close; or -1, errno saying why (EEXIST when
// something has the name already). A link is never followed.
int makeReadyFile(int folder, const QByteArray& name, std::optional<mode_t> mode, bool lock, int& lockError);

} // namespace platform
