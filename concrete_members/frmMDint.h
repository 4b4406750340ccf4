#pragma once
// The lintel window: one lintel over an opening in a masonry wall, of
// concrete, rolled steel, timber or reinforced masonry, with its section and
// bars, the wall above it and, optionally, the floor slab bearing on the
// wall; it shows the line load the lintel carries.
#include "concrete_members/Pickers.h"
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCPerfil.h"

namespace concrete_members {

using platform::Ctl;
using platform::CtlArray;

class frmMDint : public controls::ElementForm {
public:
    frmMDint();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrameMuro{this, "FrameMuro"},
        UCframeF{this, "UCframeF"}, UCframeFuego{this, "UCframeFuego"}, Frame1{this, "Frame1"};
    CtlArray<controls::UCframe> UCframe5{this, "UCframe5"};

    // Lintel type and materials.
    Ctl<platform::ComboBox> CmbDintel{this, "CmbDintel"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"}, CmbRecub{this, "CmbRecub"}, CmbAmbGral{this, "CmbAmbGral"},
        CmbAmbEspec{this, "CmbAmbEspec"}, cmbAceroPerfil{this, "cmbAceroPerfil"}, CmbServi{this, "CmbServi"},
        CmbResis{this, "CmbResis"}, CmbUso{this, "CmbUso"};
    Ctl<platform::Label> Label5{this, "Label5"};
    Ctl<controls::UCButton> cmdAyuda{this, "cmdAyuda"}, cmdDefRes{this, "cmdDefRes"};

    // The wall and the slab on it.
    Ctl<platform::TextBox> TxCoefMin{this, "TxCoefMin"}, txtEspesor{this, "txtEspesor"},
        TxtDensidad{this, "TxtDensidad"};
    Ctl<platform::CheckBox> chkForjado{this, "chkForjado"};

    // Wall sketch.
    Ctl<platform::Shape> Shape1{this, "Shape1"}, Shape4{this, "Shape4"};
    CtlArray<platform::Line> LCot{this, "LCot"};
    CtlArray<platform::TextBox> TxtCota{this, "TxtCota"};
    Ctl<platform::PictureBox> Picture1{this, "Picture1"};

    // Section sketch.
    Ctl<platform::PictureBox> Picture2{this, "Picture2"};
    Ctl<platform::Shape> ShapeV{this, "ShapeV"}, Shape2{this, "Shape2"};
    CtlArray<platform::TextBox> TextDviga{this, "TextDviga"}, txtCort{this, "txtCort"};
    CtlArray<UCNumDiam> UCArVig{this, "UCArVig"};
    CtlArray<UCNumDiamSep> UCArCer{this, "UCArCer"};
    CtlArray<platform::CheckBox> ChArV{this, "ChArV"};
    CtlArray<platform::Line> LnAv{this, "LnAv"};
    CtlArray<platform::Label> lblCerc1{this, "lblCerc1"}, LbQ{this, "LbQ"}, LblRes2{this, "LblRes2"};
    Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};

    // Reference shapes whose colours the lintel type copies.
    Ctl<platform::Shape> ShapeH{this, "ShapeH"}, ShapeA{this, "ShapeA"}, ShapeM{this, "ShapeM"},
        ShapeF{this, "ShapeF"}, ShapeH1{this, "ShapeH1"}, ShapeM1{this, "ShapeM1"};

    // Fire resistance (timber) and results.
    Ctl<platform::TextBox> txtEF{this, "txtEF"}, txtResF1{this, "txtResF1"}, txtResF2{this, "txtResF2"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"};

    // The line load from the wall and the slab: the span and the permanent
    // and variable loads into the calculation data, the total into TxtQ(1).
    void CalCargaDintel();

    // Colours of the optional bar groups switched on and off, read at load.
    long ColorOn = 0;
    long ColorOff = 0;

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    void createContainers();
    void createStored();
    void createSketches();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void CmbDintel_Click();
    void ChArV_Click(int index);
    void chkForjado_Click();
    void cmdDefRes_Click();
    void cmdAyuda_Click();
    void CmbAmbGral_Click();
    void copiaColores(platform::Shape& to, const platform::Shape& from, bool fill);
};

} // namespace concrete_members
