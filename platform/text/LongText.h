#pragma once
// Text too long for a box to lay out at once. Boxes break lines between
// words, and inside a word only when it is wider than the box; for one very
// long word that layout takes time that grows with the square of the word's
// length (minutes for a word of 1 MB). So:
// - a paragraph longer than MaxShownParagraph (no listing or description
//   anyone wrote has one) is shown only up to there, followed by
//   cutNotice(), and the box then takes no edits, so that what it keeps and
//   saves is still all it was given;
// - pasted text holding a stretch with no place to break longer than
//   MaxUnbrokenRun characters (wider than any box) makes the box break lines
//   anywhere, in time that grows only with the length, until it is given a
//   text again.
#include <QString>
#include <QStringView>

namespace platform {

inline constexpr qsizetype MaxUnbrokenRun = 256;
inline constexpr int MaxShownParagraph = 16384;

QString cutNotice();

// Whether some stretch of `text` between two places where a line may break
// (as the text layout finds them) is longer than MaxUnbrokenRun.
bool hasLongUnbrokenRun(QStringView text);

// Plain text (lines separated by "\n") with every line longer than
// MaxShownParagraph cut there and ended by cutNotice(); `cut` tells whether
// one was.
QString cutLongLines(const QString& text, bool& cut);

} // namespace platform
