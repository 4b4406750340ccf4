#include "concrete_members/RegisterWindows.h"

#include "concrete_members/frmVigHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_members {

void registerConcreteMemberWindows()
{
    platform::Forms::registerClass<frmVigHorm>(QStringLiteral("frmVigHorm"));
}

} // namespace concrete_members
