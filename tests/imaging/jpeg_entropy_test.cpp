// Optimal code lengths, code tables, block coding and the bit writer.
#include "imaging/jpeg/EntropyCoder.h"
#include "imaging/jpeg/HuffmanTables.h"
#include "imaging/jpeg/JpegError.h"
#include "jpeg_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace imaging::jpeg;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Checks Huffman table building and the coded bit stream against results worked out by hand.
// tableFrom takes code counts and symbols as given, while optimal derives them from frequencies;
// both end in MakeCodeTable, which assigns the codes and raises JpegError for an invalid table.
// The block tests send coefficients through EncodeBlock and a BitWriter with two small fixed
// tables, flush, and compare the bytes as text of 0s and 1s.
HuffTable tableFrom(std::vector<int> bits, std::vector<int> values, int largest = 255)
{
    HuffTable t;
    // Entry i counts the codes of i + 1 bits, so {1, 1} means one 1-bit and one 2-bit code.
    for (std::size_t i = 0; i < bits.size(); ++i) t.BITS[i] = std::uint8_t(bits[i]);
    for (int v : values) t.HUFFVAL.push_back(std::uint8_t(v));
    MakeCodeTable(t, largest);
    return t;
}

HuffTable optimal(const std::vector<std::pair<int, unsigned>>& counts, int largest)
{
    SymbolCounts freq{};
    // Symbols not listed keep a count of zero. OptimalCodeLengths has to run before MakeCodeTable,
    // which needs the lengths and symbol order it stores.
    for (auto [symbol, count] : counts) freq[std::size_t(symbol)] = count;
    HuffTable t;
    OptimalCodeLengths(freq, t);
    MakeCodeTable(t, largest);
    return t;
}

std::vector<int> bitsOf(const HuffTable& t)
{
    // Trailing zeros are dropped, so the size of the result is the longest code length in use.
    std::vector<int> v(t.BITS.begin(), t.BITS.end());
    while (!v.empty() && v.back() == 0) v.pop_back();
    return v;
}

// DC: category 0 -> 0, category 3 -> 10. AC: 3-bit codes 000..110 in this
// order, then ZRL -> 1110.
const HuffTable& dcTable()
{
    static const HuffTable t = tableFrom({1, 1}, {0, 3}, 11);
    return t;
}
const HuffTable& acTable()
{
    // Seven of the eight 3-bit codes are taken; the next, 111, is extended to 1110, which leaves
    // the forbidden all-ones code 1111 unused.
    static const HuffTable t = tableFrom({0, 0, 7, 1}, {0x00, 0x01, 0x02, 0x03, 0x22, 0x43, 0xE1, 0xF0});
    return t;
}

