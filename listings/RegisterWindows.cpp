#include "listings/RegisterWindows.h"

#include "platform/forms/Forms.h"

namespace listings {

void registerListingWindows()
{
}

} // namespace listings
