#pragma once
// The cantilever retaining wall window: a concrete cantilever wall on a
// strip footing or a gravity wall of masonry, each with its sketch and
// dimensions; crown loads, surcharge, backfill and foundation soil with
// presets, the wall friction and the soil stress.
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCZapatas.h"

namespace foundations {

using platform::Ctl;
using platform::CtlArray;

class frmMuroCont : public controls::ElementForm {
public:
    frmMuroCont();

    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"};
    Ctl<platform::ComboBox> CmbTipo{this, "CmbTipo"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"}, CmbRecub{this, "CmbRecub"}, CmbTerreno{this, "CmbTerreno"},
        CmbTerr{this, "CmbTerr"};
    Ctl<platform::CheckBox> ChkMortero{this, "ChkMortero"}, Check1{this, "Check1"}, chkEmpPasivo{this, "chkEmpPasivo"};
    Ctl<platform::TextBox> TxtDensFabr{this, "TxtDensFabr"}, TxCoefAcc{this, "TxCoefAcc"}, Text1{this, "Text1"},
        Text2{this, "Text2"}, Text3{this, "Text3"}, Text4{this, "Text4"}, Text5{this, "Text5"},
        TxtDensidad{this, "TxtDensidad"}, TxtAngulo{this, "TxtAngulo"}, TxtCohesion{this, "TxtCohesion"},
        TxtCotaTacon{this, "TxtCotaTacon"}, TxtCotaSuelo{this, "TxtCotaSuelo"}, TxCotaAlto{this, "TxCotaAlto"},
        TxCotaAncho{this, "TxCotaAncho"};
    CtlArray<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxCotaMuro{this, "TxCotaMuro"}, TxVuelo{this, "TxVuelo"};
    CtlArray<platform::OptionButton> OptDelta{this, "OptDelta"};
    CtlArray<controls::UCZapatas> UCArmMuro{this, "UCArmMuro"}, UCArmZap{this, "UCArmZap"};
    Ctl<platform::PictureBox> PictMurHor{this, "PictMurHor"}, PictMurFab{this, "PictMurFab"},
        PictDatHor{this, "PictDatHor"}, PictDatFab{this, "PictDatFab"};
    Ctl<platform::Image> ImgHQIncli{this, "ImgHQIncli"}, ImgHQHoriz{this, "ImgHQHoriz"},
        ImgFQIncli{this, "ImgFQIncli"}, ImgFQHoriz{this, "ImgFQHoriz"}, ImgTaconSi{this, "ImgTaconSi"},
        ImgTaconNo{this, "ImgTaconNo"}, ImgIzqSi{this, "ImgIzqSi"}, ImgIzqNo{this, "ImgIzqNo"},
        ImgDerSi{this, "ImgDerSi"}, ImgDerNo{this, "ImgDerNo"};
    CtlArray<platform::Image> ImgAxil{this, "ImgAxil"}, ImgMtoMas{this, "ImgMtoMas"}, ImgMtoMenos{this, "ImgMtoMenos"};
    Ctl<platform::Shape> ShFabrica{this, "ShFabrica"};
    CtlArray<platform::Label> LblRes1{this, "LblRes1"}, LblRes2{this, "LblRes2"};

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    // The sketches and the panels of the data frame.
    struct Paneles {
        platform::Control *hor, *fab, *cargas, *relleno, *rozamiento, *terreno, *seguridad;
    };
    Paneles paneles();
    void creaBocetos();
    void creaAlmacenados();
    void dispon();
    void enlaza();

    void CmbTipo_Click();
    void ChkMortero_Click();
    void CmbTerreno_Click();
    void CmbTerr_Click();
    void rellenoIdemTerreno();
    void TxCotaMuro_Change();
    void TxVuelo_Change();
    void recortaSuelo();
    void TxtCotaTacon_Change();
    void TxtQ_Change();
    void anchoZapata();
};

} // namespace foundations
