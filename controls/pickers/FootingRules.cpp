#include "controls/pickers/FootingRules.h"

#include "controls/pickers/PickerWidgets.h"
#include "platform/numbers/NumberText.h"

#include <cmath>
#include <limits>

namespace controls {

namespace {

std::int16_t clamp16(double v)
{
    if (std::isnan(v))
        return 0;
    if (v >= std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    if (v <= std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    return std::int16_t(v);
}

} // namespace

double AnchoEnUso(const QString& anchoTexto)
{
    return std::floor(std::fabs(float(detail::TextValue(anchoTexto))));
}

std::int16_t CuentaDeTexto(const QString& texto)
{
    return clamp16(std::nearbyint(detail::TextValue(texto)));
}

std::optional<double> SeparacionDeCuenta(int n, double ancho, bool porMetro)
{
    const double s = n <= 1 ? ancho : porMetro ? std::floor(ancho / n) : std::floor((ancho - 10) / (n - 1));
    if (s < 0)
        return std::nullopt;
    return s;
}

std::int16_t CuentaDeSeparacion(double separacion, double ancho, bool porMetro)
{
    if (!(separacion > 0))
        return 1;
    return clamp16(porMetro ? std::floor(ancho / separacion) : std::floor((ancho - 10) / separacion) + 1);
}

QString TextoDerivado(double value)
{
    return platform::invariantNumber(value, platform::Precision::Single);
}

QString TextoSeparacion(const std::optional<double>& separacion)
{
    return separacion ? TextoDerivado(*separacion) : QString();
}

} // namespace controls
