#include "platform/settings/Settings.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/IniBytes.h"
#include "platform/settings/SettingsLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

QString fullKey(const SettingKey& key)
{
    return QString::fromLatin1(key.section) + u'/' + QString::fromLatin1(key.key);
}

struct SettingsState {
    // Set when the file could not be read nor set aside: the run goes on
    // with the defaults and writes nothing over it.
    bool unusable = false;
    // A failed write is told once until a write succeeds again.
    bool failureTold = false;
    // The lock was held by someone else all the time the last write waited:
    // the writes after it try once and do not wait again, until one succeeds.
    bool lockBusy = false;
    // Values that could not be stored: they hold for the run and go to the
    // file with the next write that can be made.
    IniValues unstored;
    // What the file held when it was read last.
    std::optional<FileIdentity> readFrom;
    IniValues read;
    std::vector<SettingsNotice> pending;
    SettingsNoticeHandler handler;
};

SettingsState& state()
{
    static SettingsState s;
    return s;
}

void tell(SettingsNotice notice)
{
    SettingsState& s = state();
    if (s.handler)
        s.handler(notice);
    else
        s.pending.push_back(std::move(notice));
}

// A free name beside the file for setting it aside.
QString asideName(const QString& path)
{
    const QString base = path + QStringLiteral(".apartado-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    struct stat st {};
    for (int n = 2; ::lstat(QFile::encodeName(name).constData(), &st) == 0 && n < 1000; ++n)
        name = base + u'-' + QString::number(n);
    return name;
}

// Whether the settings file may be read: a regular file (through a link
// too) of a sane size, or nothing. Anything else would stop the program
// (opening a FIFO waits for a writer) or fill its memory; it is renamed out
// of the way, once, and said.
bool usable()
{
    SettingsState& s = state();
    if (s.unusable)
        return false;
    const QString path = settingsFilePath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return true;   // no file yet: the defaults
    QString reason;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        reason = S_ISDIR(st.st_mode) ? isAFolder() : notARegularFile();
    else if (st.st_size > MaxSettingsBytes)
        reason = SettingsNotice::tooLargeReason();
    else
        return true;
    const QString aside = asideName(path);
    if (std::rename(name.constData(), QFile::encodeName(aside).constData()) == 0) {
        tell({SettingsNotice::SetAside, path, reason, aside});
        return true;
    }
    s.unusable = true;
    tell({SettingsNotice::SetAside, path, reason, QString()});
    return false;
}

QString lockFilePath()
{
    return settingsFilePath() + QStringLiteral(".lock");
}

// Whether this user may not open the regular file `name` at all (a lock
// the superuser left at mode 0600) while the folder it lies in is theirs.
bool unopenableInOwnFolder(const QByteArray& name)
{
    if (::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) == 0)
        return false;
    const FileDescriptor fd(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() >= 0 || (errno != EACCES && errno != EPERM))
        return false;
    struct stat folder {};
    const QByteArray folderName = QFile::encodeName(QFileInfo(QFile::decodeName(name)).absolutePath());
    return ::stat(folderName.constData(), &folder) == 0 && folder.st_uid == ::geteuid();
}

// Something other than a regular file under the lock's name (a FIFO, a
// folder, a link) is not the lock of any writer, and a lock this user cannot
// open in their own folder would keep every write out until they removed
// it by hand: either is renamed out of the way and said, so that writes can
// lock again. Returns the reason when an odd lock is still there, empty
// when a write may go ahead.
QString lockInTheWay()
{
    const QString path = lockFilePath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0)
        return QString();
    QString reason;
    if (!S_ISREG(st.st_mode))
        reason = ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? isAFolder() : notARegularFile();
    else if (unopenableInOwnFolder(name))
        reason = SettingsLock::noPermissionReason();
    else
        return QString();
    const QString aside = asideName(path);
    if (std::rename(name.constData(), QFile::encodeName(aside).constData()) != 0)
        return reason;
    tell({SettingsNotice::LockSetAside, path, reason, aside});
    return QString();
}

// The file a write replaces: the settings file, or, where it is a link to a
// regular file of this user's (as dotfile managers keep it), that file, in
// its own folder, the link kept. Any other link is returned as it is, and
// the safe write refuses it.
QString writeTarget(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return path;
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

// The settings file's bytes (none when it is not there), read without
// waiting on what is not a regular file; nothing when it cannot be read.
std::optional<QByteArray> settingsBytes(const QString& path)
{
    const FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return errno == ENOENT ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > MaxSettingsBytes)
        return std::nullopt;
    QString why;
    try {
        return readOpenFile(fd.get(), path, why);
    } catch (const RunError&) {
        return std::nullopt;
    }
}

