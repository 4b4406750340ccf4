#include "controls/pickers/SectionCalc.h"

#include "controls/pickers/SectionTable.h"

namespace controls {

namespace {

const char* const nombres[NumSeriesPerfil] = {"UPN", "IPN", "IPE", "HEA", "HEB", "HEM", "otro"};

} // namespace

QString NombreSerie(int index)
{
    return index >= 0 && index < NumSeriesPerfil ? QString::fromLatin1(nombres[index]) : QString();
}

int IndicePerfil(const QString& nombre)
{
    const QString upper = nombre.toUpper();
    for (int i = 0; i < 6; ++i)
        if (upper == QLatin1String(nombres[i]))
            return i;
    if (upper == QLatin1String("XXX") || upper == QLatin1String("OTRO"))
        return 6;
    return -1;
}

int IndiceLista(const QString& nombre)
{
    for (int i = 0; i < 6; ++i)
        if (nombre == QLatin1String(nombres[i]))
            return i;
    return EsPerfilOtro(nombre) ? 6 : 0;
}

bool EsPerfilOtro(const QString& nombre)
{
    return nombre == QLatin1String("otro") || nombre == QLatin1String("xxx");
}

SeccionCalculada CalculaSeccion(const DatosSeccion& d, bool ensancha)
{
    SeccionCalculada r;
    if (EsPerfilOtro(d.nombre)) {
        r.A = d.A;
        r.Ix = d.Ix;
        r.Iy = d.Iy;
        r.W = d.W;
        r.H = d.H;
        return r;
    }
    const FilaPerfil f = BuscaPerfil(d.nombre, d.tam).value_or(FilaPerfil{});
    r.W = d.W;
    if (d.n == 1) {
        r.A = f.A;
        r.Ix = f.Ix;
        r.Iy = f.Iy;
        r.W = f.b;
    } else if (d.n == 2) {
        r.A = 2 * f.A;
        if (ensancha && r.W < 2 * f.b)
            r.W = 2 * f.b;
        r.Ix = 2 * f.Ix;
        const float arm = r.W / 2 - f.e;   // single, squared in double
        r.Iy = float(2 * (double(f.Iy) + double(f.A) * (double(arm) * double(arm))));
    }
    r.H = f.h;
    r.tf = f.tf;
    r.tw = f.tw;
    return r;
}

} // namespace controls
