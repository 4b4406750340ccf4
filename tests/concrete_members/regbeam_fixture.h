#pragma once
// A regular-frame beam window on the concrete beam's test project (three
// storeys and two basements), whose first storey carries 0.8 t/m2 and an
// enclosure of 0.25 t/m2 on 3.2 m (800 kg/m).
#include "beam_fixture.h"

#include "concrete_members/frmVigRegHorm.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/forms/Twips.h"
#include "platform/numbers/NumberText.h"

namespace regbeam_test {

using concrete_members::frmVigRegHorm;

struct RegBeamWindow : beam_test::BeamWindow {
    RegBeamWindow()
    {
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
