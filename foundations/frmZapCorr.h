#pragma once
// The strip footing window: a footing under a concrete or masonry wall,
// its width and depth, the loads per metre of wall, soil stress, materials,
// the bars along the wall over the width and the bars across it per metre.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCZapatas.h"

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmZapCorr : public controls::ElementForm {
public:
    frmZapCorr();

    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbRecub{this, "CmbRecub"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"};
    CtlArray<platform::OptionButton> OpTipoMuro{this, "OpTipoMuro"};
    Ctl<platform::TextBox> TxCotaMuro{this, "TxCotaMuro"}, TxCotaAncho{this, "TxCotaAncho"},
        TxCotaAlto{this, "TxCotaAlto"};
    Ctl<platform::CheckBox> Check1{this, "Check1"};
    CtlArray<controls::UCZapatas> UCArmZap{this, "UCArmZap"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"};
    CtlArray<platform::PictureBox> PtSeccZap{this, "PtSeccZap"};

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void calculationEntry() override;

private:
    void arrange();
    void OpTipoMuro_Click();
};

} // namespace foundations
