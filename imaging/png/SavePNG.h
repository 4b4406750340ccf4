#pragma once
// PNG file writer: 8-bit RGB (or RGBA with a stored alpha plane), every row
// with filter type None, one zlib stream of the program's own deflate
// compressor at level 9, split into IDAT chunks of 8192 bytes.
#include "imaging/PixelBuffer.h"
#include "imaging/io/WriteResult.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace imaging {

class cSavePNG {
public:
    std::uint32_t bkgdColorLong = 0; // background colour for bKGD, 0x00BBGGRR
    bool HasbkgdColor = false;       // write a bKGD chunk
    bool HasAlpha = false;           // colour type 6 when an alpha plane was stored
    bool HasTrans = false;           // write a tRNS chunk (colour type 2 only)
    std::uint32_t Transparent24 = 0; // transparent colour for tRNS, 0x00BBGGRR

    // Sends an existing file of the target's name to the recycle bin. When it
    // is not set, or the file is still there afterwards, nothing is written.
    std::function<void(const std::string&)> EnviaPapelera;

    static constexpr const char* kCannotDelete = "No puedo borrar el archivo. SavePNG";
    static constexpr const char* kCannotHandle = "No puedo manejar el archivo. SavePNG";
    // Credit text carried in the file's tEXt chunk under the keyword "Comment".
    static constexpr const char* kCredit = "Vericasta 3.50 - captura de pantalla";

    // Writes the picture as FileName. The new file is written completely
    // under a temporary name first; only then is an older file of that name
    // sent to the recycle bin and the new one put in its place.
    WriteResult SavePNGinFile(const PixelBuffer& pic, const std::string& FileName);

    // Stores a copy of an alpha plane (one byte a pixel, rows top-down). It
    // is used only when it has exactly width x height bytes.
    void SetAlphaBytes(const std::vector<std::uint8_t>& bytes) { alpha_ = bytes; }

    // The whole file for the picture, as SavePNGinFile writes it.
    std::vector<std::uint8_t> encode(const PixelBuffer& pic) const;

    // The scanlines of the picture: per row a filter byte 0 and the samples.
    std::vector<std::uint8_t> MakeScanlines(const PixelBuffer& pic) const;

    // Replaces Bytearray by its raw deflate data. Deflate64 is not supported.
    static void Compress_with_VB(std::vector<std::uint8_t>& Bytearray, int CompLevel, bool Deflate64);

    static std::uint32_t x_lngSWP(std::uint32_t value);
    static std::uint32_t x_lngSHR(std::int32_t value, int shift);
    static std::uint32_t x_lngRVS(std::uint32_t code, int bits);
    static std::uint32_t x_lngCRC(const std::uint8_t* data, std::size_t count, std::uint32_t crc);
    static std::uint32_t x_Adler32(const std::vector<std::uint8_t>& bytes, std::uint32_t adler);

private:
    bool usesAlpha(const PixelBuffer& pic) const;

    std::vector<std::uint8_t> alpha_;
};

// Lengths of the IDAT chunks that carry a zlib stream of the given size:
// 8192 bytes each, the last one holding the remainder, never an empty one
// (except for an empty stream, which still needs one chunk).
std::vector<std::size_t> idatChunkSizes(std::size_t streamSize);

} // namespace imaging
