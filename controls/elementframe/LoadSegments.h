#pragma once
// The load-segment diagram of the beam windows: above the beam's elevation,
// the span split into one to three segments, each with its uniform load drawn
// as a block standing on the bottom of the zone ShMaster, point loads at the
// inner boundaries and the cantilevers' loads. It only places and sizes the
// window's controls (CmTramos, ShMaster, ShQ, LbQ, TxtQ, PtP, TxCota, LnV,
// LnO, LnH); it computes no forces.
//
// A beam window owns one diagram and calls it from its handlers:
//   CmTramos click -> CmTramos_Click(), TxCota value entered ->
//   TxCota_Change(i), TxtQ change -> TxtQ_Change(i), and CmTramos_Click()
//   after a pick (a window that balances on leaving a length box:
//   TxCota_LostFocus(i)). The length rule rewrites other boxes, so it waits
//   for the whole value: a span typed key by key never counts as the span
//   of its first digits.
// A window with its own variant (the deep beam) gives the lengths it draws,
// its own redraw after a length edit and the precision of the lengths the
// length rule writes; the cantilever blocks ShQ(0), ShQ(4) are optional.
#include "platform/numbers/NumberText.h"

#include <array>
#include <functional>
#include <optional>

namespace platform {
class Form;
}

namespace controls {

// Lengths the diagram draws for n segments of a span L with the first two
// typed segment lengths: none shorter than a tenth of the span, unused ones 0.
struct SegmentLengths {
    double a1 = 0, a2 = 0, a3 = 0;
    double total() const { return a1 + a2 + a3; }
};
SegmentLengths DrawnSegments(int n, double span, double first, double second);

struct DiagramVariant {
    SegmentLengths (*drawn)(int n, double span, double first, double second) = DrawnSegments;
    std::function<void()> redraw;   // after a length edit; CmTramos_Click() when empty
    platform::Precision precision = platform::Precision::Single;
};

class LoadSegmentDiagram {
public:
    explicit LoadSegmentDiagram(platform::Form& form, DiagramVariant variant = {})
        : form_(form), variant_(std::move(variant))
    {
    }

    void CmTramos_Click();
    void TxCota_Change(int index);
    // The balancing of a window that balances only when a length box is
    // left or Enter is pressed in it: the same rule, also while an element
    // is read, and a hidden segment's length compared as the 0 it becomes.
    void TxCota_LostFocus(int index);
    void TxtQ_Change(int index);

    // A new window instance: no lengths drawn yet.
    void reset();

private:
    int segments() const;
    void balance(int index, bool rawLengthsCount);

    platform::Form& form_;
    DiagramVariant variant_;
    bool busy_ = false;
    std::array<std::optional<double>, 3> drawn_{};
};

} // namespace controls
