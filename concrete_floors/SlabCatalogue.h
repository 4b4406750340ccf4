#pragma once
// The slab catalogues of the program folder: ForjArma.txt (reinforced
// joists), ForjPret.txt (prestressed joists) and ForjAlve.txt (hollow-core
// slabs). No widgets: the catalogue editor frmForjUnid2 shows and edits
// their records.
//
// A file is Windows-1252 text, CR LF, and holds slab records one after
// another; lines before the first separator are not read and are kept as
// they stand by every rewrite. A record:
//
//   ~·~·~·~·~·~                                        the separator
//   Forjado 25+5                                       the name, as typed
//       10   60   25   5                               width, spacing, block, topping (cm)
//    2                                                 the number of joist lines
//       V1        1075502   3.75   19.61   8701 ...    joist lines (JoistFile.h)
//       V2        ...
//
// Record n (from 1) is the one after the n-th separator line. Readers split
// lines at runs of blanks and take the texts as they stand; the writer puts
// "0" where a zero would leave a column empty, so every record reads back
// field by field.
#include "building/common/JoistFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace concrete_floors {

inline const QString SeparadorForjados = QStringLiteral("~\u00B7~\u00B7~\u00B7~\u00B7~\u00B7~");
inline const QString MascaraDimensiones = QStringLiteral("   ###  ###  ###  ##");
inline constexpr int LongitudNombreForjado = 40;
// A record asks for at most this many joist lines; a larger count (a damaged
// file) is cut to it.
inline constexpr int MaxFilasForjado = 999;

// File name of catalogue kind 0 to 2 ("" for any other kind) and its path
// in the program folder.
QString FicheroCatalogo(int kind);
QString RutaCatalogo(int kind);

// One slab as its boxes hold it: texts, not numbers.
struct FichaForjado {
    QString nombre;
    std::array<QString, 4> dimensiones;  // joist width, spacing, block depth, topping
    std::vector<building::FichaVigueta> viguetas;
};

// A record read back. `filas` is the count its file gives (below 1 as it
// stands, above MaxFilasForjado cut to it, `recortada` then set); `ficha`
// holds that many joist lines, empty texts for lines the file lacks.
struct LecturaForjado {
    FichaForjado ficha;
    int filas = 0;
    bool recortada = false;
};

// The names of the records, in file order (one per separator line).
QStringList ListaForjados(const QByteArray& bytes);
// Record n (from 1); nothing when the file has fewer records.
std::optional<LecturaForjado> LeeForjado(const QByteArray& bytes, int n);

// The lines of a record as the editor writes it (CR LF after each): numbers
// read with a decimal comma or point, absolute values.
QByteArray LineasForjado(const FichaForjado& ficha);
// Row 1.. of the first joist line without a name, 0 when all have one: such
// a line would read back one field short, so it is not written.
int FilaSinNombre(const FichaForjado& ficha);

// The file's bytes with record k (from 1) replaced by `record`, or appended
// when k is past the last record, or removed when `record` is nothing.
// Lines of other records and of the preamble keep their bytes (a last line
// without a line end gets CR LF). k below 1 changes nothing.
QByteArray RenuevaCatalogo(const QByteArray& bytes, int k, const std::optional<QByteArray>& record);

// The same on the catalogue at `path`: a missing file is created (holding
// the record, or empty for a removal); an existing one is rewritten safely,
// its previous content kept in the backup beside it (RutaCopiaViguetas).
// FalloEscritura leaves the file as it was (an existing file that cannot be
// read is never written over). k below 1 writes nothing and answers Hecho.
building::GuardadoViguetas GuardaCatalogo(const QString& path, int k, const std::optional<QByteArray>& record);

} // namespace concrete_floors
