#include "platform/files/InstalledFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString installedFolder(const QString& name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    for (int level = 0; level < 4; ++level) {
        if (dir.exists(name))
            return dir.filePath(name);
        if (dir.exists(QStringLiteral("share/vericasta/") + name))
            return dir.filePath(QStringLiteral("share/vericasta/") + name);
        if (!dir.cdUp())
            break;
    }
#ifdef VERICASTA_SOURCE_DIR
    const QString source = QDir(QStringLiteral(VERICASTA_SOURCE_DIR)).filePath(name);
    if (QFileInfo(source).isDir())
        return source;
#endif
    return {};
}

} // namespace platform
