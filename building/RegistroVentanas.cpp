#include "building/RegistroVentanas.h"

#include "building/DatosGen.h"
#include "building/soil/frmSuelo.h"
#include "platform/forms/Forms.h"

namespace building {

void registerBuildingWindows()
{
    platform::Forms::registerClass<DatosGen>(QStringLiteral("DatosGen"));
    platform::Forms::registerClass<soil::frmSuelo>(QStringLiteral("frmSuelo"));
}

} // namespace building
