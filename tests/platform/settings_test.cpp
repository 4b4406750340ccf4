#include "platform/settings/Settings.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <gtest/gtest.h>

#include "support/platform_printers.h"

using namespace platform;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Vericasta 3"));
        s.clear();
        s.sync();
    }
};

} // namespace

TEST_F(SettingsTest, StoreLivesInTheUserConfigurationFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    EXPECT_EQ(settingsFilePath(), QDir(config).filePath("Vericasta 3.ini"));
}

TEST_F(SettingsTest, FirstRunGivesTheDefaults)
{
    const struct { const SettingKey& key; const char16_t* value; } defaults[] = {
        {setting::BuscaVersion, u"No"}, {setting::CapturaPantallas, u"No"},
        {setting::CapturaPantallasFormato, u"BMP"}, {setting::VerCarpetas, u"No"},
        {setting::SiempreVisible, u"No"}, {setting::IconoCarpeta, u"No"}, {setting::AsociarIcono, u"No"},
        {setting::Aviso, u"Si"}, {setting::Lenguaje, u"Español"}, {setting::Unidades, u"0"},
        {setting::ServidorActualizaciones, u""}, {setting::Directorio, u""}, {setting::Nombre, u""},
    };
    ASSERT_EQ(std::size(defaults), std::size(setting::All));
    for (const auto& d : defaults)
        EXPECT_EQ(readSetting(d.key), QString::fromUtf16(d.value)) << d.key.key;
    QSet<QString> keys;
    for (const SettingKey* k : setting::All)
        keys.insert(QString::fromLatin1(k->section) + '/' + k->key);
    EXPECT_EQ(keys.size(), qsizetype(std::size(setting::All))) << "a key declared twice";
}

TEST_F(SettingsTest, ValuesRoundTripExactly)
{
    writeSetting(setting::Unidades, " 1");
    writeSetting(setting::Directorio, QStringLiteral(u"/home/año/Mis obras"));
    writeSetting(setting::Lenguaje, "English");
    EXPECT_EQ(readSetting(setting::Unidades), " 1");
    EXPECT_EQ(readSetting(setting::Directorio), QStringLiteral(u"/home/año/Mis obras"));
    EXPECT_EQ(readSetting(setting::Lenguaje), "English");
    QSettings raw(settingsFilePath(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("Preferencias/Unidades").toString(), " 1");
    EXPECT_EQ(raw.value("Obra/Directorio").toString(), QStringLiteral(u"/home/año/Mis obras"));
    // An empty stored value takes the default.
    writeSetting(setting::Lenguaje, "");
    EXPECT_EQ(readSetting(setting::Lenguaje), QStringLiteral(u"Español"));
}
