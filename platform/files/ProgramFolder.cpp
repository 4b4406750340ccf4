#include "platform/files/ProgramFolder.h"

#include "platform/files/FileNames.h"
#include "platform/files/MakeFolders.h"
#include "platform/files/SeedProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

QString programFolder()
{
    if (!programFolderIsSeeded())
        return QDir::cleanPath(qEnvironmentVariable("VERICASTA_HOME"));
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString folder = QDir(base).filePath(QStringLiteral("Vericasta 3"));
    static QMutex mutex;
    static QSet<QString> seeded;
    const QMutexLocker lock(&mutex);
    if (!seeded.contains(folder)) {
        seeded.insert(folder);
        seedProgramFolder(folder);
    }
    makeFolders(folder);
    return folder;
}

bool programFolderIsSeeded() { return qEnvironmentVariable("VERICASTA_HOME").isEmpty(); }

bool programFolderUnreadable()
{
    if (!programFolderIsSeeded())
        return false;
    const QByteArray folder = QFile::encodeName(programFolder());
    return ::faccessat(AT_FDCWD, folder.constData(), R_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

QString programFile(const QString& relativePath)
{
    return resolvePath(joinPath(programFolder(), relativePath));
}

} // namespace platform
