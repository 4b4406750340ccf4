#include "platform/text/LongText.h"

#include <QTextBoundaryFinder>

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

QString cutLongLines(const QString& text, bool& cut)
{
    cut = false;
    qsizetype start = 0;
    bool anyLong = false;
    while (!anyLong && start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        anyLong = end - start > MaxShownParagraph;
        start = end + 1;
    }
    if (!anyLong)
        return text;
    QString shown;
    shown.reserve(text.size());
    start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > MaxShownParagraph) {
            shown += QStringView(text).mid(start, MaxShownParagraph);
            shown += cutNotice();
            cut = true;
        } else {
            shown += QStringView(text).mid(start, end - start);
        }
        if (end < text.size())
            shown += u'\n';
        start = end + 1;
    }
    return shown;
}

} // namespace platform
