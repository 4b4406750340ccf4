#pragma once
// The lintel window on a temporary project folder, with a scripted
// responder and the project's masonry data.
#include "concrete_members/frmMDint.h"
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/numbers/NumberText.h"
#include "support/forms_ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace lintel_test {

using concrete_members::frmMDint;

struct LintelWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    LintelWindow()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Datos = core::BuildingData{};
        core::Datos.ResFabrica = 405;
        core::Datos.CoefFabrica = 2.2f;
        core::Datos.DensFabrica = 1900;
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 2;
        core::Storeys.NumSotanos = 0;
        controls::Calc.reset();
        platform::setDecimalSeparator(QStringLiteral("."));
    }
    ~LintelWindow() override
    {
        platform::Forms::reset();
        platform::setDecimalSeparator(QString());
    }

    frmMDint& window() { return platform::Forms::get<frmMDint>(); }
};

} // namespace lintel_test
