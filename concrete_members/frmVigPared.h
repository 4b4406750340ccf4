#pragma once
// The deep-beam window: one span of a reinforced-concrete deep beam between
// two supports, with the adjacent spans on either side, its section, the
// support depths and deflection limit, a uniform load in one or two
// segments with a point load where they meet, the main bars of the span and
// over the supports, the distribution mesh of each face, materials and
// storey. Its sketch is the load diagram over the beam's elevation, with
// covers that take away the columns and adjacent beams not ticked.
#include "concrete_members/Pickers.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/LoadSegments.h"
#include "controls/frame/UCframe.h"

namespace concrete_members {

using platform::Ctl;
using platform::CtlArray;

class frmVigPared : public controls::ElementForm {
public:
    frmVigPared();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    CtlArray<platform::TextBox> TxCota{this, "TxCota"}, TextDviga{this, "TextDviga"}, txtPil{this, "txtPil"};
    Ctl<platform::TextBox> txtDat2{this, "txtDat2"}, TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"},
        TxtRes3{this, "TxtRes3"};
    Ctl<platform::CheckBox> ChkPuntual{this, "ChkPuntual"}, Check1{this, "Check1"}, ChPilIzq{this, "ChPilIzq"},
        ChPilDer{this, "ChPilDer"}, ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"};
    Ctl<platform::ComboBox> CmTramos{this, "CmTramos"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"}, CmbRecub{this, "CmbRecub"}, CmbPlanta{this, "CmbPlanta"};
    Ctl<UCNumDiam> UCArVigCen{this, "UCArVigCen"}, UCArVigIzq{this, "UCArVigIzq"}, UCArVigder{this, "UCArVigder"};
    Ctl<controls::UCMallazo> UCMallazo1{this, "UCMallazo1"}, UCMallazo2{this, "UCMallazo2"};

    Ctl<platform::PictureBox> PctViga{this, "PctViga"}, ShVigIzq{this, "ShVigIzq"}, ShVigDer{this, "ShVigDer"};
    CtlArray<platform::PictureBox> PtP{this, "PtP"};
    Ctl<platform::Shape> ShMaster{this, "ShMaster"}, ShpilIzq{this, "ShpilIzq"}, ShPilDer{this, "ShPilDer"};
    CtlArray<platform::Shape> ShQ{this, "ShQ"};
    Ctl<platform::Line> Lnpilizq{this, "Lnpilizq"}, LnPilDer{this, "LnPilDer"}, LnVigIzq{this, "LnVigIzq"},
        LnVigDer{this, "LnVigDer"};
    CtlArray<platform::Line> LnV{this, "LnV"}, LnO{this, "LnO"}, LnH{this, "LnH"}, LnT2dizq{this, "LnT2dizq"},
        LnT2dder{this, "LnT2dder"};
    CtlArray<platform::Label> LbQ{this, "LbQ"};

    // Handlers a test may call as the user's actions raise them.
    void TxtQ_LostFocus(int index);
    void TextDviga_LostFocus(int index);
    void TxtPil_LostFocus(int index);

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

    void CmTramos_Click();
    void ChkPuntual_Click();
    void ChVig_Click(bool left);
    void ChPil_Click(bool left);
    void CmbPlanta_Click();
    void TxCota_Change(int index);
    void minimumDimension(platform::TextBox& box);

    bool lengthsBusy_ = false;
    bool vigIzqBusy_ = false, vigDerBusy_ = false;
    controls::LoadSegmentDiagram diagram_;
};

} // namespace concrete_members
