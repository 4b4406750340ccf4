#pragma once
// Messages of the material tools that the message table did not have before.
namespace building::tools {

// "El archivo Fabrica.dat de la obra está dañado: ..." (the defaults are kept).
inline constexpr int MsgFabricaDanada = 1944;
// "No se ha podido guardar el archivo Fabrica.dat de la obra: ..." (the old one stays).
inline constexpr int MsgFabricaNoGuardada = 1945;

} // namespace building::tools
