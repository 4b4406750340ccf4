/*
 * Derives the shipped files' place from the executable's folder at run time, so the
 * QCoreApplication must exist before either function is called.
 */
#include "platform/files/InstalledFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

QString installedFilesFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/vericasta"));
}

QString installedFolder(const QString& name)
{
    const QString folder = installedFilesFolder() + QLatin1Char('/') + name;
    return QFileInfo(folder).isDir() ? folder : QString();
}

} // namespace platform
