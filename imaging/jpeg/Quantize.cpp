#include "imaging/jpeg/Quantize.h"

#include "imaging/jpeg/QuantTables.h"

#include <cmath>

namespace imaging::jpeg {

void QuantizeBlock(const float* W, const float* Factor, std::int16_t* out)
{
    // |W * Factor| stays below 2^11 for 8-bit samples, so int16 always holds it.
    for (int i = 0; i < 64; ++i) {
        const int k = kZigZag[i];
        out[k] = std::int16_t(std::lrint(W[i] * Factor[k]));
    }
}

} // namespace imaging::jpeg
