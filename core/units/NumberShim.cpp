/*
 * Converts between typed or displayed text and numbers. Reading accepts a comma or a point and
 * gives 0 when no number can be made out, whereas the writing functions return an empty string for
 * values that are not finite. Only toInt16 raises an error.
 */
#include "core/units/NumberShim.h"

#include "core/units/RunErrorShim.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace core::numtext {

double valPunto(QString& text)
{
    // Only the first comma changes; a second one ends the number, so 1,234,5 reads as 1.234.
    const int comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0)
        text[comma] = QLatin1Char('.');

    // The platform's reading skips blanks, tabs and line feeds anywhere and
    // stops at the first character that cannot continue the number.
    QString number;
    bool digits = false, point = false, exponent = false, expDigits = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        if (c.isDigit() && c.unicode() < 128) {
            number += c;
            (exponent ? expDigits : digits) = true;
        } else if ((c == QLatin1Char('+') || c == QLatin1Char('-'))
                   && (number.isEmpty() || (exponent && number.back() == QLatin1Char('e')))) {
            number += c;
        } else if (c == QLatin1Char('.') && !point && !exponent) {
            number += c;
            point = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e') || c == QLatin1Char('D') || c == QLatin1Char('d'))
                   && digits && !exponent) {
            number += QLatin1Char('e');
            exponent = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    if (exponent && !expDigits) {
        while (!number.isEmpty() && !number.back().isDigit() && number.back() != QLatin1Char('.'))
            number.chop(1);
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    // A number beyond the range of double, such as 1e999, gives 0.
    return ok ? v : 0.0;
}

static QString regional(QString s)
{
    return s.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString fixed(double x, int decimals)
{
    if (!std::isfinite(x))
        return {};
    const double scale = std::pow(10.0, decimals);
    // Rounds before formatting: 0.125 with 2 decimals becomes 12.5, then 13, then 0.13.
    double r = std::round(x * scale) / scale;
    if (r == 0.0)
        r = 0.0; // no "-0"
    return regional(QString::number(r, 'f', decimals));
}

QString general(double x)
{
    if (!std::isfinite(x))
        return {};
    if (x == 0.0)
        x = 0.0;
    return regional(QString::number(x, 'g', 15));
}

QString ceroIzq(float x)
{
    if (!std::isfinite(x))
        return {};
    // Seven digits hide the tail of single precision, so 0.1f gives 0.1.
    QString s = QString::number(static_cast<double>(x), 'g', 7);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // Only negative values lose the zero: -0.25 becomes -.25, while 0.25 stays.
    if (s.startsWith(QLatin1String("-0.")))
        s.remove(1, 1);
    return s.replace(QLatin1Char('e'), QLatin1Char('E'));
}

int toInt16(double x)
{
    if (!std::isfinite(x))
        raiseRunError(6);
    const double r = std::nearbyint(x); // default rounding: halves to even
    // The range is checked after rounding: 32767.4 passes as 32767, but 32767.5 rounds to 32768
    // and raises the error.
    if (r < -32768.0 || r > 32767.0)
        raiseRunError(6);
    return static_cast<int>(r);
}

} // namespace core::numtext
