#include "building/actions/ZonasMapa.h"

#include "core/Subrut.h"
#include "platform/rtf/RichTextBox.h"
#include "platform/text/Cp1252.h"
#include "platform/text/TextFile.h"

namespace building::acciones {

int ZonaNieveDeColor(QRgb c)
{
    static const QRgb keys[] = {qRgb(255, 64, 5),   qRgb(0, 238, 28),  qRgb(0, 84, 238),   qRgb(255, 5, 252),
                                qRgb(250, 235, 0),  qRgb(40, 252, 254), qRgb(255, 129, 17)};
    if (qAlpha(c) != 255)
        return 0;
    for (int z = 0; z < 7; ++z)
        if (keys[z] == c)
            return z + 1;
    return 0;
}

int ZonaVientoDeColor(QRgb c)
{
    static const QRgb keys[] = {qRgb(254, 231, 29), qRgb(26, 203, 3), qRgb(29, 119, 255)};
    if (qAlpha(c) != 255)
        return -1;
    for (int z = 0; z < 3; ++z)
        if (keys[z] == c)
            return z;
    return -1;
}

QRgb ColorEn(const QImage& key, int x, int y)
{
    if (key.isNull() || x < 0 || y < 0 || x >= key.width() || y >= key.height())
        return 0;
    return key.pixel(x, y);
}

QStringList LineasCapitales()
{
    static const std::pair<const char*, const char*> capitals[] = {
        {"Albacete", "690"},   {"Alicante", "M"},     {"Almería", "M"},      {"Avila", "1130"},
        {"Badajoz", "180"},    {"Barcelona", "M"},    {"Bilbao", "M"},       {"Burgos", "860"},
        {"Cáceres", "440"},    {"Cádiz", "M"},        {"Castellón", "M"},    {"Ciudad Real", "640"},
        {"Córdoba", "100"},    {"Coruña", "M"},       {"Cuenca", "1010"},    {"Gerona", "70"},
        {"Granada", "690"},    {"Guadalajara", "680"}, {"Huelva", "M"},      {"Huesca", "470"},
        {"Jaén", "570"},       {"León", "820"},       {"Lérida", "150"},     {"Logroño", "380"},
        {"Lugo", "470"},       {"Madrid", "660"},     {"Málaga", "M"},       {"Murcia", "40"},
        {"Orense", "130"},     {"Oviedo", "230"},     {"Palencia", "740"},   {"Pamplona.", "450"},
        {"Palma de Mallorca", "M"}, {"Palmas (Las)", "M"}, {"Pontevedra", "M"}, {"Salamanca", "780"},
        {"San Sebastián", "M"}, {"Santa Cruz de Tenerife", "M"}, {"Santander", "M"}, {"Segovia", "1000"},
        {"Sevilla", "10"},     {"Soria", "1090"},     {"Tarragona", "M"},    {"Teruel", "950"},
        {"Toledo", "550"},     {"Valencia", "M"},     {"Valladolid", "690"}, {"Vitoria", "520"},
        {"Zamora", "650"},     {"Zaragoza", "210"},
    };
    QStringList lines;
    for (const auto& [name, altitude] : capitals)
        lines << QString::fromUtf8(name).leftJustified(24, u' ') + QString::fromLatin1(altitude).rightJustified(5, u' ');
    lines << QString();
    return lines;
}

QString AltitudDeLinea(const QString& line)
{
    QString field = line.right(5);
    QString copy = field;
    if (core::ValPunto(copy) == 0)
        return QStringLiteral("0");
    return field;
}

const QStringList& EntradasIndice()
{
    static const QStringList entries = [] {
        QStringList l;
        for (const char* e :
             {"--- Andalucia", "Almeria", "Cádiz", "Córdoba", "Granada", "Huelva", "Jaen", "Málaga", "Sevilla",
              "--- Aragón", "Huesca", "Zaragoza", "--- Canarias", "Las Palmas", "Sta. Cruz de Tenerife",
              "--- Castilla la Mancha", "Albacete", "--- Cataluña", "Barcelona", "Girona", "Lleida", "Tarragona",
              "--- Comunidad Valenciana", "Alicante", "Valencia", "--- Extremadura", "Badajoz", "Cáceres",
              "--- Galicia", "A Coruña", "Lugo", "Ourenseo", "Pontevedra", "--- Illes Balears", "Illes Balears",
              "--- Región de Murcia", "Murcia", "--- Comunidad Foral de Navarra", "Navarra", "--- Pais Vasco",
              "Álava", "Guipúzcoa"})
            l << QString::fromUtf8(e);
        return l;
    }();
    return entries;
}

namespace {

// "Name<TAB>ab<TAB>K" as the list shows it: "Name <TAB>ab<TAB>K".
std::optional<QString> lineaValores(const QString& line)
{
    const QStringList fields = line.split(u'\t');
    if (fields.size() != 3)
        return std::nullopt;
    return fields[0].trimmed() + QStringLiteral(" \t") + fields[1].trimmed() + u'\t' + fields[2].trimmed();
}

} // namespace

ListaMunicipios LeeMunicipios(const QByteArray& bytes)
{
    ListaMunicipios list;
    using Tipo = ListaMunicipios::Tipo;
    bool provinceOpen = false;
    for (const QString& raw : platform::splitLines(platform::decodeCp1252(bytes))) {
        const QString line = raw.trimmed().isEmpty() ? QString() : raw;
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'#'))
            continue;
        const QChar mark = line.at(0);
        if (mark == u'=' || mark == u'-' || mark == u'*') {
            if (provinceOpen)
                list.lineas.push_back({Tipo::Blanco, QString()});
            provinceOpen = mark == u'-';
            if (mark == u'*') {
                list.lineas.push_back({Tipo::Ciudad, lineaValores(line.mid(1)).value_or(line.mid(1).trimmed())});
                continue;
            }
            list.cabeceras.push_back(int(list.lineas.size()));
            list.lineas.push_back({mark == u'=' ? Tipo::Comunidad : Tipo::Provincia,
                                   mark == u'=' ? line.mid(1).trimmed()
                                                : QStringLiteral("Provincia de ") + line.mid(1).trimmed()});
            continue;
        }
        if (const auto texto = lineaValores(line))
            list.lineas.push_back({Tipo::Municipio, *texto});
        // anything else is not a municipality line: left out
    }
    return list;
}

std::optional<Municipio> MunicipioDeLinea(const QString& line)
{
    const QStringList fields = line.split(u'\t');
    if (fields.size() != 3)
        return std::nullopt;
    QString ab;
    core::Campo(2, line, ab, u'\t');
    QString k = line.right(3);
    const double K = core::ValPunto(k);
    QString abCopy = ab;
    if (ab.trimmed().isEmpty() || core::ValPunto(abCopy) <= 0 || K <= 0)
        return std::nullopt;
    return Municipio{ab, float(K)};
}

QString SelectLine(platform::RichTextBox& box)
{
    // Positions count a paragraph end as one character, as the box does.
    const QString text = box.text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    int p = box.selStart();
    if (p == 0)
        p = 1;
    p = std::min<int>(p, int(text.size()));
    int start = p;
    while (start > 0 && text.at(start - 1) != u'\n')
        --start;
    int end = p;
    while (end < text.size() && text.at(end) != u'\n')
        ++end;
    box.setSelStart(start);
    box.setSelLength(end - start);
    return text.mid(start, end - start);
}

} // namespace building::acciones
