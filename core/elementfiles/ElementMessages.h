#pragma once
// Messages of the element-file routines that the message table did not
// have before. The numbers are provisional until the table assigns them.
namespace core {

// "El título no es válido como nombre de archivo: ..." (empty, "." or "..",
// or holding \ / : * ? " < > | or control characters).
inline constexpr int MsgTituloNoValido = 1905;

} // namespace core
