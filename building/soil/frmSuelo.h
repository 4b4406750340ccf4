#pragma once
// The soil window: the allowable pressure of the foundation soil under a
// footing or a raft. The bearing (collapse) pressure from a bearing-capacity
// formula whose correction factors follow every input they depend on, the
// service pressure on sound rock, and the service pressure on granular soil
// from a standard penetration test. Quantities are in fixed units (kN/m2,
// kg/m3, m, mm, degrees) whatever the project's unit system.
//
// Its main button calculates, writes the listing fragment <title>.lCS and
// then saves the element; the calculations themselves live in SueloCalc.
#include "building/soil/SueloCalc.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"

#include <functional>
#include <optional>

namespace building::soil {

using platform::Ctl;

class frmSuelo : public controls::ElementForm {
public:
    frmSuelo();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    // Stored inputs and results, in that order.
    Ctl<platform::TextBox> txtV{this, "txtV"}, txtHy{this, "txtHy"}, txtIg{this, "txtIg"}, txtIq{this, "txtIq"},
        txtIc{this, "txtIc"}, txtHx{this, "txtHx"}, txtB{this, "txtB"}, txtSg{this, "txtSg"}, txtSq{this, "txtSq"},
        txtSc{this, "txtSc"}, txtA{this, "txtA"}, txtDg{this, "txtDg"}, txtDq{this, "txtDq"}, txtDc{this, "txtDc"},
        txtD{this, "txtD"}, txtTg{this, "txtTg"}, txtTq{this, "txtTq"}, txtTc{this, "txtTc"},
        txtAng{this, "txtAng"}, txtQd{this, "txtQd"}, txtKsp{this, "txtKsp"}, txtQu{this, "txtQu"},
        txtS{this, "txtS"}, txtAp{this, "txtAp"};
    Ctl<platform::CheckBox> chkServ{this, "chkServ"};
    Ctl<platform::TextBox> txtSPT{this, "txtSPT"}, txtAnchoEfect{this, "txtAnchoEfect"},
        txtAsiento{this, "txtAsiento"};
    Ctl<platform::ComboBox> ComboCim{this, "ComboCim"};
    Ctl<platform::TextBox> Text6{this, "Text6"}, Text1{this, "Text1"}, txtNg{this, "txtNg"}, txtNq{this, "txtNq"},
        txtNc{this, "txtNc"}, txtTa{this, "txtTa"}, txtTaServ{this, "txtTaServ"}, Text5{this, "Text5"},
        txtTadm{this, "txtTadm"}, txtServ{this, "txtServ"}, Text4{this, "Text4"};
    Ctl<platform::ComboBox> CmbTerreno{this, "CmbTerreno"};
    Ctl<platform::TextBox> Text3{this, "Text3"}, Text2{this, "Text2"};

    // Groups, captions and sketches.
    Ctl<controls::UCframe> FraDatos{this, "FraDatos"}, FraResultados{this, "FraResultados"},
        FraHundimiento{this, "FraHundimiento"}, FraInclin{this, "FraInclin"}, FraForma{this, "FraForma"},
        FraProf{this, "FraProf"}, FraTalud{this, "FraTalud"}, FraRoca{this, "FraRoca"},
        FraGranular{this, "FraGranular"}, FraCimiento{this, "FraCimiento"};
    Ctl<platform::Label> lblAncho{this, "lblAncho"}, lblLargo{this, "lblLargo"}, lblCohesion{this, "lblCohesion"},
        lblRozamiento{this, "lblRozamiento"};
    Ctl<platform::PictureBox> PictureAis{this, "PictureAis"}, PictureSot{this, "PictureSot"},
        PictureLosa{this, "PictureLosa"};

    // The width box's edit is finished (focus leaves it, or Enter).
    void txtB_LostFocus();

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void ownDefaults() override;
    // The main button's calculation: granular service pressure, then the
    // rock or the bearing calculation, each writing the listing.
    void mainValues() override;
    // This window calls no calculation module of its own.
    void calculationEntry() override {}

private:
    void createGroups();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void CmbTerreno_Click();
    void ComboCim_Click();
    void txtB_Change();
    // The effective width is the width: copied once its value is whole.
    void Text6_Entered();
    void chkServ_Click();
    // V, Hx or Hy entered with no vertical load.
    void AvisoSinCargaVertical();
    // An input of the allowable pressures changed.
    void PresionCaducada();

    // The computed boxes, each refreshed from its inputs.
    void FactForma();
    void Sobrecarga();
    void FactProfundidad();
    void FactInclin();
    void FactTalud();
    std::optional<Factores> FactCapacidad();
    // The rock factor and pressures; false when they have no value.
    bool RocaEnCajas();

    // Length (or diameter) and width as the shape factors take them.
    struct Lados {
        double L, B;
    };
    Lados lados() const;
    // The effective width of the γ term and the depth factors.
    double anchoDeCalculo() const;

    void Calc_Suelo();
    void CalRoca(bool listing);
    void CalGranular();
    void ListaHundimiento();
    void ListaServicio();

    // Sets the width from code: it is shown with two decimals at once.
    void setWidth(const QString& text);
    // The message for a result left empty, each message once per run of
    // the main button.
    void avisoSinResultado(int mensaje);
    void writeListing(const QStringList& lines);
    // The text of a box by name, for the listings.
    std::function<QString(const char*)> caja();

    bool widthFromCode_ = false;
    bool inMainRun_ = false;
    QList<int> warnedThisRun_;
};

} // namespace building::soil
