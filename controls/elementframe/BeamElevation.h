#pragma once
// The elevation of a beam window and the handlers every beam window shares.
//
// Inside the beam picture PctViga: the load zone ShMaster with the load
// blocks ShQ(0..4), the beam between its two columns, the masks that take the
// column above a support (ShpilIzq, ShPilDer) or the beam beyond it
// (ShVigIzq, ShVigDer) away, the cantilever ends with their dimension lines,
// the segment and span dimension lines, the point-load pictures PtP(1..4)
// with their arrows, the labels q1= .. q3= and P=, and optionally the
// simple-support symbols ImgApo(0..1) with their masks ShApo(0..1). The
// load-segment diagram (LoadSegments.h) moves the load items along the zone.
//
// Handlers: the end condition beyond each support (BeamEnd), the column
// above each support, the simple support of a column box of no depth, and
// the storey rules. A window calls them from its own handlers and adds what
// only it shows.
#include "platform/forms/Twips.h"

#include <functional>
#include <vector>

namespace platform {
class Control;
class Form;
class PictureBox;
} // namespace platform

namespace controls {

class ElementForm;

// Geometry of the elevation, twips inside the beam picture.
namespace alzado {
constexpr double X0 = 900, ZoneWidth = 7005, XR = X0 + ZoneWidth;   // supports
constexpr double ZoneTop = 735, ZoneHeight = 540;                   // load blocks
constexpr double BeamTop = 1860, BeamBottom = 2260;
constexpr double BeamLeft = 150, BeamRight = XR + 750;
constexpr double ColumnHalf = 150, ColumnTop = 1380, ColumnBottom = 2900;
constexpr double PointTop = 1260, PointWidth = 700, PointHeight = 600;
constexpr double SegmentRow = 3000, SpanRow = 3450;
constexpr double BoxHeight = 285;
// Colours of the drawing: outlines, concrete, the page.
inline const long Ink = platform::RGB(40, 40, 40);
inline const long Concrete = platform::RGB(228, 228, 222);
inline const long White = platform::RGB(255, 255, 255);
} // namespace alzado

struct AlzadoOpciones {
    // Simple-support symbols under the columns (ImgApo, ShApo).
    bool apoyosSimples = true;
    // Figures drawn on the beam under the masks (a concrete window's bars).
    std::function<void()> sobreLaViga;
};

// Creates the elevation's figures and labels in `pct` (while the window is
// built, before its stored controls).
void CreaAlzadoViga(ElementForm& form, platform::PictureBox& pct, const AlzadoOpciones& opciones = {});

// Places a stored control of the elevation where every beam window has it:
// the load boxes TxtQ(0..6), the lengths TxCota(0..4), CmTramos, ChVigIzq,
// ChVigDer, ChPilIzq, ChPilDer. Other controls are left where they are.
void ColocaEnAlzado(platform::Control& control);

// The design state of the elevation: column and end masks and the
// simple-support symbols hidden, both cantilever groups hidden.
void AlzadoDiseno(platform::Form& form);

// What lies beyond one support of a beam: 0 nothing (the beam ends), 1 an
// adjoining beam, 2 a cantilever. One per end, kept for the life of the
// window.
class BeamEnd {
public:
    BeamEnd(platform::Form& form, bool left) : form_(form), left_(left) {}

    // The click of ChVigIzq or ChVigDer. Nothing while it runs already.
    // With `cycles`, a user click advances adjoining beam -> cantilever ->
    // nothing -> adjoining beam (an element being read keeps its value).
    // Shows the end mask for state 0 and the cantilever group for state 2;
    // `extra` then shows what only the window has for the state. A value
    // outside 0..2 changes nothing.
    void Click(bool cycles, const std::function<void(int state)>& extra = {});

    int last() const { return last_; }
    // A new window instance.
    void reset();

    // The end's cantilever group: the point-load picture, the length box,
    // the load block and the dimension lines.
    std::vector<platform::Control*> cantilever() const;

private:
    platform::Form& form_;
    bool left_;
    int last_ = 1;
    bool busy_ = false;
};

// The column above a support (ChPilIzq, ChPilDer clicked): its mask and
// closing line shown while the box is clear.
void ColumnaEncima_Click(platform::Form& form, bool left);

// A column box of the support's depth (txtPil(0) or txtPil(1)) reading 0:
// the simple-support symbol and its mask shown.
void ApoyoSimple_Change(platform::Form& form, int index);

// The storey rules of a beam window, for the storey entry chosen: on the
// roof the column boxes are hidden (and cleared, with the partitions
// "Ninguna", unless an element is being read); below it they are shown and,
// unless an element is being read, ticked, with the partitions "Tabiques"
// on a storey and "Ninguna" in a basement. Returns false for no storey.
bool ReglasPlantaViga(platform::Form& form, int storey);

} // namespace controls
