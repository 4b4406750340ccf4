#include "steel_timber/RegisterWindows.h"

#include "platform/forms/Forms.h"
#include "steel_timber/frmForjAcer.h"
#include "steel_timber/frmForMade.h"
#include "steel_timber/frmPilMade.h"
#include "steel_timber/frmPilMet.h"
#include "steel_timber/frmVigMade.h"
#include "steel_timber/frmVigMet.h"
#include "steel_timber/PlantillasAceroMadera.h"

namespace steel_timber {

void registerSteelTimberWindows()
{
    platform::Forms::registerClass<frmPilMet>(QStringLiteral("frmPilMet"));
    platform::Forms::registerClass<frmPilMade>(QStringLiteral("frmPilMade"));
    platform::Forms::registerClass<frmVigMet>(QStringLiteral("frmVigMet"));
    platform::Forms::registerClass<frmVigMade>(QStringLiteral("frmVigMade"));
    platform::Forms::registerClass<frmForMade>(QStringLiteral("frmForMade"));
    platform::Forms::registerClass<frmForjAcer>(QStringLiteral("frmForjAcer"));
    platform::Forms::registerClass<frmBasMet>(QStringLiteral("frmBasMet"));
    platform::Forms::registerClass<frmEscMet>(QStringLiteral("frmEscMet"));
    platform::Forms::registerClass<frmEscMade>(QStringLiteral("frmEscMade"));
}

} // namespace steel_timber
