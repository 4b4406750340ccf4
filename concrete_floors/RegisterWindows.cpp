#include "concrete_floors/RegisterWindows.h"

#include "concrete_floors/ForjadoPlaca.h"
#include "concrete_floors/frmAbaco.h"
#include "concrete_floors/frmForjSitu.h"
#include "concrete_floors/frmForjUnid.h"
#include "concrete_floors/frmForjUnid2.h"
#include "concrete_floors/frmPilHorm.h"
#include "platform/forms/Forms.h"

namespace concrete_floors {

void registerConcreteFloorWindows()
{
    platform::Forms::registerClass<frmPilHorm>(QStringLiteral("frmPilHorm"));
    platform::Forms::registerClass<frmForjUnid>(QStringLiteral("frmForjUnid"));
    platform::Forms::registerClass<frmForjUnid2>(QStringLiteral("frmForjUnid2"));
    platform::Forms::registerClass<frmForjSitu>(QStringLiteral("frmForjSitu"));
    platform::Forms::registerClass<frmForjRet>(QStringLiteral("frmForjRet"));
    platform::Forms::registerClass<frmForMaci>(QStringLiteral("frmForMaci"));
    platform::Forms::registerClass<frmAbaco>(QStringLiteral("frmAbaco"));
}

} // namespace concrete_floors
