#pragma once
// A folder opened once, for the *at() calls, and the one way the program
// opens a folder it writes in a user's home (the settings folder, the
// program folder): one name at a time from the root, each in the folder
// above it while that one is held open, so that no name on the way is
// looked at twice.
//
// Links on the way. A name is opened as it is when it is a folder. A link
// there is followed only where the link is the superuser's or belongs to
// the owner of the folder it leads to, as a user's own links to folders of
// theirs (dotfile managers keep them so) are. Anything else a user could
// point at a folder that is not theirs, for the superuser's run to write in
// or give them: it is not followed, and the folder is not opened. Whose the
// link is is looked at before the folder is opened through it, whose the
// folder is on the folder opened, so a link replaced in between is judged
// by the folder it led to.
#include "platform/files/FileDescriptor.h"

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace platform {

struct OpenFolder {
    FileDescriptor fd;
    QString path;   // as it was opened, for what the user is told
    uid_t owner = 0;
    gid_t group = 0;

    QString pathOf(const QByteArray& name) const;
    // The same folder, open once more.
    OpenFolder again() const;
};

// What opening a folder came to: the folder, or why not (`error`, an errno:
// ENOENT when it is not there, ENOTDIR when something else is, ELOOP when a
// link on the way is not followed, and then `refusedLink` is that link).
struct FolderOpening {
    std::optional<OpenFolder> folder;
    int error = 0;
    QString refusedLink;
};

enum class MissingFolders {
    Left,
    // Made, each in the one above it while that one is held open; what the
    // superuser's run makes in a folder of another user's is that user's,
    // in that folder's group, as if they had made it (MakeFolders.h).
    Made,
};
enum class LinksOnTheWay {
    ByTheOwnersRule,   // as above
    None,              // no link is followed (inside the program folder)
};

// The folder `path` (made absolute and clean), opened from the root as above.
FolderOpening openFolderOnTheWay(const QString& path, MissingFolders missing = MissingFolders::Left);
// The folder `name` (one name) inside `folder`, opened as above.
FolderOpening openFolderIn(const OpenFolder& folder, const QByteArray& name, MissingFolders missing,
                           LinksOnTheWay links = LinksOnTheWay::ByTheOwnersRule);

} // namespace platform
