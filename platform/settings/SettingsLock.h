#pragma once
// The lock held while the settings file is written: "<file>.lock" beside it,
// in the folder the write works in (held open), locked with flock, the lock
// QSettings' own QLockFile also holds while it writes. It is never waited on
// for longer than asked: a lock someone else holds is tried again until
// then, and so is a file of another user's there that this one may not open
// and no run holds (on a file system without unnamed files, a run of the
// superuser's makes its lock under its name and gives it to the user a
// moment later); one of which the system cannot tell whether a run holds
// it, one that cannot be locked at all, or a folder this one may not write,
// is given up at once. Nothing is ever read from the lock, nor is anything
// but a regular file opened (a FIFO there would block), and no ".rmlock" is
// used: whatever another program left there does not stop a write.
//
// A lock file made here is readable by all and locked before it has its
// name (ReadyFile.h), whatever the umask: no other run, of any user, meets
// it unlocked or unopenable and takes it for one left over.
//
// A lock file this user may write is removed when let go, while still
// locked, so that the next writer makes a fresh one; one of another user's
// (opened only for reading) is left as it is. A writer that gets the lock
// of a file removed meanwhile takes the new one instead.
#include <QByteArray>
#include <QString>

#include <chrono>

namespace platform {

class SettingsLock {
public:
    // `name` in the open folder `folder`, which the lock keeps a descriptor of.
    SettingsLock(int folder, const QByteArray& name, std::chrono::milliseconds wait);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Not held because someone else held it, or it could not be opened yet,
    // all the time waited.
    bool busy() const { return busy_; }
    // Why it is not held, in the program's words.
    const QString& reason() const { return reason_; }

    static QString inUseReason();
    static QString noPermissionReason();
    // A lock this user may not open, where the system's list of held locks
    // cannot be read to tell whether a run holds it.
    static QString uncheckedReason();

private:
    enum class Attempt { Held, TryAgain, GiveUp };
    Attempt attempt();

    int folder_ = -1;
    QByteArray name_;
    int fd_ = -1;
    bool removeWhenDone_ = false;
    bool busy_ = false;
    QString reason_;
};

} // namespace platform