std::string bitString(const Bytes& bytes, std::size_t count)
{
    std::string s;
    // Bits are read from the highest of each byte down. count must not exceed the bits present,
    // and it keeps the filling 1-bits out of the comparison.
    for (std::size_t i = 0; i < count; ++i) s += (bytes[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
    return s;
}

} // namespace

TEST(JpegHuffman, OneCountedSymbolGetsTheOneBitCodeZero)
{
    // The reserved symbol is the only partner in the tree, so the code is one bit long whatever
    // the count.
    const HuffTable t = optimal({{0, 40}}, 11);
    EXPECT_EQ(bitsOf(t), (std::vector<int>{1}));
    EXPECT_EQ(t.HUFFVAL, (std::vector<std::uint8_t>{0}));
    EXPECT_EQ(t.length[0], 1);
    EXPECT_EQ(t.code[0], 0);
}

TEST(JpegHuffman, TiesMergeTheLargestSymbolFirst)
{
    // 0:2, 1:1, 2:1 and the reserved symbol: merging the largest values first
    // gives lengths 1, 2, 3 (smallest first would give three codes of length 2).
    const HuffTable t = optimal({{0, 2}, {1, 1}, {2, 1}}, 11);
    // Symbol 2 merges with the reserved symbol, 1 joins that pair and 0 joins last. The reserved
    // symbol's own 3-bit code is left out of BITS.
    EXPECT_EQ(bitsOf(t), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(t.HUFFVAL, (std::vector<std::uint8_t>{0, 1, 2}));
    // Within a length, symbols by value: 10 and 11 counted once each.
    const HuffTable u = optimal({{11, 1}, {10, 1}}, 11);
    // 11 merges with the reserved symbol first and ends one bit longer than 10.
    EXPECT_EQ(bitsOf(u), (std::vector<int>{1, 1}));
    EXPECT_EQ(u.HUFFVAL, (std::vector<std::uint8_t>{10, 11}));
}

TEST(JpegHuffman, CodeLengthsAreLimitedTo16Bits)
{
    // Fibonacci counts make a tree about 30 deep.
    std::vector<std::pair<int, unsigned>> counts;
    unsigned a = 1, b = 1;
    for (int s = 0; s < 30; ++s) {
        counts.push_back({s, a});
        const unsigned next = a + b;
        a = b;
        b = next;
    }
    const HuffTable t = optimal(counts, 255);   // MakeCodeTable accepts it
    EXPECT_EQ(bitsOf(t).size(), 16u);
    EXPECT_EQ(t.HUFFVAL.size(), 30u);
    double kraft = 0;
    // A complete set of codes sums to exactly 1, so a sum below 1 shows that room is left for the
    // unused all-ones code. Lengths 1, 2 and 3 would give 0.875.
    for (int s = 0; s < 30; ++s) kraft += std::ldexp(1.0, -t.length[std::size_t(s)]);
    EXPECT_LT(kraft, 1.0);
    EXPECT_LE(t.length[29], t.length[0]);   // the most frequent symbol has the shortest code
}

TEST(JpegHuffman, InvalidTablesRaiseBadHuffmanTable)
{
    struct Row {
        const char* name;
        std::vector<int> bits, values;
        int largest;
    };
    // {2} asks for the 1-bit codes 0 and 1, and the latter is all ones. In the last row 255
    // nine-bit and 2 ten-bit codes make 257 symbols, matched by 257 values.
    const Row rows[] = {
        {"all-ones code", {2}, {0, 1}, 255},
        {"symbol above the largest", {1}, {12}, 11},
        {"symbol coded twice", {0, 2}, {4, 4}, 255},
        {"no symbol", {}, {}, 255},
        {"fewer values than codes", {0, 3}, {1, 2}, 255},
        {"more than 256 symbols", {0, 0, 0, 0, 0, 0, 0, 0, 255, 2}, std::vector<int>(257, 0), 255},
    };
    for (const Row& row : rows) {
        try {
            tableFrom(row.bits, row.values, row.largest);
            ADD_FAILURE() << row.name;
        } catch (const imaging::JpegError& e) {
            EXPECT_EQ(e.number(), 1) << row.name;
            EXPECT_STREQ(e.what(), "Bad Huffman Table") << row.name;
        }
    }
}

TEST(JpegEntropy, BlocksAreCodedSymbolBySymbol)
{
    struct Row {
        const char* name;
        std::vector<std::pair<int, int>> ac;   // zig-zag position, value; the rest 0
        std::string bits;                      // after the DC code "0"
        std::vector<std::pair<int, unsigned>> symbols;
    };
    // A symbol holds the zero run in its high half and the category in its low half. Twenty zeros
    // are one ZRL for sixteen plus a run of 4, hence 0x43; the 62 zeros before position 63 are
    // three ZRLs plus a run of 14, hence 0xE1. Negative values send the low bits of value - 1: -3
    // gives 00.
    const Row rows[] = {
        {"5, 0, 0, 3", {{1, 5}, {4, 3}}, "011" "101" "100" "11" "000", {{0x03, 1}, {0x22, 1}, {0x00, 1}}},
        {"twenty zeros then 5", {{21, 5}}, "1110" "101" "101" "000", {{0xF0, 1}, {0x43, 1}, {0x00, 1}}},
        {"-3 and -1", {{1, -3}, {2, -1}}, "010" "00" "001" "0" "000", {{0x02, 1}, {0x01, 1}, {0x00, 1}}},
        {"last coefficient set: no EOB", {{63, 1}}, "1110" "1110" "1110" "110" "1", {{0xF0, 3}, {0xE1, 1}}},
    };
    for (const Row& row : rows) {
        std::int16_t block[64] = {};
        for (auto [k, v] : row.ac) block[k] = std::int16_t(v);
        Bytes out;
        BitWriter writer(out);
        int predictor = 0;
        EncodeBlock(writer, block, predictor, dcTable(), acTable());
        // The extra bit is the DC code. In the last row bit 17 is filled up to an FF and a 00 is
        // stuffed after it, which lies past the compared bits.
        const std::size_t count = 1 + row.bits.size();
        writer.Flush();
        EXPECT_EQ(bitString(out, count), "0" + row.bits) << row.name;

        SymbolCounts counts{};
        // The counts must agree with what EncodeBlock writes, ZRL and EOB included, or a table
        // built from them would lack a code.
        CountAcSymbols(block, counts);
        SymbolCounts expected{};
        for (auto [symbol, n] : row.symbols) expected[std::size_t(symbol)] = n;
        EXPECT_EQ(counts, expected) << row.name;
    }
}

TEST(JpegEntropy, DcIsCodedAsTheDifferenceFromThePredictor)
{
    std::int16_t block[64] = {};
    block[0] = -7;   // difference -7 - (-2) = -5: category 3, bits of -6 = 010
    Bytes out;
    BitWriter writer(out);
    int predictor = -2;
    EncodeBlock(writer, block, predictor, dcTable(), acTable());
    EncodePaddingBlock(writer, dcTable(), acTable());   // category 0 and EOB, predictor kept
    writer.Flush();
    EXPECT_EQ(predictor, -7);
    EXPECT_EQ(bitString(out, 12), "10" "010" "000" "0" "000");
}

TEST(JpegEntropy, BitWriterStuffsFFAndCompletesWithOnes)
{
    struct Row {
        std::vector<std::pair<std::uint32_t, int>> puts;
        Bytes expected;
    };
    // In the fourth row 18 ones and two zeros make FF, FF and 1100, completed to CF, with a 00
    // after each FF. In the fifth the low bits 101 are completed to BF. With nothing put, Flush
    // adds no byte.
    const Row rows[] = {
        {{{0xFF, 8}}, {0xFF, 0x00}},
        {{{1, 1}}, {0xFF, 0x00}},           // the completing 1-bits make an FF too
        {{{0, 1}}, {0x7F}},
        {{{0x3, 2}, {0xFFFF, 16}, {0, 2}}, {0xFF, 0x00, 0xFF, 0x00, 0xCF}},
        {{{0xFFFFFFFDu, 3}}, {0xBF}},     // only the low bits of a value are sent
        {{}, {}},
    };
    for (const Row& row : rows) {
        Bytes out;
        BitWriter writer(out);
        for (auto [value, count] : row.puts) writer.PutBits(value, count);
        writer.Flush();
        EXPECT_EQ(out, row.expected);
    }
}