// The stored value of `key`, empty when there is none. A file that cannot
// be read holds nothing; with no copy in memory to read it from, QSettings
// reads it in place (reading takes no lock).
QString storedValue(const QString& key)
{
    SettingsState& s = state();
    const QString path = settingsFilePath();
    const std::optional<FileIdentity> now = regularFileIdentity(path);
    if (!now)
        return QString();
    if (s.readFrom != now) {
        const std::optional<QByteArray> bytes = settingsBytes(path);
        std::optional<IniValues> values = bytes ? iniValues(*bytes) : IniValues();
        if (!values)
            return QSettings(path, QSettings::IniFormat).value(key).toString();
        s.read = std::move(*values);
        s.readFrom = now;
    }
    return s.read.value(key);
}

// A value not stored: it holds for the run; the user is told once.
bool notStored(const QString& where, const QString& reason)
{
    SettingsState& s = state();
    if (!s.failureTold) {
        s.failureTold = true;
        tell({SettingsNotice::NotWritten, where, reason, QString()});
    }
    return false;
}

} // namespace

QString SettingsNotice::tooLargeReason() { return QStringLiteral("pasa de 1 MB"); }

QString readSetting(const SettingKey& key)
{
    QString value;
    if (usable()) {
        // Said at the start, before the first setting is stored.
        lockInTheWay();
        const auto unstored = state().unstored.constFind(fullKey(key));
        value = unstored != state().unstored.cend() ? *unstored : storedValue(fullKey(key));
    }
    return value.isEmpty() ? QString::fromUtf16(key.defaultValue) : value;
}

// The new file is made from the one there, read under the lock, and put in
// its place through the program's safe write. Every value not stored
// before goes with it.
bool writeSetting(const SettingKey& key, const QString& value)
{
    SettingsState& s = state();
    // A file that could not be set aside was said to keep every change out.
    if (!usable())
        return false;
    s.unstored.insert(fullKey(key), value);
    const QString path = settingsFilePath();
    const QString lockReason = lockInTheWay();
    if (!lockReason.isEmpty())
        return notStored(lockFilePath(), lockReason);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return notStored(path, SettingsNotice::writeReason());
    const SettingsLock lock(lockFilePath(), s.lockBusy ? std::chrono::milliseconds(0) : SettingsLockWait);
    s.lockBusy = lock.busy();
    if (!lock.held())
        return notStored(lockFilePath(), lock.reason());
    const QString target = writeTarget(path);
    removeCompositionLeftovers(target);
    imaging::io::AtomicFile file(QFile::encodeName(target).toStdString());
    if (!file.create())
        return notStored(target, writeError(file, target).description);
    // A file there that cannot be read is not written over.
    const std::optional<QByteArray> bytes = settingsBytes(path);
    const std::optional<IniUpdate> update = bytes ? iniWith(*bytes, s.unstored, target) : std::nullopt;
    if (!update)
        return notStored(target, SettingsNotice::writeReason());
    if (!file.write(update->bytes.constData(), std::size_t(update->bytes.size())) || !file.commit())
        return notStored(target, writeError(file, target).description);
    // Still under the lock: the file there is the one just written.
    s.read = update->values;
    s.readFrom = regularFileIdentity(path);
    s.unstored.clear();
    s.failureTold = false;
    return true;
}

QString SettingsNotice::writeReason()
{
    return QStringLiteral("no se ha podido escribir (disco lleno, carpeta protegida o archivo en uso)");
}

QString settingsFilePath()
{
    // Where QSettings keeps the user's INI file of this name, found without
    // opening it.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Vericasta 3.ini"));
}

void setSettingsNoticeHandler(SettingsNoticeHandler handler)
{
    SettingsState& s = state();
    s.handler = std::move(handler);
    if (!s.handler)
        return;
    std::vector<SettingsNotice> pending;
    pending.swap(s.pending);
    for (const SettingsNotice& n : pending)
        s.handler(n);
}

void resetSettingsState()
{
    SettingsState& s = state();
    s.unusable = false;
    s.failureTold = false;
    s.lockBusy = false;
    s.unstored.clear();
    s.readFrom.reset();
    s.read.clear();
    s.pending.clear();
}

} // namespace platform
