#include "platform/settings/Settings.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/ReadFile.h"

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>
#include <vector>

#include <sys/stat.h>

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
    // Values that could not be stored because the lock could not be set
    // aside: they hold for the run and go to the file with the next write
    // that can be made.
    QHash<QString, QString> unstored;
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

// Whether the settings file may be handed to QSettings: a regular file
// (through a link too) of a sane size, or nothing. Anything else would stop
// the program (QSettings opens a FIFO and waits for a writer) or fill its
// memory; it is renamed out of the way, once, and said.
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

// QSettings locks the file for every write through a QLockFile beside it,
// which waits for ever when something other than a regular file sits under
// that name (it opens a FIFO to read the owner and cannot remove a folder).
// Anything but a regular file there is renamed out of the way and said; a
// regular one, even left by a crash, is the lock's own business (it takes
// over a stale one). Returns the reason when an odd lock is still there,
// empty when a write may go ahead.
QString lockInTheWay()
{
    const QString path = lockFilePath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    const QString reason = ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? isAFolder() : notARegularFile();
    const QString aside = asideName(path);
    if (std::rename(name.constData(), QFile::encodeName(aside).constData()) != 0)
        return reason;
    tell({SettingsNotice::LockSetAside, path, reason, aside});
    return QString();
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
        if (unstored != state().unstored.cend()) {
            value = *unstored;
        } else {
            QSettings settings(settingsFilePath(), QSettings::IniFormat);
            value = settings.value(fullKey(key)).toString();
        }
    }
    return value.isEmpty() ? QString::fromUtf16(key.defaultValue) : value;
}

bool writeSetting(const SettingKey& key, const QString& value)
{
    SettingsState& s = state();
    // A file that could not be set aside was said to keep every change out.
    if (!usable())
        return false;
    const QString path = settingsFilePath();
    const QString lockReason = lockInTheWay();
    if (!lockReason.isEmpty()) {
        s.unstored.insert(fullKey(key), value);
        if (!s.failureTold) {
            s.failureTold = true;
            tell({SettingsNotice::NotWritten, lockFilePath(), lockReason, QString()});
        }
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings settings(path, QSettings::IniFormat);
    for (auto v = s.unstored.cbegin(); v != s.unstored.cend(); ++v)
        settings.setValue(v.key(), v.value());
    settings.setValue(fullKey(key), value);
    settings.sync();
    if (settings.status() == QSettings::NoError) {
        s.unstored.clear();
        s.failureTold = false;
        return true;
    }
    if (!s.failureTold) {
        s.failureTold = true;
        tell({SettingsNotice::NotWritten, path, SettingsNotice::writeReason(), QString()});
    }
    return false;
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
    s.unstored.clear();
    s.pending.clear();
}

} // namespace platform
