#include "shell/help/ImprimeTexto.h"

#include "core/Messages.h"
#include "platform/rtf/RichTextBox.h"

#include <QPrinter>

namespace shell {
namespace {
PreparaImpresora& Preparacion()
{
    static PreparaImpresora prepara;
    return prepara;
}
} // namespace

void SetPreparaImpresora(PreparaImpresora prepara) { Preparacion() = std::move(prepara); }

void ImprimeTexto(const platform::RichTextBox& box)
{
    QPrinter printer(QPrinter::HighResolution);
    if (Preparacion())
        Preparacion()(printer);
    box.selPrint(printer);
}

QString AvisoFaltaTexto(const QString& ruta)
{
    const QString crlf = QStringLiteral("\r\n");
    return crlf + core::Msg(211) + crlf + ruta + crlf + crlf + core::Msg(152);
}

} // namespace shell
