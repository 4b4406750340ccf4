#pragma once
// The steel column window: one rolled-steel column of the building with its
// storey, grade and use category, its section and the sections of the
// beams framing into it, its position in plan with the spans around it, end
// hinges and bracing, and what it keeps up to date while the user edits:
// the factored forces of the load take-down (building/common), the
// buckling-length factors, the buckling curves and the class of the section
// (steel_timber/CalculoAcero.h).
#include "building/common/ColumnLoads.h"
#include "building/common/ColumnSketch.h"
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"
#include "controls/pickers/UCPerfil.h"
#include "steel_timber/CalculoAcero.h"

#include <optional>

namespace steel_timber {

using platform::Ctl;
using platform::CtlArray;

class frmPilMet : public controls::ElementForm {
public:
    frmPilMet();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrGeometria{this, "FrGeometria"},
        FrPlanta{this, "FrPlanta"}, FrAlzado{this, "FrAlzado"}, FrPandeo{this, "FrPandeo"}, FrClase{this, "FrClase"};
    // The beams framing into the column: 0, 1 at the top joint, 2, 3 at the
    // bottom; stored under the design's spelling "UCviga".
    CtlArray<controls::UCPerfil> UCViga{this, "UCviga"};
    Ctl<controls::UCPerfil> UCPerfil1{this, "UCPerfil1"};
    Ctl<platform::ComboBox> cmbClase{this, "cmbClase"}, CmbPlanta{this, "CmbPlanta"}, CmbAcero{this, "CmbAcero"},
        CmbCaso{this, "CmbCaso"};
    Ctl<platform::TextBox> txtCurvaX{this, "txtCurvaX"}, txtCurvaY{this, "txtCurvaY"}, TxtBetaX{this, "TxtBetaX"},
        TxtBetaY{this, "TxtBetaY"}, TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"};
    Ctl<platform::CheckBox> ChkArriostradaX{this, "ChkArriostradaX"}, ChkArriostradaY{this, "ChkArriostradaY"},
        ChRotS{this, "ChRotS"}, ChRotI{this, "ChRotI"}, ChPilSup{this, "ChPilSup"};
    CtlArray<platform::OptionButton> OpPosPil{this, "OpPosPil"};
    CtlArray<platform::TextBox> LePil{this, "LePil"};
    CtlArray<platform::PictureBox> Ptpilar{this, "Ptpilar"};
    Ctl<controls::UCButton> cmdCatUso{this, "cmdCatUso"}, cmdClase{this, "cmdClase"};

    // The take-down of the steel variant, then the buckling-length factors;
    // `avisa` false holds back the message of a column without a position
    // (a value still being typed). False when the take-down stopped: with
    // no position the factors are none, with a number too large to hold
    // nothing is computed.
    bool CalCargas(bool avisa = true);
    // The buckling-length factors into CalcAcero (a factor that cannot be
    // computed is none).
    void CalBeta();
    // The section class, then the buckling curves of the picker's section.
    void AsignaCurvas();
    void CalClaseSeccion();

protected:
    int storeyStart() const override { return 1; }
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    void comboDefaults() override;
    void ownDefaults() override;
    void mainValues() override;

private:
    // What a recalculation shows afterwards.
    enum Muestra { Axil = 1, Momentos = 2, FactorX = 4, FactorY = 8, Todo = 15 };

    void createContainers();
    void createLabels();
    void createStored();
    void arrangePanels();
    void wireHandlers();

    // The take-down's inputs; none when a box holds a number too large to hold.
    std::optional<building::EntradaBajada> entrada();
    enum class Bajada { Hecha, SinPosicion, SinNumeros };
    Bajada bajada(bool avisa);
    // The take-down, then the boxes of `muestra`; after a take-down that
    // found no position, only the factor boxes of `muestra` (empty).
    void Recalcula(int muestra, bool avisa = true);
    void Muestra(int muestra);
    // A section picker's edit is whole: the factors, and the curves and
    // class of the column's own section.
    void Seccion_Entered(controls::UCPerfil& picker);
    void CmbPlanta_Click();
    void ChPilSup_Click();
    void ChRot_Click(bool superior);
    void ChkArriostrada_Click(bool x);
    void OpPosPil_Click(int index);
    void LePil_Change(int index);
    void LePil_Entered(int index);
    void TxtQ_Change(int index);
    void txtCurva_Entered(platform::TextBox& box);
    SeccionPilar seccion() const;

    building::EsquemaPilar esquema_{*this};
    building::AvisoSinPosicion aviso_;
    // A storey choice is running: it recalculates everything once at its end.
    bool enPlanta_ = false;
    // The curves last shown in the boxes; a box given another text gets them back
    // when the section gives none.
    Curvas curvas_{QStringLiteral("c"), QStringLiteral("c")};
};

} // namespace steel_timber
