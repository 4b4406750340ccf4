#pragma once
// The one way the program writes a file. The bytes go to a temporary file in
// the target's folder; every write and the close are checked and the data
// are synced to the disk before the temporary file is renamed over the
// target, and the folder is synced after the rename. Whatever fails, the
// temporary file is removed and the target is left as it was, so after a
// failure, or a crash at any moment, the target holds either its old bytes
// or all of the new ones.
//
// The folder is opened once, when the write begins, and every step after
// (the look at the target, the temporary file, its name, the rename, the
// clean-up) works on that open folder, never on its path again: a folder
// swapped or relinked in its place meanwhile is neither written in nor left
// anything. A write given its target by path fails, leaving nothing, when
// that path no longer leads to the folder it opened (renamed away); one
// given an open folder writes in it wherever it is.
//
// Where the file system allows it the temporary file has no name while it
// is written (O_TMPFILE): a program killed then leaves nothing behind. It is
// given a name only for the moment between being linked in and the rename;
// names of that kind, and of the whole write where unnamed files are not
// available, are the routine's own (isTemporaryName), and removeLeftovers()
// takes away those a killed program left. A write locks its temporary file
// before it writes a byte, and the clean-up takes only a file whose lock it
// gets: an unnamed file is locked before it has a name; a named one has its
// name a moment before its lock, so once locked it is looked for under its
// name again, and made anew when a clean-up took it meanwhile.
//
// Only a regular file the user may write is ever replaced: a symbolic link,
// a folder, or a FIFO, socket or device in the target's place is refused
// before anything is created, and is never opened (opening a FIFO would
// block). A file marked read-only (no write permission for anyone, which
// counts even for the superuser) or one this user may not open for writing
// is not replaced: the commit is refused (a caller that first moves the
// older file away, as the capture sends a picture to the recycle bin, still
// writes). A replaced file keeps its permissions, and its owner and group
// where the system lets them be given; a new one is this user's unless the
// caller says whose it is (makeNewAs, makeNewAsTheFolderOwners).
//
// Plain C++ and POSIX, no Qt: the image writers use it as they are, and
// platform/files/AtomicFile.h wraps it for the rest of the program.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace imaging::io {

// What stands at a path. A symbolic link counts as what it points to (a link
// to nothing as Absent); `linkKind` tells links apart.
enum class PathKind {
    Absent,
    RegularFile,
    Directory,
    SymbolicLink,  // only from linkKind()
    Special,       // FIFO, socket, character or block device
    Unknown,       // cannot be told (no permission to look, ...): errno says why
};
PathKind pathKind(const std::string& path);
PathKind linkKind(const std::string& path);

// Whether `path` names a regular file (through a link too) or nothing at all.
// Anything else must not be opened for reading or replaced: opening a FIFO
// blocks until someone writes to it.
bool isRegularFileOrAbsent(const std::string& path);

// Whether the safe write would replace `path` (or create it, when nothing is
// there): a regular file, not marked read-only, that this user may write.
bool mayReplace(const std::string& path);

// Whether a file name (no folder) is one the routine gives its temporary
// files: the target's name, ".~" and twelve letters or digits of which the
// last four check the rest. A user's file practically never has one.
bool isTemporaryName(const std::string& fileName);
// A fresh temporary name beside `target` (a path).
std::string temporaryNameFor(const std::string& target);

// Removes from `folder` the temporary files of writes whose program ended
// before finishing them: regular files with a temporary name whose lock the
// clean-up takes (each write locks its temporary file before using it, so
// one under way is never taken), owned by this user or, for the superuser,
// by the owner of the file they would have replaced (with none there, of
// the folder). A file whose lock cannot be taken, for whatever reason, is
// kept; anything else is left alone. Returns how many were removed.
int removeLeftovers(const std::string& folder);
int removeLeftovers(int folder);

// The folder `path` opened for the *at() calls: O_DIRECTORY, not through a
// link at its own name with `noLink`; a folder this user may search and
// write but not list is opened as a path only. -1, errno saying why, when
// it cannot be opened.
int openFolder(const char* path, bool noLink);

// What the superuser's run makes in a folder of another user's (a file or a
// folder, open as `fd`) is given to that folder's owner and group, as if
// they had made it. Otherwise, and on a file system without owners, it
// keeps the owner it has.
void giveToFolderOwner(int fd, int folder);

// The system calls the routine and its clean-up make (and the settings
// store's lock, which is made as these files are), in one table so that a
// test can make one of them fail as only a sick disk would (a failing sync
// or close, a full disk, a spent quota, a file system without locks), or
// stop a writer at one of its steps. The program never changes it.
struct SystemCalls {
    int (*openat)(int folder, const char* name, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fdatasync)(int fd);
    int (*close)(int fd);
    int (*linkat)(int fromFolder, const char* from, int toFolder, const char* to, int flags);
    int (*renameat)(int fromFolder, const char* from, int toFolder, const char* to);
    int (*flock)(int fd, int operation);
};
SystemCalls& systemCalls();
// The table as the program uses it.
SystemCalls realSystemCalls();

