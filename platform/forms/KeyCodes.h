#pragma once
// Key codes handed to KeyDown handlers, and the shift mask.
namespace platform {

namespace Key {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int F1 = 112;
} // namespace Key

namespace ShiftMask {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
} // namespace ShiftMask

// A KeyPress character that edits rather than types: Backspace, Delete and
// Ctrl with a letter reach KeyPress as a control character, as on a desktop's
// keyboard. A filter of typed characters lets these through to the box.
inline constexpr bool IsEditingKey(int keyAscii) { return (keyAscii > 0 && keyAscii < 32) || keyAscii == 127; }

// The key code of a Qt key (Qt::Key_*); 0 when it has none.
int KeyCodeOf(int qtKey);

} // namespace platform
