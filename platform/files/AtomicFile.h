#pragma once
// Every file the program writes goes through here, and through the one
// routine below it (imaging/io/AtomicFile.h): the bytes go to a temporary
// file in the same folder, are synced to the disk, and only then replace the
// target, so a failed write leaves the old file as it was. An existing
// case-variant of the name is written over instead of creating a second file.
// A target that is a symbolic link is refused: no write ever lands outside
// the folder it names; a folder, FIFO, socket or device in its place is
// refused and never opened; a file marked read-only, or one the user may not
// write, is not replaced. Failures raise platform::RunError (75 path/file
// access, 76 path not found, 70 permission denied, 61 disk full, 57 I/O
// error, 52 bad file name) whose description says why and whose source is
// the file.
#include "imaging/io/AtomicFile.h"
#include "platform/RunError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace platform {

// Whose a new file is (a replaced one keeps its owner): this user's, or, in
// a folder of another user's that the superuser's run writes in (the
// per-user program folder it seeds in that user's home), that user's, as if
// they had made it. The superuser's run gives every file it makes in a
// folder of another user's to that user, and opens that folder following
// no link of theirs to a folder not theirs (OpenFolder.h).
enum class NewFileOwner { ThisUser, FolderOwner };

void writeFileAtomically(const QString& path, const QByteArray& bytes, NewFileOwner owner = NewFileOwner::ThisUser);

// A file written as above a piece at a time: nothing has its name until
// commit(), and one given up without it leaves the old file as it was.
class AtomicWriter {
public:
    explicit AtomicWriter(const QString& path, NewFileOwner owner = NewFileOwner::ThisUser);
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    void write(QByteArrayView bytes);
    // Puts the complete file in place of the old one.
    void commit();

private:
    static QString checkedTarget(const QString& path);
    [[noreturn]] static void fail(const RunError& error);

    QString target_;
    std::optional<imaging::io::AtomicFile> file_;
};

// A copy of the regular file `from` written as above; error 53 when it does
// not exist, 75 when it is not a regular file or cannot be read.
void copyFileAtomically(const QString& from, const QString& to);

// Whether `path` names a regular file (through a link too) or nothing at all.
// A FIFO, socket or device, or a folder, is neither read nor replaced; the
// reason given for it is notARegularFile().
bool isRegularFileOrAbsent(const QString& path);
QString notARegularFile(); // "no es un archivo normal"
// Why a symbolic link in the place of a file written is refused.
QString linkNotWrittenThrough();

// Whether a save would replace `path` (or create it, when nothing is there):
// what is there is a regular file, not marked read-only, that this user may
// write.
bool mayReplace(const QString& path);

// The longest name a file system holds, in bytes, and the ending kept free
// for the temporary sibling of a name while it is written (".~" and twelve
// letters or digits, with room to spare, so that the names accepted do not
// change with it).
inline constexpr int NameMax = 255;
inline constexpr int TemporarySuffixMax = 15;

// Whether a file of this name (no folder) and its temporary sibling both fit
// the file system.
bool nameFits(const QString& fileName);

// While one lives, the writes made sync their folders once, when it goes
// (a conversion writes hundreds of files in one folder).
using SyncGroup = imaging::io::SyncGroup;

// The error a write that failed in the routine below stands for (its reason
// in the program's words), with `target` as its source.
RunError writeError(const imaging::io::AtomicFile& file, const QString& target);
RunError writeError(int number, const QString& target, const QString& why = {});
// The error a system call's `error` (an errno) in a write stands for.
RunError systemWriteError(int error, const QString& target);

// Tests make writes fail: while a hook is set, it is asked before each
// commit and a true answer makes that write fail (the target untouched).
using WriteFailureHook = std::function<bool(const QString& path)>;
void setWriteFailureHook(WriteFailureHook hook);

// While one of these lives, every failed write is noted in it (and in each
// one it is nested in), so a caller learns which file failed and why even
// when the routine that wrote it reported and swallowed the error itself.
class WriteFailures {
public:
    struct Failure {
        QString path;
        QString reason;
    };
    WriteFailures();
    ~WriteFailures();
    WriteFailures(const WriteFailures&) = delete;
    WriteFailures& operator=(const WriteFailures&) = delete;

    const std::vector<Failure>& failures() const { return failures_; }
    bool empty() const { return failures_.empty(); }
    void clear() { failures_.clear(); }

private:
    friend class AtomicWriter;
    std::vector<Failure> failures_;
    WriteFailures* outer_ = nullptr;
};

} // namespace platform
