#pragma once
// Pictures of the program's own windows, taken with the toolkit's grab (the
// window's contents without the frame the desktop draws round it), as the
// plain pixel buffer the image writers read.
#include "imaging/PixelBuffer.h"

class QImage;
class QWidget;

namespace core::Capture {

// The program's window that has the focus, else `fallback` (may be null).
QWidget* VentanaActiva(QWidget* fallback);

// The whole of the program's active window (else `fallback`). Yields once,
// without user input, between choosing the window and taking the picture,
// as the caller's own yields do; a window closed meanwhile gives an empty
// picture, and so does one of zero width or height.
imaging::PixelBuffer CapturaVentanaActiva(QWidget* fallback);

// The picture of one window (empty for none or for a zero-size window).
imaging::PixelBuffer CapturaVentana(QWidget* window);

// Top-down RGBA rows of the image (empty for a null image).
imaging::PixelBuffer ToPixelBuffer(const QImage& image);

// Lets pending events other than user input run `times` times.
void YieldWithoutInput(int times);

} // namespace core::Capture
