#pragma once
// The pile window: a group of one to four piles under a column with its
// pile cap and tie beams (pile type, diameter and length, the column's
// loads, cap and tie-beam dimensions and bars, materials), a few lists for
// choosing the pile type, a quick estimate of the allowable load of one
// pile, and the soil panel that estimates it from the strata
// (PiloteCalc.h). "CONVERTIR" refuses a cap of one or two piles without
// the tie beams it needs.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"
#include "foundations/PiloteCalc.h"
#include "foundations/SketchModel.h"

#include <optional>

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmPilotes : public controls::ElementForm {
public:
    frmPilotes();

    // The stored controls, in the window's control order: the soil panel's
    // first, then the window's.
    static const QStringList& OrdenControles();

    // Design twips of the sketches.
    static constexpr double PanelRoca = 7080, PanelSuelo = 4695;
    static constexpr double EstratoTop = 240, EstratoBottom = 3390;
    // A friction angle of 90 degrees or more: no capacity is computed.
    static constexpr int MsgRozamientoImposible = 1922;
    // "Calcular" with strata that do not add up to the pile length shown.
    static constexpr int MsgLongitudEstratos = 1920;
    // "Calcular" with no length, no diameter or (on rock) no joint spacing.
    static constexpr int MsgSinCapacidad = 1921;

    // Soil panel.
    Ctl<controls::UCframe> UCSuelo{this, "UCSuelo"}, UCframe11{this, "UCframe11"};
    Ctl<platform::TextBox> txtQadm{this, "txtQadm"}, TxtLongPil{this, "TxtLongPil"}, TxtNF{this, "TxtNF"},
        txtQu{this, "txtQu"}, txtAp{this, "txtAp"}, txtS{this, "txtS"}, txtLe{this, "txtLe"}, txtKsp{this, "txtKsp"},
        txtQd{this, "txtQd"};
    Ctl<platform::ComboBox> CmbApoyo{this, "CmbApoyo"}, CmbEstratos{this, "CmbEstratos"},
        CmbCaract{this, "CmbCaract"}, cmbSuelo{this, "cmbSuelo"};
    Ctl<platform::CheckBox> ChNF{this, "ChNF"};
    CtlArray<platform::TextBox> txtEspesor{this, "txtEspesor"}, txtCohesion{this, "txtCohesion"},
        txtRozam{this, "txtRozam"}, txtSPT{this, "txtSPT"}, txtDens{this, "txtDens"};
    Ctl<controls::UCButton> UCOK1{this, "UCOK1"}, UCOK2{this, "UCOK2"}, CmdCapacidad{this, "CmdCapacidad"};
    Ctl<platform::PictureBox> Picture2{this, "Picture2"};
    CtlArray<platform::Line> LineE{this, "LineE"};
    CtlArray<platform::Label> LabelE{this, "LabelE"}, lblSuelo{this, "lblSuelo"}, lblColumna{this, "lblColumna"};
    Ctl<platform::Shape> ShNF{this, "ShNF"};

    // The window.
    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxCota{this, "TxCota"}, TxtLong{this, "TxtLong"};
    CtlArray<platform::ComboBox> cmbPil{this, "cmbPil"};
    Ctl<platform::ComboBox> CmbTipos{this, "CmbTipos"}, CmbDiam{this, "CmbDiam"}, CmbRecub{this, "CmbRecub"},
        cmbControl{this, "cmbControl"}, CmbAcero{this, "CmbAcero"}, CmbHorm{this, "CmbHorm"},
        CmbNumPil{this, "CmbNumPil"};
    Ctl<controls::UCNumDiam> UCPilote{this, "UCPilote"}, UCEncepado{this, "UCEncepado"};
    CtlArray<controls::UCNumDiam> UCViga{this, "UCViga"};
    Ctl<platform::TextBox> TxtLPilote{this, "TxtLPilote"}, TxtH{this, "TxtH"}, TxtSep{this, "TxtSep"};
    CtlArray<platform::CheckBox> ChRiostra{this, "ChRiostra"};
    Ctl<platform::PictureBox> Picture4{this, "Picture4"};
    CtlArray<platform::Image> ImgPil{this, "ImgPil"}, ImgRiostra{this, "ImgRiostra"};
    CtlArray<platform::Shape> ShRiost{this, "ShRiost"};
    Ctl<platform::Label> LbSep{this, "LbSep"};

    // Public routine of the soil panel: the sketch and the rows of the
    // chosen number of strata.
    void Redibuja();

    // Positions of the sketches' moving parts, in twips.
    const SketchModel& boceto() const { return boceto_; }
    // The quick estimate's window-level values.
    float diametro() const { return d_; }
    float sigma() const { return sigma_; }

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    bool unitsBeforeCombos() const override { return true; }
    void comboDefaults() override;
    void ownDefaults() override;
    void afterPick() override;
    void mainValues() override;
    void Form_Activate() override;

private:
    void createContainers();
    void createPanel();
    void createStored();
    void createLabels();
    void arrangePanel();
    void arrangeWindow();
    void wireHandlers();

    void CmbNumPil_Click();
    void ChRiostra_Click(int i);
    void cmbPil_Click(int i);
    void CmbDiam_Click();
    void CmbCaract_Click();
    void CmdCapacidad_Click();
    void CierraPanel();
    void UCOK2_Click();
    void CalCapacidad();
    // The panel's inputs as "Calcular" reads them.
    DatosCapacidad datosCapacidad();
    // The boxes "Calcular" fills from a result, in the order it fills them,
    // with the texts it writes.
    std::vector<std::pair<platform::TextBox*, QString>> textosCapacidad(const ResultadoCapacidad& r);
    // Whether Q and the panel's figures are what "Calcular" gives for the
    // panel's inputs and the pile length shown.
    bool figurasDelPanel();
    // The figures only "Calcular" gives: tip, shaft, the geotechnical load
    // and the rock socket's factor and pressure.
    void VaciaCapacidad();
    void fila(int i, bool shown, bool analitico);

    SketchModel boceto_;
    float d_ = 0;
    float sigma_ = 0;
    // The pile type and tie beams of a new element are set on the first
    // activation only; a loaded element or the user's choice stands.
    bool defaultsPending_ = false;
    bool applyingDefaults_ = false;
    std::vector<std::pair<platform::Control*, bool>> bloqueados_;
    // The Q "Calcular" last wrote (empty when it could give none), or the
    // one a read element stores beside the figures it came from, while the
    // panel's figures stand.
    std::optional<QString> qCalculada_;
};

} // namespace foundations
