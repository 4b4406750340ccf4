#pragma once
// The settings file's bytes read and made exactly as QSettings reads and
// writes its INI format: QSettings itself does it, on a copy in a private
// temporary folder of its own that is gone when the call returns. The real
// file is never handed to QSettings for writing (its sync waits for ever on
// a lock it cannot take), and a copy's name is never used twice in a run
// (QSettings keeps what it read of a file by name, size and time).
#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

// "Section/Key" -> the value as text, as QSettings::value().toString() gives it.
using IniValues = QHash<QString, QString>;

// Every value the bytes hold; nothing when no copy could be made.
std::optional<IniValues> iniValues(const QByteArray& bytes);

struct IniUpdate {
    QByteArray bytes;   // the new file
    IniValues values;   // every value it holds
};
// The file `bytes` with `changes` set in it, everything else kept as
// QSettings keeps it; nothing when it could not be made.
std::optional<IniUpdate> iniWith(const QByteArray& bytes, const IniValues& changes);

} // namespace platform
