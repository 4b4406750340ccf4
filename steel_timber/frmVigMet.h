#pragma once
// The steel beam window: one rolled-steel beam between two supports with
// its storey, use category, grade, partitions and section class, the
// section picker, the depths of the supporting columns (a depth of 0 is a
// simple support) and the elevation, end states and load segments it
// shares with the timber beam (steel_timber/VigaAceroMadera.h).
#include "controls/button/UCButton.h"
#include "controls/pickers/UCPerfil.h"
#include "steel_timber/VigaAceroMadera.h"

namespace steel_timber {

class frmVigMet : public VigaAceroMadera {
public:
    frmVigMet();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> FrPerfil{this, "FrPerfil"}, FrClase{this, "FrClase"};
    Ctl<platform::ComboBox> CmbCaso{this, "CmbCaso"}, CmbAcero{this, "CmbAcero"}, cmbClase{this, "cmbClase"};
    Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    // Stored under the design's spelling "txtPil".
    CtlArray<platform::TextBox> TxtPil{this, "txtPil"};
    CtlArray<platform::Image> ImgApo{this, "ImgApo"};
    Ctl<controls::UCButton> cmdCatUso{this, "cmdCatUso"}, cmdClase{this, "cmdClase"};

protected:
    void buildControls() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;
    void calculationEntry() override;
    void ponCategoria(const QString& letter) override;
};

} // namespace steel_timber
