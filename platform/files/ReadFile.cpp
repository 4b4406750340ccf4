#include "platform/files/ReadFile.h"

#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/files/FileNames.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

RunError refusal(const QString& source, const QString& why)
{
    return RunError(75, errorDescription(75) + QStringLiteral(": ") + why, source);
}

void refuseFile(const QString& source, const QString& why) { throw refusal(source, why); }

namespace {

// Reads what `fd` holds, up to `limit` bytes: a larger file is cut, or
// when `whole` read as nothing with fileTooLarge() as `why`. A folder, or
// anything else that is not a regular file, is nothing with its reason.
std::optional<QByteArray> readOpened(int fd, const QString& source, qint64 limit, bool whole, QString& why)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw RunError(75, {}, source);
    if (S_ISDIR(st.st_mode))
        why = isAFolder();
    else if (!S_ISREG(st.st_mode))
        why = notARegularFile();
    else if (whole && st.st_size > limit)
        why = fileTooLarge();
    if (!why.isEmpty())
        return std::nullopt;

    // The size is only a hint: the file may change while it is read.
    QByteArray bytes;
    bytes.reserve(qsizetype(std::min<qint64>(st.st_size, limit)) + 1);
    char buffer[65536];
    while (bytes.size() <= limit) {
        const qint64 wanted = std::min<qint64>(sizeof buffer, limit + 1 - bytes.size());
        const ssize_t n = ::read(fd, buffer, size_t(wanted));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw RunError(75, {}, source);
        if (n == 0)
            break;
        bytes.append(buffer, qsizetype(n));
    }
    if (bytes.size() > limit) {
        if (whole) {
            why = fileTooLarge();
            return std::nullopt;
        }
        bytes.truncate(qsizetype(limit));
    }
    return bytes;
}

// `source` opened without blocking: a FIFO would otherwise wait for a
// writer. What was opened is checked afterwards, so nothing can be swapped
// in between.
FileDescriptor openWithoutWaiting(const QString& source)
{
    if (source.isEmpty())
        throw RunError(53, {}, source);
    FileDescriptor fd(::open(QFile::encodeName(source).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            throw RunError(53, {}, source);
        // A socket cannot be opened at all; say what it is.
        const QString why = unreadableReason(source);
        if (!why.isEmpty())
            refuseFile(source, why);
        throw RunError(75, {}, source);
    }
    return fd;
}

[[noreturn]] void refuseOpened(const QString& source, const QString& why)
{
    if (why == isAFolder())
        throw RunError(53, {}, source);
    refuseFile(source, why);
}

// Opens without blocking and reads up to `limit` bytes; `whole` makes a
// larger file an error instead of cutting it.
QByteArray readChecked(const QString& path, qint64 limit, bool whole)
{
    const QString source = resolvePath(path);
    const FileDescriptor fd = openWithoutWaiting(source);
    QString why;
    std::optional<QByteArray> bytes = readOpened(fd.get(), source, limit, whole, why);
    if (!bytes)
        refuseOpened(source, why);
    return *std::move(bytes);
}

} // namespace

QByteArray readFileBytes(const QString& path) { return readChecked(path, MaxFileBytes, true); }

QByteArray readFileStart(const QString& path, qint64 count) { return readChecked(path, std::max<qint64>(count, 0), false); }

FileDescriptor openRegularFile(const QString& path)
{
    const QString source = resolvePath(path);
    FileDescriptor fd = openWithoutWaiting(source);
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        throw RunError(75, {}, source);
    if (S_ISDIR(st.st_mode))
        refuseOpened(source, isAFolder());
    if (!S_ISREG(st.st_mode))
        refuseOpened(source, notARegularFile());
    return fd;
}

std::optional<QByteArray> readOpenFile(int fd, const QString& source, QString& why)
{
    return readOpened(fd, source, MaxFileBytes, true, why);
}

QString unreadableReason(const QString& path)
{
    const QString source = resolvePath(path);
    if (source.isEmpty())
        return {};
    const QByteArray name = QFile::encodeName(source);
    struct stat st {};
    if (::stat(name.constData(), &st) != 0)
        return ::lstat(name.constData(), &st) == 0 ? notARegularFile() : QString();
    if (S_ISDIR(st.st_mode))
        return isAFolder();
    if (!S_ISREG(st.st_mode))
        return notARegularFile();
    if (st.st_size > MaxFileBytes)
        return fileTooLarge();
    return {};
}

bool entryExists(const QString& path)
{
    const QString source = resolvePath(path);
    struct stat st {};
    return !source.isEmpty() && ::stat(QFile::encodeName(source).constData(), &st) == 0 && !S_ISDIR(st.st_mode);
}

QString fileTooLarge() { return QStringLiteral("pasa de 10 MB"); }

QString isAFolder() { return QStringLiteral("es una carpeta, no un archivo"); }

} // namespace platform
