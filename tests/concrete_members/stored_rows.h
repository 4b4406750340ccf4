#pragma once
// Stored controls of a window written as the control-order notation
// ("OptLosa(0..3) O | TxtCanto(0) T | TxtRes1(0,1) T | txtTitulo T"), and
// element files built from rows of values: a version-3 record file, and the
// tab-layout lines the converted file must hold.
#include "platform/forms/Form.h"
#include "platform/text/Cp1252.h"
#include "support/elementfile_Rows.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

namespace stored_rows {

struct Stored {
    QString name;   // "OptLosa(2)", "txtTitulo"
    QChar kind;     // T text, C combo, K check, O option, D bars, S stirrups, P section
};

inline std::vector<Stored> expand(const QString& notation)
{
    std::vector<Stored> out;
    static const QRegularExpression item(QStringLiteral(R"(^(\w+)(?:\(([^)]*)\))?\s+([TCKODSPMZ])$)"));
    for (const QString& part : notation.split(u'|')) {
        const auto m = item.match(part.trimmed());
        if (!m.hasMatch())
            return {};
        const QString name = m.captured(1), members = m.captured(2);
        const QChar kind = m.captured(3).at(0);
        if (members.isEmpty()) {
            out.push_back({name, kind});
        } else if (members.contains(QLatin1String(".."))) {
            const int a = members.section(QStringLiteral(".."), 0, 0).toInt();
            const int b = members.section(QStringLiteral(".."), 1, 1).toInt();
            for (int i = a; i <= b; ++i)
                out.push_back({QStringLiteral("%1(%2)").arg(name).arg(i), kind});
        } else {
            for (const QString& i : members.split(u','))
                out.push_back({QStringLiteral("%1(%2)").arg(name, i.trimmed()), kind});
        }
    }
    return out;
}

inline QStringList names(const std::vector<Stored>& stored)
{
    QStringList out;
    for (const Stored& s : stored)
        out << s.name;
    return out;
}

// The stored controls a window created, in creation order, named as the
// element file names them ("UCArVig(3)").
inline QStringList createdOrder(platform::Form& form)
{
    static const QStringList kinds = {"TextBox", "ComboBox", "CheckBox", "OptionButton", "UCNumDiam",
                                      "UCNumDiamSep", "UCMallazo", "UCZapatas", "UCPerfil"};
    QStringList out;
    for (const platform::Control* c : form.controls())
        if (kinds.contains(c->typeName()))
            out << (c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index()));
    return out;
}

// One stored control's values: the version-3 record's fields after the name
// (as the file spells them) and the values the tab layout must carry.
struct Row {
    Stored control;
    QStringList v3;
    QStringList tab;
};

inline QString bareName(const QString& name) { return name.section(u'(', 0, 0); }

// CR LF, Windows-1252.
inline QByteArray recordFile(const std::vector<Row>& rows)
{
    QString text;
    for (const Row& r : rows)
        text += u'"' + bareName(r.control.name) + QStringLiteral("\",") + r.v3.join(u',') + QStringLiteral("\r\n");
    return platform::encodeCp1252(text);
}

inline QStringList tabLines(const std::vector<Row>& rows)
{
    QStringList lines{QStringLiteral("Vericasta 3\t3.50")};
    for (const Row& r : rows) {
        const QString& n = r.control.name;
        const QStringList& v = r.tab;
        switch (r.control.kind.toLatin1()) {
        case 'T': lines << n + QStringLiteral(" [TextBox]\t.Text\t") + v.value(0); break;
        case 'C': lines << n + QStringLiteral(" [ComboBox]\t.ListIndex\t") + v.value(0); break;
        case 'K': lines << n + QStringLiteral(" [CheckBox]\t.Value\t") + v.value(0); break;
        case 'O': lines << n + QStringLiteral(" [OptionButton]\t.Value\t") + v.value(0); break;
        case 'D':
            lines << n + QStringLiteral(" [UCNumDiam]\t.NumBarras\t") + v.value(0)
                  << QStringLiteral("\t.Diametro\t") + v.value(1);
            break;
        case 'S':
            lines << n + QStringLiteral(" [UCNumDiamSep]\t.NumBarras\t") + v.value(0)
                  << QStringLiteral("\t.Diametro\t") + v.value(1) << QStringLiteral("\t.Separacion\t") + v.value(2);
            break;
        case 'P':
            lines << n + QStringLiteral(" [UCPerfil]\t.Num\t") + v.value(0) << QStringLiteral("\t.Perfil\t") + v.value(1)
                  << QStringLiteral("\t.Ancho\t") + v.value(2) << QStringLiteral("\t.Tamano\t") + v.value(3);
            break;
        default:
            lines << QStringLiteral("?") + n;
        }
    }
    return lines;
}

// Files byte for byte, as the other element-file tests read and write them.
using elementfile_rows::lines;
using elementfile_rows::readFile;
using elementfile_rows::writeFile;

} // namespace stored_rows
