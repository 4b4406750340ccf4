#include "foundations/PresetSuelo.h"

#include "platform/forms/ErrorTrap.h"
#include "platform/numbers/NumberText.h"

#include <array>
#include <cmath>

namespace foundations {

namespace {

struct Fila {
    const char* item;
    int densidad;
    double cohTecnico;
    double cohSI;
    int angulo;
    double coef = 0;
};

// Typical soils of the slope and the anchored wall.
constexpr std::array<Fila, 10> kSuelos{{
    {"Arena", 1700, 0, 0, 30},
    {"Arena limosa", 1900, 0, 0, 30},
    {"Arcilla arenosa blanda", 1700, 2, 20, 20},
    {"Arcilla arenosa dura", 1800, 7.5, 75, 20},
    {"Limos", 1800, 2, 20, 25},
    {"Arcillas blandas", 1800, 1.5, 15, 20},
    {"Arcillas duras", 2100, 2.5, 25, 20},
    {"Marga rígida", 2300, 25, 250, 20},
    {"Roca meteorizada", 2200, 2, 20, 40},
    {"Roca sana", 2600, 8, 80, 40},
}};

// Backfill materials of the basement and cantilever walls (no cohesion).
constexpr std::array<Fila, 6> kRellenos{{
    {"Grava", 1700, 0, 0, 40},
    {"Arena", 1500, 0, 0, 30},
    {"Cascote ladrillo", 1300, 0, 0, 35},
    {"Tierra vegetal", 1700, 0, 0, 25},
    {"Terraplén", 1700, 0, 0, 30},
    {"Pedraplén", 1800, 0, 0, 40},
}};

// Foundation soils of the cantilever wall.
constexpr std::array<Fila, 7> kTerrenos{{
    {"Arenas", 1800, 0, 0, 32, 0.55},
    {"Arena limosa", 1800, 0, 0, 30, 0.45},
    {"Limos", 1900, 10, 100, 25, 0.35},
    {"Arcilla blanda", 2000, 2.5, 25, 20, 0.15},
    {"Arcilla dura", 2100, 20, 200, 20, 0.2},
    {"Roca meteorizada", 2200, 40, 400, 40, 0.55},
    {"Roca sana", 2600, 80, 800, 40, 0.6},
}};

QString u8(const char* s) { return QString::fromUtf8(s); }

template <std::size_t N>
QStringList items(const char* first, const std::array<Fila, N>& rows)
{
    QStringList out{u8(first)};
    for (const Fila& f : rows)
        out << u8(f.item);
    return out;
}

template <std::size_t N>
const Fila* fila(const std::array<Fila, N>& rows, int index)
{
    if (index < 1 || index > int(N))
        return nullptr;
    return &rows[std::size_t(index - 1)];
}

} // namespace

const QStringList& ItemsSuelo()
{
    static const QStringList list = items("Definir datos...", kSuelos);
    return list;
}

std::optional<TextosPreset> TextosSuelo(int index, bool tecnico)
{
    const Fila* f = fila(kSuelos, index);
    if (!f)
        return std::nullopt;
    const double c = tecnico ? f->cohTecnico : f->cohSI;
    return TextosPreset{QString::number(f->densidad), platform::generalNumber(c), QString::number(f->angulo), {}};
}

QStringList ItemsRelleno(const QString& primero, bool idemTerreno)
{
    QStringList list = items("", kRellenos);
    list[0] = primero;
    if (idemTerreno)
        list << QStringLiteral("Idem Terreno");
    return list;
}

std::optional<TextosPreset> TextosRelleno(int index)
{
    const Fila* f = fila(kRellenos, index);
    if (!f)
        return std::nullopt;
    return TextosPreset{QString::number(f->densidad), QStringLiteral("0"), QString::number(f->angulo), {}};
}

const QStringList& ItemsTerreno()
{
    static const QStringList list = items("Definir datos...", kTerrenos);
    return list;
}

std::optional<TextosPreset> TextosTerreno(int index, bool tecnico)
{
    const Fila* f = fila(kTerrenos, index);
    if (!f)
        return std::nullopt;
    const double c = tecnico ? f->cohTecnico : f->cohSI;
    return TextosPreset{QString::number(f->densidad), platform::generalNumber(c), QString::number(f->angulo),
                        platform::generalNumber(f->coef)};
}

std::optional<QString> AnguloDelta(const QString& anguloTexto, int opcion)
{
    if (opcion != 0 && opcion != 1)
        return std::nullopt;
    // A comma is the decimal point, as the walls' other boxes read it, so the
    // regional separator does not decide whether the angle is a number.
    QString texto = anguloTexto;
    texto.replace(u',', u'.');
    double phi = 0;
    try {
        phi = platform::textToNumber(texto);
    } catch (const platform::RunError&) {
        return QString();
    }
    const double delta = std::trunc(opcion == 0 ? 2.0 * phi / 3.0 : phi / 3.0);
    if (!std::isfinite(delta) || std::abs(delta) > 2147483647.0)
        return QString();
    return QString::number(qint64(delta));
}

} // namespace foundations
