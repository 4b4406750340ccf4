#pragma once
// Design values of the building data window: the elevation panel's size,
// the column lines of the drawing and the load-box columns (twips), and
// the colours of rows and material groups.
#include "platform/forms/Twips.h"

namespace building::diseno {

inline constexpr double AnchoPanel = 6150;
inline constexpr double AltoPanel = 9750;

// Outer column lines: the reference shape's left and right edges.
inline constexpr double X0 = 1560;
inline constexpr double AnchoEdificio = 3450;
inline constexpr double X1 = X0 + AnchoEdificio;

// Left of the load columns: self weight, permanent, live, partitions/snow, use.
inline constexpr double Columnas[5] = {1665, 2325, 3255, 3900, 4635};
inline constexpr double AnchoCarga = 510;
inline constexpr double AnchoUso = 285;
inline constexpr double AltoCaja = 210;
inline constexpr double AnchoCota = 440;
inline constexpr double AltoRotulo = 195;

// Load boxes: roof, storeys, basements; use boxes likewise.
inline const long ColorCubierta = platform::RGB(224, 224, 224);
inline const long ColorPlantas = platform::RGB(217, 243, 253);
inline const long ColorSotanos = platform::RGB(152, 207, 243);
inline const long ColorUsoCubierta = platform::RGB(255, 192, 192);
inline const long ColorUsoPlantas = platform::RGB(255, 128, 128);
inline const long ColorUsoSotanos = platform::RGB(192, 0, 0);

inline const long ColorGrupoActivo = platform::RGB(11, 5, 112);
inline const long ColorGrupoInactivo = platform::RGB(112, 128, 192);

inline const long ColorEstructura = platform::RGB(40, 40, 40);
inline const long ColorCotas = platform::RGB(0, 70, 160);
inline const long ColorTerreno = platform::RGB(120, 80, 40);

} // namespace building::diseno
