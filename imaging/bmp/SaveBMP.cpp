#include "imaging/bmp/SaveBMP.h"

#include "imaging/io/AtomicFile.h"

#include <stdexcept>

namespace imaging {

namespace {

constexpr std::uint32_t kHeaderSize = 14 + 40;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 dots per inch, the screen's

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

std::vector<std::uint8_t> encodeBMP(const PixelBuffer& pic)
{
    if (pic.empty())
        return {};
    if (pic.rgba.size() < std::size_t(pic.width) * std::size_t(pic.height) * 4)
        throw std::invalid_argument("Picture holds fewer samples than its size needs");
    const std::uint64_t stride = (std::uint64_t(pic.width) * 3 + 3) & ~std::uint64_t(3);
    const std::uint64_t imageSize = stride * std::uint64_t(pic.height);
    if (imageSize + kHeaderSize > 0xFFFFFFFFu)
        throw std::length_error("Picture too large for a bitmap file");

    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(imageSize) + kHeaderSize);
    out.push_back('B');
    out.push_back('M');
    put32(out, std::uint32_t(imageSize) + kHeaderSize);
    put32(out, 0); // reserved
    put32(out, kHeaderSize);
    put32(out, 40); // size of the information header
    put32(out, std::uint32_t(pic.width));
    put32(out, std::uint32_t(pic.height)); // positive: bottom row first
    put16(out, 1);                         // planes
    put16(out, 24);                        // bits a pixel
    put32(out, 0);                         // no compression
    put32(out, std::uint32_t(imageSize));
    put32(out, kPixelsPerMetre);
    put32(out, kPixelsPerMetre);
    put32(out, 0); // colours used
    put32(out, 0); // important colours

    const std::size_t padding = std::size_t(stride) - std::size_t(pic.width) * 3;
    for (int y = pic.height - 1; y >= 0; --y) {
        const std::uint8_t* px = pic.pixel(0, y);
        for (int x = 0; x < pic.width; ++x, px += 4) {
            out.push_back(px[2]);
            out.push_back(px[1]);
            out.push_back(px[0]);
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

WriteResult SaveBMP(const PixelBuffer& pic, const std::string& FileName)
{
    if (pic.empty())
        return {WriteStatus::EmptyPicture, {}, "picture has no pixels"};
    const std::vector<std::uint8_t> bytes = encodeBMP(pic);
    io::AtomicFile file(FileName);
    if (!file.create())
        return {WriteStatus::CannotHandle, {}, file.error()};
    if (!file.write(bytes) || !file.commit())
        return {WriteStatus::WriteFailed, {}, file.error()};
    return {};
}

} // namespace imaging
