#include "platform/text/LongText.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

QString cutNotice()
{
    return QStringLiteral(" […] (el texto es demasiado largo para mostrarlo entero y no se puede modificar)");
}

namespace {

bool longRunInLine(QStringView line)
{
    if (line.size() <= MaxUnbrokenRun)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, line.data(), line.size());
    qsizetype last = 0;
    for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
        if (at - last > MaxUnbrokenRun)
            return true;
        last = at;
    }
    return line.size() - last > MaxUnbrokenRun;
}

} // namespace

bool hasLongUnbrokenRun(QStringView text)
{
    // Only lines long enough to hold such a stretch are searched.
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (longRunInLine(text.mid(start, end - start)))
            return true;
        start = end + 1;
    }
    return false;
}

namespace {

// Where the shown part of `text` ends: after MaxShownLines lines or
// MaxShownChars characters, whichever comes first; text.size() when it is
// all shown. `ownLine` tells whether the cut falls at a line's end.
qsizetype shownEnd(QStringView text, bool& ownLine)
{
    ownLine = false;
    qsizetype end = std::min(text.size(), MaxShownChars);
    qsizetype lineEnd = -1;
    for (int line = 0; line < MaxShownLines; ++line) {
        lineEnd = text.indexOf(u'\n', lineEnd + 1);
        if (lineEnd < 0 || lineEnd >= end)
            return end;
    }
    ownLine = true;
    return lineEnd;
}

} // namespace

QString shownPart(const QString& text, bool& cut)
{
    bool ownLine = false;
    const qsizetype end = shownEnd(text, ownLine);
    cut = end < text.size();
    qsizetype start = 0;
    bool anyLong = false;
    while (!anyLong && start < end) {
        qsizetype lineEnd = text.indexOf(u'\n', start);
        if (lineEnd < 0 || lineEnd > end)
            lineEnd = end;
        anyLong = lineEnd - start > MaxShownParagraph;
        start = lineEnd + 1;
    }
    QString shown;
    if (!anyLong) {
        if (!cut)
            return text;
        shown = text.left(end);
    } else {
        shown.reserve(end + 100);
        for (start = 0; start <= end;) {
            qsizetype lineEnd = text.indexOf(u'\n', start);
            if (lineEnd < 0 || lineEnd > end)
                lineEnd = end;
            if (lineEnd - start > MaxShownParagraph) {
                shown += QStringView(text).mid(start, MaxShownParagraph);
                shown += cutNotice();
                cut = true;
            } else {
                shown += QStringView(text).mid(start, lineEnd - start);
            }
            if (lineEnd < end)
                shown += u'\n';
            start = lineEnd + 1;
        }
        if (end < text.size() && !ownLine && shown.endsWith(cutNotice()))
            return shown;   // the last line shown was cut already
    }
    if (end < text.size())
        shown += ownLine ? u'\n' + cutNotice().trimmed() : cutNotice();
    return shown;
}

} // namespace platform
