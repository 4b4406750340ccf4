#pragma once
// The plan and elevation sketches of the column windows (concrete, steel,
// timber) and the steps they share: where the column stands in plan with the
// spans around it, the elevation with the upper column, the footing, the
// facade beam and its enclosure load, and the factored forces the take-down
// gives (building/common/ColumnLoads.h).
//
// The window keeps its stored controls in its own control order; the sketch
// makes the containers and figures they sit in and places them afterwards:
//
//   void frmPilX::buildControls() {
//       ...
//       esquema_.creaFiguras(planFrame, elevationFrame);   // containers first
//       create(OpPosPil, 0, control("FrPosicion"));        // stored controls,
//       create(LePil, 0, control("Ptpilar", 0)); ...        // in the window's order
//       create(TxtQ, 3, control("PctAlzado")); ...
//       esquema_.creaUnidades();
//       esquema_.coloca();                                   // then placed
//   }
//
// Containers: FrPosicion (the frame of the options OpPosPil(0..2)); PctPlanta with the
// marker ShSitu and the position pictures Ptpilar(0..2) (span boxes:
// interior LePil(0..3), corner LePil(4..7), edge LePil(8..11), as
// building::CajasLuces gives them); PctAlzado (ChPilSup, LePil(12), TxtQ(0)
// the enclosure load, TxtQ(3) N, TxtQ(1) and TxtQ(2) the moments, and the
// unit labels lbST(0..1), lbSI(0..1)).
//
// Handlers: posicion(k) does the sketch steps of a position choice;
// pilarSuperior(), zapata() the elevation; muestraCargas() the refresh of
// N, Mx, My from building::CalcPilar (in the window's units); the window adds
// its own take-down runs and loading tests around them.
#include <functional>

namespace platform {
class Control;
}

namespace controls {
class ElementForm;
}

namespace building {

class EsquemaPilar {
public:
    explicit EsquemaPilar(controls::ElementForm& form) : form_(form) {}

    // The containers and figures, before the window's stored controls; the
    // plan alone when there is no elevation frame (the drop panel).
    void creaFiguras(platform::Control* planFrame, platform::Control* elevationFrame);
    // The unit captions of the elevation, lbST(0..1) and lbSI(0..1) (SI ones
    // hidden), and the factor labels LbQSI(0..3) of the load boxes in Frm1.
    void creaUnidades();
    // The side panel UCframe1 of the concrete column windows laid out: the
    // storey, concrete, steel, control and cover with their labels
    // Etiqueta(0..4) ("Planta", "Recubrimiento (mm.)", "Control", "Acero",
    // "Hormigón").
    void colocaDatos();
    // Places the stored controls the window created in the containers, and
    // lays the plan and elevation out in their frames.
    void coloca();

    // A position chosen: its picture alone, at the marker; the note on zero
    // spans for edge and corner; the facade items for edge and corner (with
    // the enclosure box and its unit), the continuing slab ShSis for an
    // interior column.
    void posicion(int index);
    // The mask over the upper column and the line closing the column top,
    // shown when no column continues above.
    void pilarSuperior(bool continues);
    // The footing, shown under the lowest column.
    void zapata(bool shown);
    // N, Mx, My of the last take-down into TxtQ(3), TxtQ(1), TxtQ(2): two
    // decimals, times the factor caption of LbQSI(3) in SI units. A window
    // that refreshes only some of them passes which.
    void muestraCargas(bool axil = true, bool momentos = true);
    // The enclosure box's echo in the sketch (LbP1(2)).
    void ecoCerramiento();

    // Wires the window's handlers of the sketch: the position options
    // OpPosPil(0..2), the span boxes LePil(0..12) at every key (`luz`) and
    // once their value is whole (`luzEntera`, when given), and the load
    // boxes TxtQ(0..3), each called with the index.
    void conecta(const std::function<void(int)>& posicion, const std::function<void(int)>& luz,
                 const std::function<void(int)>& carga, const std::function<void(int)>& luzEntera = {});
    // The sketch steps of a storey choice (item i of CmbPlanta): ChPilSup is
    // shown below the top storey and, unless an element is being read,
    // ticked there; the footing under the last storey.
    void plantaElegida(int item, bool leyendo);
    // LePil(12) := the storey's height with two decimals (0 past the building data).
    void alturaPlanta(int item);
    // The enclosure box TxtQ(0) := the storey's enclosure load in the window's
    // units: no decimals for the top column or in technical units, one in SI.
    void cerramientoPlanta(int item);

private:
    controls::ElementForm& form_;
    bool alzado_ = true;
    platform::Control* planFrame_ = nullptr;
    platform::Control* elevationFrame_ = nullptr;
};

// The unfactored enclosure line load at the column of storey item i (kg/m,
// technical): storey height times the enclosure weight, for the storeys
// above ground below the top one; 0 for the top column and the basements.
float CerramientoPlanta(int item);

} // namespace building
