#include "platform/text/TextFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/text/Cp1252.h"

namespace platform {

QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    return lines;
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
