#include "building/DatosCalc.h"

#include "core/Messages.h"
#include "platform/numbers/NumberText.h"

#include <cfloat>
#include <cmath>

namespace building {

float FactorTiempo(float dias)
{
    const double t = std::nearbyint(double(dias) / 30.0);   // halves to even
    double a = 0, b = 0, c = 0;
    if (t == 0) {
        a = b = c = 0;
    } else if (t <= 1) {
        a = -0.6;
        b = 1.3;
    } else if (t <= 6) {
        a = -15.0 / 900.0;
        b = 195.0 / 900.0;
        c = 0.5;
    } else {
        a = -0.000385802;
        b = 0.0402777;
        c = 0.972252;
    }
    double r = std::trunc((a * t * t + b * t + c) * 100.0 + 0.5) / 100.0;
    // The quadratic reaches 2 at five years and falls again after about
    // nine; the factor stays 2 from five years on.
    if (r > 2 || t >= 60)
        r = 2;
    return ASimple(r);
}

int PasoFilas(int n)
{
    if (n <= 6)
        return 510;
    if (n <= 11)
        return 440;
    if (n <= 15)
        return 360;
    return 310;
}

double NivelCubierta(double altoPanel, int n, int paso)
{
    return (altoPanel - 800.0 - double(n) * paso - 150.0) / 2.0 + 800.0;
}

QString NombrePlanta(int s, int np)
{
    if (s < np - 1)
        return core::Msg(1) + platform::plainNumber(np - 1 - s);
    if (s == np - 1)
        return core::Msg(2);
    return core::Msg(3) + platform::plainNumber(np - 1 - s);
}

QString NombreForjado(int s, int np)
{
    if (s == 0)
        return core::Msg(259);
    if (s < np)
        return core::Msg(260) + platform::plainNumber(np - s);
    if (s == np)
        return core::Msg(261);
    return core::Msg(3) + platform::plainNumber(np - s);
}

int LetraUso(int keyAscii, bool sotano)
{
    const int c = QChar(char16_t(keyAscii)).toUpper().unicode();
    const int ultima = sotano ? 'G' : 'H';
    return c < 'A' || c > ultima ? 'A' : c;
}

float ASimple(double value)
{
    if (!std::isfinite(value))
        return 0.0f;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return float(value);
}

} // namespace building
