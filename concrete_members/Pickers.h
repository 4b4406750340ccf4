#pragma once
// The bar pickers the concrete windows use.
#include "controls/pickers/BarPickers.h"

namespace concrete_members {

using UCNumDiam = controls::UCNumDiam;
using UCNumDiamSep = controls::UCNumDiamSep;

} // namespace concrete_members
