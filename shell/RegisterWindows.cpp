#include "shell/RegisterWindows.h"

#include "building/RegistroVentanas.h"
#include "concrete_members/frmVigHorm.h"
#include "core/errorreport/ErrorFrm.h"
#include "core/units/SistUnid.h"
#include "platform/forms/Forms.h"
#include "shell/frmIdioma.h"
#include "shell/menu/Menu.h"
#include "shell/splash/Splash.h"
#include "shell/update/frmActualizaViaWeb.h"

namespace shell {

void RegistraVentanas()
{
    using platform::Forms;
    Forms::registerClass<core::ErrorFrm>(QStringLiteral("ErrorFrm"));
    Forms::registerClass<Splash>(QStringLiteral("Splash"));
    Forms::registerClass<Menu>(QStringLiteral("Menu"));
    Forms::registerClass<frmIdioma>(QStringLiteral("frmIdioma"));
    Forms::registerClass<core::SistUnid>(QStringLiteral("SistUnid"));
    Forms::registerClass<frmActualizaViaWeb>(QStringLiteral("frmActualizaViaWeb"));
    building::registerBuildingWindows();
    Forms::registerClass<concrete_members::frmVigHorm>(QStringLiteral("frmVigHorm"));
}

} // namespace shell
