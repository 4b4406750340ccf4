#pragma once
// The stair and ramp window: one reinforced-concrete stair or ramp slab of
// four types (one flight, two flights, ramp, one flight with a landing),
// each with its sketch, its dimensions, the support condition at each end
// and the bars per metre of slab width; the sections of slab and landings,
// the loads on the slab and the concrete materials.
#include "concrete_members/Pickers.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"

namespace concrete_members {

using platform::Ctl;
using platform::CtlArray;

class frmEscHorm : public controls::ElementForm {
public:
    frmEscHorm();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrameTipo{this, "FrameTipo"},
        FrameSeccion{this, "FrameSeccion"}, FrameCargas{this, "FrameCargas"};
    CtlArray<platform::OptionButton> OptLosa{this, "OptLosa"};
    Ctl<platform::PictureBox> PictH1{this, "PictH1"}, PictH2{this, "PictH2"}, PictRampa{this, "PictRampa"},
        PictHD{this, "PictHD"};

    // Dimensions of each sketch (m).
    CtlArray<platform::TextBox> TxCotaH1{this, "TxCotaH1"}, TxCotaH2{this, "TxCotaH2"},
        TxCotaRampa{this, "TxCotaRampa"}, TxCotaDesc{this, "TxCotaDesc"};
    // End groups and their support images.
    CtlArray<platform::OptionButton> OptH1izq{this, "OptH1izq"}, OptH1der{this, "OptH1der"},
        OptH2izqS{this, "OptH2izqS"}, OptH2izqI{this, "OptH2izqI"}, OptH2der{this, "OptH2der"},
        OptRampaApoIzq{this, "OptRampaApoIzq"}, OptRampaApoDer{this, "OptRampaApoDer"},
        OptDApoIzq{this, "OptDApoIzq"}, OptDApoDer{this, "OptDApoDer"};
    CtlArray<platform::Image> ImgH1ApoIzq{this, "ImgH1ApoIzq"}, ImgH1ApoDer{this, "ImgH1ApoDer"},
        ImgH2ApoIzqS{this, "ImgH2ApoIzqS"}, ImgH2ApoIzqI{this, "ImgH2ApoIzqI"}, ImgH2ApoDer{this, "ImgH2ApoDer"},
        ImgRampaApoIzq{this, "ImgRampaApoIzq"}, ImgRampaApoDer{this, "ImgRampaApoDer"},
        ImgDaIzq{this, "ImgDaIzq"}, ImgDaDer{this, "ImgDaDer"};
    // Bars per metre of slab width; UCNumDiamH2(10) hangs the landing.
    CtlArray<UCNumDiam> UCNumDiamH1{this, "UCNumDiamH1"}, UCNumDiamH2{this, "UCNumDiamH2"},
        UCNumDiamRampa{this, "UCNumDiamRampa"}, UCNumDiamDesc{this, "UCNumDiamDesc"};
    Ctl<platform::Line> LnColgado{this, "LnColgado"};

    // Sections and loads.
    CtlArray<platform::TextBox> TxtCanto{this, "TxtCanto"}, txtAncho{this, "txtAncho"};
    Ctl<platform::TextBox> txtSobrUso{this, "txtSobrUso"}, txtSolado{this, "txtSolado"};
    Ctl<platform::Label> Label3{this, "Label3"}, Label7{this, "Label7"}, Label10{this, "Label10"};
    CtlArray<platform::Label> LbCanto{this, "LbCanto"};

    Ctl<platform::ComboBox> CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"}, cmbControl{this, "cmbControl"},
        CmbRecub{this, "CmbRecub"}, CmbAmbGral{this, "CmbAmbGral"}, CmbAmbEspec{this, "CmbAmbEspec"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"};

    // The slab type number the last main-button run gave the calculation module.
    int TipoLosaCalculo = 0;

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;
    void calculationEntry() override;

private:
    void createContainers();
    void createStored();
    void drawSketches();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void OptLosa_Click(int index);
    // The second landing's width from the slab type chosen and the slab's width.
    void CalAnchoDescansillo2();
    void OptApoyo_Click(CtlArray<platform::Image>& images, int index);
    void OptH2der_Click(int index);
    void TxtCanto_Change(int index);
    void CmbAmbGral_Click();
};

} // namespace concrete_members
