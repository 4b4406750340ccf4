/*
 * Computes bar areas from texts: the picker overloads only fetch properties, the text overloads
 * convert them and do the arithmetic.
 */
#include "core/materials/BarAreas.h"

#include "core/Subrut.h"
#include "platform/forms/Control.h"
#include "platform/forms/ErrorTrap.h"

#include <cmath>

namespace core {

namespace {
int pickerInteger(QString text)
{
    return platform::toInteger16(ValPunto(text));
}
} // namespace

double AreaBarras(const QString& numBarras, const QString& diametro, float factor)
{
    const int n = pickerInteger(numBarras);
    const int d = pickerInteger(diametro);
    // Dividing by 2000 turns a diameter in mm into a radius in m: 4 bars of 20 mm give about
    // 0.001257 m2 at factor 1.
    return std::pow(d / 2000.0, 2) * (n * kPi) * static_cast<double>(factor);
}

double AreaBarrasSep(const QString& diametro, const QString& separacion, float factor)
{
    const int s = pickerInteger(separacion);
    const int d = pickerInteger(diametro);
    // Floating-point division would give infinity instead of an error, so zero is caught first.
    if (s == 0)
        platform::Raise(11);
    // 100 / s is the number of bars per metre: 5 at 20 cm.
    return std::pow(d / 2000.0, 2) * (100.0 / s * kPi) * static_cast<double>(factor);
}

double AreaBarras(const platform::Control& picker, float factor)
{
    return AreaBarras(picker.get(QStringLiteral("NumBarras")), picker.get(QStringLiteral("Diametro")), factor);
}

double AreaBarrasSep(const platform::Control& picker, float factor)
{
    return AreaBarrasSep(picker.get(QStringLiteral("Diametro")), picker.get(QStringLiteral("Separacion")), factor);
}

} // namespace core
