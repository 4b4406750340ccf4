#pragma once
// The program's text files: Windows-1252 bytes, lines ended by CR LF.
// Reading splits on LF and drops one CR before it, so a file with bare LF
// line ends reads the same. Names are matched without regard to case;
// writing is atomic (platform/files/AtomicFile.h) and raises RunError.
#include <QString>
#include <QStringList>

namespace platform {

// Lines of a text; a final line end does not start another line.
QStringList splitLines(const QString& text);
// Each line followed by CR LF.
QString joinLines(const QStringList& lines);

// Whole file decoded from Windows-1252, less a UTF-8 byte-order mark at its
// start (error 53 when missing).
QString readTextFile(const QString& path);
QStringList readTextLines(const QString& path);

// Writes the text as it stands (the caller gives the CR LF line ends).
void writeTextFile(const QString& path, const QString& text);
// Writes each line followed by CR LF.
void writeTextLines(const QString& path, const QStringList& lines);

} // namespace platform
