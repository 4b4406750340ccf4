#pragma once
// The element table: for each element type its display name (a message
// text), its two-letter element code and the name of the window that edits
// it, in capitals. Rebuilt at start-up and after a change of language.
#include <QString>

#include <array>

namespace platform {
class Form;
}

namespace core {

struct ElementTableState {
    static constexpr int Rows = 36;
    std::array<QString, Rows> TablaNombre;
    std::array<QString, Rows> TablaCodigo;
    std::array<QString, Rows> TablaForm;

    void reset() { *this = ElementTableState{}; }
};

inline ElementTableState Tabla;

// Builds the table from the current message texts.
void TablaElementos();

// The element code of a window, found by its name in capitals from row 0
// upwards. A window without a row shows message 180 and gives "": the
// caller must build no file name then.
QString CodigoForm(const QString& formName);
QString CodigoForm(const platform::Form& form);

} // namespace core
