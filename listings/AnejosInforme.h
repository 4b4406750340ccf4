#pragma once
// The audit annex report Anejos.rtf: the thirteen sheets walked in order,
// frame captions and heading labels as headings, the grids of labels and
// boxes as bordered tables, the free texts as one-cell boxes. One line per
// call of the RTF vocabulary (core/rtf/MRtf.h, which must be filled), lines
// ended by CR LF, Windows-1252.
//
// What users typed is escaped ("\", "{", "}") before it reaches the
// vocabulary, and its line breaks become paragraphs; captions go as they are.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace listings {

// Where the report takes its texts from: the annex window, or anything that
// answers for its controls.
class FuenteAnejo {
public:
    virtual ~FuenteAnejo() = default;
    // The caption of a label or frame as shown.
    virtual QString caption(const QString& nombre, int indice = -1) const = 0;
    // The text of a box, unchanged.
    virtual QString texto(const QString& nombre, int indice = -1) const = 0;
    // Whether the box's font is bold.
    virtual bool negrita(const QString& nombre, int indice) const = 0;
};

// The lines of the report; `titulo` is the title line's text.
QStringList LineasAnejo(const FuenteAnejo& fuente, const QString& titulo);

// The lines as the file holds them: each ended by CR LF, Windows-1252.
QByteArray BytesInforme(const QStringList& lineas);

// A caption of sheet 7's coefficient table with the gamma put in its gap:
// a caption ending in a blank loses its last three characters, which follow
// a Symbol-font "g"; any other caption is taken as it is.
QString FormaGamma(const QString& caption);

} // namespace listings
