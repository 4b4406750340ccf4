#pragma once
// What the user is told about the program's settings file: one that could
// not be read and was set aside at start, a link that leads nowhere left as
// it is, its lock set aside, a setting that could not be stored, and a file
// of the earlier platform's stored anew in UTF-8, a copy of it kept.
#include "platform/settings/Settings.h"

#include <QString>

namespace shell {

// The text of the message for a notice of the settings store.
QString TextoAvisoConfiguracion(const platform::SettingsNotice& aviso);

// From now on every notice of the settings store is shown in a message box;
// those given before are shown at once. The start installs it once the main
// window has the project (a box opened earlier would run the start-up
// window's timer under it), so the notices of the start wait until then.
void InstalaAvisosConfiguracion();

inline constexpr int MsgConfiguracionNoLeida = 1959;
inline constexpr int MsgConfiguracionApartada = 1960;
inline constexpr int MsgConfiguracionInicial = 1961;
inline constexpr int MsgConfiguracionNoApartada = 1962;
inline constexpr int MsgConfiguracionNoGuardada = 1963;
inline constexpr int MsgCambiosHastaCerrar = 1964;
inline constexpr int MsgBloqueoConfiguracionApartado = 1978;
inline constexpr int MsgEnlaceConfiguracionSeDeja = 1997;
inline constexpr int MsgConfiguracionEnWindows1252 = 1919;

} // namespace shell
