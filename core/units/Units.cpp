#include "core/units/Units.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "platform/forms/ErrorTrap.h"

#include <cmath>

namespace core {

namespace {

double valueOf(QString text)
{
    return ValPunto(text);
}

float singleOf(const QString& text)
{
    return static_cast<float>(valueOf(text));
}

// A single-precision value is written from its own seven significant digits,
// so 0.35f formats as 0.35 and not as the double 0.3499999940...
double decimalOfSingle(float x)
{
    if (!std::isfinite(x))
        return x;
    return QString::number(static_cast<double>(x), 'g', 7).toDouble();
}

} // namespace

QString rescaledLoad(const QString& text, double factor)
{
    return platform::generalNumber(factor * valueOf(text));
}

double technicalLoad(const QString& text, const QString& factorCaption, int system)
{
    double v = ValFormula(text);
    if (system != 1) {
        const float factor = singleOf(factorCaption);
        if (factor == 0.0f)
            platform::Raise(v == 0.0 ? 6 : 11);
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
        return Formato0(decimalOfSingle(x));
    case 1:
        return Formato1(decimalOfSingle(x));
    case 2:
        return Formato2(decimalOfSingle(x));
    default:
        return CeroIzq(x, platform::Precision::Single);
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
            entries << Msg(1) + platform::plainNumber(n - k);
        else if (k == n)
            entries << Msg(2);
        else
            entries << Msg(3) + platform::plainNumber(n - k);
    }
    return entries;
}

} // namespace core
