#pragma once
// Every file the program reads goes through here. A file is opened without
// waiting (a FIFO, socket or device where a file should be would otherwise
// block the program until someone writes to it), checked to be a regular
// file, and read only up to a size no real project reaches; anything else
// raises platform::RunError whose source is the file and whose description
// says why. Names are matched without regard to case.
#include "platform/RunError.h"
#include "platform/files/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The largest file read whole.
inline constexpr qint64 MaxFileBytes = 10 * 1024 * 1024;

// The whole file. Errors: 53 when nothing (or a folder) is there; 75 for
// something that is not a regular file (reason notARegularFile()), for a file
// larger than MaxFileBytes (reason fileTooLarge()) and when it cannot be
// opened or read.
QByteArray readFileBytes(const QString& path);
// At most `count` bytes from the start of the file, whatever its size; the
// same errors otherwise.
QByteArray readFileStart(const QString& path, qint64 count);
// The regular file at `path` open for reading, whatever its size, to be read
// a piece at a time. Errors as readFileBytes gives them.
FileDescriptor openRegularFile(const QString& path);
// The whole file open as `fd` (opened without waiting), read as
// readFileBytes reads a file: nothing, with `why` its reason (isAFolder(),
// notARegularFile(), fileTooLarge()), for what is not to be read whole;
// RunError 75 with `source` when reading fails.
std::optional<QByteArray> readOpenFile(int fd, const QString& source, QString& why);

// The reason a file at `path` could not be read: isAFolder() for a folder,
// notARegularFile() for a FIFO, socket, device or a link that leads nowhere,
// fileTooLarge() for a regular file beyond MaxFileBytes, "" when it can be
// read or nothing is there.
QString unreadableReason(const QString& path);
// Whether something other than a folder is there (a regular file, a FIFO, a
// socket or a device), any case: a file the program should read or name.
bool entryExists(const QString& path);

// The error refusing the file `source` for the reason `why`, read or
// written: RunError 75 whose description is followed by the reason
// ("...: pasa de 10 MB"). refuseFile throws it.
RunError refusal(const QString& source, const QString& why);
[[noreturn]] void refuseFile(const QString& source, const QString& why);
// The reasons, as they follow an error description.
QString fileTooLarge();
QString isAFolder();

} // namespace platform
