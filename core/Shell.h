#pragma once
// Handing work to the desktop: mail, web pages and documents opened with the
// programs registered for them, other programs run and waited for, and files
// or folders sent to the recycle bin.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace core {

// Message shown when a file or folder could not be sent to the recycle bin,
// followed by its path. (Number to be confirmed in the message table.)
inline constexpr int MsgPapeleraFallida = 1901;

// Puts "mailto:" before the caller's text and opens it. Both report
// nothing; false when the desktop refused the address.
bool EnviaMail(QString& direccion);
bool AbreWeb(QString& direccion);
// 33 when the document was opened; 2 when it does not exist, 31 when no
// program could open it.
std::int32_t AbreDocumento(QString& ruta);

// Runs the program with its argument list (never through a shell) and waits
// for it to end while events keep flowing. When it cannot start, shows texts
// 667 and 668 with the error number and description, and returns false.
bool EjecutaPrograma(const QString& programa, const QStringList& argumentos = {});

// Sends the file or folder to the recycle bin. A path that does not exist is
// passed over in silence; one that cannot be moved is reported and left in
// place. True when it went to the bin.
bool EnviaPapelera(const QString& ruta);

} // namespace core
