#pragma once
// What the one-way joist slab window and the in-situ slab window share: the
// slab section with its boxes and meshes, the span sketch (where the span
// stands in a continuous floor, its ends, supports, solid zones, extra bars
// over the supports, the point loads in the span and at the cantilever tips)
// and the unfactored loads per joist or rib of the chosen storey, with their
// handlers and the values their main buttons hand on. One code for both
// windows, whose controls bear the same names.
//
// The window keeps its own control order; the shared part makes the
// containers first, then each stored control when the window asks for it:
//
//   void frmForjX::buildControls() {
//       esquema_.creaMarcos(Frm1);               // containers and figures
//       create(CmbHorm, ...);                    // the window's own controls
//       esquema_.crea("ChArV", 5);               // and the shared ones, in
//       ...                                      // the window's control order
//       esquema_.creaEtiquetas({0, 3, 4, 6});     // labels, unit labels
//       esquema_.coloca(tipoLabel, tipoCombo);   // layouts, design state
//       esquema_.conecta(spacingHandler);        // handlers
//   }
//
// Containers: FrSeccion (PctSeccion with the section pictures PtFor(k) and
// the marker line LineTop; the meshes UCMall(0), UCMall(1)), FrTramo
// (PctTramos with the options OpTramo(0..5) and lblTramo; PctTramo, the
// sketch, with the tip and span load pictures PtP(1), PtP(4), PtP(2), the
// cantilevers PictureIzq, PictureDer, the adjacent spans PctCotaTrAdy(0, 1),
// the solid zones PctMacizadoIzq, PctMacizadoDer, the extra-bar lines
// LnAv(1, 2, 4, 5)) and FrCargas (the loads TxtQ(1), TxtQ(2), TxtQ(7),
// TxtQ(8)).
#include "building/common/SpanPosition.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace platform {
class ComboBox;
class Control;
}

namespace controls {
class ElementForm;
}

namespace concrete_floors {

class EsquemaForjado {
public:
    enum class Tipo {
        Viguetas,   // one-way joist slab: three section pictures, by slab type
        InSitu,     // in-situ slab: ribs cast in place
    };

    EsquemaForjado(controls::ElementForm& form, Tipo tipo);

    // The containers, the section pictures and the span sketch, in `frm`.
    void creaMarcos(platform::Control* frm);
    // One shared stored control, with its design value, in its place:
    // txtForj(0..4), UCMall(0, 1), OpTramo(0..5), TxTrAd(0, 1), TxCota(0..3),
    // TxtQ(0, 1, 2, 5, 6, 7, 8), TxtPil(0..3), ChArV(1, 2, 4, 5),
    // UCArVig(1, 2, 4, 5), TxLv(1, 2, 4, 5), ChMacizadoIzq, ChMacizadoDer,
    // ChVigIzq, ChVigDer.
    platform::Control* crea(const char* name, int index = -1);
    // The labels of the shared panels, and the unit labels lbST/lbSI with
    // the indices the window gives: loads per joist, left tip load, span
    // load, right tip load.
    void creaEtiquetas(const std::array<int, 4>& unidades);
    // Layouts of the side panels: the materials, storey, partitions
    // (`particion`), exposure and cover in UCframe1 (labels Etiqueta(0..7)),
    // the four results in UCframe2 (Etiqueta(8..11)).
    void colocaDatos(platform::Control* particion);
    // The data frame Frm1 laid out: the title (label Etiqueta(12)), the
    // section beside the window's own frame `propio`, the span beside the
    // loads.
    void colocaMarco(platform::Control* propio);
    // Layouts of the section (with the window's type row, when it has one),
    // the span and the loads, and the design state of the shared controls.
    void coloca(QWidget* tipoEtiqueta = nullptr, QWidget* tipo = nullptr);
    // Handlers of the shared controls; `espaciado` runs when the spacing
    // changes.
    void conecta(std::function<void()> espaciado);

    // The storey chosen: its partitions into `particion` and its loads per
    // joist. An element being read keeps both.
    void plantaElegida(platform::ComboBox& particion, int decimalesSI);
    // The loads per joist (rib) of the storey chosen into TxtQ(1), (2), (7),
    // (8): storey load (t/m2) times the spacing txtForj(1) (cm) times 10, in
    // kg/m, with `decimalesSI` decimals in SI units. The partitions are the
    // storey's default or the user's pick and stay. An element being read
    // keeps its loads.
    void cargasPorVigueta(int decimalesSI);

    // The main button: title, materials of CmbHorm, CmbAcero, cmbControl, the
    // loads per joist (t/m) and the load factor into the shared calculation data.
    void valoresCalculo();

    // The distance of the point load, kept by the span edits.
    double AuxCota = 0;
    // Colours of the extra-bar lines, taken from LnAv(1) and LnAv(2) at load.
    long ColorActivo = 0;
    long ColorInactivo = 0;
    void tomaColores();

    // Handlers.
    void ChArV_Click(int index);
    void ChMacizado_Click(bool left);
    // Runs once a length is entered whole: keeps the point load inside the span.
    void TxCota_Change(int index);
    void txtForj_Change(int index);

private:
    void creaSeccion(platform::Control* frm);
    void creaTramo(platform::Control* frm);
    platform::Control& c(const char* name, int index = -1);
    // The list index of CmbPlanta, -1 without a storey.
    int planta();

    controls::ElementForm& form_;
    Tipo tipo_;
    building::TramoForjado tramo_;
    std::function<void()> espaciado_;
    int figuras_ = 0;
    int etiquetas_ = 0;
};

} // namespace concrete_floors
