#pragma once
// The number a text box holds, read as the windows read typed numbers: a
// decimal comma or point, the leading number only, 0 for no number.
#include "core/Subrut.h"
#include "platform/forms/BasicControls.h"

#include <utility>

namespace building {

inline double ValorCaja(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

// The same for the formulas of a handler: a number too large to hold gives
// NaN, so the formula leaves its result empty instead of showing a
// meaningless figure.
inline double NumeroTexto(QString text) { return core::ValFormula(std::move(text)); }

inline double NumeroCaja(const platform::TextBox& box) { return NumeroTexto(box.text()); }

} // namespace building
