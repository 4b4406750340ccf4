#include "listings/RegisterWindows.h"

#include "listings/Listado.h"
#include "listings/frmDatosProy.h"
#include "listings/frmSelPrinter.h"
#include "platform/forms/Forms.h"

namespace listings {

void registerListingWindows()
{
    platform::Forms::registerClass<Listado>(QStringLiteral("Listado"));
    platform::Forms::registerClass<frmSelPrinter>(QStringLiteral("frmSelPrinter"));
    platform::Forms::registerClass<frmDatosProy>(QStringLiteral("frmDatosProy"));
}

} // namespace listings
