#pragma once
// Writes a QTextDocument as RTF: paragraphs with their alignment, indents
// and tab stops, character runs with font, size, bold, italic, underline,
// colour and raised text, and tables. Used when the rich-text box must save
// what the user edited rather than the RTF it was given.
#include <QByteArray>

class QTextDocument;

namespace platform::rtf {

QByteArray writeRtf(const QTextDocument& doc);

} // namespace platform::rtf
