#pragma once
// A concrete beam window on a temporary project folder, with a scripted
// responder and a building of three storeys and two basements.
#include "concrete_members/frmVigHorm.h"
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace beam_test {

using concrete_members::frmVigHorm;

struct BeamWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    BeamWindow()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = 2;
        controls::Calc.reset();
    }
    ~BeamWindow() override { platform::Forms::reset(); }

    frmVigHorm& window() { return platform::Forms::get<frmVigHorm>(); }
};

} // namespace beam_test
