#pragma once
// The timber beam window: one timber beam of rectangular section between two
// supports with its storey, partitions, strength and service classes,
// load-sharing factor and fire data, a section sketch that follows its
// width over depth, and the elevation, end states and load segments it
// shares with the steel beam (steel_timber/VigaAceroMadera.h).
#include "controls/button/UCButton.h"
#include "steel_timber/VigaAceroMadera.h"

namespace steel_timber {

class frmVigMade : public VigaAceroMadera {
public:
    frmVigMade();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> FrCargaComp{this, "FrCargaComp"}, FrFuego{this, "FrFuego"};
    Ctl<platform::ComboBox> CmbResis{this, "CmbResis"}, CmbServi{this, "CmbServi"},
        CmbCargaComp{this, "CmbCargaComp"}, CmbUso{this, "CmbUso"};
    Ctl<platform::TextBox> txtEF{this, "txtEF"}, txtResF1{this, "txtResF1"}, txtResF2{this, "txtResF2"};
    CtlArray<platform::TextBox> TextDviga{this, "TextDviga"};
    Ctl<platform::PictureBox> PctSeccion{this, "PctSeccion"};
    Ctl<platform::Shape> Shape2{this, "Shape2"};
    CtlArray<platform::Label> lblCerc1{this, "lblCerc1"};
    Ctl<controls::UCButton> cmdAyuda{this, "cmdAyuda"};

    // Handlers a test may also call as the user's action would raise them.
    void TextDviga_Change(int index);
    void TextDviga_LostFocus(int index);

protected:
    void buildControls() override;
    void comboDefaults() override;
    void mainValues() override;

private:
    void createSection();
    void arrange();
};

} // namespace steel_timber
