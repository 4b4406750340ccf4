#pragma once
#include "imaging/PixelBuffer.h"

#include <string>

// Encodes image at the capture's settings (quality 98, luminance 2x2 and
// chrominance 1x1, comment "Vericasta 3"), writes outDir/ours.jpg, and prints
// size, encode time and PSNR beside libjpeg-turbo given the same
// quantisation tables, optimised Huffman coding and the float DCT. Run with
// JSIMD_FORCENONE=1 to compare against libjpeg-turbo's scalar code.
void benchJpeg(const imaging::PixelBuffer& image, const std::string& outDir);
