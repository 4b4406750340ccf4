#pragma once
// Fixed tables of the deflate format and the compressor's level parameters.
#include <array>
#include <cstdint>

namespace imaging::deflate {

constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kMaxDistance = 32767;
constexpr int kLitLenSymbols = 288;
constexpr int kDistSymbols = 32;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
constexpr int kMaxCodeBits = 15;
constexpr int kMaxCodeLengthBits = 7;
constexpr std::size_t kMaxStoredBlock = 65535;

// One row of the level table. Level 9 is the one the PNG writer uses.
struct LevelParams {
    int firstStop;     // first search stops at this length
    int secondStop;    // second search stops at this length
    int lookAheadStop; // look-ahead search (levels 1-3) stops at this length
    int chainLimit;    // newest positions kept searchable per 3-byte prefix
};

const LevelParams& levelParams(int level); // level 0..9

// Base values and extra bits of length symbols 257..285 (index 0..28) and of
// distance codes 0..29.
extern const std::array<std::uint16_t, 29> kLengthBase;
extern const std::array<std::uint8_t, 29> kLengthExtra;
extern const std::array<std::uint16_t, 30> kDistBase;
extern const std::array<std::uint8_t, 30> kDistExtra;

// Transmission order of the code-length alphabet.
extern const std::array<std::uint8_t, 19> kCodeLengthOrder;

// Index into kLengthBase of a match length 3..258: the highest entry whose
// base is not above the length.
int lengthIndex(int length);
// Distance code 0..29 of a distance 1..32768, chosen the same way.
int distanceCode(int distance);

// The base-table scan in its general form: from `start` downward, the first
// index whose base is not above `value`; its counter (at index + offset)
// grows by one. Returns that index, or -1 when no base qualifies.
int x_lngINC(int value, int start, const std::uint16_t* bases, std::uint32_t* counters, int offset);

} // namespace imaging::deflate
