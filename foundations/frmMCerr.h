#pragma once
// The cladding wall window: a masonry panel under a horizontal pressure,
// with the support of each edge, the method, the panel's height, length
// and thickness and the load at its head. Its two flexural strengths and
// partial factor come from the masonry properties tool, which the window
// opens hidden on every load to take the project's values.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmMCerr : public controls::ElementForm {
public:
    frmMCerr();

    // The stored controls, in the window's control order.
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    CtlArray<platform::OptionButton> OptCab{this, "OptCab"}, OptBase{this, "OptBase"}, OptIzq{this, "OptIzq"},
        OptDer{this, "OptDer"}, OptCalc{this, "OptCalc"};
    CtlArray<platform::TextBox> TxtCota{this, "TxtCota"};
    Ctl<platform::ComboBox> CmbCatEjec{this, "CmbCatEjec"}, CmbPlanta{this, "CmbPlanta"}, CmbFMort{this, "CmbFMort"},
        CmbFMat{this, "CmbFMat"};
    Ctl<platform::TextBox> TxCoefMin{this, "TxCoefMin"}, TxCatEjec{this, "TxCatEjec"}, TxtRes1{this, "TxtRes1"},
        TxtRes2{this, "TxtRes2"};
    Ctl<controls::UCButton> cmdCatUso{this, "cmdCatUso"}, cmdDefRes{this, "cmdDefRes"};
    Ctl<platform::PictureBox> Picture2{this, "Picture2"};

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    int storeyStart() const override { return 1; }
    void comboDefaults() override;
    void ownDefaults() override;

private:
    void createContainers();
    void createStored();
    void createLabels();
    void arrangePanels();

    void CmbPlanta_Click();
    void cmdDefRes_Click();
};

} // namespace foundations
