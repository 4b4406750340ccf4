#include "building/RegistroVentanas.h"

#include "building/DatosGen.h"
#include "platform/forms/Forms.h"

namespace building {

void registerBuildingWindows()
{
    platform::Forms::registerClass<DatosGen>(QStringLiteral("DatosGen"));
}

} // namespace building
