#pragma once
// What the steel-section picker shows for a choice: one section of the
// table, two identical sections side by side at an overall width W, or a
// section of another kind whose area and second moments were typed.
#include <QString>

namespace controls {

// The series names in the order of the picker's list; entry 6 is any other
// section ("xxx" is accepted as a second name of it).
inline constexpr int NumSeriesPerfil = 7;
QString NombreSerie(int index);

// Name in any case to index: "UPN" 0 .. "HEM" 5, "XXX" and "OTRO" 6, else -1.
int IndicePerfil(const QString& nombre);
// The same, compared exactly; "xxx" and "otro" 6; any other name 0.
int IndiceLista(const QString& nombre);
// Exactly "otro" or "xxx".
bool EsPerfilOtro(const QString& nombre);

struct DatosSeccion {
    int n = 1;                  // 1 one section, 2 a pair
    QString nombre;             // series name as the picker shows it
    int tam = 0;                // nominal size, mm
    float A = 0, Ix = 0, Iy = 0;   // typed values of another section
    float W = 0, H = 0;            // width and depth boxes, cm
};

struct SeccionCalculada {
    float A = 0, Ix = 0, Iy = 0, W = 0, H = 0, tf = 0, tw = 0;
};

// The shown values. One section: the row's values and W = b. A pair:
// twice A and Ix, W widened to 2b when narrower (unless `ensancha` is
// false, when an element being read keeps its own width), and
// Iy = 2 (Iy + A (W/2 - e)^2). Another section: the typed values, W and H
// as they are. A name or size the table lacks, or a count other than 1
// or 2, gives zeros where the table would give values.
SeccionCalculada CalculaSeccion(const DatosSeccion& d, bool ensancha = true);

} // namespace controls
