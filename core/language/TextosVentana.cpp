/*
 * Turns the lines of a window-text file into the caption and control texts of one window.
 * SeccionVentana finds the heading, takes the line after it as the caption slot, then walks the
 * control lines, cutting each with Campo. A control's header is parsed once and carried over to
 * the lines below it, and target decides from type and property where a value goes, or drops the
 * line. Nothing is kept between calls, and no window is touched here.
 */
#include "core/language/TextosVentana.h"

namespace core {

namespace {

const QString FormMark = QStringLiteral("[Form]");

// The integer at the start of a text (blanks skipped), 0 when there is none.
int leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    long long value = 0;
    // Reading stops at the first character that is no digit: "12)" gives 12 and "aption" gives 0.
    while (i < text.size() && text[i].isDigit() && value < 1000000000)
        value = value * 10 + text[i++].digitValue();
    return static_cast<int>(negative ? -value : value);
}

// The window name before the mark, without the one character that separates them: in "frmMain
// [Form]" the mark is at 8, so the first 7 characters are returned.
std::optional<QString> headingName(const QString& line)
{
    if (line.size() <= 6)
        return std::nullopt;
    const qsizetype at = line.indexOf(FormMark);
    if (at < 1)
        return std::nullopt;
    return line.left(at - 1);
}

// What a control's first field says, kept while its following lines are read. The empty default
// type matches no case in target, so lines before the first header give nothing.
struct Header {
    QString name;
    int index = -1;
    QString type;
    int count = 0;
};

Header parseHeader(const QString& first)
{
    Header header;
    const QString word = Campo(first, 1, QLatin1Char(' '));
    const QString type = Campo(first, 2, QLatin1Char(' '));
    const QString countWord = Campo(first, 3, QLatin1Char(' '));
    // Drops the enclosing brackets: "[Label]" becomes "Label".
    header.type = type.size() >= 2 ? type.mid(1, type.size() - 2) : QString();
    if (!countWord.isEmpty())
        header.count = leadingNumber(countWord.mid(1));
    const qsizetype open = word.indexOf(QLatin1Char('('));
    if (open >= 0) {
        // For "cmdOk(2)" open is 5 and the length 8, so one character is taken from position 6,
        // giving 2.
        header.index = leadingNumber(word.mid(open + 1, word.size() - open - 2));
        header.name = word.left(open);
    } else {
        header.name = word;
    }
    return header;
}

bool isOneOf(const QString& type, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (type == QLatin1String(name))
            return true;
    return false;
}

// What a line sets, by the type written in the file; nothing for lines that set nothing.
std::optional<TextoControl> target(const Header& header, const QString& property, const QString& value)
{
    TextoControl line{header.name, header.index, header.type, DestinoTexto::Caption, 0, value};
    const bool tooltip = property == QLatin1String(".Tooltip");
    // Skips the point and one letter, so ".v3" gives item 3; a property without a number there
    // gives 0.
    const int item = leadingNumber(property.mid(2));
    const QString& type = header.type;

    if (isOneOf(type, {"Label", "CommandButton", "Frame", "CheckBox", "OptionButton", "UCButton", "UCframe"})) {
        if (property == QLatin1String(".Caption"))
            return line;
        if (tooltip)
            return line.destino = DestinoTexto::ToolTip, line;
        return std::nullopt;
    }
    // A menu's line is its caption, whatever the property says.
    if (type == QLatin1String("Menu"))
        return line;
    if (type == QLatin1String("DirListBox"))
        return line.destino = DestinoTexto::ToolTip, line;
    if (isOneOf(type, {"TextBox", "RichTextBox"})) {
        if (property == QLatin1String(".Text"))
            return line.destino = DestinoTexto::Text, line;
        if (tooltip)
            return line.destino = DestinoTexto::ToolTip, line;
        return std::nullopt;
    }
    if (isOneOf(type, {"ComboBox", "ListBox", "ListView"})) {
        if (tooltip)
            return line.destino = DestinoTexto::ToolTip, line;
        if (header.count < 1)
            return std::nullopt;
        line.destino = type == QLatin1String("ListView") ? DestinoTexto::ColumnHeader : DestinoTexto::ListItem;
        line.item = item;
        return line;
    }
    if (type == QLatin1String("TabStrip")) {
        if (tooltip)
            return line.destino = DestinoTexto::ToolTip, line;
        if (header.count < 1)
            return std::nullopt;
        line.item = item;
        if (property.startsWith(QLatin1String(".v")))
            return line.destino = DestinoTexto::TabCaption, line;
        if (property.startsWith(QLatin1String(".t")))
            return line.destino = DestinoTexto::TabToolTip, line;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Skips a run of separators, then measures a field, until the n-th is reached. An empty field
// cannot hold its place: in "a", tab, tab, "b" the second field is "b".
QString Campo(const QString& text, int n, QChar separator)
{
    int field = 0;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        while (i < size && text[i] == separator)
            ++i;
        if (i == size)
            break;
        const qsizetype start = i;
        while (i < size && text[i] != separator)
            ++i;
        if (++field == n)
            return text.mid(start, i - start);
    }
    return {};
}

std::optional<TextosVentana> SeccionVentana(const QStringList& lines, const QString& windowName)
{
    const QChar tab(QLatin1Char('\t'));
    qsizetype i = 0;
    for (;; ++i) {
        if (i == lines.size())
            return std::nullopt;
        // A line that is no heading yields nothing, which never equals a name, not even an empty
        // one.
        if (headingName(lines[i]) == windowName)
            break;
    }
    TextosVentana section;
    if (++i < lines.size()) {
        if (Campo(lines[i], 1, tab) == QLatin1String(".Caption"))
            section.caption = Campo(lines[i], 2, tab);
        ++i;
    }
    Header header;
    for (; i < lines.size(); ++i) {
        const QString& line = lines[i];
        QString property;
        QString value;
        if (Campo(line, 1, tab).isEmpty() && Campo(line, 2, tab).isEmpty())
            break;
        // A bracket means the header comes first, so property and value sit one field further on.
        if (line.contains(QLatin1Char('['))) {
            header = parseHeader(Campo(line, 1, tab));
            property = Campo(line, 2, tab);
            value = Campo(line, 3, tab);
        } else {
            property = Campo(line, 1, tab);
            value = Campo(line, 2, tab);
        }
        if (auto text = target(header, property, value))
            section.controles.push_back(*text);
    }
    return section;
}

} // namespace core
