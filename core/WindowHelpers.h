#pragma once
// Small shared routines that act on windows and controls.
#include <QString>

namespace platform {
class Control;
class Form;
class ListBox;
class PictureBox;
} // namespace platform

namespace core {

// Selects every entry whose text equals `text` exactly (case included);
// selections already present stay. On a single-selection list that is the
// last such entry, picked as by the user (its Click runs).
void MarcaEnLista(platform::ListBox& list, const QString& text);

// True when the window is one of the loaded windows.
bool FormCargada(const platform::Form& form);

// The control's index in its control array as text, "-1" when it is not in one.
QString IndiceControl(const platform::Control& control);

// Draws a progress bar: the picture's inner area, from the left, over
// value / total of its width, in its ForeColor; the picture is not cleared
// first. A total of zero or less draws nothing.
void BarraProgreso(platform::PictureBox& picture, float value, float total);

// Places the window in the topmost band (true) or takes it out (false).
void SiempreEncima(bool flag, platform::Form& form);

// Windows are reached through the registry; one that is not part of this
// program opens nothing and says so with this message (the menus, the
// buttons that open a tool).
inline constexpr int MsgVentanaNoDisponible = 1903;

// The window by its form name, through the registry; shows message 1903
// and gives nullptr when no such window is available.
platform::Form* VentanaDisponible(const QString& name);

} // namespace core
