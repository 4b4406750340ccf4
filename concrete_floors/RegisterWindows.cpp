#include "concrete_floors/RegisterWindows.h"

#include "platform/forms/Forms.h"

namespace concrete_floors {

void registerConcreteFloorWindows()
{
}

} // namespace concrete_floors
