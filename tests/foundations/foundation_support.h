#pragma once
// What the tests of the foundation windows share: a temporary project with a
// building of three storeys and two basements in technical units, a scripted
// responder, element files written from a table of stored values, and the
// control order written as the stored-control lists spell it.
#include "support/run_Scratch.h"
#include "controls/elementframe/CalcData.h"
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFileState.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "core/warnings/Warnings.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"
#include "support/example_Project.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace foundation_test {

// Fixes the decimal separator for the life of the guard.
class Separator {
public:
    explicit Separator(const char* s) { platform::setDecimalSeparator(QString::fromLatin1(s)); }
    ~Separator() { platform::setDecimalSeparator(QString()); }
};

struct Project : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;
    Separator point{"."};

    Project()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::ElemFile.reset();
        core::Datos.reset();
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = 2;
        core::Datos.TensAdmTerreno = 25;
        controls::Calc.reset();
    }
    ~Project() override { platform::Forms::reset(); }

    QString path(const QString& file) const { return project.path() + u'/' + file; }
};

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

inline QStringList lines(const QByteArray& bytes)
{
    QStringList out = platform::decodeCp1252(bytes).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

// "txtTitulo T | OpPosPil(0..2) O | TxCota(3,4) T" -> the control names in
// order: "txtTitulo", "OpPosPil(0)", ..., "TxCota(3)", "TxCota(4)".
inline QStringList expandOrder(const QString& spec)
{
    QStringList out;
    for (QString item : spec.split(u'|')) {
        item = item.trimmed();
        item = item.left(item.lastIndexOf(u' ')).trimmed();   // drop the kind letter
        const qsizetype open = item.indexOf(u'(');
        if (open < 0) {
            out << item;
            continue;
        }
        const QString name = item.left(open);
        const QString inside = item.mid(open + 1, item.size() - open - 2);
        if (inside.contains(QStringLiteral(".."))) {
            const int a = inside.section(QStringLiteral(".."), 0, 0).toInt();
            const int b = inside.section(QStringLiteral(".."), 1, 1).toInt();
            for (int i = a; a <= b ? i <= b : i >= b; i += a <= b ? 1 : -1)
                out << QStringLiteral("%1(%2)").arg(name).arg(i);
        } else {
            for (const QString& i : inside.split(u','))
                out << QStringLiteral("%1(%2)").arg(name, i.trimmed());
        }
    }
    return out;
}

inline bool isStored(const platform::Control* c)
{
    static const QStringList kinds = {"TextBox",   "ComboBox",     "CheckBox",  "OptionButton", "UCNumDiam",
                                      "UCNumDiamSep", "UCMallazo", "UCZapatas", "UCPerfil"};
    return kinds.contains(c->typeName());
}

inline QString nameOf(const platform::Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// The window's stored controls in creation order.
inline QStringList storedOrder(platform::Form& f)
{
    QStringList out;
    for (platform::Control* c : f.controls())
        if (isStored(c))
            out << nameOf(c);
    return out;
}

enum Kind { Text, Combo, Check, Option, Zap, NumDiam, NumDiamSep };

// One stored control: what a version-3 file holds (the record's fields after
// the name) and what the converted file must carry.
struct Stored {
    QString name;
    Kind kind;
    QStringList v3;
    QStringList tab;
};

inline QString bareName(const QString& name) { return name.section(u'(', 0, 0); }

// A version-3 record file of the rows, CR LF, Windows-1252; the title row
// takes `title`.
inline QByteArray recordFile(const std::vector<Stored>& rows, const QString& title)
{
    QString text;
    for (const Stored& r : rows) {
        QStringList fields = r.v3;
        if (r.name == QLatin1String("txtTitulo"))
            fields = {u'"' + title + u'"'};
        text += u'"' + bareName(r.name) + QStringLiteral("\",") + fields.join(u',') + QStringLiteral("\r\n");
    }
    return platform::encodeCp1252(text);
}

inline QStringList expectedTabLines(const std::vector<Stored>& rows, const QString& title)
{
    QStringList out{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& r : rows) {
        QStringList v = r.name == QLatin1String("txtTitulo") ? QStringList{title} : r.tab;
        auto head = [&](const char* type, const char* prop, const QString& value) {
            return r.name + QStringLiteral(" [%1]\t%2\t").arg(QLatin1String(type), QLatin1String(prop)) + value;
        };
        switch (r.kind) {
        case Text: out << head("TextBox", ".Text", v[0]); break;
        case Combo: out << head("ComboBox", ".ListIndex", v[0]); break;
        case Check: out << head("CheckBox", ".Value", v[0]); break;
        case Option: out << head("OptionButton", ".Value", v[0]); break;
        case NumDiam:
            out << head("UCNumDiam", ".NumBarras", v[0]) << QStringLiteral("\t.Diametro\t") + v[1];
            break;
        case Zap:
        case NumDiamSep:
            out << head(r.kind == Zap ? "UCZapatas" : "UCNumDiamSep", ".NumBarras", v[0])
                << QStringLiteral("\t.Diametro\t") + v[1] << QStringLiteral("\t.Separacion\t") + v[2];
            break;
        }
    }
    return out;
}

// Shorthands for table rows.
inline Stored T(const QString& name, const QString& value)
{
    return {name, Text, {u'"' + value + u'"'}, {value}};
}
inline Stored C(const QString& name, int v3, int tab = -1)
{
    return {name, Combo, {QString::number(v3)}, {QString::number(tab < 0 ? v3 : tab)}};
}
inline Stored K(const QString& name, int v) { return {name, Check, {QString::number(v)}, {QString::number(v)}}; }
inline Stored O(const QString& name, bool v)
{
    return {name, Option, {v ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#")},
            {v ? QStringLiteral("True") : QStringLiteral("False")}};
}
inline Stored Z(const QString& name, const char* n, const char* d, const char* s, Kind kind = Zap)
{
    const QString diam = QString::fromLatin1(d);
    return {name, kind, {u'"' + QString::fromLatin1(n) + u'"', u'"' + diam + QStringLiteral(" \""), u'"' + QString::fromLatin1(s) + u'"'},
            {QString::fromLatin1(n), diam, QString::fromLatin1(s)}};
}
inline Stored D(const QString& name, const char* n, const char* d)
{
    const QString diam = QString::fromLatin1(d);
    return {name, NumDiam, {u'"' + QString::fromLatin1(n) + u'"', u'"' + diam + QStringLiteral(" \"")},
            {QString::fromLatin1(n), diam}};
}

const QByteArray kListing = "{\\rtf1\\ansi Elemento\\par}";

// Puts a version-3 element and its listing fragment in the project.
inline void addElement(const Project& p, const std::vector<Stored>& rows, const QString& title, const QString& code)
{
    writeFile(p.path(title + QStringLiteral(".~") + code), recordFile(rows, title));
    writeFile(p.path(title + QStringLiteral(".l") + code), kListing);
}

// The window grabbed to a PNG, for a look (testsupport::lookFile).
// The three lines a bar picker takes in an element file of the tab layout
// (count, diameter, spacing), from its head line on; empty when missing.
inline QStringList pickerLines(const QStringList& file, const QString& name)
{
    for (qsizetype i = 0; i < file.size(); ++i)
        if (file[i].startsWith(name + QStringLiteral(" [")))
            return file.mid(i, 3);
    return {};
}

inline void grabForALook(platform::Form& f, const QString& file)
{
    f.show();
    QApplication::processEvents();
    const QImage shot = f.window()->grab().toImage();
    EXPECT_LE(shot.width(), 1024);
    EXPECT_LE(shot.height(), 768);
    shot.save(testsupport::lookFile(file));
}

} // namespace foundation_test
