/*
 * Turns an RGBA picture into the float sample blocks of a JPEG's components. The component size
 * comes first: its xi and yi are the output size the resampler takes for a subsampled component,
 * and the block loader then reads 8x8 blocks from a raster, converting colour as it goes. Alpha
 * never enters the arithmetic.
 */
#include "imaging/jpeg/ColourSampling.h"

#include <algorithm>

namespace imaging::jpeg {

namespace {

int ceilDiv(long long a, long long b) { return int((a + b - 1) / b); }

struct Taps {
    int first = 0;                 // first source index
    std::vector<int> weights;      // overlap of each source index from first on
    int total = 0;
};

// Coordinates scaled by n: source pixel i covers [i n, (i + 1) n) and output
// sample j covers [j m, (j + 1) m), so a sample stands for m / n pixels
// (n = H, m = Hmax along a row; V, Vmax down a column).
std::vector<Taps> buildTaps(int sourceLength, int outLength, int n, int m)
{
    std::vector<Taps> taps(static_cast<std::size_t>(outLength));
    const long long limit = static_cast<long long>(sourceLength) * n;
    for (int j = 0; j < outLength; ++j) {
        const long long lo = static_cast<long long>(j) * m;
        // The last sample may reach past the picture, so it is clipped to real pixels: 5 pixels
        // with n = 1, m = 2 give sample 2 the span [4, 5), a single weight of 1. outLength must
        // not exceed sourceLength * n / m rounded up, or total stays 0 and ResampleArea divides by
        // it.
        const long long hi = std::min<long long>(lo + m, limit);
        Taps& t = taps[std::size_t(j)];
        t.first = int(lo / n);
        for (long long i = t.first; i * n < hi; ++i) {
            // With n = 2, m = 3, sample 0 covers [0, 3): weight 2 from pixel 0, 1 from pixel 1.
            const long long a = std::max(lo, i * n), b = std::min(hi, (i + 1) * n);
            t.weights.push_back(int(b - a));
            t.total += int(b - a);
        }
    }
    return taps;
}

} // namespace

ComponentSize ComputeComponentSize(int X, int Y, int H, int V, int Hmax, int Vmax)
{
    ComponentSize s;
    // 17 pixels at H = 1, Hmax = 2 give xi = 9, padded to 16.
    s.xi = ceilDiv(static_cast<long long>(X) * H, Hmax);
    s.yi = ceilDiv(static_cast<long long>(Y) * V, Vmax);
    s.xpad = ceilDiv(s.xi, 8) * 8;
    s.ypad = ceilDiv(s.yi, 8) * 8;
    return s;
}

std::vector<std::uint8_t> ResampleArea(const RasterView& src, int xi, int yi, int H, int Hmax, int V, int Vmax)
{
    const std::vector<Taps> cols = buildTaps(src.width, xi, H, Hmax);
    const std::vector<Taps> rows = buildTaps(src.height, yi, V, Vmax);
    std::vector<std::uint8_t> out(std::size_t(xi) * std::size_t(yi) * 4, 255);
    std::uint8_t* o = out.data();
    for (const Taps& r : rows) {
        for (const Taps& c : cols) {
            unsigned sum[3] = {0, 0, 0};
            for (std::size_t dy = 0; dy < r.weights.size(); ++dy) {
                const std::uint8_t* p = src.data + std::size_t(r.first + int(dy)) * src.stride + std::size_t(c.first) * 4;
                for (std::size_t dx = 0; dx < c.weights.size(); ++dx, p += 4) {
                    const unsigned w = unsigned(r.weights[dy] * c.weights[dx]);
                    sum[0] += w * p[0];
                    sum[1] += w * p[1];
                    sum[2] += w * p[2];
                }
            }
            // The divisor is the clipped area, so edge samples are not darkened; adding half of it
            // rounds to nearest.
            const unsigned total = unsigned(r.total * c.total);
            o[0] = std::uint8_t((sum[0] + total / 2) / total);
            o[1] = std::uint8_t((sum[1] + total / 2) / total);
            o[2] = std::uint8_t((sum[2] + total / 2) / total);
            o += 4;
        }
    }
    return out;
}

// Each chroma row's factors sum to zero, so a grey pixel gives about 0 in both.
const ConversionRow kConversionRows[3] = {
    {0.299f, 0.587f, 0.114f, -128.0f},
    {-0.16874f, -0.33126f, 0.5f, 0.0f},
    {0.5f, -0.41869f, -0.08131f, 0.0f},
};

void LoadBlock(const RasterView& raster, int bx, int by, const ConversionRow& row, float* block)
{
    const int x0 = bx * 8, y0 = by * 8;
    int columnOffset[8];
    // Clamping needs a raster at least one pixel wide and high.
    for (int x = 0; x < 8; ++x) columnOffset[x] = std::min(x0 + x, raster.width - 1) * 4;
    for (int y = 0; y < 8; ++y) {
        const std::uint8_t* line = raster.data + std::size_t(std::min(y0 + y, raster.height - 1)) * raster.stride;
        float* w = block + y * 8;
        for (int x = 0; x < 8; ++x) {
            const std::uint8_t* p = line + columnOffset[x];
            w[x] = row.kR * float(p[0]) + row.kG * float(p[1]) + row.kB * float(p[2]) + row.offset;
        }
    }
}

} // namespace imaging::jpeg
