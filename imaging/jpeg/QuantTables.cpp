/*
 * Builds the constant zig-zag maps, base tables and DCT scales at start-up, and derives from them
 * the tables for a given quality. ScaleTable works on entries already in zig-zag order, and
 * PrepareFactors combines such a table with the DCT scales, so that quantising later takes one
 * multiplication per coefficient.
 */
#include "imaging/jpeg/QuantTables.h"

#include "imaging/jpeg/JpegError.h"

#include <cmath>

namespace imaging::jpeg {

namespace {

// The result is indexed by row * 8 + col: (0,1) gets 1, (1,0) gets 2, (2,0) gets 3 and (1,1) gets
// 4.
std::array<std::uint8_t, 64> buildZigZag()
{
    // Walk the anti-diagonals, alternating direction, starting to the right.
    std::array<std::uint8_t, 64> zz{};
    int row = 0, col = 0;
    for (int k = 0; k < 64; ++k) {
        zz[row * 8 + col] = std::uint8_t(k);
        if ((row + col) % 2 == 0) {          // moving up-right
            if (col == 7) ++row;
            else if (row == 0) ++col;
            else { --row; ++col; }
        } else {                              // moving down-left
            // The bottom row must be tested before the left column: at (7,0) both hold, and the
            // walk has to go right to stay inside the block.
            if (row == 7) ++col;
            else if (col == 0) ++row;
            else { ++row; --col; }
        }
    }
    return zz;
}

std::array<std::uint8_t, 64> invert(const std::array<std::uint8_t, 64>& zz)
{
    std::array<std::uint8_t, 64> natural{};
    for (int i = 0; i < 64; ++i) natural[zz[i]] = std::uint8_t(i);
    return natural;
}

std::array<std::uint16_t, 64> toZigZag(const std::array<std::uint16_t, 64>& natural)
{
    std::array<std::uint16_t, 64> out{};
    // The map is built here instead of read from kZigZag, so the result does not depend on the
    // order in which the constants are initialised.
    for (int i = 0; i < 64; ++i) out[buildZigZag()[i]] = natural[i];
    return out;
}

// Row by row, top-left is the DC term.
constexpr std::array<std::uint16_t, 64> kLuminanceNatural = {
    16, 11, 10, 16, 24,  40,  51,  61,
    12, 12, 14, 19, 26,  58,  60,  55,
    14, 13, 16, 24, 40,  57,  69,  56,
    14, 17, 22, 29, 51,  87,  80,  62,
    18, 22, 37, 56, 68,  109, 103, 77,
    24, 35, 55, 64, 81,  104, 113, 92,
    49, 64, 78, 87, 103, 121, 120, 101,
    72, 92, 95, 98, 112, 100, 103, 99};

constexpr std::array<std::uint16_t, 64> kChrominanceNatural = {
    17, 18, 24, 47, 99, 99, 99, 99,
    18, 21, 26, 66, 99, 99, 99, 99,
    24, 26, 56, 99, 99, 99, 99, 99,
    47, 66, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99};

// For k = 0 the scale is 1 / (2 sqrt 2), so the DC term gets 1/8 from the product of its two
// scales.
std::array<double, 8> buildDctScale()
{
    std::array<double, 8> s{};
    const double pi = std::acos(-1.0);
    for (int k = 0; k < 8; ++k) {
        double c = k == 0 ? 1.0 : std::sqrt(2.0) * std::cos(k * pi / 16.0);
        s[k] = 1.0 / (2.0 * std::sqrt(2.0) * c);
    }
    return s;
}

} // namespace

// These constants are filled by function calls, so static initialisers in other source files must
// not rely on their values.
const std::array<std::uint8_t, 64> kZigZag = buildZigZag();
const std::array<std::uint8_t, 64> kNaturalOrder = invert(buildZigZag());
const std::array<std::uint16_t, 64> kBaseLuminance = toZigZag(kLuminanceNatural);
const std::array<std::uint16_t, 64> kBaseChrominance = toZigZag(kChrominanceNatural);
const std::array<double, 8> kDctScale = buildDctScale();

// quality must not be 0, as it is a divisor below 50. Quality 25 gives scale 200, quality 75 gives
// 50 and quality 100 gives 0.
std::array<std::uint16_t, 64> ScaleTable(const std::array<std::uint16_t, 64>& base, int quality)
{
    // nearbyint rounds halves to even under the default rounding mode.
    const long scale = quality < 50 ? long(std::nearbyint(5000.0 / quality)) : 200L - 2L * quality;
    std::array<std::uint16_t, 64> out{};
    for (int k = 0; k < 64; ++k) {
        // At scale 50, a base entry of 16 gives 850 / 100 = 8.5, which rounds to 8. At scale 0
        // each entry gives 0.5, rounds to 0 and is raised to 1 below.
        double q = std::nearbyint(double(long(base[k]) * scale + 50) / 100.0);
        if (q < 1) q = 1;
        if (q > 255) q = 255;
        out[k] = std::uint16_t(q);
    }
    return out;
}

void PrepareFactors(QuantTable& table)
{
    for (int v = 0; v < 8; ++v) {
        for (int u = 0; u < 8; ++u) {
            const int k = kZigZag[v * 8 + u];
            const int q = table.Qk[k];
            // Checked before the division, so a zero entry cannot produce an infinite factor.
            // Factors computed before the throw stay changed.
            if (q < 1 || q > 255) throw JpegError(jpeg_errors::kFormatError, "Bad Quantization Table");
            table.Factor[k] = float(kDctScale[u] * kDctScale[v] / q);
        }
    }
}

} // namespace imaging::jpeg
