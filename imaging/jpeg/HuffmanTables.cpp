/*
 * Turns symbol counts into a Huffman table in two steps. OptimalCodeLengths builds a tree by
 * repeated merging and reduces it to BITS and HUFFVAL; MakeCodeTable then reads those two and
 * fills the per-symbol code and length arrays, so it has to run second. Counts that are all zero
 * pass through the first step as an empty table and are rejected by the second.
 */
#include "imaging/jpeg/HuffmanTables.h"

#include "imaging/jpeg/JpegError.h"

#include <algorithm>

namespace imaging::jpeg {

void OptimalCodeLengths(SymbolCounts& freq, HuffTable& table)
{
    constexpr int kSymbols = 257;
    // 257 leaves make a tree at most 256 deep.
    std::array<int, kSymbols> codesize{};
    std::array<int, kSymbols> others;
    others.fill(-1);
    // Having the lowest possible count and the largest value, the reserved symbol is picked first
    // in the merging and so ends up among the longest codes.
    freq[256] = 1;

    for (;;) {
        // v1: least non-zero frequency, largest symbol on ties; v2 likewise among the rest.
        int v1 = -1, v2 = -1;
        for (int v = 0; v < kSymbols; ++v) {
            if (freq[v] == 0) continue;
            if (v1 < 0 || freq[v] <= freq[v1]) {
                v2 = v1;
                v1 = v;
            } else if (v2 < 0 || freq[v] <= freq[v2]) {
                v2 = v;
            }
        }
        if (v2 < 0) {
            if (v1 >= 0) freq[v1] = 0;
            break;
        }
        freq[v1] += freq[v2];
        freq[v2] = 0;
        // others links the leaves of one subtree into a chain. Merging puts both subtrees one
        // level deeper, so each leaf of both chains gains a bit and v2's chain is hung on the end
        // of v1's.
        for (int v = v1;; v = others[v]) {
            ++codesize[v];
            if (others[v] < 0) {
                others[v] = v2;
                break;
            }
        }
        for (int v = v2; v >= 0; v = others[v]) ++codesize[v];
    }

    std::array<int, kSymbols + 1> bits{};
    for (int v = 0; v < kSymbols; ++v)
        if (codesize[v] > 0) ++bits[codesize[v]];

    // Limit code lengths to 16: move pairs of the longest codes up, as the
    // standard procedure does.
    int i = kSymbols;
    for (;;) {
        while (i > 16 && bits[i] == 0) --i;
        if (i <= 16) break;
        int j = i - 2;
        while (bits[j] == 0) --j;
        // Code count and code space both stay the same: with i = 17 and j = 15, two 17-bit codes
        // and one 15-bit code become three 16-bit codes.
        bits[i] -= 2;
        bits[i - 1] += 1;
        bits[j + 1] += 2;
        bits[j] -= 1;
    }
    // Remove the reserved symbol's code from the longest length in use.
    while (i > 0 && bits[i] == 0) --i;
    if (i > 0) bits[i] -= 1;

    for (int l = 1; l <= 16; ++l) table.BITS[std::size_t(l - 1)] = std::uint8_t(bits[l]);
    table.HUFFVAL.clear();
    // Symbols are sorted by their lengths before limiting, which keeps the more frequent ones on
    // the shorter codes of the adjusted BITS.
    for (int l = 1; l <= kSymbols; ++l)
        for (int v = 0; v < 256; ++v)
            if (codesize[v] == l) table.HUFFVAL.push_back(std::uint8_t(v));
}

void MakeCodeTable(HuffTable& table, int largestSymbol)
{
    const JpegError bad(jpeg_errors::kFormatError, "Bad Huffman Table");
    table.code.fill(0);
    table.length.fill(0);
    std::size_t next = 0;
    unsigned code = 0;
    for (int l = 1; l <= 16; ++l) {
        for (int n = 0; n < table.BITS[std::size_t(l - 1)]; ++n) {
            if (next >= 256 || next >= table.HUFFVAL.size()) throw bad;
            const int symbol = table.HUFFVAL[next++];
            if (symbol > largestSymbol || table.length[std::size_t(symbol)] != 0) throw bad;
            table.code[std::size_t(symbol)] = std::uint16_t(code);
            table.length[std::size_t(symbol)] = std::uint8_t(l);
            ++code;
        }
        // code is now the next free value of length l. With l = 2, three codes leave 3 and pass,
        // while a fourth would be 11 in binary and leaves 4, which throws.
        if (code >= (1u << l)) throw bad;
        code <<= 1;
    }
    if (next == 0) throw bad;
}

} // namespace imaging::jpeg
