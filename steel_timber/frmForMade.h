#pragma once
// The timber floor window: one joist of a timber floor or roof purlin, with
// its storey, partitions and timber classes, the section of boards on
// joists (level or inclined), where the span stands in a continuous floor,
// its ends, point loads and supports, the loads per joist of the storey, the
// lateral-bending choice and the fire-resistance data.
#include "steel_timber/ForjadoLigero.h"

namespace steel_timber {

class frmForMade : public ForjadoLigero {
public:
    frmForMade();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<platform::ComboBox> Combo1{this, "Combo1"}, CmbServi{this, "CmbServi"}, CmbResis{this, "CmbResis"},
        CmbUso{this, "CmbUso"};
    Ctl<platform::TextBox> LblTab{this, "LblTab"}, txtEF{this, "txtEF"}, txtResF1{this, "txtResF1"},
        txtResF2{this, "txtResF2"};
    Ctl<controls::UCframe> FrFuego{this, "FrFuego"};
    Ctl<controls::UCButton> cmdAyuda{this, "cmdAyuda"};

protected:
    void buildControls() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    void CmbPlanta_Click();
    void txtForj_Change(int index);
    void ChInclinado_Click();
};

} // namespace steel_timber
