#pragma once
// Addresses and folders handed to the desktop from the shell's windows. The
// desktop may refuse one (no mail program, no browser, no file manager):
// the user is told, with the window's usual texts, instead of nothing
// happening.
#include <QString>

namespace shell {

// The text of a refused mail address (messages 157 and 158) or web address
// (142 and 143), the two joined by `salto`.
QString TextoCorreoRehusado(const QString& salto);
QString TextoWebRehusada(const QString& salto);

// Open a new mail to `direccion` / the web page; on a refusal the text above
// in a box with the exclamation icon, titled by message 34. True when the
// desktop took it.
bool AbreCorreo(const QString& direccion, const QString& salto);
bool AbreWebAviso(const QString& direccion, const QString& salto);

// Opens the folder in the file manager; a missing folder or a refusal is
// said with message MsgCarpetaNoAbierta and the folder's path.
bool AbreCarpeta(const QString& ruta);

inline constexpr int MsgCarpetaNoAbierta = 1926;

} // namespace shell
