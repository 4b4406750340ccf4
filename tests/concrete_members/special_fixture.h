#pragma once
// The deep-beam and short-corbel windows on a temporary project folder with
// a scripted responder and a building of three storeys and two basements.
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
#include "support/elementfile_Rows.h"
#include "support/forms_ScriptedResponder.h"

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

using namespace elementfile_rows;

inline QStringList fileLines(const QString& path) { return lines(readFile(path)); }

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
