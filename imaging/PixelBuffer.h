#pragma once
// A picture handed from capture to the image writers: top-down rows of
// 8-bit R, G, B, A samples (4 bytes a pixel, no row padding).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imaging {

struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelBuffer() = default;
    PixelBuffer(int w, int h) : width(w), height(h), rgba(std::size_t(w) * std::size_t(h) * 4, 0) {}

    const std::uint8_t* pixel(int x, int y) const { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    std::uint8_t* pixel(int x, int y) { return rgba.data() + (std::size_t(y) * width + x) * 4; }
    bool empty() const { return width <= 0 || height <= 0; }
};

} // namespace imaging
