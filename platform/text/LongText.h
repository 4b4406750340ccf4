#pragma once
// Text too long for a box to lay out at once. Boxes break lines between
// words, and inside a word only when it is wider than the box; for one very
// long word that layout takes time that grows with the square of the word's
// length (minutes for a word of 1 MB). So:
// - a paragraph longer than MaxShownParagraph (no listing or description
//   anyone wrote has one) is shown only up to there, followed by
//   cutNotice(), and the box then takes no edits, so that what it keeps and
//   saves is still all it was given;
// - likewise a plain text of more than MaxShownLines lines or MaxShownChars
//   characters: every line costs the layout of a box about the same however
//   short it is (millions of one-letter lines took a minute and gigabytes),
//   so only its beginning is shown, followed by the notice;
// - pasted text holding a stretch with no place to break longer than
//   MaxUnbrokenRun characters (wider than any box) makes the box break lines
//   anywhere, in time that grows only with the length, until it is given a
//   text again.
#include <QString>
#include <QStringView>

namespace platform {

inline constexpr qsizetype MaxUnbrokenRun = 256;
inline constexpr int MaxShownParagraph = 16384;
// The boxes of plain text hold descriptions and notes a few pages long:
// some hundred lines and some ten thousand characters. Ten thousand lines or
// 128 Ki characters (forty pages and more) is far beyond any of them, and
// still laid out in a fraction of a second: short lines cost about 20 µs
// each, and the character limit also keeps to eight the paragraphs of
// MaxShownParagraph letters with no blank, whose layout is the slowest
// (about 0.1 s each).
inline constexpr int MaxShownLines = 10000;
inline constexpr qsizetype MaxShownChars = 131072;
// The rich-text box shows listings: an element lists some tens of
// paragraphs (table cells count as paragraphs), so a project of a few
// thousand elements stays within MaxRichParagraphs. Beyond it the box shows
// only the beginning: every paragraph costs the reader and the layout about
// the same however short it is (two million one-letter paragraphs took 15 s
// and 400 MB).
inline constexpr int MaxRichParagraphs = 250000;

QString cutNotice();

// Whether some stretch of `text` between two places where a line may break
// (as the text layout finds them) is longer than MaxUnbrokenRun.
bool hasLongUnbrokenRun(QStringView text);

// Plain text (lines separated by "\n") as a box shows it: beyond
// MaxShownLines lines only those, and the notice on a line of its own;
// beyond MaxShownChars characters only those, ended by cutNotice(); and every
// line longer than MaxShownParagraph cut there and ended by cutNotice().
// `cut` tells whether anything was.
QString shownPart(const QString& text, bool& cut);

} // namespace platform
