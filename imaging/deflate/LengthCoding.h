#pragma once
// Run-length coding of a sequence of code lengths with the code-length
// alphabet (symbols 0-15 single lengths, 16 repeat, 17 and 18 zero runs).
#include "imaging/deflate/BitWriter.h"

#include <array>
#include <cstdint>
#include <vector>

namespace imaging::deflate {

struct LengthOp {
    std::uint8_t symbol = 0;     // 0..18
    std::uint8_t extra = 0;      // value of the extra bits
    std::uint8_t extraBits = 0;  // 0, 2, 3 or 7
};

// The operations coding `lengths` (trailing zeros are dropped first).
std::vector<LengthOp> codeLengthOps(std::vector<std::uint8_t> lengths);

// Counts the code-length symbols the sequence needs.
void ScanLengths(const std::vector<LengthOp>& ops, std::array<std::uint32_t, 19>& freq);

// Writes the sequence with the given code-length codes.
void SendLengths(const std::vector<LengthOp>& ops, const std::vector<std::uint8_t>& clLengths,
                 const std::vector<std::uint16_t>& clCodes, BitWriter& out);

} // namespace imaging::deflate
