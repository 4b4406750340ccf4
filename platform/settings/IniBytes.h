#pragma once
// The settings file's bytes read and made exactly as QSettings reads and
// writes its INI format: QSettings itself does it, never on the real file
// (its sync waits for ever on a lock it cannot take), and never in the
// temporary folder (which may be full, missing, or not the user's to write).
//
// Reading goes through a copy in memory. The new file is made in a copy
// beside the file it is to replace, in the folder the write holds open,
// under the settings lock, named as the safe write names its temporary
// files; QSettings is given the copy by that open folder
// (/proc/self/fd/<folder>/<copy>), so that what it makes beside it lands
// there too, wherever that folder's name leads by then. A run of the
// superuser's composes in a folder of another user's with that user's
// rights: the copy and what QSettings makes beside it are that user's from
// the moment they have a name. What a write killed meanwhile leaves there
// (the copy, and the lock and temporary file QSettings makes beside it) the
// next write, of either user, takes away (removeCompositionLeftovers).
#include <QByteArray>
#include <QHash>
#include <QString>

#include <optional>

namespace platform {

// "Section/Key" -> the value as text, as QSettings::value().toString() gives it.
using IniValues = QHash<QString, QString>;

// Whether the file's bytes are not UTF-8 throughout, as the earlier platform
// wrote its settings (Windows-1252): they are read a line at a time (a UTF-8
// byte-order mark before them skipped), a line in UTF-8 as such and any
// other as Windows-1252, and made anew in UTF-8. UTF-8 bytes are read and
// made exactly as QSettings does.
bool writtenInWindows1252(const QByteArray& bytes);

// Every value the bytes hold; nothing when no copy could be made in memory.
std::optional<IniValues> iniValues(const QByteArray& bytes);

struct IniUpdate {
    QByteArray bytes;   // the new file
    IniValues values;   // every value it holds
};
// The file `bytes` with `changes` set in it, everything else kept as
// QSettings keeps it, made beside `target` in the open folder `folder`;
// nothing when it could not be made there, with `why` saying why where the
// system told it. Called under the settings lock.
std::optional<IniUpdate> iniWith(const QByteArray& bytes, const IniValues& changes, int folder, const QByteArray& target,
                                 QString& why);

// Removes beside `target` in the open folder `folder` what writes killed
// half-way left, whoever's they are: the safe write's temporary files of
// `target`, composition copies among them, and the files QSettings made
// beside a copy; and, as anywhere, the safe write's leftovers of other
// files there that this user may take. Nothing but names of those kinds,
// and nothing but regular files. Called under the settings lock, when no
// write of the settings can be under way.
void removeCompositionLeftovers(int folder, const QByteArray& target);

} // namespace platform
