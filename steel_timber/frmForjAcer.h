#pragma once
// The steel-profile floor window: one joist of a floor, or one purlin of an
// inclined roof, of rolled-steel sections, with its storey, partitions,
// grade and use category, the floor's section sketch, where the span stands
// in a continuous floor, its ends and point loads, the loads per joist of
// the storey, the section of the joists with its class, and the
// lateral-bending choice of the purlins.
#include "controls/pickers/UCPerfil.h"
#include "steel_timber/ForjadoLigero.h"

namespace steel_timber {

class frmForjAcer : public ForjadoLigero {
public:
    frmForjAcer();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<platform::ComboBox> cmbPart{this, "cmbPart"}, CmbAcero{this, "CmbAcero"}, CmbCaso{this, "CmbCaso"},
        cmbClase{this, "cmbClase"};
    Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    Ctl<controls::UCframe> FrPerfil{this, "FrPerfil"};
    Ctl<controls::UCButton> cmdCatUso{this, "cmdCatUso"}, cmdClase{this, "cmdClase"};

protected:
    void buildControls() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    void CmbPlanta_Click();
    void ChInclinado_Click();
};

} // namespace steel_timber
