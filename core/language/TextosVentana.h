#pragma once
// The window-text file of a language pack (LngForms.txt): one section per
// window, a heading "<name> [Form]", a caption line, then control lines in the
// tab-separated form of element files, up to an empty line.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace core {

enum class DestinoTexto {
    Caption,      // Caption of the control (a menu's too)
    ToolTip,      // ToolTipText
    Text,         // Text of a text or rich-text box
    ListItem,     // List(item) of a combo or list box, 0 the first entry
    ColumnHeader, // ColumnHeaders(item).Text of a list view, 1 the first column
    TabCaption,   // Tabs(item).Caption of a tab strip, 1 the first tab
    TabToolTip,   // Tabs(item).ToolTipText
};

struct TextoControl {
    QString control;   // as written; controls are found without regard to case
    int index = -1;    // member of a control array, -1 when the name is no array
    QString tipo;      // the type written in the file
    DestinoTexto destino = DestinoTexto::Caption;
    int item = 0;      // for lists, columns and tabs
    QString valor;
};

struct TextosVentana {
    std::optional<QString> caption;
    std::vector<TextoControl> controles; // in file order
};

// The section of the named window (name compared exactly, case included);
// nothing when the file has none. Lines of other types or properties are left out.
std::optional<TextosVentana> SeccionVentana(const QStringList& lines, const QString& windowName);

// The n-th field (from 1) of a text: runs of separators count as one boundary,
// separators at either end are ignored; beyond the last field, the empty text.
QString Campo(const QString& text, int n, QChar separator);

} // namespace core
