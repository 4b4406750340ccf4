#include "platform/files/MakeFolders.h"

#include "imaging/io/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool makeFolders(const QString& path)
{
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    struct stat st {};
    while (::stat(QFile::encodeName(existing).constData(), &st) != 0) {
        const qsizetype slash = existing.lastIndexOf(u'/');
        if (errno != ENOENT || slash < 0)
            return false;
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    if (!S_ISDIR(st.st_mode))
        return false;
    int folder = imaging::io::openFolder(QFile::encodeName(existing).constData(), false);
    for (const QString& name : missing) {
        if (folder < 0)
            return false;
        const QByteArray entry = QFile::encodeName(name);
        const bool made = ::mkdirat(folder, entry.constData(), 0777) == 0;
        const int next = made || errno == EEXIST
                             ? ::openat(folder, entry.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                             : -1;
        if (made && next >= 0)
            imaging::io::giveToFolderOwner(next, folder);
        ::close(folder);
        folder = next;
    }
    if (folder < 0)
        return false;
    ::close(folder);
    return true;
}

} // namespace platform
