#pragma once
// The short-corbel window: one of four typologies (a simple corbel, a beam
// framed into a corbel, a column carried on a corbel, a column carried
// eccentrically), the way the corbel is cast, its dimensions, the factored
// forces and the bars; the typology's pictures, and for an eccentric column
// the moment and shear a beam load gives.
#include "concrete_members/Pickers.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"

namespace concrete_members {

using platform::Ctl;
using platform::CtlArray;

class frmMensCorta : public controls::ElementForm {
public:
    frmMensCorta();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrmTipo{this, "FrmTipo"},
        FrmHormigonado{this, "FrmHormigonado"};
    CtlArray<platform::OptionButton> OpTipo{this, "OpTipo"};
    Ctl<platform::ComboBox> Hormig{this, "Hormig"}, CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"},
        cmbControl{this, "cmbControl"}, CmbRecub{this, "CmbRecub"};
    Ctl<platform::TextBox> TextCtg{this, "TextCtg"}, txtMom{this, "txtMom"}, txtCort{this, "txtCort"},
        TxArmado{this, "TxArmado"}, TxCercos{this, "TxCercos"}, txCuelgue{this, "txCuelgue"};
    CtlArray<platform::TextBox> TxCota{this, "TxCota"}, TxtRes1{this, "TxtRes1"};
    Ctl<UCNumDiam> UCArmPrinc{this, "UCArmPrinc"}, UCArmCercos{this, "UCArmCercos"},
        UCArmColgar{this, "UCArmColgar"};

    Ctl<platform::PictureBox> PtSeccZap{this, "PtSeccZap"}, Picture2{this, "Picture2"}, PictureM{this, "PictureM"},
        PictureV{this, "PictureV"}, PictArmado{this, "PictArmado"};
    CtlArray<platform::Image> ImageM{this, "ImageM"};
    Ctl<platform::Line> Line1{this, "Line1"};
    Ctl<platform::Label> LbColgar{this, "LbColgar"}, LbColgar2{this, "LbColgar2"};
    CtlArray<platform::Label> LblRes2{this, "LblRes2"};

    // The typology the window shows (0 to 3) and the pictures shown.
    int Tipo() const { return tipo_; }

protected:
    PickForm pickForm() const override { return PickForm::Double; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void mainValues() override;

private:
    void createContainers();
    void createSketch();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void OpTipo_Click(int index);
    void Hormig_Click();
    void TxCota_Change(int index);
    void TxCota_Entered(int index);
    void TxtQ_Change(int index);
    void DibujaMensula();
    void CalculaViga();

    int tipo_ = 0;
};

} // namespace concrete_members
