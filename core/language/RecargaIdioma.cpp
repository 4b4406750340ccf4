/*
 * Reruns both loaders in dependency order, keeping no state itself.
 */
#include "core/language/RecargaIdioma.h"

#include "core/ElementTable.h"
#include "core/language/CargaMensajes.h"

namespace core {

void RecargaIdioma()
{
    CargaMensajes();
    TablaElementos();
}

} // namespace core
