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

} // namespace controls
