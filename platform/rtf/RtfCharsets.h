#pragma once
// Byte-to-character tables the RTF reader needs for 8-bit text:
// Windows-1252 (the code page our documents declare) and the Symbol
// font's own encoding, shown as the Unicode characters it draws.
#include <QChar>

namespace platform::rtf {

QChar fromWindows1252(unsigned char byte);
// Character the Symbol font draws for a byte; the byte's own
// Windows-1252 character when the font has nothing special there.
QChar fromSymbolFont(unsigned char byte);

} // namespace platform::rtf

namespace platform::rtf {

// The Windows-1252 byte of a character, or -1 when the code page lacks it.
int toWindows1252(QChar c);

} // namespace platform::rtf
