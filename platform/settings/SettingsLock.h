#pragma once
// The lock held while the settings file is written: "<file>.lock" beside it,
// locked with flock, the lock QSettings' own QLockFile also holds while it
// writes. It is never waited on for longer than asked: a lock someone else
// holds is tried again until then, and one that cannot be opened or locked
// at all (a file of another user that this one may not read and no run
// holds, or of which the system cannot tell whether a run holds it, a
// folder this one may not write) is given up at once. Nothing is ever read from the
// lock, nor is anything but a regular file opened (a FIFO there would
// block), and no ".rmlock" is used: whatever another program left there
// does not stop a write.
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
    SettingsLock(const QString& path, std::chrono::milliseconds wait);
    ~SettingsLock();
    SettingsLock(const SettingsLock&) = delete;
    SettingsLock& operator=(const SettingsLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // Not held because someone else held it all the time waited.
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

    QByteArray name_;
    int fd_ = -1;
    bool removeWhenDone_ = false;
    bool busy_ = false;
    QString reason_;
};

} // namespace platform
