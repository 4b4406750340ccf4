#pragma once
// Reading our JPEG files back with libjpeg, and test pictures.
#include "imaging/PixelBuffer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jpegtest {

struct ReadComponent {
    int id = 0, h = 0, v = 0, quantTable = 0;
    int blocksAcross = 0, blocksDown = 0;
    std::vector<std::int16_t> coef;   // 64 per block in natural order, blocks in raster order
};

struct ReadCoefficients {
    int width = 0, height = 0;
    std::vector<ReadComponent> components;
    std::vector<std::vector<std::uint16_t>> quantTables;   // natural order, by slot
    int scans = 0;
};

// Throws std::runtime_error with libjpeg's message when the file is refused.
ReadCoefficients readCoefficients(const std::vector<std::uint8_t>& file);

// Decoded RGB samples (grey files are expanded to RGB).
struct Decoded {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};
Decoded decodePixels(const std::vector<std::uint8_t>& file);

// PSNR of decoded RGB against the picture's RGB samples.
double psnr(const imaging::PixelBuffer& picture, const Decoded& decoded);

// Deterministic pictures: smooth gradients with shapes, edges and mild noise.
imaging::PixelBuffer testPicture(int width, int height, unsigned seed);
imaging::PixelBuffer uniformPicture(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The standard zig-zag order: natural index of each zig-zag position.
extern const int kNaturalOfZigZag[64];

std::vector<std::uint8_t> readFile(const std::string& path);

// Packs a string of '0' and '1' into bytes, most significant bit first, the
// last byte completed with 1-bits.
std::vector<std::uint8_t> packBits(const std::string& bits);

} // namespace jpegtest
