#pragma once
// Quantisation tables: the two base tables, the zig-zag map, quality scaling
// and the multipliers that fold the DCT scale factors into quantisation.
#include <array>
#include <cstdint>

namespace imaging::jpeg {

// kZigZag[row * 8 + column] is the zig-zag position of that frequency;
// kNaturalOrder is its inverse (zig-zag position -> row * 8 + column).
extern const std::array<std::uint8_t, 64> kZigZag;
extern const std::array<std::uint8_t, 64> kNaturalOrder;

// Base tables for luminance (0) and chrominance (1), in zig-zag order.
extern const std::array<std::uint16_t, 64> kBaseLuminance;
extern const std::array<std::uint16_t, 64> kBaseChrominance;

// AAN output scale per frequency: s(k) = 1 / (2 sqrt2 c(k)).
extern const std::array<double, 8> kDctScale;

struct QuantTable {
    std::array<std::uint16_t, 64> Qk{};   // zig-zag order, as written in DQT
    std::array<float, 64> Factor{};       // zig-zag order: DCT output * Factor = coefficient / Qk
    bool defined = false;
};

// Scales a base table for quality 1..100: entries round((base * scale + 50) / 100),
// halves to even, limited to 1..255.
std::array<std::uint16_t, 64> ScaleTable(const std::array<std::uint16_t, 64>& base, int quality);

// Recomputes Factor from Qk; throws JpegError "Bad Quantization Table" for an
// entry outside 1..255.
void PrepareFactors(QuantTable& table);

} // namespace imaging::jpeg
