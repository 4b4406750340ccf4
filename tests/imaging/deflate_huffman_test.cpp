// Code lengths from frequencies, and canonical codes from lengths.
#include "imaging/deflate/Huffman.h"

#include <gtest/gtest.h>

#include <cmath>

using imaging::deflate::BuildCodeLengths;
using imaging::deflate::CodesFromLengths;

namespace {

std::vector<std::uint32_t> fibonacci(int count)
{
    std::vector<std::uint32_t> f{1, 1};
    while (int(f.size()) < count)
        f.push_back(f[f.size() - 1] + f[f.size() - 2]);
    f.resize(std::size_t(count));
    return f;
}

double kraftSum(const std::vector<std::uint8_t>& lengths)
{
    double sum = 0;
    for (std::uint8_t l : lengths)
        if (l)
            sum += std::ldexp(1.0, -l);
    return sum;
}

} // namespace

TEST(DeflateHuffman, CodeLengthsForATableOfFrequencies)
{
    struct Case {
        const char* name;
        std::vector<std::uint32_t> freqs;
        int maxBits;
        std::vector<std::uint8_t> lengths;
    };
    std::vector<std::uint32_t> reversed = fibonacci(20);
    std::reverse(reversed.begin(), reversed.end());
    const std::vector<Case> cases = {
        // One used symbol: the lowest unused symbol joins it, two 1-bit codes.
        {"single symbol", {0, 5, 0}, 15, {1, 1, 0}},
        {"single symbol, unused ones before it", {0, 0, 7}, 15, {1, 0, 1}},
        {"two symbols", {3, 9}, 15, {1, 1}},
        // On equal weights the later symbol is taken as the lighter one.
        {"three ties", {1, 1, 1}, 15, {1, 2, 2}},
        {"four ties", {2, 2, 2, 2}, 15, {2, 2, 2, 2}},
        {"skewed with a gap", {10, 1, 1, 5, 0, 3}, 15, {1, 4, 4, 2, 0, 3}},
        // Fibonacci weights give a tree 19 deep; the limit folds it to 15.
        {"deeper than 15", fibonacci(20), 15, {15, 15, 15, 15, 15, 15, 15, 15, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {"deeper than 15, reversed", reversed, 15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 15, 15, 15, 15, 15, 15, 15}},
        {"deeper than 7", fibonacci(19), 7, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 3, 2, 1}},
        {"deeper than 7 with unused symbols",
         {0, 1, 0, 1, 2, 3, 0, 5, 8, 13, 21, 34, 55, 89, 0, 144, 233, 0, 0},
         7,
         {0, 7, 0, 7, 7, 7, 0, 7, 7, 7, 7, 5, 5, 3, 0, 2, 1, 0, 0}},
        {"nothing used", {0, 0, 0}, 15, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> lengths = BuildCodeLengths(c.freqs, c.maxBits);
        EXPECT_EQ(lengths, c.lengths);
        if (c.freqs != std::vector<std::uint32_t>(c.freqs.size(), 0)) {
            EXPECT_DOUBLE_EQ(kraftSum(lengths), 1.0); // a complete code
        }
    }
}

TEST(DeflateHuffman, LimitedLengthsStayCompleteOnLargeAlphabets)
{
    // 286 literal/length symbols with steeply falling counts.
    std::vector<std::uint32_t> freqs(286);
    std::uint32_t f = 1u << 30;
    for (auto& x : freqs) {
        x = f;
        f = f > 1 ? f - f / 6 - 1 : 1;
    }
    const std::vector<std::uint8_t> lengths = BuildCodeLengths(freqs, 15);
    EXPECT_DOUBLE_EQ(kraftSum(lengths), 1.0);
    EXPECT_EQ(*std::max_element(lengths.begin(), lengths.end()), 15);
    for (std::size_t s = 1; s < lengths.size(); ++s)
        EXPECT_LE(lengths[s - 1], lengths[s]) << s; // a rarer symbol never gets a shorter code
}

TEST(DeflateHuffman, CanonicalCodes)
{
    // The example of RFC 1951, 3.2.2.
    EXPECT_EQ(CodesFromLengths({3, 3, 3, 3, 3, 2, 4, 4}),
              (std::vector<std::uint16_t>{0b010, 0b011, 0b100, 0b101, 0b110, 0b00, 0b1110, 0b1111}));
    EXPECT_EQ(CodesFromLengths({0, 1, 0, 1}), (std::vector<std::uint16_t>{0, 0, 0, 1}));
}
