#pragma once
// Huffman code construction for the deflate compressor: code lengths from
// symbol frequencies (deterministic grouping, then length limiting) and
// canonical codes from lengths.
#include <cstdint>
#include <vector>

namespace imaging::deflate {

// Code lengths for symbols 0..freqs.size()-1, none longer than maxBits.
// A symbol of frequency 0 gets length 0. When exactly one symbol is used, the
// lowest unused symbol is given frequency 1 so that two 1-bit codes exist.
std::vector<std::uint8_t> BuildCodeLengths(const std::vector<std::uint32_t>& freqs, int maxBits);

// Canonical codes (most significant bit first) for the given lengths.
std::vector<std::uint16_t> CodesFromLengths(const std::vector<std::uint8_t>& lengths);

// The low `bits` bits of `code` in reverse order.
std::uint32_t x_lngRVS(std::uint32_t code, int bits);

} // namespace imaging::deflate
