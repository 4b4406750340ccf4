#include "platform/settings/Settings.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileDescriptor.h"
#include "platform/files/FileIdentity.h"
#include "platform/files/ReadFile.h"
#include "platform/settings/IniBytes.h"
#include "platform/settings/LockHolders.h"
#include "platform/settings/SettingsPlace.h"
#include "platform/settings/SettingsLock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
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
    // Set when the settings file is a link that leads nowhere (to a drive
    // not mounted yet): it is left as the user made it, and the run neither
    // reads nor writes through it, even once it leads somewhere; the values
    // set hold for the run.
    bool linkLeftAlone = false;
    // A failed write is told once until a write succeeds again.
    bool failureTold = false;
    // The lock was held by someone else, or could not be opened yet, all the
    // time the last write waited: the writes after it try once and do not
    // wait again, until one succeeds.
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

std::function<void()>& betweenLooksHook()
{
    static std::function<void()> hook;
    return hook;
}

void betweenLooks()
{
    if (betweenLooksHook())
        betweenLooksHook()();
}

void tell(SettingsNotice notice)
{
    SettingsState& s = state();
    if (s.handler)
        s.handler(notice);
    else
        s.pending.push_back(std::move(notice));
}

// A free name beside `name` in the open folder `folder` for setting it aside.
QByteArray asideName(int folder, const QByteArray& name)
{
    const QByteArray base = name + ".apartado-"
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    QByteArray aside = base;
    struct stat st {};
    for (int n = 2; ::fstatat(folder, aside.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && n < 1000; ++n)
        aside = base + '-' + QByteArray::number(n);
    return aside;
}

// Who owns the file and what it allows, as the user is told it.
QString ownerAndRights(const struct stat& st)
{
    QString owner = QString::number(st.st_uid);
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[1024];
    if (::getpwuid_r(st.st_uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        owner = QString::fromLocal8Bit(found->pw_name);
    const QString rights = QString::number(st.st_mode & 07777, 8).rightJustified(4, u'0');
    return QStringLiteral("es de %1, con permisos %2").arg(owner, rights);
}

// Why this user may not read the file: no permission, and whose it is.
QString unreadableBecause(const struct stat& st)
{
    return SettingsNotice::unreadableReason() + QStringLiteral(": ") + ownerAndRights(st);
}

// Whether this user may not open the regular file `name` in `folder` for reading.
bool unreadable(int folder, const QByteArray& name)
{
    const FileDescriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return fd.get() < 0 && (errno == EACCES || errno == EPERM);
}

// The settings file's folder, opened for a read or a write; no folder when
// it is not there (yet) or is reached through a link not followed.
FolderOpening settingsFolder() { return openFolderOnTheWay(QFileInfo(settingsFilePath()).absolutePath()); }

QByteArray settingsFileName() { return QFile::encodeName(QFileInfo(settingsFilePath()).fileName()); }

// Whether the settings file may be read: a regular file (through a link
// too) of a sane size that this user may read, or nothing. Anything else
// would stop the program (opening a FIFO waits for a writer), fill its
// memory, or keep every setting out for good; it is renamed out of the way
// in its folder, once, and said. A link that leads nowhere is left as it
// is, and said.
bool usable(const std::optional<OpenFolder>& folder)
{
    SettingsState& s = state();
    if (s.unusable)
        return false;
    if (s.linkLeftAlone || !folder)
        return true;
    const int at = folder->fd.get();
    const QByteArray name = settingsFileName();
    const QString path = folder->pathOf(name);
    struct stat st {};
    if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return true;   // no file yet: the defaults
    QString reason;
    if (::fstatat(at, name.constData(), &st, 0) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            s.linkLeftAlone = true;
            tell({SettingsNotice::LinkLeftAlone, path, SettingsNotice::linkToNothingReason(QFileInfo(path).symLinkTarget()),
                  QString()});
            return true;
        }
        reason = notARegularFile();
    } else if (!S_ISREG(st.st_mode)) {
        reason = S_ISDIR(st.st_mode) ? isAFolder() : notARegularFile();
    } else if (st.st_size > MaxSettingsBytes) {
        reason = SettingsNotice::tooLargeReason();
    } else if (unreadable(at, name)) {
        reason = unreadableBecause(st);
    } else {
        return true;
    }
    const QByteArray aside = asideName(at, name);
    if (::renameat(at, name.constData(), at, aside.constData()) == 0) {
        tell({SettingsNotice::SetAside, path, reason, folder->pathOf(aside)});
        return true;
    }
    s.unusable = true;
    tell({SettingsNotice::SetAside, path, reason, QString()});
    return false;
}

// Whether this user may not open the regular file `name` at all (a lock
// the superuser left at mode 0600) while the folder it lies in is theirs.
bool unopenableInOwnFolder(const OpenFolder& folder, const QByteArray& name)
{
    const int at = folder.fd.get();
    if (::faccessat(at, name.constData(), R_OK, AT_EACCESS) == 0)
        return false;
    const FileDescriptor fd(::openat(at, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() >= 0 || (errno != EACCES && errno != EPERM))
        return false;
    return folder.owner == ::geteuid();
}

// What stands in the way of a write at the lock: the reason an odd lock is
// still there, or busy when a run still holds it; neither when a write may
// go ahead.
struct LockInTheWay {
    QString reason;
    bool busy = false;
};

// Waits a moment before the next look at a lock; false once `deadline` has passed.
bool lookAgainBefore(std::chrono::steady_clock::time_point deadline)
{
    constexpr std::chrono::milliseconds kLookAgainEvery{20};
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline)
        return false;
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kLookAgainEvery, deadline - now));
    return true;
}

