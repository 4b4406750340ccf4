#include "controls/drawing/LateBound.h"

#include "platform/forms/Control.h"

#include <cmath>

namespace controls {

Colour colourFromText(const QString& text)
{
    const double v = platform::ToDouble(text);
    return Colour(std::int64_t(std::llround(v)) & 0xFFFFFFFF);
}

} // namespace controls
