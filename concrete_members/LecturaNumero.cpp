#include "concrete_members/LecturaNumero.h"

#include "core/Subrut.h"
#include "platform/forms/Controls.h"
#include "platform/RunError.h"

#include <limits>

namespace concrete_members {

double NumeroTexto(QString text)
{
    try {
        return core::ValPunto(text);
    } catch (const platform::RunError&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double NumeroCaja(const platform::TextBox& box) { return NumeroTexto(box.text()); }

} // namespace concrete_members
