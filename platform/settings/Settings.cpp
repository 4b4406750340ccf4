#include "platform/settings/Settings.h"

#include <QSettings>

namespace platform {
namespace {

QString fullKey(const SettingKey& key)
{
    return QString::fromLatin1(key.section) + u'/' + QString::fromLatin1(key.key);
}

} // namespace

QString readSetting(const SettingKey& key)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vericasta 3"));
    const QString value = settings.value(fullKey(key)).toString();
    return value.isEmpty() ? QString::fromUtf16(key.defaultValue) : value;
}

void writeSetting(const SettingKey& key, const QString& value)
{
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vericasta 3"));
    settings.setValue(fullKey(key), value);
    settings.sync();
}

QString settingsFilePath()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vericasta 3")).fileName();
}

} // namespace platform
