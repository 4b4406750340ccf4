#include "imaging/deflate/DeflateTables.h"

#include <stdexcept>

namespace imaging::deflate {

namespace {

constexpr std::array<LevelParams, 10> kLevels = {{
    {0, 0, 0, 0},
    {4, 4, 8, 4},
    {4, 5, 16, 8},
    {4, 6, 32, 32},
    {4, 4, 16, 16},
    {8, 16, 32, 32},
    {8, 16, 128, 128},
    {8, 32, 128, 256},
    {32, 128, 258, 1024},
    {32, 258, 258, 4096},
}};

struct CodeLookup {
    std::array<std::uint8_t, kMaxMatch + 1> lengthIndex{};
    std::array<std::uint8_t, 512> distCode{}; // distances 1..256 direct, then by (d-1) >> 7
};

int scanDown(int value, const std::uint16_t* bases, int start)
{
    for (int i = start; i >= 0; --i)
        if (bases[i] <= value)
            return i;
    return -1;
}

CodeLookup makeLookup()
{
    CodeLookup t;
    for (int len = kMinMatch; len <= kMaxMatch; ++len)
        t.lengthIndex[len] = std::uint8_t(scanDown(len, kLengthBase.data(), 28));
    for (int d = 1; d <= 256; ++d)
        t.distCode[d - 1] = std::uint8_t(scanDown(d, kDistBase.data(), 29));
    for (int k = 2; k < 256; ++k)
        t.distCode[256 + k] = std::uint8_t(scanDown((k << 7) + 1, kDistBase.data(), 29));
    return t;
}

const CodeLookup& lookup()
{
    static const CodeLookup t = makeLookup();
    return t;
}

} // namespace

const std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,  15,  17,  19,  23, 27,
                                                   31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const std::array<std::uint16_t, 30> kDistBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,    25,
                                                 33,   49,   65,   97,   129,  193,   257,   385,   513,   769,
                                                 1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
const std::array<std::uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
const std::array<std::uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

const LevelParams& levelParams(int level)
{
    if (level < 0 || level > 9)
        throw std::invalid_argument("Compression level out of range (0-9)");
    return kLevels[std::size_t(level)];
}

int lengthIndex(int length)
{
    return lookup().lengthIndex[std::size_t(length)];
}

int distanceCode(int distance)
{
    const auto& t = lookup().distCode;
    return distance <= 256 ? t[std::size_t(distance - 1)] : t[256 + std::size_t((distance - 1) >> 7)];
}

int x_lngINC(int value, int start, const std::uint16_t* bases, std::uint32_t* counters, int offset)
{
    const int i = scanDown(value, bases, start);
    if (i >= 0)
        ++counters[i + offset];
    return i;
}

} // namespace imaging::deflate
