/*
 * Reads numbers from text and writes them as text. Lenient readings take the number a text starts
 * with and give 0 without one, while strict ones want the whole text and throw RunError(13) if it
 * is no number; a value that does not fit its type throws RunError(6) in the strict readings and
 * the conversions. Both kinds share decimalPrefix and radixInteger, and the writers share
 * significantDigits. The separator override is the only state kept between calls: it affects the
 * regional forms and strict readings, but not valText or invariantNumber, which use a point.
 */
#include "platform/numbers/NumberText.h"

#include "platform/RunError.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace platform {
namespace {

// Empty means no override, so decimalSeparator falls back to the locale. As a function static it
// exists at first use, even during startup.
QString& separatorOverride()
{
    static QString separator;
    return separator;
}

bool isSkipped(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the characters the numeric reading skips, as ASCII; any
// other character becomes a byte that cannot continue a number.
std::string squeeze(QStringView text)
{
    std::string s;
    s.reserve(text.size());
    for (QChar c : text) {
        if (isSkipped(c))
            continue;
        // The character is replaced, not dropped: dropping it would join the digits on both sides,
        // as the skipped blanks do ("1 234" reads as 1234).
        s.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x01');
    }
    return s;
}

// An &H/&O integer from position i; nullopt when it does not fit 32 bits.
std::optional<double> radixInteger(const std::string& s, std::size_t i, int radix)
{
    std::uint64_t value = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        int digit;
        if (isDigit(c))
            digit = c - '0';
        else if (radix == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (radix == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            break;
        // Ends an octal number at an 8 or 9, which the test above lets through.
        if (digit >= radix)
            break;
        value = value * radix + digit;
        // Checked after each digit, so `value` stays far from overflowing 64 bits however long the
        // text is.
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    // Up to 16 bits the value is read as a signed 16-bit integer, above that as a signed 32-bit
    // one: &HFFFF is -1, &H8000 is -32768, but &H10000 is 65536 and &HFFFFFFFF is -1 again. The
    // size of the value decides, not the digits written.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Reads a decimal number at the start of s; *end is where reading stopped.
// An infinity of the number's sign when its magnitude is too large for a
// double (a magnitude too small for one reads as 0).
double decimalPrefix(const std::string& s, std::size_t* end)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    // Rebuilt without the sign, which from_chars would not take as a plus, and with `e` for any
    // exponent letter.
    std::string number;
    int intDigits = 0, leadingFractionZeros = 0;
    bool anyDigit = false, nonZero = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        number.push_back(s[i]);
        anyDigit = true;
        // Leading zeros are not counted, so intDigits gives the true size of the number: 3 for
        // "00123".
        if (s[i] != '0' || nonZero) {
            nonZero = true;
            ++intDigits;
        }
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back('.');
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            number.push_back(s[i]);
            anyDigit = true;
            if (!nonZero && s[i] == '0')
                ++leadingFractionZeros;
            else
                nonZero = true;
        }
    }
    // A lone sign or point is no number; an end of 0 tells the caller so, apart from a real 0.
    if (!anyDigit) {
        *end = 0;
        return 0.0;
    }
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            expNegative = s[j++] == '-';
        // The exponent is taken only if it has digits. Otherwise `i` stays on the letter: "12E"
        // reads as 12 and stops at the E.
        if (j < s.size() && isDigit(s[j])) {
            std::string exp;
            for (; j < s.size() && isDigit(s[j]); ++j) {
                exp.push_back(s[j]);
                // Capped so that a long exponent cannot overflow; this copy only serves the size
                // test below, and from_chars gets all the digits.
                if (exponent < 1000000)
                    exponent = exponent * 10 + (s[j] - '0');
            }
            if (expNegative)
                exponent = -exponent;
            number += 'e';
            number += expNegative ? "-" : "";
            number += exp;
            i = j;
        }
    }
    *end = i;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same error and leaves `value` alone,
        // so the size is worked out here as 0.d x 10^scale. "1E400" has scale 1 + 400 = 401 and
        // becomes infinity; "0.001E-400" has -400 - 2 = -402 and becomes 0.
        const long long scale = intDigits > 0 ? intDigits + exponent : exponent - leadingFractionZeros;
        if (nonZero && scale > 0)
            value = std::numeric_limits<double>::infinity();
        else
            value = 0.0;
    }
    return negative ? -value : value;
}

