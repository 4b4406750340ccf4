// Every compressed output must inflate with zlib to exactly its input.
#include "deflate_test_support.h"

#include "imaging/deflate/Deflate.h"

#include <gtest/gtest.h>

using namespace deflate_test;
using imaging::deflate::compress;

namespace {

// Packs each input with compress, inflates the raw stream with zlib and expects the original bytes
// back. One test takes the named edge cases from inputs through the levels, the other builds 60
// seeded mixtures and cycles the level. inflateWithZlib throws on a broken stream or trailing
// bytes, so those fail a test too.
struct Case {
    const char* name;
    Bytes input;
};

std::vector<Case> inputs()
{
    std::vector<Case> c;
    c.push_back({"empty", {}});
    c.push_back({"one byte", {0x41}});
    c.push_back({"two bytes", {0x00, 0xFF}});
    c.push_back({"three equal bytes", {7, 7, 7}});
    c.push_back({"four equal bytes", {7, 7, 7, 7}});
    c.push_back({"text", sampleText(20000)});
    c.push_back({"one long run", Bytes(100000, 0xAB)});
    c.push_back({"runs", runs(50000, 1)});
    c.push_back({"random", randomBytes(30000, 2)});
    c.push_back({"random over 65535", randomBytes(70000, 3)});
    c.push_back({"random small alphabet", randomBytes(40000, 4, 3)});
    c.push_back({"text over 65535", sampleText(140000)});
    // 258 is the longest match deflate allows, so 258 and 259 sit on either side of it, and 33000
    // is beyond its 32768-byte window. Periods 1 to 3 stay free of noise; the others get a new
    // random byte every 97 to 193 bytes.
    for (std::size_t period : {1u, 2u, 3u, 5u, 40u, 250u, 258u, 259u, 4096u, 33000u})
        c.push_back({"periodic", periodic(80000, period, unsigned(period), period > 3 ? 97 : 0)});
    // Repeats just beyond the farthest distance a match may reach.
    Bytes far = randomBytes(32768, 5);
    far.insert(far.end(), far.begin(), far.begin() + 1000);
    c.push_back({"repeat 32768 back", far});
    return c;
}

} // namespace

TEST(DeflateRoundTrip, EveryLevelInflatesToTheInput)
{
    for (const Case& c : inputs()) {
        for (int level = 0; level <= 9; ++level) {
            if (level != 0 && level != 9 && c.input.size() > 50000)
                continue; // the unused levels get the smaller inputs only
            SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.input.size()) + " bytes, level " +
                         std::to_string(level));
            const Bytes packed = compress(c.input, level);
            EXPECT_EQ(inflateWithZlib(packed), c.input);
        }
    }
}

TEST(DeflateRoundTrip, RandomStructuredInputs)
{
    // Seeded generator mixing literals, copies from earlier output and runs:
    // the shapes a fuzzer would reach, in a fixed set the suite repeats.
    std::mt19937 rng(2024);
    for (int round = 0; round < 60; ++round) {
        Bytes b;
        const std::size_t n = rng() % (round < 40 ? 3000 : 90000);
        while (b.size() < n) {
            switch (rng() % 3) {
            case 0:
                for (unsigned k = rng() % 20; k > 0; --k)
                    b.push_back(std::uint8_t(rng() % (1 + rng() % 256)));
                break;
            case 1:
                if (!b.empty()) {
                    const std::size_t from = rng() % b.size();
                    const std::size_t len = 3 + rng() % 300;
                    // The source may run into bytes this loop has just added, as in an overlapping
                    // match: starting at the last byte repeats that byte len times.
                    for (std::size_t k = 0; k < len; ++k)
                        b.push_back(b[from + k]);
                }
                break;
            default:
                b.insert(b.end(), rng() % 600, std::uint8_t(rng()));
            }
        }
        // The last piece can overshoot n, so the surplus is cut off.
        b.resize(n);
        // Each level gets four rounds below 3000 bytes and two below 90000.
        const int level = round % 10;
        SCOPED_TRACE("round " + std::to_string(round) + ", level " + std::to_string(level));
        EXPECT_EQ(inflateWithZlib(compress(b, level)), b);
    }
}
