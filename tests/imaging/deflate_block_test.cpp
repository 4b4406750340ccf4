// Block layout: exact bytes of tiny cases, stored blocks, the dynamic
// header when nothing matches, and the size estimates against the output.
#include "deflate_test_support.h"

#include "imaging/deflate/Deflate.h"
#include "imaging/deflate/Huffman.h"

#include <gtest/gtest.h>

using namespace deflate_test;
using imaging::deflate::BlockChoice;
using imaging::deflate::BlockType;
using imaging::deflate::compress;

namespace {

class BitReader {
public:
    explicit BitReader(const Bytes& b) : b_(b) {}
    unsigned bits(int n)
    {
        unsigned v = 0;
        for (int i = 0; i < n; ++i, ++pos_)
            v |= unsigned((b_.at(pos_ / 8) >> (pos_ % 8)) & 1) << i;
        return v;
    }
    // One symbol of a canonical code given by its lengths.
    int symbol(const std::vector<std::uint8_t>& lengths)
    {
        const std::vector<std::uint16_t> codes = imaging::deflate::CodesFromLengths(lengths);
        unsigned code = 0;
        for (int len = 1; len <= 15; ++len) {
            code = code << 1 | bits(1);
            for (std::size_t s = 0; s < lengths.size(); ++s)
                if (lengths[s] == len && codes[s] == code)
                    return int(s);
        }
        throw std::runtime_error("bad code");
    }

private:
    const Bytes& b_;
    std::size_t pos_ = 0;
};

struct DynamicHeader {
    unsigned hlit, hdist, hclen;
    std::vector<std::uint8_t> litLen, dist;
};

DynamicHeader readDynamicHeader(const Bytes& packed)
{
    static const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    BitReader r(packed);
    EXPECT_EQ(r.bits(1), 1u);
    EXPECT_EQ(r.bits(2), 2u);
    DynamicHeader h{r.bits(5), r.bits(5), r.bits(4), {}, {}};
    std::vector<std::uint8_t> cl(19, 0);
    for (unsigned i = 0; i < h.hclen + 4; ++i)
        cl[std::size_t(order[i])] = std::uint8_t(r.bits(3));
    std::vector<std::uint8_t> all;
    while (all.size() < h.hlit + 257 + h.hdist + 1) {
        const int s = r.symbol(cl);
        if (s < 16)
            all.push_back(std::uint8_t(s));
        else if (s == 16)
            all.insert(all.end(), 3 + r.bits(2), all.back());
        else if (s == 17)
            all.insert(all.end(), 3 + r.bits(3), 0);
        else
            all.insert(all.end(), 11 + r.bits(7), 0);
    }
    h.litLen.assign(all.begin(), all.begin() + h.hlit + 257);
    h.dist.assign(all.begin() + h.hlit + 257, all.end());
    return h;
}

} // namespace

