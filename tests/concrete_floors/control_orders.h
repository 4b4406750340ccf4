#pragma once
// Stored-control orders written as the project's table of orders writes
// them, "txtTitulo T | OpPosPil(0..2) O | txtForj(5,6) T | ...", expanded
// into the names an element file carries: "OpPosPil(0)", "OpPosPil(1)", ...
#include <QRegularExpression>
#include <QStringList>

namespace floors_test {

inline QStringList expandOrder(const QString& table)
{
    QStringList names;
    for (QString entry : table.split(u'|')) {
        entry = entry.trimmed().section(u' ', 0, 0);   // the name, without its type letter
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\w+)\\((.*)\\)$")).match(entry);
        if (!m.hasMatch()) {
            names << entry;
            continue;
        }
        const QString name = m.captured(1);
        for (const QString& part : m.captured(2).split(u',')) {
            const QStringList range = part.split(QStringLiteral(".."));
            const int first = range[0].toInt(), last = range.value(1, range[0]).toInt();
            for (int i = first; i <= last; ++i)
                names << QStringLiteral("%1(%2)").arg(name).arg(i);
        }
    }
    return names;
}

} // namespace floors_test
