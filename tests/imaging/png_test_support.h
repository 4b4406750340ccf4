#pragma once
// Reading back PNG files in tests: chunk list, libpng and QImage decoding.
#include "deflate_test_support.h"

#include "imaging/PixelBuffer.h"

#include <QImage>
#include <png.h>

#include <fstream>
#include <iterator>

#include <string>
#include <vector>

namespace png_test {

using deflate_test::Bytes;

struct Chunk {
    std::string type;
    Bytes data;
    bool crcOk = false;
};

inline std::uint32_t big32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The chunks after the signature; CRCs checked with zlib.
inline std::vector<Chunk> chunksOf(const Bytes& file)
{
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t len = big32(&file[at]);
        Chunk c;
        c.type.assign(reinterpret_cast<const char*>(&file[at + 4]), 4);
        c.data.assign(file.begin() + std::ptrdiff_t(at + 8), file.begin() + std::ptrdiff_t(at + 8 + len));
        c.crcOk = ::crc32(0, &file[at + 4], uInt(len + 4)) == big32(&file[at + 8 + len]);
        chunks.push_back(c);
        at += 12 + len;
    }
    return chunks;
}

inline std::vector<std::string> chunkTypes(const Bytes& file)
{
    std::vector<std::string> types;
    for (const Chunk& c : chunksOf(file))
        if (types.empty() || c.type != "IDAT" || types.back() != "IDAT")
            types.push_back(c.type);
    return types;
}

// The inflated scanlines carried by the IDAT chunks.
inline Bytes scanlinesOf(const Bytes& file)
{
    Bytes stream;
    for (const Chunk& c : chunksOf(file))
        if (c.type == "IDAT")
            stream.insert(stream.end(), c.data.begin(), c.data.end());
    return deflate_test::inflateWithZlib(stream, 15);
}

// Decodes with libpng's simplified API into RGBA; empty on failure.
inline Bytes decodeWithLibpng(const Bytes& file, int& width, int& height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return {};
    image.format = PNG_FORMAT_RGBA;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = int(image.width);
    height = int(image.height);
    return pixels;
}

inline imaging::PixelBuffer randomPicture(int w, int h, unsigned seed)
{
    imaging::PixelBuffer pic(w, h);
    std::mt19937 rng(seed);
    for (auto& b : pic.rgba)
        b = std::uint8_t(rng());
    return pic;
}

// True when the QImage shows the picture's colours (alpha ignored).
inline bool sameColours(const QImage& image, const imaging::PixelBuffer& pic)
{
    if (image.width() != pic.width || image.height() != pic.height)
        return false;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const QRgb c = image.pixel(x, y);
            const std::uint8_t* p = pic.pixel(x, y);
            if (qRed(c) != p[0] || qGreen(c) != p[1] || qBlue(c) != p[2])
                return false;
        }
    return true;
}

inline QImage qimageOf(const Bytes& file, const char* format)
{
    QImage image;
    image.loadFromData(file.data(), int(file.size()), format);
    return image;
}

inline Bytes readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace png_test
