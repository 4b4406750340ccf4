#include "imaging/png/SavePNG.h"

#include "imaging/checksum/Adler32.h"
#include "imaging/checksum/Crc32.h"
#include "imaging/deflate/Deflate.h"
#include "imaging/deflate/Huffman.h"
#include "imaging/io/AtomicFile.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace imaging {

namespace {

constexpr std::size_t kIdatSize = 8192;
constexpr std::uint8_t kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

void putBig32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

void WriteChunk(std::vector<std::uint8_t>& out, const char* type, const std::uint8_t* data, std::size_t length)
{
    putBig32(out, std::uint32_t(length));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    std::uint32_t crc = crc32(0, out.data() + typeAt, 4);
    if (length != 0) {
        out.insert(out.end(), data, data + length);
        crc = crc32(crc, data, length);
    }
    putBig32(out, crc);
}

// A colour value 0x00BBGGRR as three 16-bit samples R, G, B.
std::vector<std::uint8_t> colourSamples(std::uint32_t colour)
{
    return {0, std::uint8_t(colour), 0, std::uint8_t(colour >> 8), 0, std::uint8_t(colour >> 16)};
}

void requirePixels(const PixelBuffer& pic)
{
    if (pic.empty())
        throw std::invalid_argument("Picture has no pixels");
    if (pic.rgba.size() < std::size_t(pic.width) * std::size_t(pic.height) * 4)
        throw std::invalid_argument("Picture holds fewer samples than its size needs");
}

} // namespace

std::vector<std::size_t> idatChunkSizes(std::size_t streamSize)
{
    std::vector<std::size_t> sizes(streamSize / kIdatSize, kIdatSize);
    if (streamSize % kIdatSize != 0 || streamSize == 0)
        sizes.push_back(streamSize % kIdatSize);
    return sizes;
}

bool cSavePNG::usesAlpha(const PixelBuffer& pic) const
{
    return HasAlpha && !alpha_.empty() && alpha_.size() == std::size_t(pic.width) * std::size_t(pic.height);
}

std::vector<std::uint8_t> cSavePNG::MakeScanlines(const PixelBuffer& pic) const
{
    requirePixels(pic);
    const bool alpha = usesAlpha(pic);
    const std::size_t bytesPerPixel = alpha ? 4 : 3;
    const std::size_t width = std::size_t(pic.width);
    std::vector<std::uint8_t> lines(std::size_t(pic.height) * (1 + width * bytesPerPixel));
    std::uint8_t* out = lines.data();
    const std::uint8_t* a = alpha_.data();
    for (int y = 0; y < pic.height; ++y) {
        *out++ = 0; // filter type None
        const std::uint8_t* px = pic.pixel(0, y);
        for (std::size_t x = 0; x < width; ++x, px += 4) {
            out[0] = px[0];
            out[1] = px[1];
            out[2] = px[2];
            if (alpha) {
                out[3] = *a++;
                out += 4;
            } else {
                out += 3;
            }
        }
    }
    return lines;
}

std::vector<std::uint8_t> cSavePNG::encode(const PixelBuffer& pic) const
{
    requirePixels(pic);
    const bool alpha = usesAlpha(pic);
    std::vector<std::uint8_t> file(kSignature, kSignature + 8);

    std::vector<std::uint8_t> header;
    putBig32(header, std::uint32_t(pic.width));
    putBig32(header, std::uint32_t(pic.height));
    header.push_back(8);             // bit depth
    header.push_back(alpha ? 6 : 2); // colour type
    header.push_back(0);             // compression
    header.push_back(0);             // filter method
    header.push_back(0);             // no interlace
    WriteChunk(file, "IHDR", header.data(), header.size());

    if (HasbkgdColor) {
        const std::vector<std::uint8_t> bkgd = colourSamples(bkgdColorLong);
        WriteChunk(file, "bKGD", bkgd.data(), bkgd.size());
    }
    // A tRNS colour has no meaning beside an alpha channel.
    if (HasTrans && !alpha) {
        const std::vector<std::uint8_t> trns = colourSamples(Transparent24);
        WriteChunk(file, "tRNS", trns.data(), trns.size());
    }

    // WriteIDAT: zlib header, level 9 deflate data, Adler-32 of the scanlines.
    std::vector<std::uint8_t> scanlines = MakeScanlines(pic);
    const std::uint32_t adler = adler32(1, scanlines.data(), scanlines.size());
    std::vector<std::uint8_t> stream{0x78, 0x9C};
    {
        const std::vector<std::uint8_t> packed = deflate::compress(scanlines, 9);
        std::vector<std::uint8_t>().swap(scanlines);
        stream.reserve(packed.size() + 6);
        stream.insert(stream.end(), packed.begin(), packed.end());
    }
    putBig32(stream, adler);
    file.reserve(file.size() + stream.size() + 12 * (stream.size() / kIdatSize + 1) + 128);
    std::size_t offset = 0;
    for (std::size_t size : idatChunkSizes(stream.size())) {
        WriteChunk(file, "IDAT", stream.data() + offset, size);
        offset += size;
    }

    std::vector<std::uint8_t> text{'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
    text.insert(text.end(), kCredit, kCredit + std::strlen(kCredit));
    WriteChunk(file, "tEXt", text.data(), text.size());
    WriteChunk(file, "IEND", nullptr, 0);
    return file;
}

WriteResult cSavePNG::SavePNGinFile(const PixelBuffer& pic, const std::string& FileName)
{
    if (pic.empty())
        return {WriteStatus::EmptyPicture, {}, "picture has no pixels"};
    const std::vector<std::uint8_t> bytes = encode(pic);

    io::AtomicFile file(FileName);
    if (!file.create())
        return {WriteStatus::CannotHandle, kCannotHandle, file.error()};
    // Synced before an older file goes to the recycle bin.
    if (!file.write(bytes) || !file.finish())
        return {WriteStatus::WriteFailed, {}, file.error()};

    std::error_code ec;
    if (std::filesystem::exists(FileName, ec)) {
        if (EnviaPapelera)
            EnviaPapelera(FileName);
        if (std::filesystem::exists(FileName, ec) || ec)
            return {WriteStatus::CannotDelete, kCannotDelete, "cannot remove " + FileName};
    }
    if (!file.commit())
        return {WriteStatus::WriteFailed, {}, file.error()};
    return {};
}

void cSavePNG::Compress_with_VB(std::vector<std::uint8_t>& Bytearray, int CompLevel, bool Deflate64)
{
    if (Deflate64)
        throw std::invalid_argument("Deflate64 is not supported");
    Bytearray = deflate::compress(Bytearray, CompLevel);
}

std::uint32_t cSavePNG::x_lngSWP(std::uint32_t value)
{
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

std::uint32_t cSavePNG::x_lngSHR(std::int32_t value, int shift)
{
    return shift >= 32 ? 0 : std::uint32_t(value) >> shift;
}

std::uint32_t cSavePNG::x_lngRVS(std::uint32_t code, int bits)
{
    return deflate::x_lngRVS(code, bits);
}

std::uint32_t cSavePNG::x_lngCRC(const std::uint8_t* data, std::size_t count, std::uint32_t crc)
{
    return crc32(crc, data, count);
}

std::uint32_t cSavePNG::x_Adler32(const std::vector<std::uint8_t>& bytes, std::uint32_t adler)
{
    return adler32(adler, bytes.data(), bytes.size());
}

} // namespace imaging
