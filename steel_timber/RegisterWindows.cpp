#include "steel_timber/RegisterWindows.h"

#include "platform/forms/Forms.h"
#include "steel_timber/frmForMade.h"
#include "steel_timber/frmForjAcer.h"
#include "steel_timber/frmPilMet.h"

namespace steel_timber {

void registerSteelTimberWindows()
{
    platform::Forms::registerClass<frmPilMet>(QStringLiteral("frmPilMet"));
    platform::Forms::registerClass<frmForMade>(QStringLiteral("frmForMade"));
    platform::Forms::registerClass<frmForjAcer>(QStringLiteral("frmForjAcer"));
}

} // namespace steel_timber
