#pragma once
// Our own RTF reader: fills a QTextDocument from RTF bytes. It covers the
// mark-up the program's listings use and what word processors write for
// simple documents; unknown control words are ignored. Malformed input
// (unbalanced braces, cut escapes, absurd nesting) never fails: the reader
// keeps whatever it could make sense of.
#include "platform/text/LongText.h"

#include <QByteArrayView>

class QTextDocument;

namespace platform::rtf {

// True when the bytes start, after blanks, with "{\rtf".
bool looksLikeRtf(QByteArrayView data);

// Replaces the contents of doc with the RTF document in data. False when
// reading stopped at the limit of 1,000 rows in one table (no real document
// has such a table; a text view lays out a table as one piece, about a
// thousand rows a second) or of maxParagraphs paragraphs, table cells
// included (the program's limit is MaxRichParagraphs,
// platform/text/LongText.h; tests pass a small one): doc then holds what
// came before the row or paragraph that would pass it.
bool readRtf(QByteArrayView data, QTextDocument& doc, int maxParagraphs = MaxRichParagraphs);

// Replaces the contents of doc with Windows-1252 plain text; CR LF, CR and
// LF each end a paragraph. Stops after maxParagraphs paragraphs and then
// returns false.
bool readPlainText(QByteArrayView data, QTextDocument& doc, int maxParagraphs = MaxRichParagraphs);

// Reads RTF when the bytes look like RTF and plain text otherwise, as the
// rich-text box does with the files it is given.
bool readDocument(QByteArrayView data, QTextDocument& doc, int maxParagraphs = MaxRichParagraphs);

} // namespace platform::rtf
