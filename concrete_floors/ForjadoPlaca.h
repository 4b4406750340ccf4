#pragma once
// The two-way slab windows, one design and one code: a panel of a waffle
// slab (frmForjRet, ribs between recoverable or lost caissons) or of a solid
// slab (frmForMaci) around a column in plan (centre, edge or corner, with
// the spans and the enclosure load), the slab section (the waffle slab's in
// a pop-up panel, the solid slab's depth on the frame itself) and the bars
// of the support band and the central band in each of two directions, one
// band shown at a time, six bar groups each, three of them optional. The
// main button shows the results panel, which keeps the window disabled
// until it is closed.
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"

namespace concrete_floors {

using platform::Ctl;
using platform::CtlArray;

class ForjadoPlaca : public controls::ElementForm {
public:
    enum class Tipo { Reticular, Macizo };

    ForjadoPlaca(QString name, Tipo tipo);

    Ctl<controls::UCframe> Picture1{this, "Picture1"}, UCframe2{this, "UCframe2"}, FrPlanta{this, "FrPlanta"},
        FrSeccion{this, "FrSeccion"}, UCfrFor{this, "UCfrFor"}, UCfrRes{this, "UCfrRes"};
    CtlArray<controls::UCframe> FrDir{this, "FrDir"};
    Ctl<controls::UCButton> Command1{this, "Command1"}, Command2{this, "Command2"}, Command3{this, "Command3"};
    CtlArray<controls::UCButton> CmBanda{this, "CmBanda"};
    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"}, Combo1{this, "Combo1"}, CmbRecub{this, "CmbRecub"},
        cmbControl{this, "cmbControl"}, CmbAcero{this, "CmbAcero"}, CmbHorm{this, "CmbHorm"},
        cmbTipoFor{this, "cmbTipoFor"};
    CtlArray<platform::OptionButton> OpPosPil{this, "OpPosPil"}, OpAncho{this, "OpAncho"};
    CtlArray<platform::TextBox> txtForj{this, "txtForj"}, TxLv{this, "TxLv"}, txtMf{this, "txtMf"};
    Ctl<platform::TextBox> txtCanto{this, "txtCanto"}, TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"},
        TxtRes3{this, "TxtRes3"};
    CtlArray<controls::UCMallazo> UCMall{this, "UCMall"};
    CtlArray<controls::UCNumDiam> UCArVig{this, "UCArVig"};
    CtlArray<platform::CheckBox> ChArV{this, "ChArV"};

    CtlArray<platform::PictureBox> PctFRPlan{this, "PctFRPlan"}, PctViga{this, "PctViga"}, PtFor{this, "PtFor"};
    Ctl<platform::PictureBox> PctCerr{this, "PctCerr"};
    CtlArray<platform::Label> LbBAnda{this, "LbBAnda"};
    CtlArray<platform::Line> LnAv{this, "LnAv"};

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;
    void afterSave() override;

private:
    bool waffle() const { return tipo_ == Tipo::Reticular; }
    void createContainers();
    void createPlan();
    void createBands();
    void createSection();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void CmbPlanta_Click();
    void OpPosPil_Click(int index);
    void CmBanda_Click(int index);
    void ChArV_Click(int index);
    void cmbTipoFor_Click();
    void txtForj_Change(int index);
    // The pop-up panels: shown over the window, which they disable meanwhile.
    void muestraPanel(platform::Control* panel, bool shown);

    Tipo tipo_;
    int figuras_ = 0;
};

// Waffle slab: ribs between recoverable moulds or lost fillers.
class frmForjRet : public ForjadoPlaca {
public:
    frmForjRet();
    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();
};

// Solid slab.
class frmForMaci : public ForjadoPlaca {
public:
    frmForMaci();
    static const QStringList& OrdenControles();
};

} // namespace concrete_floors
