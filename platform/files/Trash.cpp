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
