#include "platform/settings/IniBytes.h"

#include "imaging/io/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/text/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* p = bytes.constData();
    for (qsizetype left = bytes.size(); left > 0;) {
        const ssize_t n = ::write(fd, p, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// Why the copy could not be made or read back, in the program's words.
QString copyReason(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("el disco está lleno");
    case EDQUOT:
        return QStringLiteral("se ha agotado la cuota de disco");
    case EFBIG:
        return QStringLiteral("el archivo supera el tamaño máximo permitido");
    case EACCES:
    case EPERM:
        return QStringLiteral("no tiene permiso para escribir en su carpeta");
    case EROFS:
        return QStringLiteral("el disco es de solo lectura");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

IniValues valuesOf(const QSettings& ini)
{
    IniValues values;
    for (const QString& key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

// The copy a new file is made in, beside its target in the open folder,
// under a temporary name of the safe write. It holds the copy's lock while
// it lives, as the safe write does, so that a clean-up elsewhere leaves it
// alone, and removes it when it goes.
class CompositionCopy {
public:
    explicit CompositionCopy(int folder) : folder_(folder) {}
    ~CompositionCopy()
    {
        if (!name_.empty())
            ::unlinkat(folder_, name_.c_str(), 0);
        if (fd_ >= 0)
            ::close(fd_);
    }

    // Errors leave their number in errno.
    bool make(const std::string& target, const QByteArray& bytes)
    {
        errno = 0;
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            const std::string candidate = imaging::io::temporaryNameFor(target);
            fd_ = ::openat(folder_, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST)
                return false;
            if (fd_ >= 0)
                name_ = candidate;
        }
        if (fd_ < 0)
            return false;
        ::flock(fd_, LOCK_EX | LOCK_NB);
        return writeAll(fd_, bytes);
    }

    // The copy by way of the open folder, for QSettings.
    QString path() const
    {
        return QStringLiteral("/proc/self/fd/%1/").arg(folder_) + QFile::decodeName(name_.c_str());
    }

private:
    int folder_;
    std::string name_;
    int fd_ = -1;
};

// While one lives, the superuser's run works on the files of a folder of
// another user's (the user's configuration folder) with that user's rights,
// on this thread only: what it and QSettings make there (the copy, and the
// lock and temporary file QSettings makes beside it) is that user's from
// the moment it has a name, as if they had made it, and what a run killed
// meanwhile leaves is theirs to take. Elsewhere it changes nothing.
class AsTheFolderOwner {
public:
    explicit AsTheFolderOwner(int folder)
    {
        struct stat st {};
        if (::geteuid() != 0 || ::fstat(folder, &st) != 0 || st.st_uid == 0)
            return;
        group_ = gid_t(::setfsgid(st.st_gid));
        user_ = uid_t(::setfsuid(st.st_uid));
        acting_ = true;
    }
    ~AsTheFolderOwner()
    {
        if (!acting_)
            return;
        ::setfsuid(user_);
        ::setfsgid(group_);
    }
    AsTheFolderOwner(const AsTheFolderOwner&) = delete;
    AsTheFolderOwner& operator=(const AsTheFolderOwner&) = delete;

private:
    bool acting_ = false;
    uid_t user_ = 0;
    gid_t group_ = 0;
};

// Whether `name` is one a composition of `target` leaves beside it: the
// lock QLockFile makes beside a copy ("<copy>.lock") and the temporary file
// QSaveFile makes there ("<copy>.XXXXXX").
bool madeBesideACopy(const std::string& name, const std::string& target, std::size_t copyNameSize)
{
    if (name.size() <= copyNameSize + 1 || name.compare(0, target.size(), target) != 0 || name[copyNameSize] != '.'
        || !imaging::io::isTemporaryName(name.substr(0, copyNameSize)))
        return false;
    const std::string ending = name.substr(copyNameSize + 1);
    return ending == "lock"
           || (ending.size() == 6
               && std::all_of(ending.begin(), ending.end(), [](unsigned char c) { return std::isalnum(c) != 0; }));
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

// The bytes as QSettings reads them: UTF-8. A file that is not UTF-8
// throughout is taken a line at a time (a UTF-8 byte-order mark before it
// skipped): a line in UTF-8 as it is, any other as Windows-1252. The earlier
// platform's file, edited later in an editor that writes UTF-8, holds both.
QByteArray asUtf8(const QByteArray& bytes)
{
    if (!writtenInWindows1252(bytes))
        return bytes;
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QByteArray utf8;
    utf8.reserve(bytes.size() * 2);
    while (!rest.isEmpty()) {
        // A line and the line break after it: no UTF-8 sequence holds CR or LF.
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        qsizetype next = end;
        while (next < rest.size() && (rest[next] == '\n' || rest[next] == '\r'))
            ++next;
        const QByteArrayView line = rest.first(end);
        utf8 += isUtf8(line) ? line.toByteArray() : decodeCp1252(line).toUtf8();
        utf8 += rest.sliced(end, next - end);
        rest = rest.sliced(next);
    }
    return utf8;
}

} // namespace

bool writtenInWindows1252(const QByteArray& bytes) { return !isUtf8(bytes); }

std::optional<IniValues> iniValues(const QByteArray& fileBytes)
{
    const QByteArray bytes = asUtf8(fileBytes);
    const FileDescriptor memory(::memfd_create("vericasta-configuracion", MFD_CLOEXEC));
    if (memory.get() < 0 || !writeAll(memory.get(), bytes))
        return std::nullopt;
    // QSettings keeps what it read of a file by its name, size and time, and
    // a descriptor's number comes back: every copy has a time of its own.
    static std::atomic<time_t> copies{0};
    const struct timespec times[2] = {{0, UTIME_OMIT}, {++copies, 0}};
    const QString name = QStringLiteral("/proc/self/fd/") + QString::number(memory.get());
    if (::futimens(memory.get(), times) != 0 || !QFileInfo::exists(name))
        return std::nullopt;
    const QSettings ini(name, QSettings::IniFormat);
    return valuesOf(ini);
}

std::optional<IniUpdate> iniWith(const QByteArray& bytes, const IniValues& changes, int folder, const QByteArray& target,
                                 QString& why)
{
    const AsTheFolderOwner owner(folder);
    CompositionCopy copy(folder);
    if (!copy.make(target.toStdString(), asUtf8(bytes))) {
        why = copyReason(errno ? errno : EIO);
        return std::nullopt;
    }
    IniUpdate update;
    {
        QSettings ini(copy.path(), QSettings::IniFormat);
        for (auto change = changes.cbegin(); change != changes.cend(); ++change)
            ini.setValue(change.key(), change.value());
        ini.sync();
        // A FormatError leaves what could be read, written back as QSettings
        // writes it, as it always has.
        if (ini.status() == QSettings::AccessError)
            return std::nullopt;
        update.values = valuesOf(ini);
    }
    QFile file(copy.path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    update.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return update;
}

void removeCompositionLeftovers(int folder, const QByteArray& target)
{
    // Under the settings lock no write of the settings is under way: what a
    // write of the settings left beside them (the safe write's temporary
    // file, a copy, what QSettings made beside it) is a killed run's, of
    // whichever user, and goes. Only names of those kinds go, and only
    // regular files.
    const std::string fileName = target.toStdString();
    const std::size_t copyNameSize = imaging::io::temporaryNameFor(fileName).size();
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = listed < 0 ? nullptr : ::fdopendir(listed);
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        const bool temporary = name.size() == copyNameSize && name.compare(0, fileName.size(), fileName) == 0
                               && imaging::io::isTemporaryName(name);
        if (temporary || madeBesideACopy(name, fileName, copyNameSize))
            names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(folder, name.c_str(), 0);
    }
    // The safe write's temporary files of other files there, as anywhere.
    imaging::io::removeLeftovers(folder);
}

} // namespace platform
