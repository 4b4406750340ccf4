#pragma once
// The project's building data window: storeys and their loads, use
// categories and heights (drawn as the building in elevation), the typical
// enclosure wall, the load steps, the project's materials and the soil.
// It shows the shared building data (core::Datos) in the project's unit
// system and, when accepted, writes them back, saves DATOS.~CE, writes the
// listing Datos.lCE and closes.
//
// Other windows read TxtCUsoP(i)/TxtCUsoS(j) and TextTotal by name, and the
// masonry properties tool writes TxResFab, TxCoefMin, TxtDensFabr,
// cmbCatControl and CmbCatEjec; any such access loads the window hidden.
// A hidden instance is loaded again from the shared building data when it
// is shown, accepted, or reached through building::DatosGenAlDia() after
// the building data or the open project changed.
#include "controls/button/ButtonLook.h"
#include "controls/button/UCButton.h"
#include "core/projectfiles/BuildingData.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

namespace building {

class DatosGen : public platform::Form, public controls::Botones<7> {
public:
    DatosGen() : Form(QStringLiteral("DatosGen")) {}

    // Elevation panel and counts.
    platform::Ctl<platform::PictureBox> Geom{this, "Geom"};
    platform::Ctl<platform::Label> lbEsquema{this, "lbEsquema"};
    platform::Ctl<platform::Label> lbPlan{this, "lbPlan"};
    platform::Ctl<platform::Label> lbSot{this, "lbSot"};
    platform::CtlArray<platform::ComboBox> cmbGeom{this, "cmbGeom"};
    platform::Ctl<platform::CheckBox> ChVerTerrPlant{this, "ChVerTerrPlant"};
    platform::Ctl<platform::CheckBox> ChVerCargas{this, "ChVerCargas"};
    platform::Ctl<platform::CheckBox> ChVerSelPilar{this, "ChVerSelPilar"};
    platform::Ctl<platform::Shape> ShMaster{this, "ShMaster"};
    platform::Ctl<platform::Shape> ShMaster2{this, "ShMaster2"};
    platform::CtlArray<platform::Shape> ShTapaSis{this, "ShTapaSis"};
    platform::Ctl<platform::Label> LbCS{this, "LbCS"};
    platform::Ctl<platform::Label> LbCu{this, "LbCu"};
    platform::Ctl<controls::UCButton> cmdCatUso{this, "cmdCatUso"};
    platform::CtlArray<platform::Image> AsignaC{this, "AsignaC"};
    platform::CtlArray<platform::Line> Ln{this, "Ln"};
    platform::CtlArray<platform::TextBox> TxtPProP{this, "TxtPProP"};
    platform::CtlArray<platform::TextBox> TxtConcP{this, "TxtConcP"};
    platform::CtlArray<platform::TextBox> TxtSobrP{this, "TxtSobrP"};
    platform::CtlArray<platform::TextBox> TxtSTabP{this, "TxtSTabP"};
    platform::CtlArray<platform::TextBox> TxtCUsoP{this, "TxtCUsoP"};
    platform::CtlArray<platform::TextBox> TxtPProS{this, "TxtPProS"};
    platform::CtlArray<platform::TextBox> TxtConcS{this, "TxtConcS"};
    platform::CtlArray<platform::TextBox> TxtSobrS{this, "TxtSobrS"};
    platform::CtlArray<platform::TextBox> TxtSTabS{this, "TxtSTabS"};
    platform::CtlArray<platform::TextBox> TxtCUsoS{this, "TxtCUsoS"};
    platform::CtlArray<platform::Line> lnViga1{this, "lnViga1"};
    platform::CtlArray<platform::Line> lnViga2{this, "lnViga2"};
    platform::CtlArray<platform::Line> lnSop1{this, "lnSop1"};
    platform::CtlArray<platform::Line> lnSop2{this, "lnSop2"};
    platform::CtlArray<platform::Line> lnSop3{this, "lnSop3"};
    platform::CtlArray<platform::Line> LnCotH{this, "LnCotH"};
    platform::CtlArray<platform::Line> LnCotV{this, "LnCotV"};
    platform::CtlArray<platform::Line> LnCotI{this, "LnCotI"};
    platform::CtlArray<platform::Label> lblPlanta{this, "lblPlanta"};
    platform::CtlArray<platform::TextBox> TxCot{this, "TxCot"};

    // Unit labels: 0 masonry strength, 1 soil stress, 2 panel loads, 3 enclosure.
    platform::CtlArray<platform::Label> lbST{this, "lbST"};
    platform::CtlArray<platform::Label> lbSI{this, "lbSI"};

    // Enclosure wall and load steps.
    platform::CtlArray<platform::TextBox> TextDescr{this, "TextDescr"};
    platform::CtlArray<platform::TextBox> TextValor{this, "TextValor"};
    platform::Ctl<platform::TextBox> TextTotal{this, "TextTotal"};
    platform::CtlArray<platform::TextBox> TextDia{this, "TextDia"};

