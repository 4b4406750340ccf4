#pragma once
// Where the studied span stands in a continuous floor, and what each of its
// ends does: the option group OpTramo(0..5) and the three-state end boxes
// ChVigIzq, ChVigDer of the four floor windows (one-way joist slab, in-situ
// slab, timber floor, steel-profile floor), and the span sketch parts they
// show or hide. One code for the four windows; the window kind chooses the
// few differences of the sketch.
//
// The tables (PosicionTramo, VistaExtremo) are plain data; TramoForjado binds
// them to a window by control names:
//
//   OpTramo(5)           isolated span; OpTramo(0..4) left end span, second,
//                        interior, penultimate, right end span
//   TxTrAd(0), TxTrAd(1) adjacent end-span lengths, in PctCotaTrAdy(0), (1),
//                        captioned by LbCotaTrAd; lblTramo the position's name
//   ChVigIzq, ChVigDer   end states: 0 free end, 1 cantilever, 2 continuity
//   per end: PictureIzq / PictureDer (cantilever with its length box),
//   ShapeIzq, LineIzq / ShapeDer, LineDer (continuing slab), PtP(1) / PtP(4)
//   (tip load), ShVigIzq / ShVigDer (free end), LineVi / LineVd, and in the
//   timber and steel windows LiViIz / LiViDe (free-end line).
//
// In a window's buildControls(), after its controls exist:
//   tramo_.conecta();   // handlers of OpTramo(0..5), ChVigIzq, ChVigDer
// A window that sets an option itself (the hollow-core slab selects
// OpTramo(5)) just sets it: the handler follows. While an element is being
// read (LeyendoElem) the handlers draw and enable but leave the stored end
// values as the file gives them.
#include <QString>

#include <optional>

namespace platform {
class Form;
}

namespace building {

enum class VentanaForjado {
    Unidireccional,   // one-way joist slab (frmForjUnid)
    InSitu,           // in-situ one-way slab (frmForjSitu)
    Madera,           // timber floor (frmForMade)
    Acero,            // steel-profile floor (frmForjAcer)
};

// What a span position sets: the caption's message number and each end's
// state and whether the user may change it.
struct PosicionExtremos {
    int mensaje = 0;
    int izq = 0;
    bool izqLibre = true;
    int der = 0;
    bool derLibre = true;
};

// Positions 0..5 (5 isolated); nothing for any other index.
std::optional<PosicionExtremos> PosicionTramo(int position);

// The sketch parts of one end in one state.
struct VistaExtremo {
    bool voladizo = false;      // PictureIzq / PictureDer with its length box
    bool forjado = false;       // ShapeIzq / ShapeDer, the continuing slab
    bool lineaForjado = false;  // LineIzq / LineDer
    bool cargaPunta = false;    // PtP(1) / PtP(4)
    bool extremo = false;       // ShVigIzq / ShVigDer
    bool linea = false;         // LineVi / LineVd
    bool lineaLibre = false;    // LiViIz / LiViDe (timber and steel windows)
};

// States 0..2; nothing for any other value.
std::optional<VistaExtremo> VistaDeExtremo(VentanaForjado window, bool left, int state);

// The handlers bound to a window's controls.
class TramoForjado {
public:
    TramoForjado(platform::Form& form, VentanaForjado kind) : form_(form), kind_(kind) {}

    // Sets the handlers of OpTramo(0..5), ChVigIzq and ChVigDer.
    void conecta();

    // The option group's click: adjacent-span boxes, caption, end states.
    void OpTramo_Click(int position);
    // An end box's click: the end's sketch parts for its state.
    void ChVig_Click(bool left);

private:
    void show(const char* name, int index, bool on);

    platform::Form& form_;
    VentanaForjado kind_;
};

} // namespace building
