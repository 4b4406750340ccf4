#pragma once
// The program's text files: Windows-1252 bytes, lines ended by CR LF.
// Reading splits on LF and drops one CR before it, so a file with bare LF
// line ends reads the same. Names are matched without regard to case;
// writing is atomic (platform/files/AtomicFile.h) and raises RunError.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace platform {

// Lines of a text; a final line end does not start another line.
QStringList splitLines(const QString& text);
// The same lines joined by CR LF (none after the last): what
// splitLines(text).join("\r\n") gives, built in the text's own string
// without a string per line (only its end trimmed when it holds no LF
// without a CR before it).
QString linesJoinedByCrLf(QString text);
// Each line followed by CR LF.
QString joinLines(const QStringList& lines);

// The longest line of a text file read as text (descriptions, listing
// fragments, language packs): no one types such a line, and no box could
// lay one out in reasonable time.
inline constexpr qsizetype MaxLineChars = 1024 * 1024;

// Whole file decoded from Windows-1252, less a UTF-8 byte-order mark at its
// start. Errors as platform/files/ReadFile.h says (53 when missing), and 75
// with the reason lineTooLong() for a line longer than MaxLineChars.
QString readTextFile(const QString& path);
QStringList readTextLines(const QString& path);

// Error 75 with the reason lineTooLong() when a line of the bytes (ended by
// LF, CR or both) is longer than MaxLineChars; `source` names the file.
void checkLineLengths(QByteArrayView bytes, const QString& source);
QString lineTooLong();

// Writes the text as it stands (the caller gives the CR LF line ends).
void writeTextFile(const QString& path, const QString& text);
// Writes each line followed by CR LF.
void writeTextLines(const QString& path, const QStringList& lines);

} // namespace platform
