/*
 * Writes 8x8 coefficient blocks as JPEG Huffman symbols and magnitude bits, and counts the AC
 * symbols they need. The counting pass must choose symbols exactly as the encoder does, or a table
 * built from its counts could lack a code.
 */
#include "imaging/jpeg/EntropyCoder.h"

namespace imaging::jpeg {

namespace {

inline void putSymbol(BitWriter& bits, const HuffTable& table, int symbol)
{
    bits.PutBits(table.code[std::size_t(symbol)], table.length[std::size_t(symbol)]);
}

// Negative values are sent as the low bits of value - 1.
inline void putMagnitude(BitWriter& bits, int value, int size)
{
    // For -3 in two bits, -4 ends in 00.
    bits.PutBits(std::uint32_t(value < 0 ? value - 1 : value), size);
}

} // namespace

void EncodeBlock(BitWriter& bits, const std::int16_t* block, int& predictor, const HuffTable& dc, const HuffTable& ac)
{
    const int diff = block[0] - predictor;
    predictor = block[0];
    const int n = Category(diff);
    putSymbol(bits, dc, n);
    if (n > 0) putMagnitude(bits, diff, n);

    int run = 0;
    for (int k = 1; k < 64; ++k) {
        const int c = block[k];
        if (c == 0) {
            ++run;
            continue;
        }
        // The run shares its symbol with the size and must stay below 16: 35 zeros become two kZrl
        // and a run of 3.
        for (; run > 15; run -= 16) putSymbol(bits, ac, kZrl);
        const int size = Category(c);
        putSymbol(bits, ac, run * 16 + size);
        putMagnitude(bits, c, size);
        run = 0;
    }
    // A nonzero last coefficient leaves run at 0, and no kEob is sent.
    if (run > 0) putSymbol(bits, ac, kEob);
}

void EncodePaddingBlock(BitWriter& bits, const HuffTable& dc, const HuffTable& ac)
{
    // A zero difference leaves the caller's predictor valid.
    putSymbol(bits, dc, 0);
    putSymbol(bits, ac, kEob);
}

void CountAcSymbols(const std::int16_t* block, SymbolCounts& freq)
{
    int run = 0;
    for (int k = 1; k < 64; ++k) {
        const int c = block[k];
        if (c == 0) {
            ++run;
            continue;
        }
        for (; run > 15; run -= 16) ++freq[kZrl];
        ++freq[std::size_t(run * 16 + Category(c))];
        run = 0;
    }
    if (run > 0) ++freq[kEob];
}

} // namespace imaging::jpeg
