#pragma once
// The caption of a project dialog that shows the working folder's path:
// whole when it fits, otherwise cut in the middle (its beginning and the
// folder's own name stay in sight) with the whole path in its tooltip.
#include "platform/forms/BasicControls.h"

namespace shell {

// From now on `label` shows each caption it is given this way, at the
// width the window's layout gives it; the caption itself (Caption) stays
// the whole path. Call once, when the window is built.
void ShowPathElidedInTheMiddle(platform::Label& label);

} // namespace shell
