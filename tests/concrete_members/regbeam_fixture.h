#pragma once
// A regular-frame beam window on a temporary project folder, with a scripted
// responder and a building of three storeys and two basements whose first
// storey carries 0.8 t/m2 and an enclosure of 0.25 t/m2 on 3.2 m (800 kg/m).
#include "concrete_members/frmVigRegHorm.h"
#include "controls/elementframe/CalcData.h"
#include "core/ElementTable.h"
#include "core/RunState.h"
#include "core/WorkingFolder.h"
#include "core/projectfiles/BuildingData.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"
#include "support/forms_ScriptedResponder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace regbeam_test {

using concrete_members::frmVigRegHorm;

struct RegBeamWindow : ::testing::Test {
    QTemporaryDir project;
    testsupport::ScriptedResponder ui;

    RegBeamWindow()
    {
        core::TablaElementos();
        core::Obra.reset();
        core::Obra.RutaObra = project.path();
        core::Run.reset();
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = 2;
        core::Datos.reset();
        core::BuildingData& d = core::Datos;
        d.PesoPropP[1] = 0.3f;
        d.CargaPermP[1] = 0.1f;
        d.SobrUsoP[1] = 0.2f;
        d.TabiqNieveP[1] = 0.2f;
        d.CerrPeso[7] = 0.25f;
        d.AltPlanta[1] = 3.2f;
        d.AltPlanta[2] = 3.0f;
        d.AltPlanta[4] = 2.8f;
        controls::Calc.reset();
        platform::setDecimalSeparator(QStringLiteral("."));
    }
    ~RegBeamWindow() override
    {
        platform::Forms::reset();
        platform::setDecimalSeparator(QString());
        core::Datos.reset();
    }

    frmVigRegHorm& window() { return platform::Forms::get<frmVigRegHorm>(); }
};

} // namespace regbeam_test
