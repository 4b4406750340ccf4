#include "shell/converter/Converter.h"

namespace shell {

// Does nothing yet: the conversion of a project is built on its own.
void ConvierteObra(Menu&) {}

} // namespace shell