struct Digits {
    std::string digits;   // significant digits, no trailing zeros (at least one)
    int exponent = 0;     // value = d.ddd x 10^exponent
};

// Needs a finite magnitude that is not negative; the callers test for that first. The exponent is
// read after rounding, so 9999999.6 at 7 digits gives "1" with exponent 7, not 6.
Digits significantDigits(double magnitude, int count)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, count - 1);
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Digits d;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.')
            d.digits.push_back(text[i]);
    d.exponent = std::stoi(text.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// The shortest form with `count` significant digits; exponent form below
// 1E-4 and from 10^count on.
QString shortestForm(double value, int count, bool zeroBeforePoint, QStringView separator)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0.0)
        return QStringLiteral("0");
    const Digits d = significantDigits(std::fabs(value), count);
    std::string out = value < 0 ? "-" : "";
    // At 7 digits, 1234567 is written in full, while 12345678 has exponent 7 and becomes
    // 1.234568E+07.
    if (d.exponent < -4 || d.exponent >= count) {
        out += d.digits[0];
        std::string tail = d.digits.substr(1);
        QString result = QString::fromLatin1(out);
        if (!tail.empty())
            result += separator.toString() + QString::fromLatin1(tail);
        const int e = std::abs(d.exponent);
        result += (d.exponent < 0 ? u"E-" : u"E+");
        if (e < 10)
            result += u'0';
        return result + QString::number(e);
    }
    std::string integer, fraction;
    if (d.exponent >= 0) {
        // The point falls after exponent + 1 digits, with zeros filling in for trailing ones cut
        // off: 1200 is "12" with exponent 3, so n is 4 and two zeros are added.
        const std::size_t n = std::size_t(d.exponent) + 1;
        integer = d.digits.substr(0, std::min(n, d.digits.size()));
        integer.append(n > d.digits.size() ? n - d.digits.size() : 0, '0');
        if (d.digits.size() > n)
            fraction = d.digits.substr(n);
    } else {
        // 0.05 is "5" with exponent -2: one zero, then the digit, giving "05" after the point.
        fraction.assign(std::size_t(-d.exponent - 1), '0');
        fraction += d.digits;
    }
    if (integer.empty() && zeroBeforePoint)
        integer.push_back('0');
    QString result = QString::fromLatin1(out) + QString::fromLatin1(integer);
    if (!fraction.empty())
        result += separator.toString() + QString::fromLatin1(fraction);
    return result;
}

double asPrecision(double value, Precision precision)
{
    if (precision == Precision::Single)
        return static_cast<double>(static_cast<float>(value));
    return value;
}

// 15 digits hide the binary rest of a double: 0.1 + 0.2 is written as .3.
int digitsOf(Precision precision) { return precision == Precision::Single ? 7 : 15; }

// Adds one to the last place of a string of digits, carrying leftwards. Returns true if the string
// grew by a digit, as "999" to "1000".
bool incrementDecimal(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
    return true;
}

} // namespace

// Reads as far as a number goes: "12abc" is 12, "abc" is 0, and "1,5" is 1 because only a point is
// a decimal mark here.
double valText(QStringView text)
{
    const std::string s = squeeze(text);
    if (s.size() >= 2 && s[0] == '&') {
        // An integer beyond 32 bits reads as 0, like a text without a number.
        if (s[1] == 'H' || s[1] == 'h')
            return radixInteger(s, 2, 16).value_or(0.0);
        if (s[1] == 'O' || s[1] == 'o')
            return radixInteger(s, 2, 8).value_or(0.0);
        return 0.0;
    }
    // A number too large for a double reads as the largest one of its sign.
    std::size_t end = 0;
    const double value = decimalPrefix(s, &end);
    if (std::isinf(value))
        return std::copysign(std::numeric_limits<double>::max(), value);
    return value;
}

