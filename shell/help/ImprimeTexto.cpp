#include "shell/help/ImprimeTexto.h"

#include "core/Messages.h"
#include "platform/forms/Responder.h"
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

bool ImprimeTexto(const platform::RichTextBox& box)
{
    QPrinter printer(QPrinter::HighResolution);
    if (Preparacion())
        Preparacion()(printer);
    // Without a printer the toolkit falls back to a PDF file with no name,
    // which prints nothing: say so.
    const bool sinImpresora = !printer.isValid()
        || (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty());
    if (!sinImpresora) {
        box.selPrint(printer);
        if (printer.printerState() != QPrinter::Error)
            return true;
    }
    platform::MsgBox(core::Msg(MsgSinImpresora), platform::MsgStyle::Exclamation);
    return false;
}

QString GuardaTexto(const platform::RichTextBox& box, const QString& ruta)
{
    box.saveFile(ruta);
    platform::MsgBox(core::Msg(247) + ruta + QStringLiteral("'"), platform::MsgStyle::Information);
    return ruta;
}

QString AvisoFaltaTexto(const QString& ruta)
{
    const QString crlf = QStringLiteral("\r\n");
    return crlf + core::Msg(211) + crlf + ruta + crlf + crlf + core::Msg(152);
}

} // namespace shell
