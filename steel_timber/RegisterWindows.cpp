#include "steel_timber/RegisterWindows.h"

#include "platform/forms/Forms.h"
#include "steel_timber/frmPilMet.h"

namespace steel_timber {

void registerSteelTimberWindows()
{
    platform::Forms::registerClass<frmPilMet>(QStringLiteral("frmPilMet"));
}

} // namespace steel_timber
