#pragma once
// The load-bearing masonry wall window: one wall per storey, the masonry's
// strength, partial factor and density (from the project or the masonry
// properties tool, which writes them back into this window), how the wall
// is braced, its elevation with the openings above and below, its position
// in the storey's run and its cross-section. "CONVERTIR" runs the load
// take-down (CalCargas, MurosCalc.h) and saves the element.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "foundations/MurosCalc.h"
#include "foundations/SketchModel.h"

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmMuros : public controls::ElementForm {
public:
    frmMuros();

    // The stored controls, in the window's control order.
    static const QStringList& OrdenControles();

    // Reference lines of the elevation (twips in Picture3): upper bracing,
    // lower edge of the upper opening, upper edge of the lower opening,
    // lower bracing; the wall's design rectangle.
    static constexpr double YSupArr = 765, YSup = 2460, YInf = 3870, YInfArr = 5025;
    static constexpr double MuroTop = 2475, MuroAlto = 1410;

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, UCframe3{this, "UCframe3"};
    Ctl<platform::ComboBox> CmbCatEjec{this, "CmbCatEjec"}, CmbPlanta{this, "CmbPlanta"};
    Ctl<platform::TextBox> TxCoefMin{this, "TxCoefMin"}, TxtDensidad{this, "TxtDensidad"},
        TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"};
    CtlArray<platform::TextBox> TxtCota{this, "TxtCota"};
    Ctl<platform::CheckBox> CheckI{this, "CheckI"}, CheckS{this, "CheckS"};
    CtlArray<platform::OptionButton> OptArr{this, "OptArr"}, OpTramo{this, "OpTramo"};
    Ctl<controls::UCButton> cmdCatUso{this, "cmdCatUso"}, cmdDefRes{this, "cmdDefRes"};

    Ctl<platform::PictureBox> Picture3{this, "Picture3"}, PctPosTramo{this, "PctPosTramo"},
        PctTapaCub{this, "PctTapaCub"};
    CtlArray<platform::PictureBox> PctCotas{this, "PctCotas"}, PctSeccMuro{this, "PctSeccMuro"};
    Ctl<platform::Shape> Shape1{this, "Shape1"};
    Ctl<platform::Line> LineSupArr{this, "LineSupArr"}, LineSup{this, "LineSup"}, LineInf{this, "LineInf"},
        LineInfArr{this, "LineInfArr"}, Line16{this, "Line16"}, Line19{this, "Line19"}, Line20{this, "Line20"},
        Line21{this, "Line21"}, Line22{this, "Line22"}, Line23{this, "Line23"}, Line24{this, "Line24"},
        Line27{this, "Line27"};
    CtlArray<platform::Line> LineD{this, "LineD"};
    Ctl<platform::Label> LbCotaPuedeValorCero{this, "LbCotaPuedeValorCero"}, LbInadmisible{this, "LbInadmisible"};

    // Public routines.
    void SeleccPicSecc();
    void CalCargas();
    // The load summary of the last take-down.
    const CargasMuro& cargas() const { return cargas_; }

    // The wall's rectangle in the elevation, in twips.
    const SketchModel& boceto() const { return boceto_; }

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    int storeyStart() const override { return 1; }
    void comboDefaults() override;
    void mainValues() override;

private:
    void createContainers();
    void createElevation();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void CmbPlanta_Click();
    void OpTramo_Click(int index);
    void CheckS_Click();
    void CheckI_Click();
    void ambosHuecos();
    void TxtCota_Change(int index);
    void TxtCota_Entered(int index);
    void TxtCota_LostFocus(int index);
    void cmdCatUso_Click();
    void cmdDefRes_Click();
    void muro(double top, double height);

    SketchModel boceto_;
    CargasMuro cargas_;
    bool cambiando_ = false;
};

} // namespace foundations
