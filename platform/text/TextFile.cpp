#include "platform/text/TextFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"

namespace platform {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    lines.reserve(text.count(u'\n') + 1);
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        const qsizetype stop = end > start && text[end - 1] == u'\r' ? end - 1 : end;
        lines.append(text.sliced(start, stop - start));
        start = end + 1;
    }
    return lines;
}

QString linesJoinedByCrLf(QString text)
{
    // A final line end starts no line; each line loses one CR at its end,
    // and a CR LF between two lines is given back as it was, so only LF
    // without a CR before it changes (into CR LF).
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (text.endsWith(u'\r'))
        text.chop(1);
    const qsizetype size = text.size();
    qsizetype bare = 0;
    {
        const QChar* const from = text.constData();
        for (qsizetype i = 0; i < size; ++i)
            if (from[i] == u'\n' && (i == 0 || from[i - 1] != u'\r'))
                ++bare;
    }
    if (bare == 0)
        return text;
    // Widened in place from its end: a text of millions of lines is read
    // into one string, and memory is what it costs most.
    text.resize(size + bare);
    QChar* const to = text.data();
    qsizetype w = size + bare;
    for (qsizetype i = size - 1; i >= 0; --i) {
        to[--w] = to[i];
        if (to[i] == u'\n' && (i == 0 || to[i - 1] != u'\r'))
            to[--w] = u'\r';
    }
    return text;
}

QString joinLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QStringLiteral("\r\n");
    }
    return text;
}

QString readTextFile(const QString& path)
{
    const QByteArray bytes = readFileBytes(path);
    checkLineLengths(bytes, resolvePath(path));
    return decodeTextFile(bytes);
}

QStringList readTextLines(const QString& path) { return splitLines(readTextFile(path)); }

void checkLineLengths(QByteArrayView bytes, const QString& source)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes[i] != '\n' && bytes[i] != '\r')
            continue;
        if (i - start > MaxLineChars)
            refuseFile(source, lineTooLong());
        start = i + 1;
    }
}

QString lineTooLong() { return QStringLiteral("tiene una línea de más de 1 MB"); }

void writeTextFile(const QString& path, const QString& text)
{
    writeFileAtomically(path, encodeCp1252(text));
}

void writeTextLines(const QString& path, const QStringList& lines)
{
    writeTextFile(path, joinLines(lines));
}

} // namespace platform
