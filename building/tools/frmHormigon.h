#pragma once
// The concrete properties tool: the characteristic and mean strengths, the
// tangent and secant moduli and the tensile strengths of a concrete at j
// days, from its strength at 28 days, the hardening and the aggregate. It
// stores nothing in files; it leaves its aggregate and age coefficients in
// building::CalcHorm (CoefArido, CoefEdadE), where the concrete beam window
// takes them for its modulus until the building data window loads again.
#include "controls/button/UCButton.h"
#include "controls/frame/UCframe.h"
#include "building/tools/HormigonCalc.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace building::tools {

class frmHormigon : public platform::Form {
public:
    frmHormigon() : Form(QStringLiteral("frmHormigon")) {}

    platform::Ctl<controls::UCframe> FrmDatos{this, "FrmDatos"}, FrmResultados{this, "FrmResultados"};
    platform::Ctl<platform::ComboBox> CmbEdad{this, "CmbEdad"}, CmbEndur{this, "CmbEndur"},
        CmbArido{this, "CmbArido"};
    platform::Ctl<platform::TextBox> TxFck28{this, "TxFck28"};
    platform::Ctl<platform::Label> Lbfckj{this, "Lbfckj"}, Lbfcm{this, "Lbfcm"}, Lbfcmj{this, "Lbfcmj"},
        LbE0j{this, "LbE0j"}, LbEj{this, "LbEj"}, Lbfctk{this, "Lbfctk"}, Lbfctm{this, "Lbfctm"},
        Lbfct95{this, "Lbfct95"};
    platform::Ctl<controls::UCButton> CmdCalcular{this, "CmdCalcular"}, CmdSalir{this, "CmdSalir"};

    // Sets betaCC and the shared age coefficient for age index j (0..4) and
    // hardening 0 (normal) or 1 (rapid); an index outside leaves both.
    void CalculaBetas(int j, int endurecimiento);
    // Computes and shows the results; blank when there is no defined result.
    void CalculaCMH();

    // Window state, kept between events.
    int Edad = 2;
    int Endurecimiento = 0;
    BetasHormigon Betas;

protected:
    void build() override;
    void Form_Load() override;

private:
    void layOut();
};

} // namespace building::tools
