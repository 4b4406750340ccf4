#pragma once
// The deep-beam window's rules that need no controls: the segment lengths
// its load diagram draws, each segment keeping a minimum share of the span,
// and the rule that keeps the left adjacent span no longer than the span.
#include "controls/elementframe/LoadSegments.h"

namespace concrete_members {

// Lengths drawn for one or two load segments of `span`, the first `first`
// long and the second the rest. Each of the two in turn, below 12 % of a
// running total T that starts at the span, makes T := 0.15 T + the other
// and becomes 0.12 T. One segment: the whole span.
controls::SegmentLengths TramosVigaPared(int n, double span, double first, double second);

// After an edit of TxCota(edited) (0 the left adjacent span, 1 the span):
// the box that takes the other's value, and that value; box -1 when the
// left adjacent span is not longer than the span or the edited box holds
// no length.
struct LuzAjustada {
    int caja = -1;
    double valor = 0;
};
LuzAjustada LuzContigua(int edited, double editedValue, double left, double span);

// Section width, depth and support depth below this (cm) become this.
constexpr double DimensionMinima = 15;

} // namespace concrete_members
