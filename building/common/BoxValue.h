#pragma once
// The number a text box holds, read as the windows read typed numbers: a
// decimal comma or point, the leading number only, 0 for no number.
#include "core/Subrut.h"
#include "platform/forms/BasicControls.h"

#include <limits>

namespace building {

inline double ValorCaja(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

// The same for the formulas of a handler: a number too large to hold (read
// as the largest double of its sign) gives NaN, so the formula leaves its
// result empty instead of showing a meaningless figure.
inline double NumeroTexto(QString text)
{
    const double value = core::ValPunto(text);
    if (value == std::numeric_limits<double>::max() || value == -std::numeric_limits<double>::max())
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

inline double NumeroCaja(const platform::TextBox& box) { return NumeroTexto(box.text()); }

} // namespace building
