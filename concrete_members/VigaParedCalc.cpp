#include "concrete_members/VigaParedCalc.h"

#include <cmath>

namespace concrete_members {

controls::SegmentLengths TramosVigaPared(int n, double span, double first, double)
{
    controls::SegmentLengths s;
    if (n < 2) {
        s.a1 = span;
        return s;
    }
    double a = first, b = span - first, total = span;
    auto share = [&total](double& entry, double other) {
        if (entry / total < 0.12) {
            total = 0.15 * total + other;
            entry = 0.12 * total;
        }
    };
    share(a, b);
    share(b, a);
    s.a1 = a;
    s.a2 = b;
    return s;
}

LuzAjustada LuzContigua(int edited, double editedValue, double left, double span)
{
    LuzAjustada r;
    if (!(std::fabs(editedValue) > 0) || !(std::fabs(left) > std::fabs(span)))
        return r;
    if (edited == 0)
        r = {1, left};
    else if (edited == 1)
        r = {0, span};
    return r;
}

} // namespace concrete_members
