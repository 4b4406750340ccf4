#pragma once
// Small shared routines nearly every window calls: reading a typed number
// with a decimal comma or point, the fixed number formats, splitting text
// into fields, and path helpers. Paths are built with "/".
#include "platform/numbers/NumberText.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

namespace core {

// Turns the first comma of `text` into a point (in the caller's variable)
// and reads the leading number: "1,5" gives 1.5, "3,1,4" 3.1, "abc" 0.
// Never raises; the value is always finite: a number too large for a
// double ("1E309") reads as the largest double of its sign.
double ValPunto(QString& text);

// The number a typed text gives a formula: ValPunto's reading, but NaN for a
// number too large to hold (read as the largest double of its sign), so that
// the formula leaves its result empty or its caller keeps what it showed.
// Readers of stored files keep ValPunto's finite value.
double ValFormula(QString text);

// The plain conversion without its leading blank, "0" put before a leading
// point: 0.25 -> "0.25", -0.25 -> "-.25", 3 -> "3".
QString CeroIzq(double value, platform::Precision precision = platform::Precision::Double);

// "0", "0.0", "0.00" with the regional decimal separator, halves away from zero.
QString Formato0(double value);
QString Formato1(double value);
QString Formato2(double value);
// "0.00" always with a point, for text that is stored rather than shown.
QString FormatoPunto2(double value);

// Writes into `result` field n (from 1) of `text`; runs of the separator
// count as one and separators at either end are ignored; "" past the end.
void Campo(int n, const QString& text, QString& result, QChar separator);

// Every occurrence of the first character of `from` replaced by the first
// character of `to`; the text unchanged when they are equal or either is empty.
QString CambiaCaracter(const QString& text, const QString& from, const QString& to);

// The smallest of three values; of equal values the earlier one wins.
template <typename T>
T Minimo3(const T& a, const T& b, const T& c)
{
    T m = a;
    if (b < m)
        m = b;
    if (c < m)
        m = c;
    return m;
}

template <typename T>
void Intercambia(T& a, T& b)
{
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
}

QString ConBarra(const QString& path);      // "/" appended when missing
QString RutaPadre(const QString& path);     // before the last "/" ("" when none or only the first)
QString NombreFinal(const QString& path);   // after the last "/" (likewise)
// The path when it has at most `greatest` characters; otherwise its first
// three characters, "..." and its tail from a "/".
QString AbreviaRuta(const QString& path, std::int16_t greatest);
// Each line after `salto`: all of them when there are at most `maximas`;
// otherwise the first maximas - 1, then `otros`, a blank and how many were
// left out (a long list in a message box).
QString LineasAcotadas(const QStringList& lineas, int maximas, const QString& otros, const QString& salto);

// There is no Windows or system directory on this platform: both give "".
QString DirWindows();
QString DirSistema();

bool Comprueba();   // performs no test: always false

// Rounds to `decimals` decimals, halves away from zero.
double Redondea(double value, int decimals = 2);

} // namespace core
