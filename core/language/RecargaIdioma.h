#pragma once

namespace core {

// After the language has changed: the message table of the new language,
// then the element table, whose display names are message texts. The main
// window's language command calls it once the chooser has closed, then
// refreshes its project display and translates itself.
void RecargaIdioma();

} // namespace core
