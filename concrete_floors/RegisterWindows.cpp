#include "concrete_floors/RegisterWindows.h"

#include "concrete_floors/frmForjUnid.h"
#include "concrete_floors/frmPilHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_floors {

void registerConcreteFloorWindows()
{
    platform::Forms::registerClass<frmPilHorm>(QStringLiteral("frmPilHorm"));
    platform::Forms::registerClass<frmForjUnid>(QStringLiteral("frmForjUnid"));
}

} // namespace concrete_floors
