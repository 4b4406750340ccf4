#pragma once
// The combined footing window: one footing under two columns, its chain of
// dimensions along its length (overhang, column, clear gap, column,
// overhang) kept consistent with its total length, the columns' loads with
// the sense of their moments, soil stress, materials and the bottom and top
// bars in both directions.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCZapatas.h"

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmZapComb : public controls::ElementForm {
public:
    frmZapComb();

    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbRecub{this, "CmbRecub"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"};
    CtlArray<platform::TextBox> TxCota{this, "TxCota"}, TxtRes1{this, "TxtRes1"};
    Ctl<platform::CheckBox> Check1{this, "Check1"};
    CtlArray<controls::UCZapatas> UCArmZap{this, "UCArmZap"};
    Ctl<platform::PictureBox> PtSeccZap{this, "PtSeccZap"};
    Ctl<platform::Image> ImgAxil{this, "ImgAxil"}, ImgAxil2{this, "ImgAxil2"}, ImgMto1mas{this, "ImgMto1mas"},
        ImgMto1menos{this, "ImgMto1menos"}, ImgMto2mas{this, "ImgMto2mas"}, ImgMto2menos{this, "ImgMto2menos"};

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void mainValues() override;

private:
    void arrange();
    void TxCota_Change(int index);
    void TxtQ_Change(int index);
    // Both transverse bar rows spread over the total length.
    void TransversalesSobreTotal();

    bool enCadena_ = false;   // set while TxCota_Change writes its own boxes
    float hueco_ = 0;         // the last clear gap computed
};

} // namespace foundations
