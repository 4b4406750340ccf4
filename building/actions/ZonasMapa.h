#pragma once
// What the zone-map and municipality pickers look up, without windows: the
// zone of a key-map colour, the list of provincial capitals with their
// altitudes, the municipality list of the seismic code and its lines.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace platform {
class RichTextBox;
}

namespace building::acciones {

// Winter climatic zone 1..7 of a key-map colour (exact match), 0 for any
// other colour; wind zone 0 (A), 1 (B), 2 (C), -1 for any other colour.
int ZonaNieveDeColor(QRgb colour);
int ZonaVientoDeColor(QRgb colour);
// The colour of a key map at (x, y) pixels; 0 (transparent black) outside it.
QRgb ColorEn(const QImage& key, int x, int y);

// The provincial capitals, one line each: the name, then blanks, and the
// altitude in metres (or "M" at sea level) ending in column 29.
QStringList LineasCapitales();
// The altitude of a capital line: its last five characters, or "0" when
// they read as 0 ("M").
QString AltitudDeLinea(const QString& line);

// The municipality list: community and province header lines and one line
// per municipality, "name <TAB>ab/g<TAB>K" with decimal commas; the closing
// lines of the autonomous cities carry their values the same way.
struct ListaMunicipios {
    enum class Tipo { Comunidad, Provincia, Municipio, Ciudad, Blanco };
    struct Linea {
        Tipo tipo = Tipo::Blanco;
        QString texto;
    };
    std::vector<Linea> lineas;
    // The line of each entry of the province index (EntradasIndice).
    std::vector<int> cabeceras;
};

// The 42 entries of the province index, in order.
const QStringList& EntradasIndice();

// Reads the municipality list file: "#" comment lines, "=Name" a community,
// "-Name" a province ("Provincia de Name"), "Name<TAB>ab<TAB>K" a
// municipality, "*Name<TAB>ab<TAB>K" a closing line (an autonomous city).
ListaMunicipios LeeMunicipios(const QByteArray& bytes);

// ab/g and K of a municipality line; nothing for any other line.
struct Municipio {
    QString ab;
    float K = 0;
};
std::optional<Municipio> MunicipioDeLinea(const QString& line);

// Selects the whole line under the caret of the box and returns its text.
QString SelectLine(platform::RichTextBox& box);

} // namespace building::acciones
