#pragma once
// LZ77 pass of the deflate compressor: finds matches greedily through an
// exact index of 3-byte prefixes, writes the intermediate token buffer and
// counts symbol frequencies.
//
// Token buffer layout: a literal run is a count byte 1-127 followed by that
// many literal bytes; a match is 0x80, the distance (high byte, low byte) and
// the length minus 3; a zero byte ends the buffer.
#include "imaging/deflate/DeflateTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imaging::deflate {

struct Lz77Result {
    std::vector<std::uint8_t> tokens;
    std::array<std::uint32_t, kLitLenSymbols> litLenFreq{};
    std::array<std::uint32_t, kDistSymbols> distFreq{};
};

// Level 1..9 (level 0 stores and needs no LZ77 pass).
Lz77Result runLz77(const std::uint8_t* data, std::size_t n, int level);

// One token, as read back from a token buffer.
struct Token {
    int length = 0;      // 0 for a literal
    int distance = 0;
    std::uint8_t literal = 0;
    bool operator==(const Token&) const = default;
};

std::vector<Token> decodeTokens(const std::vector<std::uint8_t>& tokens);

} // namespace imaging::deflate
