#pragma once
// Deterministic 1024 x 768 test pictures for the benchmark.
#include "imaging/PixelBuffer.h"

#include <string>

namespace bench {

// A window-like picture: flat faces, captions and buttons with gradients,
// framed boxes, text-like glyph strokes, a sketch with lines, a list box.
imaging::PixelBuffer makeScreenshot(int width = 1024, int height = 768);

// Smooth colour fields with per-sample noise, like a photograph.
imaging::PixelBuffer makeNoisy(int width = 1024, int height = 768);

// Uniformly random samples: nothing to compress.
imaging::PixelBuffer makeRandom(int width = 1024, int height = 768);

bool writePPM(const imaging::PixelBuffer& pic, const std::string& path);
bool readPPM(const std::string& path, imaging::PixelBuffer& pic);

} // namespace bench
