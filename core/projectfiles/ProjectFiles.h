#pragma once
// The two project files of a project folder: the description DESCR.~CE
// (free text) and the building data DATOS.~CE (records).
#include "core/projectfiles/BuildingData.h"

#include <QByteArray>
#include <QString>

namespace core {

// File name "descr.~ce" or "datos.~ce" (put in capitals in the caller's
// variable), mode "I" inspect, "L" read, "G" write (its first character put
// in capitals likewise). The path is Obra.RutaObra and the name.
//   "I": `texto` := "No" when the file does not exist.
//   "L": DESCR.~CE into `texto` ("No" when missing); DATOS.~CE into Datos.
//   "G": `texto` into DESCR.~CE; Datos into DATOS.~CE. A description holding
//        characters Windows-1252 lacks is not written: a message names them
//        and `texto` becomes "No".
// DATOS.~CE fills Datos, Units.SistUnidades and the Storeys counts. A
// refused file (another product, a major version other than 3) sets
// Datos.VersionDatos to 0 and changes nothing else. A folder, FIFO, socket
// or device of the file's name counts as there for "I" and is refused when
// read. Any error shows one message naming the file and why, and sets
// `texto` to "No". A failed read of DATOS.~CE also sets VersionDatos to 0
// and forgets the stored working folder and project (its message says the
// project is no longer selected: the caller drops it); the building data
// change only after a complete read. A description that cannot be read
// leaves the project selected.
void LeeGrabaObra(QString& fichero, QString& modo, QString& texto);
// Whether the last call of LeeGrabaObra failed and said so (a description
// may itself be the text "No").
bool LeeGrabaObraFallo();

// DESCR.~CE: its lines joined by CR LF (a UTF-8 byte-order mark at the
// start skipped). It is written as the text and one CR LF.
QString LeeDescripcion(const QByteArray& bytes);

// DATOS.~CE as records (raises RunError 9 for counts beyond the arrays).
QByteArray BytesDatos(const DatosObra& obra);

// Reads DATOS.~CE bytes into `obra`. False (with only VersionDatos set to
// 0) when the file is refused: another product, or a version whose integer
// part is not 3 or that is no plain version number. Raises RunError when it
// is unreadable (a field not of its kind, a version or value that is no
// finite number, a text cut off, too few values, counts beyond the arrays),
// with `obra` untouched.
bool LeeDatos(const QByteArray& bytes, DatosObra& obra);

} // namespace core
