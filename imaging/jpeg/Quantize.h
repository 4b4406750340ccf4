#pragma once
// Quantisation of one transformed block into zig-zag ordered coefficients.
#include <cstdint>

namespace imaging::jpeg {

// W holds W(u, v) at [v * 8 + u]; Factor and out are in zig-zag order.
// out[k] = W * Factor rounded to nearest, halves to even.
void QuantizeBlock(const float* W, const float* Factor, std::int16_t* out);

} // namespace imaging::jpeg
