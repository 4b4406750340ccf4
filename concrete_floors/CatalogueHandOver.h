#pragma once
// What the one-way joist slab window needs of the slab catalogue editor
// (form name "frmForjUnid2") when its "Ficha" button opens it modally: the
// editor derives from EleccionCatalogo as well as from its Form, and answers
// whether the user chose a slab and joist row ("Elegir") or left it.
//
// After a choice the window reads, by control name: OpTipoFor(0..2) (the
// catalogue kind), TXFanchoVig, TXFintereje, TXFcantoBov, TXFcompr (the four
// dimensions), TxIndice (the chosen joist row r), the thirteen sheet arrays
// TXFnombre(r) .. TXFras(r) and the slab list ListFor.
namespace concrete_floors {

class EleccionCatalogo {
public:
    virtual ~EleccionCatalogo() = default;
    // True when the editor closed on "Elegir" with a joist row chosen.
    virtual bool OpElegido() const = 0;
};

} // namespace concrete_floors
