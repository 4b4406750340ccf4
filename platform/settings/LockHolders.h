#pragma once
// Whether some run holds a lock on a file, as the system's list of held
// locks (/proc/locks) tells it: flock, POSIX and open-file locks alike, of
// any user. It tells what no open() can: a lock file this user may not open
// can still be in use by a run of another user.
#include <sys/types.h>

namespace platform {

// Whether a lock is held on the file of this device and inode. A list that
// cannot be read tells nothing, and the file is taken as held: nothing that
// may be in use is ever set aside.
bool someRunHoldsLockOn(dev_t device, ino_t inode);

} // namespace platform
