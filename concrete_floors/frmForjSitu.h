#pragma once
// The in-situ one-way slab window: one rib of a ribbed slab cast in place,
// as a strip between two supports, with the section, span sketch and loads
// per rib it shares with the one-way joist slab window, its bottom bars and
// the shear reinforcement of its two end zones.
#include "concrete_floors/EsquemaForjado.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"

namespace concrete_floors {

using platform::Ctl;
using platform::CtlArray;

class frmForjSitu : public controls::ElementForm {
public:
    frmForjSitu();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrSeccion{this, "FrSeccion"},
        FrNervio{this, "FrNervio"}, FrTramo{this, "FrTramo"}, FrCargas{this, "FrCargas"};
    Ctl<platform::ComboBox> CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"}, cmbControl{this, "cmbControl"},
        CmbRecub{this, "CmbRecub"}, CmbPlanta{this, "CmbPlanta"}, cmbPart{this, "cmbPart"},
        CmbAmbGral{this, "CmbAmbGral"}, CmbAmbEspec{this, "CmbAmbEspec"};
    CtlArray<platform::ComboBox> cmbCercos{this, "cmbCercos"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"};
    CtlArray<platform::TextBox> TxtV{this, "TxtV"}, txtForj{this, "txtForj"}, TxTrAd{this, "TxTrAd"},
        TxCota{this, "TxCota"}, TxtPil{this, "TxtPil"}, TxLv{this, "TxLv"};
    Ctl<platform::CheckBox> ChMas1{this, "ChMas1"}, ChMacizadoIzq{this, "ChMacizadoIzq"},
        ChMacizadoDer{this, "ChMacizadoDer"}, ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"};
    CtlArray<platform::CheckBox> ChArV{this, "ChArV"};
    CtlArray<controls::UCNumDiam> UCArVig{this, "UCArVig"};
    CtlArray<controls::UCNumDiamSep> UCArCer{this, "UCArCer"};
    CtlArray<controls::UCMallazo> UCMall{this, "UCMall"};
    CtlArray<platform::OptionButton> OpTramo{this, "OpTramo"};

    Ctl<platform::PictureBox> PctTramo{this, "PctTramo"}, PictureIzq{this, "PictureIzq"},
        PictureDer{this, "PictureDer"}, PctMacizadoIzq{this, "PctMacizadoIzq"}, PctMacizadoDer{this, "PctMacizadoDer"};
    CtlArray<platform::PictureBox> PtP{this, "PtP"}, PctCotaTrAdy{this, "PctCotaTrAdy"};
    CtlArray<platform::Line> LnAv{this, "LnAv"};
    Ctl<platform::Label> lblTramo{this, "lblTramo"};
    CtlArray<platform::Label> lblCercos{this, "lblCercos"}, LbCort{this, "LbCort"};

private:
    // Section, span sketch and loads per rib, shared with the joist slab.
    EsquemaForjado esquema_{*this, EsquemaForjado::Tipo::InSitu};

public:
    // The distance of the point load, kept by the span edits.
    double& AuxCota = esquema_.AuxCota;

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    void createContainers();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void CmbPlanta_Click();
    void CmbAmbGral_Click();
    void ChMas1_Click();
    void cmbCercos_Click();
};

} // namespace concrete_floors
