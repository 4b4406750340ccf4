#include "platform/text/TextFile.h"

#include "platform/files/AtomicFile.h"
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

QString readTextFile(const QString& path) { return decodeTextFile(readFileBytes(path)); }

QStringList readTextLines(const QString& path) { return splitLines(readTextFile(path)); }

void writeTextFile(const QString& path, const QString& text)
{
    writeFileAtomically(path, encodeCp1252(text));
}

void writeTextLines(const QString& path, const QStringList& lines)
{
    writeTextFile(path, joinLines(lines));
}

} // namespace platform
