#pragma once
// Every file the program writes goes through here: the bytes go to a
// temporary file in the same folder, which replaces the target only when
// complete, so a failed write leaves the old file as it was. An existing
// case-variant of the name is written over instead of creating a second file.
// Failures raise platform::RunError (75 path/file access, 76 path not found).
#include <QByteArray>
#include <QString>

#include <functional>

namespace platform {

void writeFileAtomically(const QString& path, const QByteArray& bytes);

// The whole file; error 53 when it does not exist, 75 when unreadable.
QByteArray readFileBytes(const QString& path);

// Tests make writes fail: while a hook is set, it is asked before each
// commit and a true answer makes that write fail (the target untouched).
using WriteFailureHook = std::function<bool(const QString& path)>;
void setWriteFailureHook(WriteFailureHook hook);

} // namespace platform
