#include "concrete_members/RegisterWindows.h"

#include "concrete_members/frmVigHorm.h"
#include "concrete_members/frmVigRegHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_members {

void registerConcreteMemberWindows()
{
    platform::Forms::registerClass<frmVigHorm>(QStringLiteral("frmVigHorm"));
    platform::Forms::registerClass<frmVigRegHorm>(QStringLiteral("frmVigRegHorm"));
}

} // namespace concrete_members
