#pragma once
// The regular-frame beam window: one span of a reinforced-concrete beam in
// a frame of a regular plan. Besides the concrete beam's inputs (section,
// supports, loads in up to three segments, bars with extra layers, stirrups,
// materials, storey, transverse bending) it holds the plan scheme: the
// plan's dimensions, the numbers of frame and slab spans and the beam
// studied, from which the span, the cantilevers, the ends, the slab spans
// and the line loads of the beam are derived (PlanScheme.h), drawn as a
// plan sketch whose cover panels hide the spans beyond the chosen counts.
#include "concrete_members/Pickers.h"
#include "concrete_members/PlanScheme.h"
#include "controls/elementframe/BeamElevation.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/elementframe/LoadSegments.h"
#include "controls/frame/UCframe.h"

#include <array>
#include <optional>

namespace concrete_members {

using platform::Ctl;
using platform::CtlArray;

class frmVigRegHorm : public controls::ElementForm {
public:
    frmVigRegHorm();

    // The stored controls, in the window's control order (its element-file order).
    static const QStringList& OrdenControles();

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, UCframeT{this, "UCframeT"},
        Frame1{this, "Frame1"}, Frame3{this, "Frame3"}, FrameRedistr{this, "FrameRedistr"};
    Ctl<platform::ComboBox> CmbAmbGral{this, "CmbAmbGral"}, CmbAmbEspec{this, "CmbAmbEspec"}, cmbPart{this, "cmbPart"},
        CmbHorm{this, "CmbHorm"}, CmbAcero{this, "CmbAcero"}, cmbControl{this, "cmbControl"},
        CmbRecub{this, "CmbRecub"}, CmbPlanta{this, "CmbPlanta"}, CmTramos{this, "CmTramos"},
        cmbTrPort{this, "cmbTrPort"}, cmbTrForj{this, "cmbTrForj"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"}, TxRedistr{this, "TxRedistr"};
    CtlArray<platform::TextBox> txtPil{this, "txtPil"}, TxLv{this, "TxLv"}, txtCort{this, "txtCort"},
        TxCota{this, "TxCota"}, TextDviga{this, "TextDviga"}, txtCotHz{this, "txtCotHz"},
        txtCotVert{this, "txtCotVert"}, txtMom{this, "txtMom"}, txtCor{this, "txtCor"}, txtGiro{this, "txtGiro"};
    CtlArray<platform::OptionButton> optViga{this, "optViga"};
    Ctl<platform::CheckBox> ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"}, ChPilIzq{this, "ChPilIzq"},
        ChPilDer{this, "ChPilDer"}, ChTrans{this, "ChTrans"};
    CtlArray<platform::CheckBox> ChArV{this, "ChArV"};
    CtlArray<UCNumDiam> UCArVig{this, "UCArVig"};
    CtlArray<UCNumDiamSep> UCArCer{this, "UCArCer"};

    // The beam picture.
    Ctl<platform::PictureBox> PctViga{this, "PctViga"};
    CtlArray<platform::PictureBox> PtP{this, "PtP"};
    Ctl<platform::Shape> Shape2{this, "Shape2"}, ShpilIzq{this, "ShpilIzq"}, ShPilDer{this, "ShPilDer"},
        ShVigIzq{this, "ShVigIzq"}, ShVigDer{this, "ShVigDer"};
    CtlArray<platform::Shape> ShQ{this, "ShQ"};
    Ctl<platform::Line> Lnpilizq{this, "Lnpilizq"}, LnPilDer{this, "LnPilDer"}, LnVigIzq{this, "LnVigIzq"},
        LnVigDer{this, "LnVigDer"}, LineVi{this, "LineVi"}, LineVd{this, "LineVd"};
    CtlArray<platform::Line> LnAv{this, "LnAv"}, LnV{this, "LnV"}, LnO{this, "LnO"}, LnH{this, "LnH"},
        Line1{this, "Line1"}, Linecer{this, "Linecer"};
    CtlArray<platform::Label> LbQ{this, "LbQ"}, lblCerc1{this, "lblCerc1"}, lbPil{this, "lbPil"};
    Ctl<platform::Label> LbFlexTrans{this, "LbFlexTrans"};

    // The plan sketch.
    Ctl<platform::PictureBox> H{this, "H"}, Picture2{this, "Picture2"}, Picture3{this, "Picture3"};
    Ctl<platform::Shape> Shape1{this, "Shape1"}, Shape6{this, "Shape6"}, Shape7{this, "Shape7"},
        Shape8{this, "Shape8"}, ShapeCol{this, "ShapeCol"};
    CtlArray<platform::Shape> shPil1{this, "shPil1"}, ShapeH{this, "ShapeH"}, ShapeV{this, "ShapeV"};
    CtlArray<platform::Line> LViga1{this, "LViga1"}, LVueloI{this, "LVueloI"}, LVueloD{this, "LVueloD"},
        LForj{this, "LForj"}, LcotH{this, "LcotH"}, LcotV{this, "LcotV"};
    Ctl<platform::Line> LineHoriz{this, "LineHoriz"};

    // The plan scheme: reads the plan inputs and fills the beam's span,
    // cantilevers, ends and loads (while an element is read, only the
    // sketch follows the inputs).
    void CalEsquemaPlanta();
    // The selected beam button: span column C (1..3, 0 with none), button
    // I, frame row R; colours the buttons.
    void MarcaVigaPlanta(int& C, int& I, int& R);

    // Handlers a test may also call as the user's action would raise them.
    void TxCota_LostFocus(int index);
    void BoxLostFocus(platform::Control& box);

    // Back colour of beam button i (selected or not).
    long ColorBoton(int i) const { return colorBoton_.at(std::size_t(i)); }

    // Colours of bar lines in use and not in use, read at load.
    long ColorPresente = 0;
    long ColorAusente = 0;

protected:
    void buildControls() override;
    QList<platform::Control*> topPanels() override;
    bool unitsBeforeCombos() const override { return true; }
    void comboDefaults() override;
    void ownDefaults() override;
    void afterPick() override;
    void mainValues() override;
    void calculationEntry() override;

private:
    void createContainers();
    void createSketch();
    void createPlanSketch();
    void createStored();
    void createLabels();
    void designState();
    void arrangePanels();
    void wireHandlers();

    // With `writes` (and no element being read) the scheme writes the
    // beam's inputs; without, it only takes note of what the loads and slab
    // spans shown come from (an element just read).
    void esquema(bool writes);
    void cantileverExtras(bool left, int state);
    void CmbPlanta_Click();
    // The storey loads the plan scheme reads: those of the storey shown.
    void guardaCargasPlanta();
    void TxtQ_Change(int index);
    void optViga_Click(int index);
    void txtCotVert_Change();
    void cmbTrForj_Click();
    // The slab spans beside the beam into TxCota(5), TxCota(6); without
    // `writes` only noted as shown.
    void slabSpans(bool writes = true);
    esquema::EntradasCarga entradasCarga(int nf, int R);

    // Sketch rules of the plan.
    void VerEsquema(bool v);
    void DibujaVueloIzq(bool v);
    void DibujaVueloDer(bool v);

    controls::BeamEnd izq_{*this, true}, der_{*this, false};
    controls::LoadSegmentDiagram diagram_{*this};
    std::array<long, 9> colorBoton_{};
    // The storey's area load (t/m2) of the storey this window shows.
    double cargaPlanta_ = 0;
    // What the loads and the two slab spans TxCota(5), TxCota(6) shown were
    // last written from (none yet: the next run writes them).
    std::optional<esquema::EntradasCarga> cargasDe_;
    std::array<std::optional<esquema::EntradaLuzForjado>, 2> lucesDe_{};
};

} // namespace concrete_members
