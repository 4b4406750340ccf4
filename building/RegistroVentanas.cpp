#include "building/RegistroVentanas.h"

#include "building/DatosGen.h"
#include "building/actions/frmAccio.h"
#include "building/actions/frmECGn.h"
#include "building/actions/frmECV.h"
#include "building/actions/frmNCSE02.h"
#include "building/soil/frmSuelo.h"
#include "building/tools/DevuelveFabrica.h"
#include "building/tools/frmClaseAcero.h"
#include "building/tools/frmFabrica.h"
#include "building/tools/frmHormigon.h"
#include "platform/forms/Forms.h"

namespace building {

void registerBuildingWindows()
{
    platform::Forms::registerClass<DatosGen>(QStringLiteral("DatosGen"));
    platform::Forms::registerClass<frmAccio>(QStringLiteral("frmAccio"));
    platform::Forms::registerClass<frmECGn>(QStringLiteral("frmECGn"));
    platform::Forms::registerClass<frmECV>(QStringLiteral("frmECV"));
    platform::Forms::registerClass<frmNCSE02>(QStringLiteral("frmNCSE02"));
    platform::Forms::registerClass<soil::frmSuelo>(QStringLiteral("frmSuelo"));
    platform::Forms::registerClass<tools::frmFabrica>(QStringLiteral("frmFabrica"));
    platform::Forms::registerClass<tools::frmHormigon>(QStringLiteral("frmHormigon"));
    platform::Forms::registerClass<tools::frmClaseAcero>(QStringLiteral("frmClaseAcero"));
    tools::RegistraDestinosFabrica();
}

} // namespace building
