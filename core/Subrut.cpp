#include "core/Subrut.h"

#include <cmath>
#include <limits>

namespace core {

double ValPunto(QString& text)
{
    const qsizetype comma = text.indexOf(u',');
    if (comma >= 0)
        text[comma] = u'.';
    return platform::valText(text);
}

double ValFormula(QString text)
{
    const double value = ValPunto(text);
    if (std::fabs(value) == std::numeric_limits<double>::max())
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

QString CeroIzq(double value, platform::Precision precision)
{
    QString text = platform::plainNumber(value, precision).trimmed();
    if (text.startsWith(u'.'))
        text.prepend(u'0');
    return text;
}

QString Formato0(double value) { return platform::fixedNumber(value, 0); }
QString Formato1(double value) { return platform::fixedNumber(value, 1); }
QString Formato2(double value) { return platform::fixedNumber(value, 2); }
QString FormatoPunto2(double value) { return platform::fixedNumber(value, 2, u"."); }

void Campo(int n, const QString& text, QString& result, QChar separator)
{
    int number = 0;
    qsizetype start = -1;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i <= size; ++i) {
        const bool atSeparator = i == size || text[i] == separator;
        if (!atSeparator && start < 0) {
            start = i;
            ++number;
        } else if (atSeparator && start >= 0) {
            if (number == n) {
                result = text.mid(start, i - start);
                return;
            }
            start = -1;
        }
    }
    result.clear();
}

QString CambiaCaracter(const QString& text, const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty() || from[0] == to[0])
        return text;
    QString changed = text;
    changed.replace(from[0], to[0]);
    return changed;
}

QString ConBarra(const QString& path)
{
    return path.endsWith(u'/') ? path : path + u'/';
}

QString RutaPadre(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 1 ? path.left(slash) : QString();
}

QString NombreFinal(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash >= 1 ? path.mid(slash + 1) : QString();
}

QString AbreviaRuta(const QString& path, std::int16_t greatest)
{
    if (path.size() <= greatest)
        return path;
    const qsizetype from = std::max<qsizetype>(path.size() - greatest + 5, 0);
    const qsizetype slash = path.indexOf(u'/', from);
    QString shortened = path.left(3) + QStringLiteral("...");
    if (slash >= 0)
        shortened += path.mid(slash);
    return shortened;
}

QString LineasAcotadas(const QStringList& lineas, int maximas, const QString& otros, const QString& salto)
{
    const int total = int(lineas.size());
    const int mostradas = total > maximas ? maximas - 1 : total;
    QString texto;
    for (int i = 0; i < mostradas; ++i)
        texto += salto + lineas[i];
    if (mostradas < total)
        texto += salto + otros + u' ' + QString::number(total - mostradas);
    return texto;
}

QString DirWindows() { return {}; }
QString DirSistema() { return {}; }

bool Comprueba() { return false; }

double Redondea(double value, int decimals)
{
    const double p = std::pow(10.0, decimals);
    const double scaled = value * p;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)   // 2^52: no fraction left
        return value;
    const double s = value > 0 ? 1.0 : -1.0;
    return std::trunc(scaled + s * 0.5) / p + 0.0;   // + 0.0: no negative zero
}

} // namespace core
