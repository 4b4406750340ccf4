#include "shell/RegisterWindows.h"

#include "core/errorreport/ErrorFrm.h"
#include "platform/forms/Forms.h"
#include "shell/frmIdioma.h"
#include "shell/splash/Splash.h"

namespace shell {

void RegistraVentanas()
{
    using platform::Forms;
    Forms::registerClass<core::ErrorFrm>(QStringLiteral("ErrorFrm"));
    Forms::registerClass<Splash>(QStringLiteral("Splash"));
    Forms::registerClass<frmIdioma>(QStringLiteral("frmIdioma"));
}

} // namespace shell
