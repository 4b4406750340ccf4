#pragma once
// The windows were drawn for the fonts of the platform they were designed
// on: "MS Sans Serif" 8.25 point in every control and Arial in the frames.
// Those names resolve here to installed fonts of the same widths, and the
// application font takes the controls' face and size, so that a caption
// fits the box the design gives it. The program and every test program
// call useDesignFonts() once, right after making the application.
#include <QFont>
#include <QString>

namespace platform {

// The family every control is designed in.
inline const QString DesignFamily = QStringLiteral("MS Sans Serif");
inline constexpr double DesignPointSize = 8.25;

void useDesignFonts();

// "MS Sans Serif" at the design size, bold or not.
QFont DesignFont(bool bold = false);

} // namespace platform
