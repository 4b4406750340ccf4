#include "steel_timber/RegisterWindows.h"

#include "platform/forms/Forms.h"

namespace steel_timber {

void registerSteelTimberWindows()
{
}

} // namespace steel_timber
