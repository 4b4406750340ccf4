#pragma once
// The timber column window: one timber column of the building with its
// storey, service and strength classes, its section (rectangular or
// circular), fire data, its position in plan with the spans around it, end
// hinges and bracing, and what it keeps up to date while the user edits:
// the factored forces of the load take-down (building/common, timber
// variant) and the buckling-length factors (steel_timber/CalculoMadera.h).
// Its handlers test the window's own loading flag Leyendo.
#include "building/common/ColumnLoads.h"
#include "building/common/ColumnSketch.h"
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"

#include <optional>

namespace steel_timber {

using platform::Ctl;
using platform::CtlArray;

class frmPilMade : public controls::ElementForm {
public:
    frmPilMade();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrGeometria{this, "FrGeometria"},
        FrFuego{this, "FrFuego"}, FrPlanta{this, "FrPlanta"}, FrAlzado{this, "FrAlzado"}, FrPandeo{this, "FrPandeo"};
    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"}, CmbServi{this, "CmbServi"}, CmbResis{this, "CmbResis"},
        CmbForma{this, "CmbForma"}, CmbUso{this, "CmbUso"}, cmbesviada{this, "cmbesviada"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtBetaX{this, "TxtBetaX"}, TxtBetaY{this, "TxtBetaY"}, TxtEF{this, "TxtEF"}, TxtPorcent{this, "TxtPorcent"};
    CtlArray<platform::TextBox> txtTramo{this, "txtTramo"}, LePil{this, "LePil"};
    Ctl<platform::CheckBox> ChkArriostradaX{this, "ChkArriostradaX"}, ChkArriostradaY{this, "ChkArriostradaY"},
        ChRotI{this, "ChRotI"}, ChRotS{this, "ChRotS"}, ChPilSup{this, "ChPilSup"};
    CtlArray<platform::OptionButton> OpPosPil{this, "OpPosPil"};
    Ctl<platform::PictureBox> PctCuadr{this, "PctCuadr"}, PctCir{this, "PctCir"};
    CtlArray<platform::PictureBox> Ptpilar{this, "Ptpilar"};
    Ctl<controls::UCButton> cmdAyuda{this, "cmdAyuda"};

    // The take-down of the timber variant, then the buckling-length factors.
    // False when the take-down stopped (no position, a number too large).
    bool CalCargas();

protected:
    PickForm pickForm() const override { return PickForm::WindowFlag; }
    int storeyStart() const override { return 1; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void afterPick() override;
    void mainValues() override;

private:
    // What a recalculation shows afterwards: set A (all), M (moments and
    // factors), or one factor.
    enum Muestra { Axil = 1, Momentos = 2, FactorX = 4, FactorY = 8 };
    static constexpr int SetA = Axil | Momentos | FactorX | FactorY;
    static constexpr int SetM = Momentos | FactorX | FactorY;

    void createContainers();
    void createSections();
    void createLabels();
    void createStored();
    void arrangePanels();
    void wireHandlers();

    // The take-down's inputs; none when a box holds a number too large to hold.
    std::optional<building::EntradaBajada> entrada();
    void CalBeta(const building::EntradaBajada& e);
    // The take-down, then the boxes of `muestra` (none when it stopped).
    void Recalcula(int muestra);
    void Muestra(int muestra);
    // Whether the section boxes of the chosen shape hold sizes above 0.
    bool seccionValida();

    void CmbPlanta_Click();
    void CmbForma_Click();
    void ChPilSup_Click();
    void ChRot_Click(bool superior);
    void ChkArriostrada_Click(bool x);
    void OpPosPil_Click(int index);
    void LePil_Change(int index);
    void LePil_Entered(int index);
    // The span rule: the spans of the position and the section's size checked,
    // then everything the spans feed.
    void ReglaLuces();
    // A side or the shape edited: what a span edit held back runs now.
    void Seccion_Entered();
    void TxtQ_Change(int index);

    building::EsquemaPilar esquema_{*this};
    // A span edit that the section's size held back, or an element read with
    // its section incomplete: its forces wait for the section.
    bool retenido_ = false;
    // A storey choice is running: it recalculates everything at its end.
    bool enPlanta_ = false;
};

} // namespace steel_timber
