#pragma once
#include <cstdint>
#include <vector>

namespace imaging::jpeg {

struct JpegComponent {
    int Id = 0;                      // identifier in SOF and SOS
    int H = 1, V = 1;                // sampling factors, 1..4
    int Tq = 0;                      // quantisation table
    std::vector<std::int16_t> Coef;  // 64 zig-zag coefficients a block, blocks in raster order
};

// What the scans need of the frame.
struct Frame {
    int X = 0, Y = 0;
    int Hmax = 1, Vmax = 1;
    const std::vector<JpegComponent>* components = nullptr;
};

} // namespace imaging::jpeg
