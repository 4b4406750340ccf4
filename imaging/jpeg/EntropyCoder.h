#pragma once
// Huffman coding of quantised blocks: the bit writer with byte stuffing, the
// block coder and the symbol statistics that must agree with it.
#include "imaging/jpeg/HuffmanTables.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace imaging::jpeg {

// Appends bits most significant first; every 0xFF byte is followed by 0x00.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void Reset() { acc_ = 0; count_ = 0; }

    // The count (0..16) low bits of value.
    void PutBits(std::uint32_t value, int count)
    {
        acc_ = (acc_ << count) | (value & ((1u << count) - 1u));
        count_ += count;
        while (count_ >= 8) {
            count_ -= 8;
            const std::uint8_t byte = std::uint8_t(acc_ >> count_);
            out_.push_back(byte);
            if (byte == 0xFF) out_.push_back(0x00);
        }
    }

    // Completes a pending byte with 1-bits.
    void Flush()
    {
        if (count_ > 0) PutBits(0xFFu, 8 - count_);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint32_t acc_ = 0;
    int count_ = 0;   // bits in acc_ not yet written, always below 8 between calls
};

// Number of significant bits of |v|; 0 for 0.
inline int Category(int v) { return std::bit_width(unsigned(std::abs(v))); }

inline constexpr int kEob = 0x00;
inline constexpr int kZrl = 0xF0;

// Codes one block of 64 zig-zag coefficients against the component's
// predictor, which it then sets to this block's DC.
void EncodeBlock(BitWriter& bits, const std::int16_t* block, int& predictor, const HuffTable& dc, const HuffTable& ac);

// A block an interleaved scan needs beyond the component's array: DC equal to
// the predictor, no AC, so category 0 and EOB; the predictor is unchanged.
void EncodePaddingBlock(BitWriter& bits, const HuffTable& dc, const HuffTable& ac);

// Adds the ZRL, run/size and EOB symbols EncodeBlock would write for the AC
// coefficients of one block.
void CountAcSymbols(const std::int16_t* block, SymbolCounts& freq);

} // namespace imaging::jpeg
