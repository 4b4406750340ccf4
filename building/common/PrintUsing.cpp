#include "building/common/PrintUsing.h"

#include "platform/numbers/NumberText.h"

#include <cmath>

namespace building {

namespace {

constexpr int kMaxValues = 13;

bool startsField(QChar c) { return c == u'#' || c == u'.'; }
bool continuesField(QChar c) { return c == u'#' || c == u'.' || c == u'^'; }

// Digits before and after the point, without a zero integer part; the sign
// only when the rounded value is not zero.
QString fixedPart(double value, int decimals)
{
    QString text = platform::fixedNumber(value, decimals, u".");
    if (text.isEmpty())
        return text;
    QString sign;
    if (text.startsWith(u'-')) {
        sign = QStringLiteral("-");
        text.remove(0, 1);
    }
    const int point = text.indexOf(u'.');
    const QString integer = point < 0 ? text : text.left(point);
    if (integer == QLatin1String("0"))
        text.remove(0, 1);
    return sign + text;
}

QString scientific(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    int exponent = 0;
    double mantissa = value;
    if (value != 0) {
        exponent = int(std::floor(std::log10(std::fabs(value))));
        mantissa = value / std::pow(10.0, exponent);
        // Rounding can carry the mantissa to 10.
        const double bound = 10.0 - 0.5 * std::pow(10.0, -decimals);
        if (std::fabs(mantissa) >= bound) {
            ++exponent;
            mantissa /= 10;
        }
    }
    const QString digits = QString::number(std::abs(exponent)).rightJustified(2, u'0');
    return fixedPart(mantissa, decimals) + QStringLiteral("E") + (exponent < 0 ? u'-' : u'+') + digits;
}

} // namespace

QString FormatUsing(double value, const QString& fieldMask)
{
    QString field = fieldMask;
    while (field.startsWith(u' '))
        field.remove(0, 1);
    const int point = field.indexOf(u'.');
    int decimals = 0;
    if (point >= 0)
        for (int k = point + 1; k < field.size(); ++k)
            if (field.at(k) == u'#')
                ++decimals;
    if (field.contains(QLatin1String("^^^^")))
        return scientific(value, decimals);
    return fixedPart(value, decimals);
}

QString PrintUsing(const QString& mask, const std::vector<double>& values, Blanco zero)
{
    QString line;
    int fieldNo = 0;
    int k = 0;
    while (k < mask.size()) {
        if (!startsField(mask.at(k))) {
            line += mask.at(k++);
            continue;
        }
        const int start = k;
        while (k < mask.size() && continuesField(mask.at(k)))
            ++k;
        const QString field = mask.mid(start, k - start);
        const double value = fieldNo < int(values.size()) && fieldNo < kMaxValues ? values[std::size_t(fieldNo)] : 0.0;
        ++fieldNo;
        QString text = FormatUsing(value, field);
        if (text.isEmpty() && zero == Blanco::Cero && std::isfinite(value))
            text = QStringLiteral("0");
        line += text.rightJustified(field.size(), u' ');
    }
    return line;
}

QString PrintUsing(const QString& mask, std::initializer_list<double> values, Blanco zero)
{
    return PrintUsing(mask, std::vector<double>(values), zero);
}

} // namespace building
