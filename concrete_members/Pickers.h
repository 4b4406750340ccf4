#pragma once
// The bar pickers the concrete windows use.
#include "controls/elementframe/TempControls.h"

namespace concrete_members {

using UCNumDiam = controls::temp::UCNumDiam;
using UCNumDiamSep = controls::temp::UCNumDiamSep;

} // namespace concrete_members
