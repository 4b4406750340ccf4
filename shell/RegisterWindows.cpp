#include "shell/RegisterWindows.h"

#include "building/RegistroVentanas.h"
#include "concrete_floors/RegisterWindows.h"
#include "concrete_members/RegisterWindows.h"
#include "core/errorreport/ErrorFrm.h"
#include "core/units/SistUnid.h"
#include "foundations/RegisterWindows.h"
#include "listings/RegisterWindows.h"
#include "platform/forms/Forms.h"
#include "shell/dialogs/BorraEst.h"
#include "shell/dialogs/Copiar.h"
#include "shell/dialogs/NuevaEst.h"
#include "shell/frmIdioma.h"
#include "shell/help/Autor.h"
#include "shell/help/Instrucc.h"
#include "shell/help/frmHelp.h"
#include "shell/menu/Menu.h"
#include "shell/splash/Splash.h"
#include "shell/update/frmActualizaViaWeb.h"
#include "steel_timber/RegisterWindows.h"

namespace shell {

void RegistraVentanas()
{
    using platform::Forms;
    Forms::registerClass<core::ErrorFrm>(QStringLiteral("ErrorFrm"));
    Forms::registerClass<Splash>(QStringLiteral("Splash"));
    Forms::registerClass<Menu>(QStringLiteral("Menu"));
    Forms::registerClass<frmIdioma>(QStringLiteral("frmIdioma"));
    Forms::registerClass<core::SistUnid>(QStringLiteral("SistUnid"));
    Forms::registerClass<NuevaEst>(QStringLiteral("NuevaEst"));
    Forms::registerClass<Copiar>(QStringLiteral("Copiar"));
    Forms::registerClass<BorraEst>(QStringLiteral("BorraEst"));
    Forms::registerClass<frmHelp>(QStringLiteral("frmHelp"));
    Forms::registerClass<Instrucc>(QStringLiteral("Instrucc"));
    Forms::registerClass<Autor>(QStringLiteral("Autor"));
    Forms::registerClass<frmActualizaViaWeb>(QStringLiteral("frmActualizaViaWeb"));
    building::registerBuildingWindows();
    concrete_members::registerConcreteMemberWindows();
    concrete_floors::registerConcreteFloorWindows();
    steel_timber::registerSteelTimberWindows();
    foundations::registerFoundationWindows();
    listings::registerListingWindows();
}

} // namespace shell