TEST(DeflateBlock, TinyInputsGiveExactBytes)
{
    struct Case {
        const char* name;
        Bytes input;
        int level;
        Bytes expected;
    };
    const std::vector<Case> cases = {
        {"empty, level 9: a fixed block with only the end code", {}, 9, {0x03, 0x00}},
        {"abc, level 9: three fixed literals", fromText("abc"), 9, {0x4B, 0x4C, 0x4A, 0x06, 0x00}},
        {"empty, level 0: one empty stored block", {}, 0, {0x01, 0x00, 0x00, 0xFF, 0xFF}},
        {"abc, level 0", fromText("abc"), 0, {0x01, 0x03, 0x00, 0xFC, 0xFF, 'a', 'b', 'c'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(compress(c.input, c.level), c.expected);
    }
}

TEST(DeflateBlock, StoredBlocksHoldAtMost65535Bytes)
{
    for (const std::size_t n : {65535u, 65545u, 131070u}) {
        SCOPED_TRACE(n);
        const Bytes input = randomBytes(n, unsigned(n));
        const Bytes packed = compress(input, 0);
        const std::size_t blocks = (n + 65534) / 65535;
        ASSERT_EQ(packed.size(), n + 5 * blocks);
        for (std::size_t k = 0; k < blocks; ++k) {
            const std::size_t at = k * (65535 + 5);
            const std::size_t len = std::min<std::size_t>(65535, n - k * 65535);
            EXPECT_EQ(packed[at], k + 1 == blocks ? 1 : 0); // only the last is final
            EXPECT_EQ(packed[at + 1] | packed[at + 2] << 8, int(len));
            EXPECT_EQ(packed[at + 3] | packed[at + 4] << 8, int(~len & 0xFFFF));
            EXPECT_TRUE(std::equal(input.begin() + std::ptrdiff_t(k * 65535),
                                   input.begin() + std::ptrdiff_t(k * 65535 + len), packed.begin() + std::ptrdiff_t(at + 5)));
        }
    }
}

TEST(DeflateBlock, NoMatchAnywhereStillGivesTwoDistanceCodes)
{
    // Pairs (200 + i / 100, i % 100): no 3-byte sequence repeats, so
    // nothing matches, and the skewed literals make the block dynamic.
    Bytes input;
    for (int i = 0; i < 500; ++i) {
        input.push_back(std::uint8_t(200 + i / 100));
        input.push_back(std::uint8_t(i % 100));
    }
    BlockChoice choice;
    const Bytes packed = compress(input, 9, &choice);
    ASSERT_EQ(choice.type, BlockType::Dynamic);
    EXPECT_EQ(inflateWithZlib(packed), input);
    const DynamicHeader h = readDynamicHeader(packed);
    EXPECT_EQ(h.hdist, 1u);
    EXPECT_EQ(h.dist, (std::vector<std::uint8_t>{1, 1}));
}

TEST(DeflateBlock, EstimateMatchesTheWrittenSize)
{
    // The estimates leave out the 14 bits of HLIT, HDIST and HCLEN and count
    // one code-length code fewer than sent (3 bits): a dynamic block is 17
    // bits longer than estimated, a fixed block 3 (the block header).
    struct Case {
        const char* name;
        Bytes input;
        BlockType type;
    };
    const std::vector<Case> cases = {
        {"text", sampleText(30000), BlockType::Dynamic},
        {"random", randomBytes(20000, 9), BlockType::Dynamic},
        {"periodic", periodic(50000, 77, 3, 200), BlockType::Dynamic},
        {"short repeat", fromText("abcdefabcdefabcdef-abcdef"), BlockType::Fixed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockChoice choice;
        const Bytes packed = compress(c.input, 9, &choice);
        ASSERT_EQ(choice.type, c.type);
        EXPECT_EQ(packed[0] >> 1 & 3, int(c.type));
        const std::uint64_t bits = c.type == BlockType::Dynamic ? choice.dynamicBits + 17 : choice.fixedBits + 3;
        EXPECT_EQ(packed.size(), (bits + 7) / 8);
        EXPECT_EQ(inflateWithZlib(packed), c.input);
    }
}

TEST(DeflateBlock, BadArgumentsAreRefused)
{
    EXPECT_THROW(compress(Bytes{1, 2}, 10), std::invalid_argument);
    EXPECT_THROW(compress(Bytes{1, 2}, -1), std::invalid_argument);
}

TEST(DeflateBlock, FixedIsNotChosenWhenItsEstimateEqualsStored)
{
    // Distinct bytes from 200 up, nothing matches: the fixed estimate is
    // (9n + 7 + 10 + 3) / 8 bits rounded down, which equals n + 4 for n from
    // 12 to 19 (the 10 are the two stand-in distance codes); the dynamic
    // block of so few bytes costs more, so the block stays stored.
    for (std::size_t n = 10; n <= 19; ++n) {
        SCOPED_TRACE(n);
        Bytes input(n);
        for (std::size_t i = 0; i < n; ++i)
            input[i] = std::uint8_t(200 + i);
        BlockChoice choice;
        const Bytes packed = compress(input, 9, &choice);
        EXPECT_EQ(inflateWithZlib(packed), input);
        if (n < 12) {
            EXPECT_EQ(choice.type, BlockType::Fixed);
        } else {
            EXPECT_EQ(choice.fixedSize, n + 4);
            EXPECT_GE(choice.dynamicSize, choice.fixedSize);
            EXPECT_EQ(choice.type, BlockType::Stored);
            EXPECT_EQ(packed.size(), n + 5);
        }
    }
}
