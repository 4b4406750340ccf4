#pragma once
// A typed number read the way the windows read it (decimal comma or point,
// the leading number of the text), for the formulas of a window's handlers:
// a text whose number does not fit gives NaN instead of a run-time error,
// so the formula leaves its result empty.
#include <QString>

namespace platform {
class TextBox;
}

namespace concrete_members {

double NumeroTexto(QString text);
double NumeroCaja(const platform::TextBox& box);

} // namespace concrete_members
