#pragma once
// The concrete column window: one column of the building with its storey,
// materials and cover, its section (rectangular with two main bar groups and
// two optional lateral ones, or circular) with stirrups, its position in
// plan with the spans around it, and the factored forces at its head that
// the load take-down gives while the user edits (building/common).
#include "building/common/ColumnLoads.h"
#include "building/common/ColumnSketch.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/BarPickers.h"

namespace concrete_floors {

using platform::Ctl;
using platform::CtlArray;

class frmPilHorm : public controls::ElementForm {
public:
    frmPilHorm();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrSeccion{this, "FrSeccion"},
        FrPlanta{this, "FrPlanta"}, FrAlzado{this, "FrAlzado"};
    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"}, CmbRecub{this, "CmbRecub"}, CmbControl{this, "CmbControl"},
        CmbAcero{this, "CmbAcero"}, CmbHorm{this, "CmbHorm"}, CmbForma{this, "CmbForma"},
        cmbesviada{this, "cmbesviada"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        txtW{this, "txtW"};
    CtlArray<platform::TextBox> LePil{this, "LePil"}, txtTramo{this, "txtTramo"};
    CtlArray<platform::OptionButton> OpPosPil{this, "OpPosPil"};
    CtlArray<controls::UCNumDiam> UCArmPilar{this, "UCArmPilar"};
    CtlArray<platform::CheckBox> ChPil{this, "ChPil"};
    Ctl<controls::UCNumDiamSep> UCCercos{this, "UCCercos"}, UCNumDiamSep1{this, "UCNumDiamSep1"};
    Ctl<platform::CheckBox> ChPilSup{this, "ChPilSup"};
    Ctl<platform::PictureBox> PctCuadr{this, "PctCuadr"}, PctCir{this, "PctCir"};
    CtlArray<platform::PictureBox> Pctllave{this, "Pctllave"}, Ptpilar{this, "Ptpilar"};
    Ctl<platform::Label> Lbnota{this, "Lbnota"};

    // The take-down, gated by Iniciado: the window's inputs and the
    // project's building data into the shared column values. False when it
    // did not run to its end (gated, no position, a number too large).
    bool CalCargas();

    // False from the start of the window's load until its last steps, and
    // while a storey change adjusts the upper-column box.
    bool Iniciado = false;

protected:
    PickForm pickForm() const override { return PickForm::WindowFlag; }
    bool selectsFirstEntries() const override { return false; }
    int storeyStart() const override { return 1; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    void createContainers();
    void createSection();
    void createStored();
    void createLabels();
    void arrangePanels();
    void wireHandlers();

    void MuestraCargas();
    void CmbPlanta_Click();
    void ChPilSup_Click();
    void ChPil_Click(int index);
    void CmbForma_Click();
    void OpPosPil_Click(int index);
    void LePil_Entered(int index);
    void TxtQ_Change(int index);

    building::EsquemaPilar esquema_{*this};
    building::AvisoSinPosicion aviso_;
};

} // namespace concrete_floors
