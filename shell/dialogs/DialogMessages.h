#pragma once
// Messages of the project dialogs that the message table did not have
// before. The number is provisional until the table assigns it.
namespace shell {

// "El nombre no es válido para una obra: no puede quedar vacío, ser «.» o
// «..», ni contener \ / : * ? " < > | ni caracteres de control."
inline constexpr int MsgNombreObraNoValido = 1906;

} // namespace shell
