#pragma once
// Our own RTF reader: fills a QTextDocument from RTF bytes. It covers the
// mark-up the program's listings use and what word processors write for
// simple documents; unknown control words are ignored. Malformed input
// (unbalanced braces, cut escapes, absurd nesting) never fails: the reader
// keeps whatever it could make sense of.
#include <QByteArrayView>

class QTextDocument;

namespace platform::rtf {

// True when the bytes start, after blanks, with "{\rtf".
bool looksLikeRtf(QByteArrayView data);

// Replaces the contents of doc with the RTF document in data.
void readRtf(QByteArrayView data, QTextDocument& doc);

// Replaces the contents of doc with Windows-1252 plain text; CR LF, CR and
// LF each end a paragraph.
void readPlainText(QByteArrayView data, QTextDocument& doc);

// Reads RTF when the bytes look like RTF and plain text otherwise, as the
// rich-text box does with the files it is given.
void readDocument(QByteArrayView data, QTextDocument& doc);

} // namespace platform::rtf
