#include "concrete_members/RegisterWindows.h"

#include "concrete_members/frmEscHorm.h"
#include "concrete_members/frmMDint.h"
#include "concrete_members/frmVigHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_members {

void registerConcreteMemberWindows()
{
    platform::Forms::registerClass<frmVigHorm>(QStringLiteral("frmVigHorm"));
    platform::Forms::registerClass<frmEscHorm>(QStringLiteral("frmEscHorm"));
    platform::Forms::registerClass<frmMDint>(QStringLiteral("frmMDint"));
}

} // namespace concrete_members
