#include "controls/button/AccessKey.h"

namespace controls {

QChar accessKeyOf(const QString& caption)
{
    if (caption.size() < 2)
        return {};
    const qsizetype p = caption.indexOf(QLatin1Char('&'));
    if (p < 0 || p == caption.size() - 1)
        return {};
    if (caption[p + 1] != QLatin1Char('&'))
        return caption[p + 1].toLower();
    const qsizetype q = caption.indexOf(QLatin1Char('&'), p + 2);
    if (q >= 0 && q + 1 < caption.size() && caption[q + 1] != QLatin1Char('&'))
        return caption[q + 1].toLower();
    return {};
}

namespace {

bool usable(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

int freePosition(const QString& caption, const QString& taken)
{
    // Initials first, then any other letter or digit.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < caption.size(); ++i) {
            const QChar c = caption.at(i);
            const bool initial = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            if ((pass == 0) != initial || !usable(c) || taken.contains(c.toLower()))
                continue;
            return i;
        }
    }
    return -1;
}

} // namespace

QList<int> AutoAccessKeys(const QStringList& captions, QString& taken)
{
    for (const QString& caption : captions) {
        const QChar own = accessKeyOf(caption);
        if (!own.isNull() && !taken.contains(own))
            taken += own;
    }
    QList<int> at;
    for (const QString& caption : captions) {
        if (caption.contains(QLatin1Char('&')) || caption.trimmed() == QLatin1String("-")) {
            at << -1;
            continue;
        }
        const int p = freePosition(caption, taken);
        if (p >= 0)
            taken += caption.at(p).toLower();
        at << p;
    }
    return at;
}

QString WithAccessKey(const QString& caption, int at)
{
    if (at < 0 || at >= caption.size())
        return caption;
    QString out = caption;
    out.insert(at, QLatin1Char('&'));
    return out;
}

} // namespace controls