// Many files written in a row (a conversion): while a group lives on this
// thread, a commit leaves the sync of its folder to the group, which syncs
// each folder once when it ends. Each file is still either old or new after
// a crash at any moment, since its data are on the disk before its rename;
// only the new names wait for the end of the group to be on the disk too.
// A group made inside another one adds nothing: the outermost syncs.
class SyncGroup {
public:
    SyncGroup();
    ~SyncGroup();
    SyncGroup(const SyncGroup&) = delete;
    SyncGroup& operator=(const SyncGroup&) = delete;

private:
    friend class AtomicFile;
    bool owner_ = false;
    std::vector<int> folders_;   // a descriptor of each folder to sync
};

class AtomicFile {
public:
    // Why a write did not happen. ReadOnly: the target is marked read-only;
    // NotPermitted: this user may not write it (both with errno EACCES).
    // System: a system call failed, and errorNumber() holds its errno
    // (ENOSPC, EACCES, EFBIG, ...).
    // Changed: the target's name no longer holds the file the write was to
    // replace (replaceOnly).
    enum class Failure { None, SymbolicLink, Directory, NotRegular, NoFolder, Exists, ReadOnly, NotPermitted, Changed, System };

    // `target` a path: its folder is opened by create(), through links.
    explicit AtomicFile(std::string target);
    // The file `name` in the open folder `folder`, which the write keeps a
    // descriptor of; `target` is the path it is told by.
    AtomicFile(int folder, std::string name, std::string target);
    ~AtomicFile(); // discards unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Whose a new file is, for a file that replaces none (a replaced one
    // keeps what it had); before create(). By default this user's, with the
    // usual permissions (0666 less the umask). makeNewAs: this owner, group
    // and permissions (a copy kept of a file is made as that file is), as far
    // as the system lets them be given. makeNewAsTheFolderOwners: made by the
    // superuser in a folder of another user's, that user's, in the folder's
    // group, as if they had made it.
    void makeNewAs(uid_t owner, gid_t group, mode_t mode);
    // A write given its folder open puts the file in place only while
    // `target`'s folder is still at its path, as one given a path does.
    void commitOnlyWhileAtItsPath() { atItsPath_ = true; }
    void makeNewAsTheFolderOwners();
    // Opens the folder, checks what stands at the target and creates the
    // temporary file.
    bool create();
    // The write replaces only `file` (as fstat() gave it on the file the
    // caller read, or null for none there), whatever create() found under
    // the target's name: the new file takes its owner, group and
    // permissions (a new one is made as asked above), and the commit is
    // refused (Changed), and nothing replaced, when the name no longer holds
    // that file (or, for none, holds anything); it never takes those of
    // another file found there by then. After create(), before a write;
    // Changed at once when create() found a file and `file` is none.
    bool replaceOnly(const struct stat* file);
    // Appends bytes to the temporary file; may be called any number of times.
    bool write(const void* data, std::size_t size);
    bool write(const std::vector<std::uint8_t>& bytes) { return write(bytes.data(), bytes.size()); }
    // Syncs the data to the disk and closes the temporary file. Done by
    // commit() when not called before; callers that write several files can
    // finish each and commit them afterwards.
    bool finish();
    // Looks at the target again (refused as in create(), and when protected)
    // and renames the finished file over it, then syncs the folder.
    bool commit();
    // The same, but only while nothing has the target's name: Exists when
    // something has, and then nothing is changed.
    bool commitNew();
    // Removes the temporary file (nothing when already committed).
    void discard();

    const std::string& target() const { return target_; }
    // The temporary file's name in the folder while it has one ("" while it
    // has none).
    const std::string& temporary() const { return temp_; }
    Failure failure() const { return failure_; }
    int errorNumber() const { return errno_; }
    // The step that failed ("create", "write", "sync", "close", "rename"),
    // empty when none did.
    const std::string& step() const { return step_; }
    // What went wrong in plain words, for a report or a log.
    std::string error() const;

private:
    enum class NewFile { Mine, As, FolderOwners };
    enum class Replaces { WhateverIsThere, This, Nothing };

    bool fail(Failure failure, const char* step, int error = 0);
    bool openTheFolder();
    bool folderStillAtItsPath();
    bool checkTarget(const char* step, bool replacing);
    bool openTemporary();
    bool hold(int fd, bool& locked);
    bool isNamed(const std::string& name) const;
    bool adopt(int fd);
    bool makeNew(int fd);
    bool nameUnnamed();
    void syncFolder() const;
    // The temporary file now stands under the target's name.
    bool published();

    std::string target_;
    std::string name_;   // the target's name in its folder
    std::string temp_;
    int folder_ = -1;  // the target's folder, open for the whole write
    bool folderGiven_ = false;
    bool atItsPath_ = false;
    int fd_ = -1;      // written to; closed by finish()
    int holder_ = -1;  // the same open file, holding its lock until the end
    bool finished_ = false;
    bool committed_ = false;
    bool keep_ = false;  // a file is replaced: its mode, owner and group are kept
    unsigned mode_ = 0;
    uid_t owner_ = 0;
    gid_t group_ = 0;
    NewFile newFile_ = NewFile::Mine;
    Replaces replaces_ = Replaces::WhateverIsThere;
    dev_t device_ = 0;   // of the file replaced, with Replaces::This
    ino_t inode_ = 0;
    unsigned newMode_ = 0;
    uid_t newOwner_ = 0;
    gid_t newGroup_ = 0;
    Failure failure_ = Failure::None;
    int errno_ = 0;
    std::string step_;
};

} // namespace imaging::io
