#include "shell/converter/Converter.h"

namespace shell {

// Converting a project is not part of the main window's own work.
void ConvierteObra(Menu&) {}

} // namespace shell
