#include "platform/settings/IniBytes.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>

namespace platform {
namespace {

// A private folder (only this user may look in it) and, in it, the copy
// under a name not used before in this run.
struct Copy {
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/vericasta-configuracion-XXXXXX")};
    QString path;

    bool make(const QByteArray& bytes)
    {
        static std::atomic<unsigned> made{0};
        if (!folder.isValid())
            return false;
        path = folder.filePath(QString::number(++made) + QStringLiteral(".ini"));
        if (bytes.isEmpty())
            return true;
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }
};

IniValues valuesOf(const QSettings& ini)
{
    IniValues values;
    for (const QString& key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

} // namespace

std::optional<IniValues> iniValues(const QByteArray& bytes)
{
    Copy copy;
    if (!copy.make(bytes))
        return std::nullopt;
    const QSettings ini(copy.path, QSettings::IniFormat);
    return valuesOf(ini);
}

std::optional<IniUpdate> iniWith(const QByteArray& bytes, const IniValues& changes)
{
    Copy copy;
    if (!copy.make(bytes))
        return std::nullopt;
    IniUpdate update;
    {
        QSettings ini(copy.path, QSettings::IniFormat);
        for (auto change = changes.cbegin(); change != changes.cend(); ++change)
            ini.setValue(change.key(), change.value());
        ini.sync();
        // A FormatError leaves what could be read, written back as QSettings
        // writes it, as it always has.
        if (ini.status() == QSettings::AccessError)
            return std::nullopt;
        update.values = valuesOf(ini);
    }
    QFile file(copy.path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    update.bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return update;
}

} // namespace platform