LockHolders holdersOf(int folder, const QByteArray& name, const struct stat& st)
{
    return S_ISREG(st.st_mode) ? lockHoldersOf(folder, name.constData()) : LockHolders::None;
}

// Something other than a regular file under the lock's name (a FIFO, a
// folder, a link) is not the lock of any writer, and a lock this user cannot
// open in their own folder would keep every write out until they removed
// it by hand: either is renamed out of the way and said, so that writes can
// lock again. Such a lock that a run holds (a run of the superuser's,
// writing now) is not set aside but waited for until `deadline`, as any
// lock in use: its holder removes it when done. One of which it cannot be
// told whether a run holds it is left where it is, and said.
LockInTheWay lockInTheWay(const SettingsPlace& place, std::chrono::steady_clock::time_point deadline)
{
    const int at = place.targetFolder.fd.get();
    const QByteArray name = place.lockName();
    struct stat st {};
    QString reason;
    for (;;) {
        if (::fstatat(at, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return {};
        if (!S_ISREG(st.st_mode)) {
            struct stat target {};
            reason = ::fstatat(at, name.constData(), &target, 0) == 0 && S_ISDIR(target.st_mode) ? isAFolder()
                                                                                               : notARegularFile();
            break;
        }
        if (!unopenableInOwnFolder(place.targetFolder, name))
            return {};
        reason = SettingsLock::noPermissionReason();
        const LockHolders holders = holdersOf(at, name, st);
        if (holders == LockHolders::Unknown)
            return {SettingsLock::uncheckedReason(), false};
        if (holders == LockHolders::None)
            break;
        if (!lookAgainBefore(deadline))
            return {QString(), true};
    }
    const QByteArray aside = asideName(at, name);
    if (::renameat(at, name.constData(), at, aside.constData()) != 0)
        return {reason, false};
    tell({SettingsNotice::LockSetAside, place.lockPath(), reason, place.targetFolder.pathOf(aside)});
    // A run that locked it between the look and the rename still writes under it.
    while (::fstatat(at, aside.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && holdersOf(at, aside, st) != LockHolders::None)
        if (!lookAgainBefore(deadline))
            return {QString(), true};
    return {};
}

// The bytes of the settings file `name` in `folder` (none when it is not
// there), read without waiting on what is not a regular file; nothing when
// it cannot be read, with `why` saying why. `flags` may add O_NOFOLLOW;
// `read`, when given, receives what the file read is, as the file opened
// gives it (nothing when none is there).
std::optional<QByteArray> settingsBytes(int folder, const QByteArray& name, int flags, const QString& source, QString& why,
                                        std::optional<struct stat>* read = nullptr)
{
    const FileDescriptor fd(::openat(folder, name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags));
    struct stat st {};
    if (fd.get() < 0) {
        const int error = errno;
        if (error == ENOENT)
            return QByteArray();
        const int look = (flags & O_NOFOLLOW) ? AT_SYMLINK_NOFOLLOW : 0;
        if ((error == EACCES || error == EPERM) && ::fstatat(folder, name.constData(), &st, look) == 0)
            why = unreadableBecause(st);
        else
            why = QString::fromLocal8Bit(std::strerror(error));
        return std::nullopt;
    }
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? isAFolder() : notARegularFile();
        return std::nullopt;
    }
    if (st.st_size > MaxSettingsBytes) {
        why = SettingsNotice::tooLargeReason();
        return std::nullopt;
    }
    if (read)
        read->emplace(st);
    try {
        return readOpenFile(fd.get(), source, why);
    } catch (const RunError& error) {
        why = error.description;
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
        QString why;
        const std::optional<QByteArray> bytes = settingsBytes(AT_FDCWD, QFile::encodeName(path), 0, path, why);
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

// A copy of the file `bytes` were read from, as it was, kept beside it under
// a free name, with its owner, group and permissions: a file that was not
// the user's gives them nothing. Nothing is written through a link there.
std::optional<QByteArray> keepCopy(const SettingsPlace& place, const QByteArray& bytes, const struct stat& of,
                                   QString& path, QString& why)
{
    const QByteArray name = asideName(place.targetFolder.fd.get(), place.target);
    path = place.targetFolder.pathOf(name);
    imaging::io::AtomicFile copy(place.targetFolder.fd.get(), name.toStdString(), QFile::encodeName(path).toStdString());
    copy.makeNewAs(of.st_uid, of.st_gid, of.st_mode);
    if (!copy.create() || !copy.write(bytes.constData(), std::size_t(bytes.size())) || !copy.commitNew()) {
        why = writeError(copy, path).description;
        return std::nullopt;
    }
    return name;
}

} // namespace

QString SettingsNotice::tooLargeReason() { return QStringLiteral("pasa de 1 MB"); }
QString SettingsNotice::wouldBeTooLargeReason() { return QStringLiteral("con el cambio pasaría de 1 MB"); }
QString SettingsNotice::unreadableReason() { return QStringLiteral("no tiene permiso para leerlo"); }
QString SettingsNotice::notTheFolderOwnersReason() { return QStringLiteral("no es del dueño de la carpeta"); }
QString SettingsNotice::protectedFolderReason() { return QStringLiteral("no tiene permiso para escribir en esta carpeta"); }
QString SettingsNotice::windows1252Reason() { return QStringLiteral("estaba escrito, todo o en parte, en Windows-1252"); }
QString SettingsNotice::linkToNothingReason(const QString& target)
{
    return QStringLiteral("es un enlace a %1, que no existe").arg(target);
}

QString SettingsNotice::writeReason()
{
    return QStringLiteral("no se ha podido escribir (disco lleno, carpeta protegida o archivo en uso)");
}

QString readSetting(const SettingKey& key)
{
    SettingsState& s = state();
    QString value;
    FolderOpening opening = settingsFolder();
    std::optional<OpenFolder>& folder = opening.folder;
    if (usable(folder)) {
        // Said at the start, before the first setting is stored; a lock
        // in use is not waited for here.
        if (folder)
            lockInTheWay(settingsPlace(std::move(*folder), settingsFileName()), std::chrono::steady_clock::now());
        const auto unstored = s.unstored.constFind(fullKey(key));
        if (unstored != s.unstored.cend())
            value = *unstored;
        else if (!s.linkLeftAlone)
            value = storedValue(fullKey(key));
    }
    return value.isEmpty() ? QString::fromUtf16(key.defaultValue) : value;
}

// The new file is made from the one there, read under the lock beside the
// file written, and put in its place through the program's safe write, all
// in the folders opened once at the start. Every value not stored before
// goes with it.
bool writeSetting(const SettingKey& key, const QString& value)
{
    SettingsState& s = state();
    const QString path = settingsFilePath();
    const QString folderPath = QFileInfo(path).absolutePath();
    FolderOpening opening = settingsFolder();
    std::optional<OpenFolder>& folder = opening.folder;
    // A file that could not be set aside was said to keep every change out.
    if (!usable(folder))
        return false;
    s.unstored.insert(fullKey(key), value);
    // Said when it was read: the value holds for the run.
    if (s.linkLeftAlone)
        return false;
    if (!folder) {
        // The link not followed is named, at the folder's name or above it.
        if (opening.error == ELOOP)
            return notStored(opening.refusedLink.isEmpty() ? folderPath : opening.refusedLink,
                             linkNotWrittenThrough());
        // The folders the superuser's run makes in a user's home are theirs.
        FolderOpening made = openFolderOnTheWay(folderPath, MissingFolders::Made);
        if (!made.folder)
            return notStored(path, SettingsNotice::writeReason());
        folder.emplace(std::move(*made.folder));
    }
    const SettingsPlace place = settingsPlace(std::move(*folder), settingsFileName());
    const int at = place.targetFolder.fd.get();
    const QString target = place.targetPath();
    const QString lockPath = place.lockPath();
    const auto deadline = std::chrono::steady_clock::now() + (s.lockBusy ? std::chrono::milliseconds(0) : SettingsLockWait);
    const LockInTheWay odd = lockInTheWay(place, deadline);
    if (odd.busy) {
        s.lockBusy = true;
        return notStored(lockPath, SettingsLock::inUseReason());
    }
    if (!odd.reason.isEmpty())
        return notStored(lockPath, odd.reason);
    // Neither the lock nor the file can be made in a folder this user may
    // not write (that of the file a link leads to, too): that folder is named.
    if (::faccessat(at, ".", W_OK | X_OK, AT_EACCESS) != 0 && (errno == EACCES || errno == EPERM))
        return notStored(place.targetFolder.path, SettingsNotice::protectedFolderReason());
    const auto left = std::max<std::chrono::steady_clock::duration>(deadline - std::chrono::steady_clock::now(), {});
    const SettingsLock lock(at, place.lockName(), std::chrono::ceil<std::chrono::milliseconds>(left));
    s.lockBusy = lock.busy();
    if (!lock.held())
        return notStored(lockPath, lock.reason());
    removeCompositionLeftovers(at, place.target);
    imaging::io::AtomicFile file(at, place.target.toStdString(), QFile::encodeName(target).toStdString());
    // The user's file, not the superuser's: their next run reads it.
    file.makeNewAsTheFolderOwners();
    if (!file.create())
        return notStored(target, writeError(file, target).description);
    betweenLooks();
    // A file there that cannot be read is not written over.
    QString why;
    std::optional<struct stat> read;
    const std::optional<QByteArray> bytes = settingsBytes(at, place.target, O_NOFOLLOW, target, why, &read);
    if (!bytes)
        return notStored(target, why);
    // In a user's folder, the superuser's write replaces the very file it
    // read: the new file takes the owner and mode of the file opened, and
    // takes the place of that file only. A file there that is not the
    // folder owner's is not read into theirs.
    if (::geteuid() == 0 && place.targetFolder.owner != 0) {
        if (read && read->st_uid != place.targetFolder.owner)
            return notStored(target, SettingsNotice::notTheFolderOwnersReason() + QStringLiteral(": ") + ownerAndRights(*read));
        if (!file.replaceOnly(read ? &*read : nullptr))
            return notStored(target, writeError(file, target).description);
    }
    const std::optional<IniUpdate> update = iniWith(*bytes, s.unstored, at, place.target, why);
    if (!update)
        return notStored(target, why.isEmpty() ? SettingsNotice::writeReason() : why);
    // Nor is one written that the next read would set aside.
    if (update->bytes.size() > MaxSettingsBytes)
        return notStored(target, SettingsNotice::wouldBeTooLargeReason());
    // A file of the earlier platform's, in Windows-1252, is stored in UTF-8
    // from now on: a copy of it as it was is kept beside it first.
    std::optional<QByteArray> copy;
    QString copyPath;
    if (writtenInWindows1252(*bytes)) {
        copy = keepCopy(place, *bytes, *read, copyPath, why);
        if (!copy)
            return notStored(copyPath, why);
    }
    betweenLooks();
    if (!file.write(update->bytes.constData(), std::size_t(update->bytes.size())) || !file.commit()) {
        if (copy)
            ::unlinkat(at, copy->constData(), 0);
        return notStored(target, writeError(file, target).description);
    }
    // Still under the lock: the file there is the one just written.
    s.read = update->values;
    s.readFrom = regularFileIdentity(path);
    s.unstored.clear();
    s.failureTold = false;
    if (copy)
        tell({SettingsNotice::CopyKept, path, SettingsNotice::windows1252Reason(), copyPath});
    return true;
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

void setBetweenLooksHook(std::function<void()> hook) { betweenLooksHook() = std::move(hook); }

void resetSettingsState()
{
    SettingsState& s = state();
    s.unusable = false;
    s.linkLeftAlone = false;
    s.failureTold = false;
    s.lockBusy = false;
    s.unstored.clear();
    s.readFrom.reset();
    s.read.clear();
    s.pending.clear();
}

} // namespace platform