// Same result as valText, except that a decimal too large throws instead of being cut to the
// largest double, and the words for no number or infinity throw instead of reading as 0.
double valFinite(QStringView text)
{
    QStringView word = text.trimmed();
    if (word.startsWith(u'+') || word.startsWith(u'-'))
        word = word.mid(1);
    for (const char* name : {"nan", "inf", "infinity"})
        if (word.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            throw RunError(13);
    const std::string s = squeeze(text);
    std::size_t end = 0;
    if (s.empty() || s[0] != '&')
        if (std::isinf(decimalPrefix(s, &end)))
            throw RunError(6);
    return valText(text);
}

std::optional<double> versionNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    // Takes up to five digits, one more than allowed, so that a part that is too long shows in the
    // count and is refused.
    auto digits = [&] {
        const qsizetype start = i;
        while (i < t.size() && i - start < 5 && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        return i - start;
    };
    const qsizetype whole = digits();
    if (whole < 1 || whole > 4)
        return std::nullopt;
    if (i < t.size() && (t[i] == u'.' || t[i] == u',')) {
        ++i;
        const qsizetype fraction = digits();
        if (fraction < 1 || fraction > 4)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    QString plain = t.toString();
    plain.replace(u',', u'.');
    return plain.toDouble();
}

QString plainNumber(double value, Precision precision)
{
    const QString form = invariantNumber(value, precision);
    if (form.isEmpty() || form.startsWith(u'-'))
        return form;
    // The blank stands where a minus would: 5 gives " 5" and -5 gives "-5". A value that is not
    // finite stays empty, without the blank.
    return u' ' + form;
}

QString invariantNumber(double value, Precision precision)
{
    // No zero before the point: 0.5 is ".5" and -0.5 is "-.5".
    return shortestForm(asPrecision(value, precision), digitsOf(precision), false, u".");
}

QString fixedNumber(double value, int decimals)
{
    return fixedNumber(value, decimals, decimalSeparator());
}

QString fixedNumber(double value, int decimals, QStringView separator)
{
    if (!std::isfinite(value))
        return {};
    decimals = std::clamp(decimals, 0, 15);
    std::string integer = "0", fraction;
    if (value != 0.0) {
        // Round on the 15-digit decimal form, so 2.675 rounds as written.
        const Digits d = significantDigits(std::fabs(value), 15);
        if (d.exponent >= 0) {
            const std::size_t n = std::size_t(d.exponent) + 1;
            integer = d.digits.substr(0, std::min(n, d.digits.size()));
            integer.append(n > d.digits.size() ? n - d.digits.size() : 0, '0');
            if (d.digits.size() > n)
                fraction = d.digits.substr(n);
        } else {
            fraction.assign(std::size_t(-d.exponent - 1), '0');
            fraction += d.digits;
        }
    }
    // Must be read before the resize, which cuts off the deciding digit. For 9.995 at 2 decimals
    // the fraction "995" has a 5 in third place, so "999" goes up to "1000" and the result is
    // 10.00.
    const bool roundUp = fraction.size() > std::size_t(decimals) && fraction[decimals] >= '5';
    fraction.resize(std::size_t(decimals), '0');
    std::string all = integer + fraction;
    if (roundUp)
        incrementDecimal(all);
    // Counted from the right, because a carry may have made the integer part one digit longer.
    integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(integer.size());
    // A value that rounds to nothing loses its minus: -0.004 at 2 decimals is written as zero.
    const bool zero = all.find_first_not_of('0') == std::string::npos;
    QString result = QString::fromLatin1((value < 0 && !zero ? "-" : "") + integer);
    if (decimals > 0)
        result += separator.toString() + QString::fromLatin1(fraction);
    return result;
}

QString generalNumber(double value)
{
    return shortestForm(value, 15, true, decimalSeparator());
}

QString decimalSeparator()
{
    if (!separatorOverride().isEmpty())
        return separatorOverride();
    return QLocale().decimalPoint();
}

void setDecimalSeparator(const QString& separator) { separatorOverride() = separator; }

namespace {

// The value of a text that is wholly a decimal number, its mark a point, a
// comma or the regional separator.
std::optional<double> wholeDecimal(QStringView text)
{
    const QStringView t = text.trimmed();
    const QString regional = decimalSeparator();
    std::string s;
    std::size_t i = 0;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < std::size_t(t.size()) && t[i] >= u'0' && t[i] <= u'9')
            s.push_back(char(t[i++].unicode()));
        return i - from;
    };
    if (i < std::size_t(t.size()) && (t[i] == u'+' || t[i] == u'-'))
        s.push_back(char(t[i++].unicode()));
    // Digits on both sides are counted together, so "5," and ",5" pass but a lone mark does not.
    std::size_t mantissa = digits();
    if (i < std::size_t(t.size())
        && (t[i] == u'.' || t[i] == u',' || (regional.size() == 1 && t[i] == regional[0]))) {
        s.push_back('.');
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        return std::nullopt;
    if (i < std::size_t(t.size()) && (t[i] == u'E' || t[i] == u'e')) {
        s.push_back('e');
        ++i;
        if (i < std::size_t(t.size()) && (t[i] == u'+' || t[i] == u'-'))
            s.push_back(char(t[i++].unicode()));
        if (digits() == 0)
            return std::nullopt;
    }
    // Whatever is left over refuses the text, such as the second mark of "1.234,5".
    if (i != std::size_t(t.size()))
        return std::nullopt;
    // The sign is read apart: a plus is no form the reading takes.
    const bool negative = s[0] == '-';
    const std::size_t from = s[0] == '-' || s[0] == '+' ? 1 : 0;
    double value = 0;
    const auto [end, error] = std::from_chars(s.data() + from, s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

// Compares values, not spelling: "1,50" and "1.5" are the same, and so are "1E3" and "1000". Texts
// that are no numbers are never the same, not even as equal strings.
bool sameNumber(QStringView a, QStringView b)
{
    const std::optional<double> x = wholeDecimal(a);
    const std::optional<double> y = wholeDecimal(b);
    return x && y && *x == *y;
}

std::int16_t toInteger16(double value)
{
    // Rounds before the range test, halves to the even neighbour in the default rounding mode: 2.5
    // gives 2, 3.5 gives 4. 32767.4 still fits, while 32767.5 becomes 32768 and throws.
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        throw RunError(6);
    return static_cast<std::int16_t>(r);
}

std::int32_t toInteger32(double value)
{
    const double r = std::nearbyint(value);
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        throw RunError(6);
    return static_cast<std::int32_t>(r);
}

float toSingle(double value)
{
    // Tested before the cast, which is undefined for a finite value out of range. Infinities and
    // NaN pass through.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max()))
        throw RunError(6);
    return static_cast<float>(value);
}

double textToNumber(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        throw RunError(13);
    const QString separator = decimalSeparator();
    std::string s;
    for (QChar c : t) {
        // The separator becomes the point that decimalPrefix reads; a point in the text is kept
        // too. Blanks inside stay and make the reading fail, unlike in valText.
        if (separator.size() == 1 && c == separator[0])
            s.push_back('.');
        else
            s.push_back(c.unicode() < 0x80 ? char(c.unicode()) : '\x01');
    }
    if (s[0] == '&') {
        const int radix = s.size() > 1 && (s[1] == 'H' || s[1] == 'h') ? 16
                        : s.size() > 1 && (s[1] == 'O' || s[1] == 'o') ? 8 : 0;
        if (radix == 0 || s.size() == 2)
            throw RunError(13);
        // radixInteger would stop quietly at a bad digit, so all of them are checked first.
        for (std::size_t i = 2; i < s.size(); ++i) {
            const char c = s[i];
            const bool ok = radix == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                        : (c >= '0' && c <= '7');
            if (!ok)
                throw RunError(13);
        }
        const std::optional<double> value = radixInteger(s, 2, radix);
        if (!value)
            throw RunError(6);
        return *value;
    }
    std::size_t end = 0;
    const double value = decimalPrefix(s, &end);
    // Tested before the size, so "1E999x" is an unreadable text, not an overflow.
    if (end != s.size() || end == 0)
        throw RunError(13);
    if (!std::isfinite(value))
        throw RunError(6);
    return value;
}

std::int16_t textToInteger16(QStringView text)
{
    // 40000 throws as too large, but &H9C40, the same bits, has already been read as -25536 and
    // fits.
    return toInteger16(textToNumber(text));
}

bool textToBool(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Any number but 0 is true; an empty text or another word throws from textToNumber.
    return textToNumber(t) != 0.0;
}

} // namespace platform
