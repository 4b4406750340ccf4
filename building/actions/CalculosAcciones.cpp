#include "building/actions/CalculosAcciones.h"

#include "core/Messages.h"
#include "core/Subrut.h"
#include "platform/RunError.h"
#include "platform/files/FileNames.h"
#include "platform/files/ShippedFiles.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/RecordLayout.h"

#include <QDir>

#include <cmath>

namespace building::acciones {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QChar kTab = u'\t';

} // namespace

// ---- The building --------------------------------------------------------

double AlturaEfectiva(double H, double sumaPlantas)
{
    // Heights are typed in centimetres: a millimetre is rounding, not a
    // lower building.
    constexpr double redondeo = 1e-3;
    return H > 0 && sumaPlantas > H + redondeo ? sumaPlantas : H;
}

// ---- Snow ----------------------------------------------------------------

std::optional<TablaNieve> LeeTablaNieve(const QByteArray& bytes)
{
    TablaNieve tabla;
    try {
        platform::RecordReader r = platform::RecordReader::fromBytes(bytes);
        r.field();
        r.field();
        for (int band = 1; band <= 14; ++band)
            for (int zone = 1; zone <= 7; ++zone) {
                const double value = platform::textToNumber(r.field());
                if (!std::isfinite(value))
                    return std::nullopt;
                tabla.T[size_t(band)][size_t(zone)] = float(value);
            }
    } catch (const platform::RunError&) {
        return std::nullopt;   // short, or a load that is not a number
    }
    return tabla;
}

QString RutaTablaNieve()
{
    const QString here = platform::resolvePath(platform::joinPath(QDir::currentPath(), QStringLiteral("Nieve")));
    if (platform::fileExists(here))
        return here;
    const QString shipped = platform::shippedFilePath(platform::ShippedFile::SnowTable);
    return platform::fileExists(shipped) ? shipped : QString();
}

int BandaNieve(double a)
{
    static const double limits[] = {200, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000};
    int band = 1;
    for (double limit : limits) {
        if (a < limit)
            return band;
        ++band;
    }
    return 14;
}

// ---- Wind ----------------------------------------------------------------

std::optional<double> PresionBasica(int zona)
{
    switch (zona) {
    case 0: return 0.42;
    case 1: return 0.45;
    case 2: return 0.52;
    default: return std::nullopt;
    }
}

std::optional<Rugosidad> RugosidadEntorno(int entorno)
{
    switch (entorno) {
    case 1: return Rugosidad{0.15, 0.003, 1};
    case 2: return Rugosidad{0.17, 0.01, 1};
    case 3: return Rugosidad{0.19, 0.05, 2};
    case 4: return Rugosidad{0.22, 0.3, 5};
    case 5: return Rugosidad{0.24, 1.0, 10};
    default: return std::nullopt;
    }
}

CoefViento CoefEsbeltez(double l)
{
    if (l < 0.25)
        return {0.7, -0.3};
    if (l < 0.5)
        return {0.7, -0.3 - 0.1 * (l - 0.25) / 0.25};
    if (l < 0.75)
        return {0.7 + 0.1 * (l - 0.5) / 0.25, -0.4};
    if (l < 1)
        return {0.8, -0.4 - 0.1 * (l - 0.75) / 0.25};
    if (l <= 1.25)
        return {0.8, -0.5 - 0.1 * (l - 1) / 0.25};
    return {0.8, -0.7};
}

double CoefExposicion(double z, const Rugosidad& r)
{
    const double zz = z < r.Z ? r.Z : z;
    const double F = r.k * std::log(zz / r.L);
    return F * (F + 7 * r.k);
}

namespace {

QString cabecera(const QString& direccion)
{
    const auto& m = core::Msg;
    return m(1140) + direccion + kCrLf + m(990) + kTab + m(991) + kTab + m(992) + kTab + m(993) + kTab + m(994) + kCrLf
           + QStringLiteral("        ") + kTab + QStringLiteral("  (m) ") + kTab + QStringLiteral("  ") + kTab
           + QStringLiteral(" (kN/m2) ") + kTab + QStringLiteral(" (kN/m2) ") + kCrLf + QStringLiteral("  ------")
           + kTab + QString(61, u'-');
}

// The storey lines of one direction (roof first), or nothing when a number
// is not finite.
std::optional<QString> lineas(double qb, const Rugosidad& r, float cp, float cs, const std::vector<double>& alturas)
{
    const int n = int(alturas.size());
    std::vector<QString> out(static_cast<size_t>(n));
    double z = 0;
    for (int b = n - 1; b >= 0; --b) {
        z += alturas[size_t(b)];
        const double ce = CoefExposicion(z, r);
        const double pressure = qb * ce * cp;
        const double suction = qb * ce * cs;
        if (!std::isfinite(z) || !std::isfinite(ce) || !std::isfinite(pressure) || !std::isfinite(suction))
            return std::nullopt;
        out[size_t(b)] = QStringLiteral("    ") + platform::plainNumber(n - b) + kTab + core::Formato2(z) + kTab
                         + core::Formato2(ce) + kTab + QStringLiteral("   ") + core::Formato2(pressure) + kTab
                         + QStringLiteral("   ") + core::Formato2(suction);
    }
    QString text;
    for (const QString& line : out)
        text += kCrLf + line;
    return text;
}

DireccionViento direccion(double qb, const Rugosidad& r, double H, double dimension,
                          const std::vector<double>& alturas, const QString& nota, QString& texto)
{
    DireccionViento d;
    if (dimension > 0) {
        d.esbeltez = H / dimension;
        const CoefViento c = CoefEsbeltez(d.esbeltez);
        d.cp = float(c.cp);
        d.cs = float(c.cs);
        if (std::isfinite(d.esbeltez)) {
            if (const std::optional<QString> text = lineas(qb, r, d.cp, d.cs, alturas)) {
                d.valida = true;
                texto += *text;
                return d;
            }
        }
    }
    texto += kCrLf + nota;
    return DireccionViento{};
}

} // namespace

ResultadoViento TablaViento(double qb, const Rugosidad& r, double H, double ancho, double largo,
                            const std::vector<double>& alturas, const QString& nota)
{
    double suma = 0;
    for (double altura : alturas)
        suma += altura;
    H = AlturaEfectiva(H, suma);
    ResultadoViento res;
    res.texto = cabecera(QStringLiteral(" x-x'"));
    res.x = direccion(qb, r, H, ancho, alturas, nota, res.texto);
    res.texto += kCrLf + kCrLf + cabecera(QStringLiteral(" y-y'"));
    res.y = direccion(qb, r, H, largo, alturas, nota, res.texto);
    return res;
}

} // namespace building::acciones
