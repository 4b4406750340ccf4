#pragma once
// Messages of the element-file routines that the message table did not
// have before. The numbers are provisional until the table assigns them.
namespace core {

// "El título no es válido como nombre de archivo: ..." (empty, "." or "..",
// holding \ / : * ? " < > |, control characters or characters Windows-1252
// cannot store, or too long for a file name).
inline constexpr int MsgTituloNoValido = 1905;
// "No se pudo escribir": followed by the file and the reason.
inline constexpr int MsgNoEscrito = 1913;
// "No se puede mostrar este elemento: ..." followed by its title: a stored
// storey the building data no longer have.
inline constexpr int MsgFueraDeLista = 1917;
// The same for any other list, followed by the list's name, then the title.
inline constexpr int MsgFueraDeOtraLista = 1958;
// "No se pueden guardar estos caracteres ...": followed by the characters.
inline constexpr int MsgCaracteresNoGrabables = 1918;

} // namespace core
