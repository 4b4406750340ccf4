#include "imaging/checksum/Crc32.h"

#include <array>

namespace imaging {

namespace {

// Four tables let the main loop take four bytes per step ("slicing by 4").
using CrcTables = std::array<std::array<std::uint32_t, 256>, 4>;

CrcTables makeTables()
{
    CrcTables t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][n] = c;
    }
    for (std::uint32_t n = 0; n < 256; ++n)
        for (int k = 1; k < 4; ++k)
            t[k][n] = (t[k - 1][n] >> 8) ^ t[0][t[k - 1][n] & 0xFF];
    return t;
}

const CrcTables& tables()
{
    static const CrcTables t = makeTables();
    return t;
}

} // namespace

std::uint32_t crc32(std::uint32_t crc, const std::uint8_t* data, std::size_t count)
{
    const CrcTables& t = tables();
    std::uint32_t c = ~crc;
    while (count >= 4) {
        c ^= std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16
            | std::uint32_t(data[3]) << 24;
        c = t[3][c & 0xFF] ^ t[2][(c >> 8) & 0xFF] ^ t[1][(c >> 16) & 0xFF] ^ t[0][c >> 24];
        data += 4;
        count -= 4;
    }
    while (count--)
        c = t[0][(c ^ *data++) & 0xFF] ^ (c >> 8);
    return ~c;
}

} // namespace imaging
