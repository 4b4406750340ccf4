#pragma once
// How the footing picker keeps a count of bars and their spacing consistent
// over a width (cm): with the ordinary layout the end bars stand 5 cm in
// from each edge; per metre the width is shared out evenly.
#include <QString>
#include <cstdint>
#include <optional>

namespace controls {

// The width in use: the whole part of the magnitude of the width text.
double AnchoEnUso(const QString& anchoTexto);
// A count as a text holds it: its value rounded to the nearest whole number,
// halves to the even neighbour, held within 16 bits.
std::int16_t CuentaDeTexto(const QString& texto);
// Spacing from count n: W when n <= 1; Int(W / n) per metre; otherwise
// Int((W - 10) / (n - 1)). None where that would be negative: a width too
// small for the bars (or a negative one) has no spacing.
std::optional<double> SeparacionDeCuenta(int n, double ancho, bool porMetro);
// Count from spacing S: 1 when S <= 0; Int(W / S) per metre; otherwise
// Int((W - 10) / S) + 1; held within 16 bits.
std::int16_t CuentaDeSeparacion(double separacion, double ancho, bool porMetro);
// A derived number as the picker writes it: plain, with a point, no blank.
QString TextoDerivado(double value);
// A derived spacing as the picker writes it; no spacing is an empty text.
QString TextoSeparacion(const std::optional<double>& separacion);

} // namespace controls
