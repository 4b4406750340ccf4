#pragma once
// Colour values as late-bound code writes them: the signed 32-bit number
// of the colour (a system colour reference is negative).
#include "controls/drawing/Colour.h"

#include <QString>

namespace controls {

inline QString colourText(Colour c) { return QString::number(std::int32_t(c)); }
Colour colourFromText(const QString& text); // run-time error 13 when not a number

} // namespace controls
