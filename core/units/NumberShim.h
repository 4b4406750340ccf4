#pragma once
// Number reading and writing used by the unit, material and bar-area
// routines. Kept behind these few names so that the shared number module
// can take their place in one edit.
#include <QString>

namespace core::numtext {

// Reads a typed number: the first comma becomes a point in the caller's text.
double valPunto(QString& text);
inline double valPunto(const QString& text)
{
    QString copy = text;
    return valPunto(copy);
}

// Fixed decimals with the regional decimal separator, halves away from zero.
QString fixed(double x, int decimals);
// Shortest form, at most 15 significant digits, regional decimal separator.
QString general(double x);
// Plain conversion of a single-precision value less its blank, "0" before a leading point.
QString ceroIzq(float x);
// Conversion to a 16-bit integer, halves to the even neighbour; overflow raises error 6.
int toInt16(double x);

} // namespace core::numtext
