#include "shell/help/TemasAyuda.h"

#include <array>

namespace shell {
namespace {

constexpr int kIdiomas = 3;   // Español, Català, Galego
const char16_t* const kNombresIdioma[kIdiomas] = {u"Español", u"Català", u"Galego"};

struct Grupo {
    const char* raiz;
    const char* general;   // the group's own topic, at 1
    std::array<const char16_t*, kIdiomas> titulos;
    std::array<int, kIdiomas> fin;
};

const Grupo kGrupos[] = {
    {"Gral", "GRAL", {u"Ayuda general", u"Ajuda general", u"Axuda xeral"}, {1, 1, 1}},
    {"Acci", "ACCI", {u"Acciones", u"Accions", u"Accions"}, {1, 1, 1}},
    {"Horm", "HGRL", {u"Hormigón", u"Formigó", u"Formigón"}, {51415, 50006, 48804}},
    {"Acer", "AGRL", {u"Acero", u"Acer", u"Aceiro"}, {15202, 15024, 14664}},
    {"Made", "MGRL", {u"Madera", u"Fusta", u"Madeira"}, {20793, 20359, 19805}},
    {"Fabr", "FGRL", {u"Fábrica", u"Fàbrica", u"Fábrica"}, {9749, 9459, 9229}},
    {"Cime", "CGRL", {u"Cimentación", u"Fonamentació", u"Cimentación"}, {32626, 31773, 31007}},
};

struct Tema {
    const char* codigo;
    const char* raiz;
    std::array<int, kIdiomas> inicio;
};

// The topics after each group's general one, in file order.
const Tema kTemas[] = {
    {"HVIG", "Horm", {1812, 1749, 1720}},    {"HVIR", "Horm", {11443, 11151, 10855}},
    {"HPIL", "Horm", {13890, 13530, 13188}}, {"FORU", "Horm", {18248, 17743, 17328}},
    {"FORS", "Horm", {25349, 24658, 24076}}, {"FORR", "Horm", {33105, 32237, 31435}},
    {"FORP", "Horm", {38079, 37073, 36089}}, {"ABAC", "Horm", {43035, 41909, 40753}},
    {"HMEN", "Horm", {45717, 44520, 43333}}, {"HVPR", "Horm", {47804, 46555, 45343}},
    {"ESCH", "Horm", {49322, 48027, 46792}}, {"AVIG", "Acer", {1666, 1601, 1583}},
    {"APIL", "Acer", {7839, 7601, 7399}},    {"FORA", "Acer", {11541, 11385, 11003}},
    {"MVIG", "Made", {3454, 3388, 3300}},    {"MPIL", "Made", {11165, 10914, 10600}},
    {"FORM", "Made", {16045, 15720, 15332}}, {"MURF", "Fabr", {2517, 2440, 2378}},
    {"MURC", "Fabr", {5738, 5570, 5447}},    {"MDIN", "Fabr", {8859, 8601, 8388}},
    {"TERR", "Cime", {1932, 1861, 1836}},    {"ZAIS", "Cime", {6868, 6705, 6503}},
    {"ZACB", "Cime", {10405, 10127, 9841}},  {"ZACR", "Cime", {11522, 11199, 10893}},
    {"ZPIL", "Cime", {14200, 13821, 13439}}, {"MUSO", "Cime", {19681, 19195, 18668}},
    {"MUCO", "Cime", {23008, 22430, 21849}}, {"MUAN", "Cime", {28493, 27763, 27086}},
    {"TALU", "Cime", {31443, 30625, 29884}},
};

int IndiceIdioma(const QString& idioma)
{
    for (int i = 0; i < kIdiomas; ++i)
        if (idioma == QStringView(kNombresIdioma[i]))
            return i;
    return -1;
}

TemaAyuda DelGrupo(const Grupo& g, int idioma, int inicio)
{
    return TemaAyuda{QString::fromLatin1(g.raiz), QString::fromUtf16(g.titulos[idioma]), inicio, g.fin[idioma]};
}

} // namespace

QStringList IdiomasAyuda()
{
    QStringList out;
    for (const char16_t* n : kNombresIdioma)
        out << QString::fromUtf16(n);
    return out;
}

QStringList CodigosAyuda()
{
    QStringList out;
    for (const Grupo& g : kGrupos) {
        out << QString::fromLatin1(g.general);
        for (const Tema& t : kTemas)
            if (qstrcmp(t.raiz, g.raiz) == 0)
                out << QString::fromLatin1(t.codigo);
    }
    return out;
}

std::optional<TemaAyuda> BuscaTemaAyuda(const QString& codigo, const QString& idioma)
{
    const int i = IndiceIdioma(idioma);
    if (i < 0)
        return std::nullopt;
    for (const Grupo& g : kGrupos)
        if (codigo == QLatin1String(g.general))
            return DelGrupo(g, i, 1);
    for (const Tema& t : kTemas) {
        if (codigo != QLatin1String(t.codigo))
            continue;
        for (const Grupo& g : kGrupos)
            if (qstrcmp(t.raiz, g.raiz) == 0)
                return DelGrupo(g, i, t.inicio[i]);
    }
    return std::nullopt;
}

} // namespace shell
