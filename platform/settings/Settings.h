#pragma once
// The per-user settings store "Vericasta 3" (an INI file in the user's
// configuration folder). Every section, key and default the program uses is
// declared once below; read and write only through these entries, since keys
// are case-sensitive here.
#include <QString>

namespace platform {

struct SettingKey {
    const char* section;
    const char* key;
    const char16_t* defaultValue;
};

namespace setting {
inline constexpr SettingKey BuscaVersion{"Preferencias", "BuscaVersion", u"No"};
inline constexpr SettingKey CapturaPantallas{"Preferencias", "CapturaPantallas", u"No"};
inline constexpr SettingKey CapturaPantallasFormato{"Preferencias", "CapturaPantallasFormato", u"BMP"};
inline constexpr SettingKey VerCarpetas{"Preferencias", "VerCarpetas", u"No"};
inline constexpr SettingKey SiempreVisible{"Preferencias", "SiempreVisible", u"No"};
inline constexpr SettingKey IconoCarpeta{"Preferencias", "IconoCarpeta", u"No"};
inline constexpr SettingKey AsociarIcono{"Preferencias", "AsociarIcono", u"No"};
inline constexpr SettingKey Aviso{"Preferencias", "Aviso", u"Si"};
inline constexpr SettingKey Lenguaje{"Preferencias", "Lenguaje", u"Español"};
inline constexpr SettingKey Unidades{"Preferencias", "Unidades", u"0"};
inline constexpr SettingKey ServidorActualizaciones{"Preferencias", "ServidorActualizaciones", u""};
inline constexpr SettingKey Directorio{"Obra", "Directorio", u""};
inline constexpr SettingKey Nombre{"Obra", "Nombre", u""};

inline constexpr const SettingKey* All[] = {
    &BuscaVersion, &CapturaPantallas, &CapturaPantallasFormato, &VerCarpetas, &SiempreVisible,
    &IconoCarpeta, &AsociarIcono, &Aviso, &Lenguaje, &Unidades, &ServidorActualizaciones,
    &Directorio, &Nombre,
};
} // namespace setting

// The stored value, or the default when the key is missing or empty.
QString readSetting(const SettingKey& key);
void writeSetting(const SettingKey& key, const QString& value);
// The settings file (for tests and for programs that hand values back).
QString settingsFilePath();

} // namespace platform