    // Materials and soil.
    platform::CtlArray<platform::Label> Label15{this, "Label15"};
    platform::Ctl<platform::CheckBox> ChHormigon{this, "ChHormigon"};
    platform::Ctl<platform::ComboBox> CmbHorm{this, "CmbHorm"};
    platform::Ctl<platform::ComboBox> CmbAcero{this, "CmbAcero"};
    platform::Ctl<platform::ComboBox> cmbControl{this, "cmbControl"};
    platform::Ctl<platform::CheckBox> ChAcero{this, "ChAcero"};
    platform::Ctl<platform::ComboBox> CmbAcP{this, "CmbAcP"};
    platform::Ctl<platform::CheckBox> ChMadera{this, "ChMadera"};
    platform::Ctl<platform::ComboBox> CmbResis{this, "CmbResis"};
    platform::Ctl<platform::ComboBox> CmbServi{this, "CmbServi"};
    platform::Ctl<controls::UCButton> cmdAyuda{this, "cmdAyuda"};
    platform::Ctl<platform::CheckBox> ChFabrica{this, "ChFabrica"};
    platform::Ctl<platform::TextBox> TxResFab{this, "TxResFab"};
    platform::Ctl<platform::TextBox> TxCoefMin{this, "TxCoefMin"};
    platform::Ctl<platform::TextBox> TxtDensFabr{this, "TxtDensFabr"};
    platform::Ctl<platform::ComboBox> cmbCatControl{this, "cmbCatControl"};
    platform::Ctl<platform::ComboBox> CmbCatEjec{this, "CmbCatEjec"};
    platform::Ctl<controls::UCButton> cmdFabr{this, "cmdFabr"};
    platform::Ctl<platform::CheckBox> ChTerreno{this, "ChTerreno"};
    platform::Ctl<platform::Label> lbTens{this, "lbTens"};
    platform::Ctl<platform::TextBox> TxTens{this, "TxTens"};

    platform::Ctl<platform::Label> LbInstr{this, "LbInstr"};
    platform::Ctl<controls::UCButton> Aceptar{this, "Aceptar"};
    platform::Ctl<controls::UCButton> Cancelar{this, "Cancelar"};

    // Public routines.
    void Seccion();
    void Aceptar_Click();
    void pasaMatPan();
    void pasaPanMat();
    void ListaRtf();

    // Panel counts of the last Seccion or copy: storeys, basements, bands.
    int NP = 1, NS = 0, N = 1;

    // True when the last Aceptar_Click saved DATOS.~CE (and the listing);
    // false when a write failed and the window stayed open.
    bool Grabado = false;
    // True when the last Aceptar_Click wrote DATOS.~CE, whether or not its
    // listing could be written after it.
    bool DatosEscritos = false;

    // When the window is loaded but not shown and the building data or the
    // open project changed since its boxes were filled, loads it again from
    // the shared building data. True when it did.
    bool refresca();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;

private:
    void buildPanel();
    void buildSide();
    void layOut();
    void connectHandlers();

    void AsignaC_Click(int k);
    void TextValor_Change();
    void grupoMaterial(platform::CheckBox& check, int label, std::initializer_list<platform::Control*> inputs);
    void cmdCatUso_Click();
    void cmdAyuda_Click();
    void cmdFabr_Click();
    void filtraUso(int& keyAscii, bool sotano, platform::TextBox& box);

    platform::TextBox& nuevaCaja(platform::CtlArray<platform::TextBox>& array, int index);
    void creaNivel(int s);
    void repiteFilasNuevas();
    int sistema() const;
    bool alDia() const;
    void recarga();
    bool grabaListado();

    // What the boxes were filled from, so a hidden window can tell it is stale.
    core::DatosObra mostrado_;
    QString obraMostrada_;
    bool relleno_ = false;
    bool recargando_ = false;
    // The shown counts and list positions when the stored ones could not be
    // shown: accepting without changing them keeps the stored values.
    int npDatos_ = 1, nsDatos_ = 0;
    // The most storey rows, basement rows and storey bands shown since the
    // window was loaded: a row beyond them is shown for the first time.
    int vistasP_ = 0, vistasS_ = 0, vistasBandas_ = 0;
};

// The shared instance, loaded (hidden unless already shown) and holding the
// open project's building data.
DatosGen& DatosGenAlDia();

// The use-category letter that the building data window shows for slab row
// `fila` of the storeys above ground (0 the roof) or, with `sotano`, of the
// basements (from 1): what element windows read for their storey. A hidden
// window that still holds another project's data, or data changed since,
// is loaded again first. `comun` (the shared building data's letter) when
// the program has no such window or the window no such row.
QString CategoriaUsoMostrada(bool sotano, int fila, const QString& comun);

} // namespace building
