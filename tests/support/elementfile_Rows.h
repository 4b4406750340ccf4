#pragma once
// Version-3 element files for window tests, written from a table of stored
// controls in the window's control order, and the tab lines the converted
// file must hold; reading and writing test files byte for byte.
//
//     const Rows rows = {{"TxCota(0)", Text, {"\"3.80\""}, {"3.80"}}, ...};
//     writeFile(dir + "/VP-1.~HY", recordFile(rows));
//     ... convert ...
//     EXPECT_EQ(lines(readFile(dir + "/VP-1.~HY")), expectedTabLines(rows));
#include "platform/text/Cp1252.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace elementfile_rows {

enum Kind { Text, Combo, Check, Option, Bars, Stirrups, Mesh };

// One stored control: its name as the tab layout writes it ("TxCota(2)"),
// the fields of its version-3 record after the name, and the values the tab
// layout must carry.
struct Stored {
    const char* name;
    Kind kind;
    QStringList v3;
    QStringList tab;
};
using Rows = std::vector<Stored>;

inline QStringList rowNames(const Rows& rows)
{
    QStringList names;
    for (const Stored& r : rows)
        names << QString::fromLatin1(r.name);
    return names;
}

// The version-3 record file of the rows: CR LF, Windows-1252.
inline QByteArray recordFile(const Rows& rows)
{
    QString text;
    for (const Stored& r : rows)
        text += u'"' + QString::fromLatin1(r.name).section(u'(', 0, 0) + QStringLiteral("\",") + r.v3.join(u',')
            + QStringLiteral("\r\n");
    return platform::encodeCp1252(text);
}

// The tab layout of the rows after its first line.
inline QStringList expectedTabLines(const Rows& rows)
{
    struct Layout {
        const char* type;
        std::vector<const char*> properties;
    };
    static const Layout layouts[] = {
        {"TextBox", {".Text"}},
        {"ComboBox", {".ListIndex"}},
        {"CheckBox", {".Value"}},
        {"OptionButton", {".Value"}},
        {"UCNumDiam", {".NumBarras", ".Diametro"}},
        {"UCNumDiamSep", {".NumBarras", ".Diametro", ".Separacion"}},
        {"UCMallazo", {".Diametro", ".Separacion"}},
    };
    QStringList out{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& r : rows) {
        const Layout& l = layouts[r.kind];
        for (size_t i = 0; i < l.properties.size(); ++i) {
            const QString head = i == 0 ? QString::fromLatin1(r.name) + QStringLiteral(" [")
                    + QString::fromLatin1(l.type) + u']'
                                        : QString();
            out << head + u'\t' + QString::fromLatin1(l.properties[i]) + u'\t' + r.tab.value(int(i));
        }
    }
    return out;
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a Windows-1252, CR LF file.
inline QStringList lines(const QByteArray& bytes)
{
    QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

} // namespace elementfile_rows
