#pragma once
// The deep-beam and short-corbel windows on a temporary project folder with
// a scripted responder and a building of three storeys and two basements;
// version-3 record files and the tab lines they convert to, written from a
// table of stored controls in the window's control order.
#include "concrete_members/frmMensCorta.h"
#include "concrete_members/frmVigPared.h"
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Cp1252.h"
#include "support/forms_ScriptedResponder.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace special_test {

using concrete_members::frmMensCorta;
using concrete_members::frmVigPared;

struct SpecialWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    SpecialWindow()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Datos = core::BuildingData{};
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = 2;
        controls::Calc.reset();
        platform::setDecimalSeparator(QStringLiteral("."));
    }
    ~SpecialWindow() override
    {
        platform::Forms::reset();
        platform::setDecimalSeparator(QString());
    }

    frmVigPared& beam() { return platform::Forms::get<frmVigPared>(); }
    frmMensCorta& corbel() { return platform::Forms::get<frmMensCorta>(); }

    QString path(const QString& file) const { return project.path() + u'/' + file; }
};

// One stored control: its kind, the fields of its version-3 record after
// the name, and the values the tab layout must carry.
enum Kind { Text, Combo, Check, Option, Bars, Mesh };
struct Stored {
    const char* name;   // as the tab layout names it, "TxCota(2)"
    Kind kind;
    QStringList v3;
    QStringList tab;
};
using Rows = std::vector<Stored>;

inline QStringList storedNames(const Rows& rows)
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

inline QStringList expectedTabLines(const Rows& rows)
{
    static const char* const types[] = {"TextBox", "ComboBox", "CheckBox", "OptionButton", "UCNumDiam", "UCMallazo"};
    QStringList lines{QStringLiteral("Vericasta 3\t3.50")};
    for (const Stored& r : rows) {
        const QString head = QString::fromLatin1(r.name) + QStringLiteral(" [") + QString::fromLatin1(types[r.kind])
            + QStringLiteral("]");
        QStringList props;
        switch (r.kind) {
        case Text: props = {QStringLiteral(".Text")}; break;
        case Combo: props = {QStringLiteral(".ListIndex")}; break;
        case Check:
        case Option: props = {QStringLiteral(".Value")}; break;
        case Bars: props = {QStringLiteral(".NumBarras"), QStringLiteral(".Diametro")}; break;
        case Mesh: props = {QStringLiteral(".Diametro"), QStringLiteral(".Separacion")}; break;
        }
        for (int i = 0; i < props.size(); ++i)
            lines << (i == 0 ? head : QString()) + u'\t' + props[i] + u'\t' + r.tab[i];
    }
    return lines;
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

inline QStringList fileLines(const QString& path)
{
    QStringList out = platform::decodeCp1252(readFile(path)).split(QStringLiteral("\r\n"));
    if (!out.isEmpty() && out.back().isEmpty())
        out.pop_back();
    return out;
}

inline QString nameOf(const platform::Control* c)
{
    return c->index() < 0 ? c->name() : QStringLiteral("%1(%2)").arg(c->name()).arg(c->index());
}

// The stored controls of a window in creation order, as the element file lists them.
inline QStringList createdStored(platform::Form& f)
{
    static const QStringList kinds = {"TextBox", "ComboBox", "CheckBox", "OptionButton", "UCNumDiam",
                                      "UCNumDiamSep", "UCMallazo", "UCZapatas", "UCPerfil"};
    QStringList out;
    for (platform::Control* c : f.controls())
        if (kinds.contains(c->typeName()))
            out << nameOf(c);
    return out;
}

const QByteArray kListing = "{\\rtf1\\ansi Elemento\\par}";

} // namespace special_test
