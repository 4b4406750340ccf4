#include "foundations/RegisterWindows.h"

#include "foundations/frmZap.h"
#include "platform/forms/Forms.h"

namespace foundations {

void registerFoundationWindows()
{
    platform::Forms::registerClass<frmZap>(QStringLiteral("frmZap"));
}

} // namespace foundations
