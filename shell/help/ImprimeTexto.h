#pragma once
// Printing the text of a viewer on the default printer, and saving it.
#include <QString>

#include <functional>

class QPrinter;

namespace platform {
class RichTextBox;
}

namespace shell {

// Prints the box's selection, or all of its text when nothing is selected,
// on the default printer. Without a usable printer nothing is printed and
// message MsgSinImpresora says so; false then.
bool ImprimeTexto(const platform::RichTextBox& box);
inline constexpr int MsgSinImpresora = 1927;

// Saves the box's text as `ruta` and says where (message 247, the path and
// a closing quote). A failure to write is raised to the caller.
QString GuardaTexto(const platform::RichTextBox& box, const QString& ruta);

// Tests point the printing at a PDF file: the function sets up the printer
// before each print (an empty function: the default printer again).
using PreparaImpresora = std::function<void(QPrinter&)>;
void SetPreparaImpresora(PreparaImpresora prepara);

// The missing-text notice the viewers show in place of a text file:
// CR LF, message 211, CR LF, the path, CR LF CR LF, message 152.
QString AvisoFaltaTexto(const QString& ruta);

} // namespace shell
