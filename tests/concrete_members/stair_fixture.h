#pragma once
// The stair and ramp window on a temporary project folder, with a scripted
// responder.
#include "concrete_members/frmEscHorm.h"
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "core/warnings/Warnings.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace stair_test {

using concrete_members::frmEscHorm;

struct StairWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    StairWindow()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Units.SistUnidades = 0;
        core::Storeys.NumPlantas = 2;
        core::Storeys.NumSotanos = 0;
        controls::Calc.reset();
    }
    ~StairWindow() override { platform::Forms::reset(); }

    frmEscHorm& window() { return platform::Forms::get<frmEscHorm>(); }
};

} // namespace stair_test
