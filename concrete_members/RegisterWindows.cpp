#include "concrete_members/RegisterWindows.h"

#include "concrete_members/frmEscHorm.h"
#include "concrete_members/frmMDint.h"
#include "concrete_members/frmMensCorta.h"
#include "concrete_members/frmVigHorm.h"
#include "concrete_members/frmVigPared.h"
#include "concrete_members/frmVigRegHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_members {

void registerConcreteMemberWindows()
{
    platform::Forms::registerClass<frmVigHorm>(QStringLiteral("frmVigHorm"));
    platform::Forms::registerClass<frmEscHorm>(QStringLiteral("frmEscHorm"));
    platform::Forms::registerClass<frmMDint>(QStringLiteral("frmMDint"));
    platform::Forms::registerClass<frmVigPared>(QStringLiteral("frmVigPared"));
    platform::Forms::registerClass<frmMensCorta>(QStringLiteral("frmMensCorta"));
    platform::Forms::registerClass<frmVigRegHorm>(QStringLiteral("frmVigRegHorm"));
}

} // namespace concrete_members
