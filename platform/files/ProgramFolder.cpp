/*
 * Chooses the program folder and prepares the per-user one once in a run. The first
 * programFolder() call opens or makes that folder and seeds it through the open descriptor, or
 * records the link that stopped it; later calls make it again if it has gone. The other functions
 * go through programFolder() first, so their answers rest on that attempt. The shared record is
 * guarded by one mutex.
 */
#include "platform/files/ProgramFolder.h"

#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/MakeFolders.h"
#include "platform/files/OpenFolder.h"
#include "platform/files/SeedProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The per-user folders seeded in this run, and the links not followed on
// the way to those that were not.
struct Seeded {
    QMutex mutex;
    QSet<QString> folders;
    QHash<QString, QString> refusedLinks;   // by folder
};

Seeded& seeded()
{
    static Seeded s;
    return s;
}

QString perUserFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("Vericasta 3"));
}

} // namespace

QString programFolder()
{
    if (!programFolderIsSeeded())
        return QDir::cleanPath(qEnvironmentVariable("VERICASTA_HOME"));
    const QString folder = perUserFolder();
    Seeded& s = seeded();
    // Held while seeding, so a second thread waits until the files are in place. QMutex does not
    // recurse: nothing called under it may call programFolder().
    const QMutexLocker lock(&s.mutex);
    if (!s.folders.contains(folder)) {
        // Marked before the attempt, so a folder that could not be opened is not seeded by a later
        // call in this run.
        s.folders.insert(folder);
        const FolderOpening opening = openFolderOnTheWay(folder, MissingFolders::Made);
        if (opening.folder)
            seedProgramFolder(*opening.folder, installedFilesFolder());
        else if (!opening.refusedLink.isEmpty())
            s.refusedLinks.insert(folder, opening.refusedLink);
    } else if (!s.refusedLinks.contains(folder)) {
        // Made again should it have gone meanwhile.
        makeFolders(folder);
    }
    return folder;
}

QString programFolderRefusedLink()
{
    if (!programFolderIsSeeded())
        return {};
    // Called before the lock is taken: it locks the same mutex itself, and it is what fills
    // refusedLinks.
    const QString folder = programFolder();
    Seeded& s = seeded();
    const QMutexLocker lock(&s.mutex);
    return s.refusedLinks.value(folder);
}

bool programFolderIsSeeded() { return qEnvironmentVariable("VERICASTA_HOME").isEmpty(); }

bool programFolderUnreadable()
{
    if (!programFolderIsSeeded() || !programFolderRefusedLink().isEmpty())
        return false;
    const QByteArray folder = QFile::encodeName(programFolder());
    // Asks for the effective user, the one whose rights opening a file uses. Just a refusal of
    // permission counts; a missing folder (ENOENT) gives false.
    return ::faccessat(AT_FDCWD, folder.constData(), R_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM);
}

QString programFile(const QString& relativePath)
{
    return resolvePath(joinPath(programFolder(), relativePath));
}

} // namespace platform
