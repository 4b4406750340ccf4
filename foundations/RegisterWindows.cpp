#include "foundations/RegisterWindows.h"

#include "foundations/frmMuroAnclado.h"
#include "foundations/frmMuroCont.h"
#include "foundations/frmMuroH.h"
#include "foundations/frmTalud.h"
#include "foundations/frmZap.h"
#include "foundations/frmZapComb.h"
#include "foundations/frmZapCorr.h"
#include "platform/forms/Forms.h"

namespace foundations {

void registerFoundationWindows()
{
    platform::Forms::registerClass<frmZap>(QStringLiteral("frmZap"));
    platform::Forms::registerClass<frmZapCorr>(QStringLiteral("frmZapCorr"));
    platform::Forms::registerClass<frmZapComb>(QStringLiteral("frmZapComb"));
    platform::Forms::registerClass<frmMuroH>(QStringLiteral("frmMuroH"));
    platform::Forms::registerClass<frmMuroAnclado>(QStringLiteral("frmMuroAnclado"));
    platform::Forms::registerClass<frmMuroCont>(QStringLiteral("frmMuroCont"));
    platform::Forms::registerClass<frmTalud>(QStringLiteral("frmTalud"));
}

} // namespace foundations
