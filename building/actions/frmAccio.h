#pragma once
// The actions window: snow on the roof, wind pressure and suction per
// storey and the seismic forces per storey of the open project, each
// switched on by its check box. A project has one actions element, always
// titled "Acciones", which the window loads when it opens; its main button
// computes the actions switched on, writes the listing <title>.lCK and
// saves <title>.~CK.
//
// Beside the data frame it has two panels shown on top of it: the storey
// masses (surface, enclosure length and concentrated loads of every slab)
// and the soil strata of the seismic soil coefficient.
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "platform/rtf/RichTextBox.h"
#include "core/elementfiles/ElementFileState.h"

#include <optional>

namespace building {

using platform::Ctl;
using platform::CtlArray;

class frmAccio : public controls::ElementForm {
public:
    frmAccio();

    // The stored controls for a project of `plantas` storeys and `sotanos`
    // basements, in the window's control order (its element-file order).
    static QStringList OrdenControles(int plantas, int sotanos);

    // The command strip.
    Ctl<platform::PictureBox> Picture1{this, "Picture1"};
    Ctl<platform::CheckBox> ChNieve{this, "ChNieve"}, ChViento{this, "ChViento"}, ChSismo{this, "ChSismo"};
    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, UCframe3{this, "UCframe3"};
    Ctl<controls::UCButton> cmdAltitud{this, "cmdAltitud"}, cmdEolica{this, "cmdEolica"}, cmdAgG{this, "cmdAgG"};

    // The action frames.
    Ctl<controls::UCframe> UCNieve{this, "UCNieve"}, UCSobrNieve{this, "UCSobrNieve"}, UCviento{this, "UCviento"},
        UCCargaViento{this, "UCCargaViento"}, UCSismo{this, "UCSismo"}, UCCargaSismica{this, "UCCargaSismica"},
        UCplantas{this, "UCplantas"}, UCSuelo{this, "UCSuelo"};
    Ctl<platform::ComboBox> cmbNieve{this, "cmbNieve"}, cmbZonEol{this, "cmbZonEol"}, cmbEntorno{this, "cmbEntorno"},
        cmbImportSismo{this, "cmbImportSismo"}, cmbEstruct{this, "cmbEstruct"}, cmbSueloSismo{this, "cmbSueloSismo"},
        cmbCompart{this, "cmbCompart"}, cmbDuct{this, "cmbDuct"};
    Ctl<platform::TextBox> txtNieve{this, "txtNieve"}, txtSobrNieve{this, "txtSobrNieve"}, txtAlt{this, "txtAlt"},
        txtAnch{this, "txtAnch"}, txtLong{this, "txtLong"}, txtEsb{this, "txtEsb"}, txtPres{this, "txtPres"},
        txtSuc{this, "txtSuc"}, txtEsby{this, "txtEsby"}, txtPresy{this, "txtPresy"}, txtSucy{this, "txtSucy"},
        TextAb{this, "TextAb"}, txtSismoK{this, "txtSismoK"}, txtSismoC{this, "txtSismoC"}, txtBeta{this, "txtBeta"},
        txtRo{this, "txtRo"}, txtS{this, "txtS"}, TextAc{this, "TextAc"}, txtTf{this, "txtTf"},
        txtModo{this, "txtModo"}, txtPant1{this, "txtPant1"};
    Ctl<platform::Label> lblPant{this, "lblPant"};
    Ctl<controls::UCButton> cmdSueloSismo{this, "cmdSueloSismo"}, CmdMasas{this, "CmdMasas"};
    Ctl<platform::RichTextBox> RichTextBox2{this, "RichTextBox2"}, RichTextBox3{this, "RichTextBox3"};

    // The storey masses panel: storey rows r (0 the roof), basement rows j.
    CtlArray<platform::TextBox> TxtSupeP{this, "TxtSupeP"}, TxtSupeS{this, "TxtSupeS"}, TxtLongP{this, "TxtLongP"},
        TxtLongS{this, "TxtLongS"}, TxtSingP{this, "TxtSingP"}, TxtSingS{this, "TxtSingS"};
    CtlArray<platform::Label> lblPlanta{this, "lblPlanta"};
    Ctl<platform::Label> LbCu{this, "LbCu"}, LbCS{this, "LbCS"};
    CtlArray<platform::PictureBox> AsignaC{this, "AsignaC"};
    Ctl<controls::UCButton> UCOK{this, "UCOK"};

