#include "platform/text/Cp1252.h"

#include <QList>
#include <QSet>

#include <array>

namespace platform {
namespace {

// Characters of the bytes 0x80 to 0x9F; the unassigned ones keep their value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char encodeOne(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        *out++ = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
    return text;
}

QString decodeTextFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return decodeCp1252(QByteArrayView(bytes).sliced(3));
    return decodeCp1252(bytes);
}

QByteArray encodeCp1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t c : text.toUcs4())
        bytes.append(encodeOne(c));
    return bytes;
}

QString cp1252Unstorable(QStringView text)
{
    // In the order first met, each once; a set keeps long texts linear.
    QList<char32_t> found;
    QSet<char32_t> seen;
    for (char32_t c : text.toUcs4())
        if (c != U'?' && encodeOne(c) == '?' && !seen.contains(c)) {
            seen.insert(c);
            found.append(c);
        }
    return QString::fromUcs4(found.constData(), found.size());
}

bool cp1252CanStore(QStringView text) { return cp1252Unstorable(text).isEmpty(); }

} // namespace platform
