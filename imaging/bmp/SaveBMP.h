#pragma once
// Windows bitmap writer: 24 bits a pixel, rows stored bottom-up, each row
// padded to a multiple of 4 bytes.
#include "imaging/PixelBuffer.h"
#include "imaging/io/WriteResult.h"

#include <cstdint>
#include <string>
#include <vector>

namespace imaging {

// The whole file for a picture (the alpha samples are not stored).
std::vector<std::uint8_t> encodeBMP(const PixelBuffer& pic);

// Writes the picture to FileName, replacing a file of that name only once
// the new one is complete. A picture without pixels writes nothing.
WriteResult SaveBMP(const PixelBuffer& pic, const std::string& FileName);

} // namespace imaging
