#include "platform/files/Trash.h"

#include "platform/files/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

TrashResult moveToTrash(const QString& path)
{
    if (path.isEmpty())
        return TrashResult::Missing;
    const QString target = resolvePath(path);
    const QFileInfo info(target);
    // A broken symbolic link is there (the link itself), so it is not
    // "missing". Qt 6.4 cannot move one to the trash (it looks through the
    // link and finds nothing): the answer is Failed, the caller's message
    // says the file could not be sent to the recycle bin, and the link stays.
    if (!info.exists() && !info.isSymLink())
        return TrashResult::Missing;
    // Without the data folder, Qt would "trash" into the current folder.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data))
        return TrashResult::Failed;
    QString inTrash;
    if (!QFile::moveToTrash(info.absoluteFilePath(), &inTrash))
        return TrashResult::Failed;
    if (QFileInfo(inTrash).isRelative() || !QFileInfo::exists(inTrash))
        return TrashResult::Failed;
    return TrashResult::Moved;
}

} // namespace platform
