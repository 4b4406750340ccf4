#include "platform/files/ProgramFolder.h"

#include "platform/files/FileNames.h"
#include "platform/files/SeedProgramFolder.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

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
    QDir().mkpath(folder);
    return folder;
}

bool programFolderIsSeeded() { return qEnvironmentVariable("VERICASTA_HOME").isEmpty(); }

QString programFile(const QString& relativePath)
{
    return resolvePath(joinPath(programFolder(), relativePath));
}

} // namespace platform
