#include "steel_timber/RegisterWindows.h"

#include "platform/forms/Forms.h"
#include "steel_timber/frmPilMade.h"
#include "steel_timber/frmPilMet.h"
#include "steel_timber/frmVigMade.h"
#include "steel_timber/frmVigMet.h"

namespace steel_timber {

void registerSteelTimberWindows()
{
    platform::Forms::registerClass<frmPilMet>(QStringLiteral("frmPilMet"));
    platform::Forms::registerClass<frmPilMade>(QStringLiteral("frmPilMade"));
    platform::Forms::registerClass<frmVigMet>(QStringLiteral("frmVigMet"));
    platform::Forms::registerClass<frmVigMade>(QStringLiteral("frmVigMade"));
}

} // namespace steel_timber
