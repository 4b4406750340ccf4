#pragma once
// The drop-panel window: the solid zone of a waffle slab around the head of
// a column, with the slab section and its caissons, the rib bars, the
// column's position in plan with the spans around it (the column windows'
// plan sketch), the drop panel's sides, its top bars and punching rows, and
// the enclosure load; a one-storey load take-down (building/common) fills
// the shared column values while the user edits.
#include "building/common/ColumnSketch.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"

namespace concrete_floors {

using platform::Ctl;
using platform::CtlArray;

class frmAbaco : public controls::ElementForm {
public:
    frmAbaco();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrForjado{this, "FrForjado"},
        FrNervios{this, "FrNervios"}, FrPlanta{this, "FrPlanta"}, FrAbaco{this, "FrAbaco"};
    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"}, CmbRecub{this, "CmbRecub"}, CmbControl{this, "CmbControl"},
        CmbAcero{this, "CmbAcero"}, CmbHorm{this, "CmbHorm"}, cmbTipoFor{this, "cmbTipoFor"};
    CtlArray<platform::ComboBox> cmbCercos{this, "cmbCercos"};
    CtlArray<platform::TextBox> txtForj{this, "txtForj"}, LePil{this, "LePil"}, TxSep{this, "TxSep"};
    Ctl<platform::TextBox> PilX{this, "PilX"}, PilY{this, "PilY"}, AbacoX{this, "AbacoX"}, AbacoY{this, "AbacoY"},
        TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"};
    CtlArray<controls::UCMallazo> UCMall{this, "UCMall"};
    CtlArray<controls::UCNumDiam> UCArVig{this, "UCArVig"}, ArmX{this, "ArmX"}, ArmY{this, "ArmY"},
        ArmPunz{this, "ArmPunz"};
    CtlArray<controls::UCNumDiamSep> UCArCer{this, "UCArCer"};
    Ctl<platform::CheckBox> ChMas1X{this, "ChMas1X"}, ChMas1Y{this, "ChMas1Y"}, chkCercosX{this, "chkCercosX"},
        chkCercosY{this, "chkCercosY"};
    CtlArray<platform::CheckBox> ChX{this, "ChX"}, ChY{this, "ChY"}, ChPun{this, "ChPun"};
    CtlArray<platform::OptionButton> OpPosPil{this, "OpPosPil"};

    CtlArray<platform::PictureBox> PtFor{this, "PtFor"}, Ptpilar{this, "Ptpilar"}, PtAbaco{this, "PtAbaco"},
        PctSecc{this, "PctSecc"};
    CtlArray<platform::Shape> ImgPilar{this, "ImgPilar"};
    Ctl<platform::PictureBox> PctCerr{this, "PctCerr"};
    Ctl<platform::Label> Label15{this, "Label15"}, LbCortante{this, "LbCortante"};
    CtlArray<platform::Label> lbArm{this, "lbArm"}, lbCm{this, "lbCm"};

    // The take-down, gated by Iniciado: the storey's loads, the spans and
    // the enclosure load into the shared column values.
    void CalCargas();

    // False from the start of the window's load until its last steps.
    bool Iniciado = false;

protected:
    PickForm pickForm() const override { return PickForm::WindowFlag; }
    int storeyStart() const override { return 1; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;
    void afterPick() override;

private:
    void createContainers();
    void createSketches();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void CmbPlanta_Click();
    void cmbTipoFor_Click();
    // The rib width's minimum, once the width is whole.
    void txtForj_Entered(int index);
    void txtForj_Change(int index);
    void OpPosPil_Click(int index);
    // The sketches of a position, as a position choice and a caisson type
    // draw them.
    void dibujaPosicion(int index);
    void LePil_Change(int index);
    void TxtQ_Change(int index);
    void chkCercos_Click(int direction);
    void ChMas1_Click(int direction);
    void ChArm_Click(bool x, int index);
    void ChPun_Click(int index);

    // The visible plan sketch, and the drop-panel sketch of a position.
    int posicionVisible();
    int bocetoAbaco(int position);
    // PilY to the right of the column image of the sketch shown, PilX below it.
    void colocaPilar(int sketch);
    // The column image of a position's sketches by overhang box `index`.
    void desplazaPilar(int position, int index);

    building::EsquemaPilar esquema_{*this};
    int figuras_ = 0;
};

} // namespace concrete_floors
