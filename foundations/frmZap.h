#pragma once
// The isolated footing window: a footing under one column, centred, at an
// edge of the building or at a corner; edge and corner footings are tied by
// centring beams to the next columns. Plan sketch with the four footings of
// a building's corner, section sketches, loads of the columns, soil stress,
// materials and the bottom bars of the footing.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"
#include "controls/pickers/UCZapatas.h"
#include "foundations/SketchModel.h"

#include <array>
#include <vector>

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmZap : public controls::ElementForm {
public:
    frmZap();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbRecub{this, "CmbRecub"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"};
    CtlArray<platform::OptionButton> OpPosPil{this, "OpPosPil"};
    CtlArray<platform::TextBox> TxDimZap{this, "TxDimZap"}, TxPil{this, "TxPil"}, TxDist{this, "TxDist"},
        TxCota{this, "TxCota"}, TxtRes1{this, "TxtRes1"};
    Ctl<platform::CheckBox> Check1{this, "Check1"}, chkRiostra{this, "chkRiostra"};
    CtlArray<controls::UCZapatas> UCArmZap{this, "UCArmZap"};
    CtlArray<controls::UCNumDiam> UCViga{this, "UCViga"};
    CtlArray<controls::UCNumDiamSep> UCCercosViga{this, "UCCercosViga"};

    Ctl<platform::PictureBox> Picture2{this, "Picture2"}, Picture5{this, "Picture5"}, PtVigCent{this, "PtVigCent"};
    CtlArray<platform::PictureBox> PtCargas{this, "PtCargas"}, PtSeccZap{this, "PtSeccZap"};
    CtlArray<platform::Shape> ShZap{this, "ShZap"}, Shpi{this, "Shpi"}, ShVigCen{this, "ShVigCen"};
    CtlArray<platform::Line> LnCota{this, "LnCota"};
    CtlArray<platform::Label> LbDist{this, "LbDist"}, LbH{this, "LbH"}, LbArm{this, "LbArm"}, LbCarga{this, "LbCarga"},
        LblRes1{this, "LblRes1"}, LblRes2{this, "LblRes2"}, LblRes3{this, "LblRes3"};
    Ctl<platform::Label> Lbcer{this, "Lbcer"};

    // The plan sketch in twips: ShZap(0..3) with their design rectangles.
    const SketchModel& plano() const { return plano_; }

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    void createContainers();
    void createPlan();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void OpPosPil_Click(int index);
    void TxDimZap_Change(int index);
    void TxPil_Change(int index);
    void TxDist_Change(int index);
    void muestraResultadosVigas(int posicion);

    SketchModel plano_;
    std::array<std::vector<platform::Control*>, 4> etiquetasCaso_;
};

} // namespace foundations
