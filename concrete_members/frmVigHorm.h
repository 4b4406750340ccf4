#pragma once
// The concrete beam window: one span of a reinforced-concrete beam with its
// section, the columns at its ends, what lies beyond each end (an adjacent
// beam, a free end or a cantilever), the loads in up to three segments, the
// longitudinal bars with extra layers over the supports and at midspan, the
// stirrups of three zones, materials, storey and transverse bending.
#include "concrete_members/Pickers.h"
#include "controls/elementframe/BeamElevation.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/LoadSegments.h"
#include "controls/frame/UCframe.h"

namespace concrete_members {

using platform::Ctl;
using platform::CtlArray;

class frmVigHorm : public controls::ElementForm {
public:
    frmVigHorm();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, UCframeT{this, "UCframeT"};
    Ctl<platform::ComboBox> CmbAmbGral{this, "CmbAmbGral"}, CmbAmbEspec{this, "CmbAmbEspec"}, cmbPart{this, "cmbPart"},
        CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"}, cmbControl{this, "cmbControl"},
        CmbRecub{this, "CmbRecub"}, CmbPlanta{this, "CmbPlanta"}, CmTramos{this, "CmTramos"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"};
    CtlArray<platform::TextBox> txtPil{this, "txtPil"}, TxLv{this, "TxLv"}, txtCort{this, "txtCort"},
        TxCota{this, "TxCota"}, TextDviga{this, "TextDviga"};
    Ctl<platform::CheckBox> ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"}, ChPilIzq{this, "ChPilIzq"},
        ChPilDer{this, "ChPilDer"}, ChTrans{this, "ChTrans"};
    CtlArray<platform::CheckBox> ChArV{this, "ChArV"};
    CtlArray<UCNumDiam> UCArVig{this, "UCArVig"};
    CtlArray<UCNumDiamSep> UCArCer{this, "UCArCer"};

    Ctl<platform::PictureBox> PctViga{this, "PctViga"}, PictIzq{this, "PictIzq"}, PictDer{this, "PictDer"};
    CtlArray<platform::PictureBox> PtP{this, "PtP"};
    Ctl<platform::Shape> Shape2{this, "Shape2"}, ShMaster{this, "ShMaster"}, ShpilIzq{this, "ShpilIzq"},
        ShPilDer{this, "ShPilDer"}, ShVigIzq{this, "ShVigIzq"}, ShVigDer{this, "ShVigDer"};
    CtlArray<platform::Shape> ShQ{this, "ShQ"}, ShApo{this, "ShApo"};
    Ctl<platform::Line> Lnpilizq{this, "Lnpilizq"}, LnPilDer{this, "LnPilDer"}, LnVigIzq{this, "LnVigIzq"},
        LnVigDer{this, "LnVigDer"}, LineVi{this, "LineVi"}, LineVd{this, "LineVd"};
    CtlArray<platform::Line> LnAv{this, "LnAv"}, LnV{this, "LnV"}, LnO{this, "LnO"}, LnH{this, "LnH"},
        Line1{this, "Line1"}, Linecer{this, "Linecer"};
    CtlArray<platform::Image> ImgApo{this, "ImgApo"};
    CtlArray<platform::Label> LbQ{this, "LbQ"}, lblCerc1{this, "lblCerc1"};
    Ctl<platform::Label> LbFlexTrans{this, "LbFlexTrans"};

    // Handlers a test may also call as the user's action would raise them.
    void TextDviga_LostFocus(int index);

    // Colours of present and absent bar layers, read at load.
    long ColorPresente = 0;
    long ColorAusente = 0;

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void afterPick() override;
    void mainValues() override;

private:
    void createContainers();
    void createSketch();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void cantileverExtras(bool left, bool shown);
    void ChVig_Click(bool left);
    void CmbPlanta_Click();
    void CmbHorm_Click();

    controls::BeamEnd izq_{*this, true}, der_{*this, false};
    controls::LoadSegmentDiagram diagram_{*this};
};

} // namespace concrete_members
