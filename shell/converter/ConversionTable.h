#pragma once
// Which element codes the converter handles and the window that owns each.
// Names whose code is not in the table (steel base plate LS, steel stair LZ,
// timber stair ME, audit annex DP, codes in small letters, ...) are passed
// over.
#include <QString>

namespace shell {

struct FilaConversion {
    const char* codigo;
    const char* ventana;
};

// CE and CK run at every file that carries them; the other codes once per
// run, at the first file that carries them.
inline constexpr int CodigosUnaVez = 29;

// The element code a file name carries: its last two characters when the
// third from the end is "~", otherwise "".
QString CodigoDeFichero(const QString& nombre);

// The row of a code (compared exactly, capitals as stored), or nullptr.
const FilaConversion* FilaDeCodigo(const QString& codigo);

// Index of a run-once code among the 29 done flags, or -1 (CE, CK, others).
int IndiceUnaVez(const QString& codigo);

} // namespace shell
