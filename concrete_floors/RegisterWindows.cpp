#include "concrete_floors/RegisterWindows.h"

#include "concrete_floors/frmPilHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_floors {

void registerConcreteFloorWindows()
{
    platform::Forms::registerClass<frmPilHorm>(QStringLiteral("frmPilHorm"));
}

} // namespace concrete_floors
