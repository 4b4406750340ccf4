#pragma once
// Saving a picture of the window beside the data just written: after an
// element is saved, or the building data accepted, when the preference
// "CapturaPantallas" asks for it (the callers test that preference).
#include <QString>

namespace platform {
class Form;
}

namespace core {

// "No se ha podido guardar la imagen", followed by the image file and the reason.
inline constexpr int MsgImagenNoGuardada = 1902;

namespace Captura {

// Writes a picture of the program's active window (of `fr` when none is
// active) as Fname + ".bmp", ".png" or ".jpg", by the preference
// "CapturaPantallasFormato" ("BMP", "PNG" or "JPG", compared exactly;
// missing: "BMP"; any other value: no image). An older image of that name
// goes to the recycle bin once the new one is complete; one that cannot go
// there is reported and kept, and no new image is written. A window of
// zero width or height gives no image. Pending events run meanwhile, user
// input excepted, and a capture asked for while one is running is ignored.
// Failures are shown to the user; nothing is thrown.
void SaveImage(const QString& Fname, platform::Form& fr);

// True while SaveImage runs.
bool Capturando();

} // namespace Captura

// Every element save captures its window from now on, when the preference
// "CapturaPantallas" asks for it. Called once at start-up.
void InstalaCaptura();

} // namespace core
