#pragma once
// The joist sheet, the fixed-width joist line and the joist type file
// Viguetas of the program folder. No widgets: the one-way joist slab window
// shows a sheet in its thirteen boxes (names in CajasFicha), the slab
// catalogue files hold their joist rows in the same line layout.
//
// A joist line: four blanks, the name in 7 characters (blanks around it
// removed, inner blanks made "_", padded or cut), then the twelve numbers
// in MascaraVigueta's columns (absolute values, "." as decimal point):
//
//   "    V1        1075502   3.75   19.61   8701   5373    8.59 ..."
//
// A zero in a column without decimals is written "0", so that the line
// reads back field by field when split at blanks (CamposVigueta).
//
// Viguetas holds one joist line per line, line n being joist type n; the
// program rewrites lines of a name and never adds or removes one. Reading
// and rewriting go through LeeLineaViguetas and GuardaLineaViguetas; the
// window reports their failures.
#include <QString>

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <optional>
#include <vector>

namespace building {

// The sheet boxes of the one-way joist slab window, in file order.
inline constexpr std::array<const char*, 13> CajasFicha{
    "TXFnombre", "TXFmod",   "TXFbeta",  "TXFmomUlt", "TXFrig",   "TXFrigfis", "TXFMo",
    "TXFMop",    "TXFMo2",   "TXFcort1", "TXFcort2",  "TXFcort3", "TXFras",
};

// The twelve number columns (96 characters).
inline const QString MascaraVigueta = QStringLiteral(
    " ######### ###.## ####.## ###### ###### ####.## ####.## ####.## ####.## ####.## ####.## #####.##");

inline constexpr int LongitudNombreVigueta = 7;

using FichaVigueta = std::array<QString, 13>;

// The joist line of a sheet given as the boxes' texts (numbers read with a
// decimal comma or point).
QString LineaVigueta(const FichaVigueta& sheet);

// Fields 1 to 13 of a line split at runs of blanks; "" past the last.
FichaVigueta CamposVigueta(const QString& line);

// One line of a text file's bytes: its content and its line end as found
// ("\r\n", "\n", or "" for a last line without one), both views into the
// bytes, which must outlive them (no copy per line: a file of a million
// lines is split in one pass over its bytes).
struct LineaFichero {
    QByteArrayView content;
    QByteArrayView end;
};
std::vector<LineaFichero> LineasFichero(const QByteArray& bytes);

// The joist type file of the program folder.
QString RutaViguetas();
// Its backup beside it, holding the content before the last rewrite.
QString RutaCopiaViguetas(const QString& path);

// Line n (from 1) of the file, or its last line when it has fewer; nothing
// when the file is missing, unreadable or empty.
std::optional<QString> LeeLineaViguetas(const QString& path, int n);

// The same on a file's bytes: line n (or the last) of a non-empty text, and
// the bytes with every line of the name replaced.
std::optional<QString> LineaViguetas(const QByteArray& bytes, int n);
QByteArray RenuevaViguetas(const QByteArray& bytes, const QString& key, const QString& line);

enum class GuardadoViguetas {
    Hecho,           // written; the previous content kept in the backup
    SinFichero,      // missing, unreadable or empty: nothing written
    FalloEscritura,  // the new content could not be written: the file is as it was
    FalloCopia,      // written, but the backup could not be kept
};

// Replaces every line whose first field is exactly `key` by `line`; every
// other line keeps its bytes, line ends included. An empty key matches no
// line. The file is replaced only when the new content is complete.
GuardadoViguetas GuardaLineaViguetas(const QString& path, const QString& key, const QString& line);

// The safe rewrite of a program-folder catalogue (Viguetas, the slab
// catalogues): `renewed` replaces the file at `path` only when written
// whole, then `old`, the content it replaced, is kept in the backup beside
// it (RutaCopiaViguetas). Never SinFichero.
GuardadoViguetas RenuevaConCopia(const QString& path, const QByteArray& old, const QByteArray& renewed);

} // namespace building