    // The soil strata panel.
    Ctl<platform::TextBox> txtEstratos{this, "txtEstratos"}, txtC{this, "txtC"};
    CtlArray<platform::ComboBox> cmbSuelo{this, "cmbSuelo"};
    CtlArray<platform::TextBox> txtEspesor{this, "txtEspesor"};
    CtlArray<platform::Label> lblSuelo{this, "lblSuelo"};
    Ctl<controls::UCButton> UCOK1{this, "UCOK1"}, UCOK2{this, "UCOK2"};

    // Public routines: the main button (computes, lists, saves and loads
    // "Acciones" again) and the layout of the masses panel.
    void CmdCalcular_Click();
    void Seccion();

    // The masses rows follow the project's storeys and basements: a file
    // saved under other counts reads whole, its rows the building no longer
    // has kept in hidden rows (and saved again as they were).
    bool followsData(const QString& array) override;
    platform::Control* memberForFile(const QString& array, int index) override;

    // The masses panel: opened when the seismic action is ticked by hand.
    void CmdMasas_Click();
    void UCOK_Click();
    void AsignaC_Click(int index);

    // The calculations the load and the main button run.
    void CalNieve();
    void CalViento();
    void CalSismo();
    void CalBeta();
    void ListaAcciones();

    // The seismic choices and the soil strata panel.
    void cmbImportSismo_Click();
    void cmbSueloSismo_Click();
    void cmdSueloSismo_Click();
    void txtEstratos_Change();
    void txtEstratos_Entered();
    void UCOK2_Click();
    void UCOK1_Click();

    // The "Mapa" buttons: each shows its picker and takes back what it left.
    void cmdAltitud_Click();
    void cmdEolica_Click();
    void cmdAgG_Click();

    // Whether the last load read "Acciones" completely, and whether the
    // last main-button run saved the element.
    bool cargaCompleta() const { return cargaCompleta_; }
    bool grabado() const { return grabado_; }

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;

private:
    void createContainers();
    void createStored();
    void createRows();
    void createLabels();
    void arrangePanels();
    void wireHandlers();
    void wireSismo();
    void wireResults();

    // One reading of a title's data file and, when there is one, its listing.
    core::LoadStatus leeAcciones(QString& title);
    void acciones();
    // The block of each action the load and the main button run: its results
    // when it is ticked, its table emptied when not.
    void accionNieve();
    void accionViento();
    void accionSismo();
    // An action's block run for an edit: its messages wait for the main button.
    void sinAvisos(void (frmAccio::*accion)());
    void aviso(int mensaje, int titulo);
    // The strata panel's coefficient as its boxes give it.
    void siguenEstratos();
    void marcaAccion(platform::CheckBox& check, platform::Control& a, platform::Control& b);
    void panelMasasAbierto(bool open);
    platform::TextBox* nuevaFila(CtlArray<platform::TextBox>& column, int row);
    void colorea(platform::TextBox& box, long colour);

    bool cargaCompleta_ = false;
    bool grabado_ = false;
    bool avisa_ = true;
};

// The converter's step for an actions data file: a fresh load of the
// window (which reads "Acciones") and, only after a complete read, its main
// button. True when saved, false when not, nothing when the window is not
// part of this program.
std::optional<bool> ConvierteAcciones();

// New messages of the actions window.
inline constexpr int MsgSinTablaNieve = 1933;   // snow table missing or damaged
inline constexpr int MsgSinZona = 1934;         // no zone chosen: the action is not computed
inline constexpr int MsgDimensionViento = 1935; // note of a wind direction without a valid dimension
inline constexpr int MsgSinFuerzasSismo = 1937; // a height of 0 or no masses: no seismic forces

// A result table: its text in red, nothing selected.
void PonTablaRoja(platform::RichTextBox& box, const QString& text);

} // namespace building
