#pragma once
// Names in a series ending in an underscore and two digits (Obra_01,
// Obra_02, ... Obra_99, Obra__00, ...), the first free one in a folder, and
// the rule a name typed by the user must keep to become a file or folder.
#include <QString>

namespace shell {

// Replaces `nombre` (a name or a whole path: only its last three characters
// decide) by the next name of its series: "Obra_01" -> "Obra_02",
// "Obra_99" -> "Obra__00", "Viguetas" -> "Viguetas_00".
void SiguienteNombre(QString& nombre);

// Replaces `nombre` by the first name of its series, starting with itself,
// for which nothing (file or folder, any case) exists in `carpeta`.
void NombreLibre(const QString& carpeta, QString& nombre);

// Characters never allowed in a name typed by the user.
bool CaracterProhibido(QChar c);
// The name without the characters a key filter refuses (for pasted text).
QString QuitaProhibidos(const QString& nombre);
// True when `nombre` can be a direct child of a folder: not empty after
// trimming, not "." or "..", no \ / : * ? " < > | and no control characters.
bool NombreValido(const QString& nombre);

} // namespace shell
