#include "core/language/TraduceForm.h"

#include <QDebug>

#include "core/language/PackFiles.h"

namespace core {

int AplicaTextos(VentanaTraducible& ventana, const QStringList& lineas)
{
    const auto section = SeccionVentana(lineas, ventana.nombreVentana());
    if (!section)
        return 0;
    if (section->caption)
        ventana.ponCaption(*section->caption);
    int skipped = 0;
    for (const TextoControl& texto : section->controles) {
        if (ventana.aplica(texto))
            continue;
        ++skipped;
        qWarning().noquote() << "LngForms.txt:" << ventana.nombreVentana() << "has no"
                             << texto.control << texto.index << texto.item;
    }
    return skipped;
}

int TraduceForm(VentanaTraducible& ventana, int)
{
    const auto lines = LeeLineas(BuscaArchivo(CarpetaIdioma(), QStringLiteral("LngForms.txt")));
    return lines ? AplicaTextos(ventana, *lines) : 0;
}

} // namespace core
