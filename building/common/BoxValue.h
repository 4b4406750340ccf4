#pragma once
// The number a text box holds, read as the windows read typed numbers: a
// decimal comma or point, the leading number only, 0 for no number.
#include "core/Subrut.h"
#include "platform/RunError.h"
#include "platform/forms/BasicControls.h"

#include <limits>

namespace building {

inline double ValorCaja(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

// The same for the formulas of a handler, which must not fail: a number too
// large to hold gives NaN instead of a run-time error, so the formula leaves
// its result empty.
inline double NumeroTexto(QString text)
{
    try {
        return core::ValPunto(text);
    } catch (const platform::RunError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

inline double NumeroCaja(const platform::TextBox& box) { return NumeroTexto(box.text()); }

} // namespace building
