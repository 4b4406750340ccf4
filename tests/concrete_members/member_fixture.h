#pragma once
// A concrete member window on a temporary project folder of two storeys,
// with a scripted responder; the window's own fixture adds its settings.
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/units/Storeys.h"
#include "platform/forms/Forms.h"
#include "support/forms_ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace member_test {

template <class Window>
struct MemberWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    MemberWindow()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Storeys.NumPlantas = 2;
        core::Storeys.NumSotanos = 0;
        controls::Calc.reset();
    }
    ~MemberWindow() override { platform::Forms::reset(); }

    Window& window() { return platform::Forms::get<Window>(); }
};

} // namespace member_test
