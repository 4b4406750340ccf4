#pragma once
// Whether some run holds a lock on a file, as the system's list of held
// locks (/proc/locks) tells it: flock, POSIX and open-file locks alike, of
// any user. It tells what no open() can: a lock file this user may not open
// can still be in use by a run of another user.
//
// The list names a file by the device of its file system and its inode.
// That device is not always the one stat gives (a btrfs subvolume has a
// device of its own, the list the file system's), so a line counts where it
// names the file's inode on the device stat gives or on the device of the
// mount the file lies in (/proc/self/mountinfo). Where that mount cannot be
// found, the inode alone counts: a lock on another file of that number
// costs at most a wait, and a lock in use is never taken for none.

namespace platform {

enum class LockHolders {
    None,     // no run holds a lock on it
    Some,     // some run does (or may: another file of its inode is locked)
    Unknown,  // the list could not be read: nothing can be said
};

// Whether a lock is held on the file `name` in the open folder `folder` (not
// followed if a link): None when it is not there, Unknown when it cannot be
// looked at.
LockHolders lockHoldersOf(int folder, const char* name);

// For tests: the list is read from `list` instead ("" for the system's own).
void readLockListFrom(const char* list);

} // namespace platform
