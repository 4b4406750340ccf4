#pragma once
// The one-way joist slab window: one joist of a slab of precast joists,
// as a strip between two supports with its section, its resistance data
// (from a joist sheet of the program folder's joist file or the catalogue,
// or given directly as reinforcement or capacities), where the span stands
// in a continuous slab, its ends, solid zones, extra bars, point loads and
// the loads per joist of the chosen storey.
#include "building/common/SpanPosition.h"
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"

namespace concrete_floors {

using platform::Ctl;
using platform::CtlArray;

class frmForjUnid : public controls::ElementForm {
public:
    frmForjUnid();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrSeccion{this, "FrSeccion"},
        FrVigueta{this, "FrVigueta"}, FrTramo{this, "FrTramo"}, FrCargas{this, "FrCargas"};
    Ctl<platform::ComboBox> CmbAmbEspec{this, "CmbAmbEspec"}, CmbAmbGral{this, "CmbAmbGral"}, Combo1{this, "Combo1"},
        cmbControl{this, "cmbControl"}, CmbAcero{this, "CmbAcero"}, CmbHorm{this, "CmbHorm"},
        CmbPlanta{this, "CmbPlanta"}, CmbRecub{this, "CmbRecub"}, cmbTipoFor{this, "cmbTipoFor"};
    CtlArray<platform::ComboBox> cmbCercos{this, "cmbCercos"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"}, TxNumVig{this, "TxNumVig"}, TxNumFor{this, "TxNumFor"}, Text1{this, "Text1"},
        txtBeta{this, "txtBeta"};
    Ctl<platform::TextBox> TXFnombre{this, "TXFnombre"}, TXFmod{this, "TXFmod"}, TXFbeta{this, "TXFbeta"},
        TXFmomUlt{this, "TXFmomUlt"}, TXFrig{this, "TXFrig"}, TXFrigfis{this, "TXFrigfis"}, TXFMo{this, "TXFMo"},
        TXFMop{this, "TXFMop"}, TXFMo2{this, "TXFMo2"}, TXFcort1{this, "TXFcort1"}, TXFcort2{this, "TXFcort2"},
        TXFcort3{this, "TXFcort3"}, TXFras{this, "TXFras"};
    CtlArray<platform::TextBox> txtForj{this, "txtForj"}, TxTrAd{this, "TxTrAd"}, TxCota{this, "TxCota"},
        TxtPil{this, "TxtPil"}, TxLv{this, "TxLv"};
    CtlArray<controls::UCMallazo> UCMall{this, "UCMall"};
    CtlArray<platform::OptionButton> OpSiNo{this, "OpSiNo"}, OpTramo{this, "OpTramo"}, OpCort{this, "OpCort"},
        OpAncho{this, "OpAncho"}, OpPosit{this, "OpPosit"};
    CtlArray<controls::UCNumDiamSep> UCArCer{this, "UCArCer"};
    CtlArray<controls::UCNumDiam> UCArVig{this, "UCArVig"};
    Ctl<platform::CheckBox> ChMas1{this, "ChMas1"}, ChMas2{this, "ChMas2"}, ChMacizadoIzq{this, "ChMacizadoIzq"},
        ChMacizadoDer{this, "ChMacizadoDer"}, ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"};
    CtlArray<platform::CheckBox> ChArV{this, "ChArV"};

    Ctl<platform::ListBox> ListViguetas{this, "ListViguetas"};
    Ctl<controls::UCButton> UCFicha{this, "UCFicha"};
    Ctl<platform::PictureBox> PctFicha{this, "PctFicha"}, PctnoFicha{this, "PctnoFicha"}, PcAncho{this, "PcAncho"},
        PctTramo{this, "PctTramo"}, PctMacizadoIzq{this, "PctMacizadoIzq"}, PctMacizadoDer{this, "PctMacizadoDer"},
        PictureIzq{this, "PictureIzq"}, PictureDer{this, "PictureDer"};
    CtlArray<platform::PictureBox> PtFor{this, "PtFor"}, PtP{this, "PtP"}, PctCotaTrAdy{this, "PctCotaTrAdy"};
    CtlArray<platform::Line> LnAv{this, "LnAv"};
    Ctl<platform::Label> lblTramo{this, "lblTramo"}, Label33{this, "Label33"};
    CtlArray<platform::Label> lblCercos{this, "lblCercos"};

    // The joist file: line n into the sheet boxes; the sheet into the lines
    // of its name (only while a joist type is chosen and the sheet is used).
    void leeVigueta(int n);
    void guardaVigueta();

    // The distance of the point load, kept by the span edits.
    double AuxCota = 0;
    // Colours of the extra-bar lines, taken at load.
    long ColorActivo = 0;
    long ColorInactivo = 0;

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;
    void onUnload() override;

private:
    void createContainers();
    void createSketch();
    void createLabels();
    void createStored();
    void arrangePanels();
    void wireHandlers();

    void CmbPlanta_Click();
    void cmbTipoFor_Click();
    void txtForj_Change(int index);
    void TxCota_Change(int index);
    void OpSiNo_Click();
    void ListViguetas_Click();
    void UCFicha_Click();
    void OpCort_Click(int index);
    void OpPosit_Click(int index);
    void ChArV_Click(int index);
    void ChMas1_Click();
    void ChMas2_Click();
    void ChMacizado_Click(bool left);

    building::TramoForjado tramo_{*this, building::VentanaForjado::Unidireccional};
};

} // namespace concrete_floors
