#pragma once
// Where the settings are read and written: the folder of the settings file,
// opened once, and the file a write replaces, in its own folder, opened once
// too. Every step of a write (the lock, the temporary file, the rename, the
// kept copy, the clean-up) works on these open folders, never on their
// paths again: a folder renamed, swapped or relinked meanwhile is neither
// written in nor given anything.
//
// Links. The settings folder is opened as every folder the program writes
// in a user's home is (OpenFolder.h): through a link, at its own name or at
// any name on the way, only where the link is the superuser's or belongs to
// the owner of the folder it leads to. At the settings file's name, a run
// of the folder's owner follows a link to a regular file of theirs, as
// dotfile managers keep it, and writes that file in its own folder. A run
// of another user's (the superuser's on a user's configuration folder)
// follows one only where the link, the file it leads to and that file's
// folder all belong to the settings folder's owner: anything else they
// could point at a file that is not theirs. A link not followed is the file a write replaces, and the safe
// write refuses it as a link.
#include "platform/files/OpenFolder.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace platform {

struct SettingsPlace {
    OpenFolder folder;        // the settings file's folder
    QByteArray name;          // the settings file's name in it
    OpenFolder targetFolder;  // the folder of the file a write replaces
    QByteArray target;        // that file's name in it

    QString targetPath() const { return targetFolder.pathOf(target); }
    // The lock beside the file a write replaces: writers through two links
    // to one file exclude each other.
    QByteArray lockName() const { return target + ".lock"; }
    QString lockPath() const { return targetFolder.pathOf(lockName()); }
};

// The file a write of `name` in `folder` replaces, with the links above.
SettingsPlace settingsPlace(OpenFolder folder, const QByteArray& name);

} // namespace platform
