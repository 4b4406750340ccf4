#include "shell/menu/RegisterMenu.h"

#include "shell/menu/Menu.h"

#include "platform/forms/Forms.h"

namespace shell {

void registerMainWindow() { platform::Forms::registerClass<Menu>(QStringLiteral("Menu")); }

} // namespace shell
