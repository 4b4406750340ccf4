#pragma once
// What the timber floor and the steel-profile floor windows share: the
// panels of the data frame, the cross-section sketch of the floor
// (horizontal PtForH or inclined PtForI) with its dimension boxes txtForj,
// the span sketch with the span's position in a continuous floor, its ends,
// point loads and support widths (building/common/SpanPosition.h), the two
// loads per joist and the lateral-bending choice.
//
// A window creates its stored controls in its own control order: the shared
// ones by name through creaComun("TxCota(2)"), which places each in its
// panel with its design default, its own ones itself. Then dispone() lays
// the panels out with the window's own panel `extra` beside the section
// sketch, and conecta() sets the shared handlers.
#include "building/common/SpanPosition.h"
#include "controls/button/UCButton.h"
#include "controls/elementframe/ElementForm.h"
#include "controls/frame/UCframe.h"

namespace steel_timber {

using platform::Ctl;
using platform::CtlArray;

class ForjadoLigero : public controls::ElementForm {
public:
    ForjadoLigero(QString name, building::VentanaForjado kind);

    Ctl<controls::UCframe> UCframe1{this, "UCframe1"}, UCframe2{this, "UCframe2"}, FrSeccion{this, "FrSeccion"},
        FrVigueta{this, "FrVigueta"}, FrCargas{this, "FrCargas"}, PctFlexLat{this, "PctFlexLat"};
    Ctl<platform::ComboBox> CmbPlanta{this, "CmbPlanta"};
    Ctl<platform::TextBox> TxtRes1{this, "TxtRes1"}, TxtRes2{this, "TxtRes2"}, TxtRes3{this, "TxtRes3"},
        TxtRes4{this, "TxtRes4"};
    CtlArray<platform::OptionButton> OpFlexLat{this, "OpFlexLat"}, OpTramo{this, "OpTramo"};
    Ctl<platform::CheckBox> ChInclinado{this, "ChInclinado"}, ChVigIzq{this, "ChVigIzq"}, ChVigDer{this, "ChVigDer"};
    CtlArray<platform::TextBox> txtForj{this, "txtForj"}, TxTrAd{this, "TxTrAd"}, TxCota{this, "TxCota"},
        TxtPil{this, "TxtPil"}, TextDviga{this, "TextDviga"};
    Ctl<platform::PictureBox> PtTablero{this, "PtTablero"}, PtForH{this, "PtForH"}, PtForI{this, "PtForI"},
        PctTramo{this, "PctTramo"}, PictureIzq{this, "PictureIzq"}, PictureDer{this, "PictureDer"};
    CtlArray<platform::PictureBox> PtP{this, "PtP"}, PctCotaTrAdy{this, "PctCotaTrAdy"};
    Ctl<platform::Label> lblTramo{this, "lblTramo"};

    // The distance of the point load, kept by the span edits.
    double AuxCota = 0;

    // The section sketch's twip positions of txtForj(0..4) for a value of
    // ChInclinado (1 inclined, 0 horizontal); -1 where a box is not moved.
    struct Sitio {
        double left = -1, top = -1;
    };
    static const Sitio* SitiosTablero(int inclinado);

protected:
    QList<platform::Control*> topPanels() override;

    // Frames, panels, sketches and labels; `frame` captions Frm1, `seccion`
    // the section sketch.
    void creaMarco(const QString& caption, const QString& frame, const QString& seccion);
    // The panel of the window's own inputs beside the section sketch; made
    // before the stored controls (ChInclinado goes into it).
    platform::PictureBox* creaExtra();
    // Creates one shared stored control ("TxCota(2)") in its place; false
    // for a name the window creates itself.
    bool creaComun(const QString& entry);
    // Layout of the data frame: `extra` (the window's own inputs) beside the
    // section sketch; `datos` and `resultados` as label and control pairs of
    // the two top panels (a null control for a heading).
    using Filas = QList<QPair<QString, platform::Control*>>;
    void dispone(platform::Control* extra, const Filas& datos, const Filas& resultados);
    // Handlers of the span boxes, positions and ends.
    void conecta();

    // The section sketch for ChInclinado: sketch and boxes moved, the
    // other sketch hidden. True for a value 0 or 1.
    bool colocaTablero();
    // The two loads per joist from the storey loads at the spacing txtForj(1).
    void cargasVigueta(float permanente, float variable);
    // The chosen storey's loads into the calculation data and, unless an
    // element is being read, its loads per joist at the spacing. What the
    // storey sets besides (partitions, category) is the window's.
    void cargasPlanta();
    // Load step: the lengths in the two-decimal form, the loads plain.
    void reformatea(bool tablero);
    // Runs once a length is entered whole: keeps the point load inside the span.
    void TxCota_Change(int index);

    building::TramoForjado tramo_;
};

} // namespace steel_timber
