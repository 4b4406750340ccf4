#pragma once
// Windows-1252, the code page of every text file the program reads and
// writes. Every byte decodes to one character and encodes back to the same
// byte (the five unassigned bytes map to the C1 controls of the same value);
// a character the code page lacks is written as "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

QString decodeCp1252(QByteArrayView bytes);
// A text file's contents: a UTF-8 byte-order mark at the start (which some
// editors put there) is skipped, the rest decoded from Windows-1252.
QString decodeTextFile(const QByteArray& bytes);
QByteArray encodeCp1252(QStringView text);
// Whether every character of the text has a byte of its own in the code
// page (so nothing would be written as "?").
bool cp1252CanStore(QStringView text);
// The characters of the text the code page lacks, each once, in the order
// they first appear ("" when it can store them all).
QString cp1252Unstorable(QStringView text);

} // namespace platform
