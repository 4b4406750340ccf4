#pragma once
// Huffman tables optimised for the symbols an image actually emits.
#include <array>
#include <cstdint>
#include <vector>

namespace imaging::jpeg {

struct HuffTable {
    std::array<std::uint8_t, 16> BITS{};      // BITS[L - 1]: number of codes of length L
    std::vector<std::uint8_t> HUFFVAL;        // symbols in code order
    std::array<std::uint16_t, 256> code{};    // code of each symbol
    std::array<std::uint8_t, 256> length{};   // its length in bits; 0: no code
};

// Symbols 0..255 plus the reserved symbol 256 that keeps the all-ones code unused.
using SymbolCounts = std::array<std::uint32_t, 257>;

// Code lengths from symbol counts: merge the two least frequent entries,
// taking on ties the largest symbol value first; limit lengths to 16 bits;
// drop the reserved code; list symbols by length, then by value. Sets BITS
// and HUFFVAL. freq is used as work space and left cleared.
void OptimalCodeLengths(SymbolCounts& freq, HuffTable& table);

// Assigns canonical codes from BITS and HUFFVAL. Throws JpegError "Bad Huffman
// Table" for more than 256 symbols, a symbol above largestSymbol or coded
// twice, codes that overflow their length (or use the all-ones code), or no
// symbol at all.
void MakeCodeTable(HuffTable& table, int largestSymbol);

} // namespace imaging::jpeg
