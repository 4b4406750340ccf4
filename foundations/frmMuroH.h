#pragma once
// The basement wall window: a reinforced-concrete wall of one to four
// storeys below ground retaining a backfill, on a strip footing with a toe on
// each side; backfill presets, wall friction, crown loads and surcharge.
#include "foundations/MuroSotanoBase.h"

namespace foundations {

class frmMuroH : public MuroSotanoBase {
public:
    frmMuroH();

    static const QStringList& OrdenControles();

    Ctl<platform::ComboBox> CmbTerr{this, "CmbTerr"};
    Ctl<platform::TextBox> Text1{this, "Text1"};
    CtlArray<platform::OptionButton> OptDelta{this, "OptDelta"};
    CtlArray<platform::TextBox> TxVuelo{this, "TxVuelo"};
    Ctl<platform::Image> ImageZ{this, "ImageZ"}, ImageZd{this, "ImageZd"}, ImgMtoMas{this, "ImgMtoMas"},
        ImgMtoMenos{this, "ImgMtoMenos"};

protected:
    void buildControls() override;
    void comboDefaults() override;
    void mainValues() override { derivaMateriales(); }

private:
    void CmbTerr_Click();
    void TxVuelo_Change();
    void TxtQ_Change();
};

} // namespace foundations
