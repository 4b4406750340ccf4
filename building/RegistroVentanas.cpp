#include "building/RegistroVentanas.h"

#include "building/DatosGen.h"
#include "building/actions/frmAccio.h"
#include "platform/forms/Forms.h"

namespace building {

void registerBuildingWindows()
{
    platform::Forms::registerClass<DatosGen>(QStringLiteral("DatosGen"));
    platform::Forms::registerClass<frmAccio>(QStringLiteral("frmAccio"));
}

} // namespace building
