#include "core/units/Units.h"

#include "core/Messages.h"
#include "core/units/NumberShim.h"
#include "core/units/RunErrorShim.h"

namespace core {

namespace {

float singleOf(const QString& text)
{
    return static_cast<float>(numtext::valPunto(text));
}

// A single-precision value is written from its own seven significant digits,
// so 0.35f formats as 0.35 and not as the double 0.3499999940...
double decimalOfSingle(float x)
{
    return QString::number(static_cast<double>(x), 'g', 7).toDouble();
}

// The plain integer conversion: a blank before a number that is not negative.
QString plainInteger(int n)
{
    return n < 0 ? QString::number(n) : QLatin1Char(' ') + QString::number(n);
}

} // namespace

QString rescaledLoad(const QString& text, double factor)
{
    return numtext::general(factor * numtext::valPunto(text));
}

double technicalLoad(const QString& text, const QString& factorCaption, int system)
{
    double v = numtext::valPunto(text);
    if (system != 1) {
        const float factor = singleOf(factorCaption);
        if (factor == 0.0f)
            raiseRunError(v == 0.0 ? 6 : 11);
        v = v / static_cast<double>(factor);
    }
    return v;
}

QString loadText(float value, const QString& factorCaption, float factor, int format, int system)
{
    const float v = system == 1 ? value : singleOf(factorCaption) * value;
    const float x = v * factor;
    switch (format) {
    case 0:
        return numtext::fixed(decimalOfSingle(x), 0);
    case 1:
        return numtext::fixed(decimalOfSingle(x), 1);
    case 2:
        return numtext::fixed(decimalOfSingle(x), 2);
    default:
        return numtext::ceroIzq(x);
    }
}

QStringList storeyEntries(int first, int storeys, int basements)
{
    QStringList entries;
    const int n = storeys;
    for (int k = first; k <= n + basements; ++k) {
        if (k == 0)
            entries << Msg(17);
        else if (k < n)
            entries << Msg(1) + plainInteger(n - k);
        else if (k == n)
            entries << Msg(2);
        else
            entries << Msg(3) + plainInteger(n - k);
    }
    return entries;
}

} // namespace core
