#include "foundations/RegisterWindows.h"

#include "platform/forms/Forms.h"

namespace foundations {

void registerFoundationWindows()
{
}

} // namespace foundations
