#pragma once
// The numeric front end's pixel side: component sizes, the area-averaging
// resample of the RGB picture for subsampled components, and colour
// conversion of one 8x8 block with edge padding.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imaging::jpeg {

struct ComponentSize {
    int xi = 0, yi = 0;       // size in samples: ceil(X * H / Hmax) x ceil(Y * V / Vmax)
    int xpad = 0, ypad = 0;   // rounded up to whole blocks
    int blocksAcross() const { return xpad / 8; }
    int blocksDown() const { return ypad / 8; }
    std::size_t coefCount() const { return std::size_t(xpad) * std::size_t(ypad); }
};

ComponentSize ComputeComponentSize(int X, int Y, int H, int V, int Hmax, int Vmax);

// Read-only view of 8-bit RGBA pixels (alpha ignored), rows from the top.
struct RasterView {
    const std::uint8_t* data = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;   // bytes from one row to the next
};

// Resamples src (X x Y) to xi x yi RGBA: each output sample is the rounded
// average of the source area it stands for, Hmax/H by Vmax/V pixels (weighted
// by overlap when the ratio is not whole), clipped to the picture.
std::vector<std::uint8_t> ResampleArea(const RasterView& src, int xi, int yi, int H, int Hmax, int V, int Vmax);

struct ConversionRow {
    float kR, kG, kB, offset;
};

// Y (with the level shift folded into its offset), Cb, Cr.
extern const ConversionRow kConversionRows[3];

// Fills block[y * 8 + x] with kR R + kG G + kB B + offset for the pixel of
// block (bx, by) of the component raster; columns past its width repeat the
// last column and rows past its height the last row.
void LoadBlock(const RasterView& raster, int bx, int by, const ConversionRow& row, float* block);

} // namespace imaging::jpeg
