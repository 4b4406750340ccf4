#pragma once
// The anchored wall window: a basement wall held by one row of ground
// anchors per storey, on a footing with one toe; soil data with presets, an
// earth-pressure hypothesis, and two information panels that open over the
// window.
#include "foundations/MuroSotanoBase.h"

#include <utility>
#include <vector>

namespace foundations {

class frmMuroAnclado : public MuroSotanoBase {
public:
    frmMuroAnclado();

    static const QStringList& OrdenControles();

    CtlArray<platform::TextBox> txtAng{this, "txtAng"}, txtSep{this, "txtSep"};
    Ctl<platform::ComboBox> CmbTalud{this, "CmbTalud"}, cmbTerz{this, "cmbTerz"};
    CtlArray<platform::OptionButton> optEmpuje{this, "optEmpuje"};
    Ctl<platform::TextBox> TxVuelo{this, "TxVuelo"};
    CtlArray<platform::PictureBox> frmAnclaje{this, "frmAnclaje"};
    Ctl<controls::UCframe> UCSuelo{this, "UCSuelo"}, UCfrSep{this, "UCfrSep"};
    Ctl<controls::UCButton> ucOK2{this, "ucOK2"}, UCOK1{this, "UCOK1"}, UCsep{this, "UCsep"}, UCOK3{this, "UCOK3"};
    Ctl<platform::Image> ImgMto{this, "ImgMto"};

    // Opens an information panel over the window, as its button does.
    void AbrePanel(controls::UCframe& panel);
    void CierraPanel(controls::UCframe& panel);

protected:
    void buildControls() override;
    void comboDefaults() override;
    void ownDefaults() override;
    QString tensionGeneral() override;
    void mainValues() override { derivaMateriales(); }
    void plantaVisible(int storey, bool on) override;
    void trasCheckFM(int n) override;

private:
    void creaPaneles();
    void TxtQ_Change();

    std::vector<std::pair<platform::Control*, bool>> bloqueados_;
};

} // namespace foundations
