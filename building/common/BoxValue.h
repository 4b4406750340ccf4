#pragma once
// The number a text box holds, read as the windows read typed numbers: a
// decimal comma or point, the leading number only, 0 for no number.
#include "core/Subrut.h"
#include "platform/forms/BasicControls.h"

namespace building {

inline double ValorCaja(const platform::TextBox& box)
{
    QString text = box.text();
    return core::ValPunto(text);
}

} // namespace building
