// The LZ77 pass: the match search against a plain model that keeps every
// chain as a list, and the token rules at the edges.
#include "deflate_test_support.h"

#include "imaging/deflate/DeflateTables.h"
#include "imaging/deflate/Lz77.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

using namespace deflate_test;
using imaging::deflate::decodeTokens;
using imaging::deflate::runLz77;
using imaging::deflate::Token;

namespace {

// Straightforward model of the greedy search: per 3-byte prefix a list of
// positions, newest first, holding at most the chain limit, with a cursor
// that the second search continues from.
class NaiveLz77 {
public:
    NaiveLz77(const Bytes& data, int level)
        : d_(data), n_(int(data.size())), level_(level), params_(imaging::deflate::levelParams(level))
    {
    }

    std::vector<Token> run()
    {
        std::vector<Token> tokens;
        int p = 0;
        while (p + 3 <= n_ - 1) {
            Found m = longest(p, params_.firstStop, true);
            const Found second = longest(p, params_.secondStop, false);
            if (second.length > m.length)
                m = second;
            if (level_ <= 3) {
                const Found ahead = longest(p + 1, params_.lookAheadStop, true);
                if (ahead.length > m.length) {
                    tokens.push_back(Token{0, 0, d_[std::size_t(p)]});
                    insert(p);
                    ++p;
                    m = ahead;
                }
            }
            if (m.length == 3 && p - m.position > 4096)
                m.length = 0;
            if (m.length < 3) {
                tokens.push_back(Token{0, 0, d_[std::size_t(p)]});
                insert(p);
                ++p;
            } else {
                tokens.push_back(Token{m.length, p - m.position, 0});
                for (int i = p; i < p + m.length && i <= n_ - 3; ++i)
                    insert(i);
                p += m.length;
            }
        }
        for (; p < n_; ++p)
            tokens.push_back(Token{0, 0, d_[std::size_t(p)]});
        return tokens;
    }

private:
    struct Entry {
        std::deque<int> chain;
        std::size_t cursor = 0;
    };
    struct Found {
        int length = 2;
        int position = -1;
    };

    std::uint32_t key(int p) const
    {
        return std::uint32_t(d_[std::size_t(p)]) << 16 | std::uint32_t(d_[std::size_t(p) + 1]) << 8 |
               d_[std::size_t(p) + 2];
    }

    void insert(int p)
    {
        Entry& e = index_[key(p)];
        if (int(e.chain.size()) == params_.chainLimit)
            e.chain.pop_back();
        e.chain.push_front(p);
    }

    Found longest(int p, int stop, bool restart)
    {
        Found best;
        const auto it = index_.find(key(p));
        const int limit = std::min(258, n_ - 1 - p);
        if (it == index_.end() || limit < 3)
            return best;
        Entry& e = it->second;
        if (restart)
            e.cursor = 0;
        const std::size_t count = e.chain.size();
        for (std::size_t k = 0; k < count && e.cursor < e.chain.size(); ++k) {
            const int q = e.chain[e.cursor];
            if (p - q > 32767)
                break;
            ++e.cursor;
            int len = 3;
            while (len < limit && d_[std::size_t(q + len)] == d_[std::size_t(p + len)])
                ++len;
            if (len > best.length) {
                best = {len, q};
                if (len >= stop)
                    break;
            }
        }
        return best;
    }

    const Bytes& d_;
    int n_;
    int level_;
    imaging::deflate::LevelParams params_;
    std::map<std::uint32_t, Entry> index_;
};

std::vector<Token> tokensOf(const Bytes& input, int level)
{
    return decodeTokens(runLz77(input.data(), input.size(), level).tokens);
}

// Text-like strokes on a flat background, as in a captured window.
Bytes strokes(std::size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes b(n, 240);
    for (std::size_t i = 0; i + 12 < n; i += 7 + rng() % 40)
        for (int k = 0; k < 9; ++k)
            b[i + std::size_t(k)] = (rng() % 3 == 0) ? 20 : 240;
    return b;
}

// 3-byte sequences that never repeat: pairs (200 + i / 100, i % 100).
Bytes uniqueFiller(std::size_t n)
{
    Bytes b;
    for (std::size_t i = 0; b.size() < n; ++i) {
        b.push_back(std::uint8_t(200 + i / 100));
        b.push_back(std::uint8_t(i % 100));
    }
    b.resize(n);
    return b;
}

// The token that starts at a position of the input (a default token when
// the position lies inside a match).
Token tokenAt(const std::vector<Token>& tokens, std::size_t position)
{
    std::size_t at = 0;
    for (const Token& t : tokens) {
        if (at == position)
            return t;
        at += t.length ? std::size_t(t.length) : 1;
    }
    return Token{-1, 0, 0};
}

} // namespace

TEST(DeflateLz77, TokensEqualTheListModel)
{
    struct Input {
        const char* name;
        Bytes data;
    };
    std::vector<Input> inputs = {
        {"random", randomBytes(12000, 11)},
        {"random two symbols", randomBytes(6000, 12, 2)},
        {"random four symbols", randomBytes(12000, 13, 4)},
        {"text", sampleText(30000)},
        {"runs", runs(30000, 14)},
        {"periodic 7 with noise", periodic(30000, 7, 15, 50)},
        {"periodic 300 with noise", periodic(40000, 300, 16, 150)},
        {"strokes", strokes(60000, 17)},
        {"same byte", Bytes(3000, 9)},
    };
    // Matches that would reach farther than 32,767 bytes.
    Bytes far = randomBytes(33000, 18, 16);
    far.insert(far.end(), far.begin(), far.begin() + 4000);
    inputs.push_back({"repeat 33000 back", far});
    for (const std::size_t back : {32767u, 32768u}) {
        Bytes edge = randomBytes(back, 19);
        edge.insert(edge.end(), edge.begin(), edge.begin() + 300);
        inputs.push_back({"repeat at the farthest distance", edge});
    }
    // More than the chain limit of one prefix with differing continuations.
    Bytes many;
    for (int k = 0; k < 5000; ++k) {
        many.insert(many.end(), {1, 2, 3});
        many.push_back(std::uint8_t(k % 37));
        many.push_back(std::uint8_t(k % 41));
    }
    inputs.push_back({"5000 repeats", many});

    for (const Input& in : inputs) {
        for (int level = 1; level <= 9; ++level) {
            if (level != 9 && in.data.size() > 20000)
                continue;
            SCOPED_TRACE(std::string(in.name) + ", level " + std::to_string(level));
            const std::vector<Token> expected = NaiveLz77(in.data, level).run();
            const std::vector<Token> actual = tokensOf(in.data, level);
            ASSERT_EQ(actual.size(), expected.size());
            for (std::size_t i = 0; i < actual.size(); ++i)
                ASSERT_EQ(actual[i], expected[i]) << "token " << i;
        }
    }
}

TEST(DeflateLz77, FrequenciesCountTheTokens)
{
    const Bytes input = periodic(20000, 33, 3, 40);
    const auto lz = runLz77(input.data(), input.size(), 9);
    std::array<std::uint32_t, 288> lit{};
    std::array<std::uint32_t, 32> dist{};
    for (const Token& t : decodeTokens(lz.tokens)) {
        if (t.length == 0) {
            ++lit[t.literal];
        } else {
            ++lit[std::size_t(257 + imaging::deflate::lengthIndex(t.length))];
            ++dist[std::size_t(imaging::deflate::distanceCode(t.distance))];
        }
    }
    lit[256] = 1;
    EXPECT_EQ(lz.litLenFreq, lit);
    EXPECT_EQ(lz.distFreq, dist);
}

TEST(DeflateLz77, EdgesOfTheInput)
{
    // Fewer than four bytes: no search, all literals, even when repeated.
    for (const Bytes& tiny : {Bytes{}, Bytes{5}, Bytes{5, 5}, Bytes{5, 5, 5}}) {
        const auto tokens = tokensOf(tiny, 9);
        ASSERT_EQ(tokens.size(), tiny.size());
        for (const Token& t : tokens)
            EXPECT_EQ(t.length, 0);
    }
    // "abcabc": the second "abc" starts at one of the last three positions.
    EXPECT_EQ(tokensOf(fromText("abcabc"), 9).size(), 6u);
    // "abcdabcd": a match at the fourth position from the end stops short
    // of the last byte.
    const std::vector<Token> expected = {{0, 0, 'a'}, {0, 0, 'b'}, {0, 0, 'c'},
                                         {0, 0, 'd'}, {3, 4, 0},   {0, 0, 'd'}};
    EXPECT_EQ(tokensOf(fromText("abcdabcd"), 9), expected);
    // A long run: the last byte is never inside a match.
    const auto run = tokensOf(Bytes(1000, 'x'), 9);
    ASSERT_FALSE(run.empty());
    EXPECT_EQ(run.back(), (Token{0, 0, 'x'}));
}

TEST(DeflateLz77, ShortMatchFartherThan4096IsDropped)
{
    for (const int distance : {4096, 4097}) {
        Bytes b = {0xF0, 0xF1, 0xF2};
        const Bytes filler = uniqueFiller(std::size_t(distance) - 3);
        b.insert(b.end(), filler.begin(), filler.end());
        b.insert(b.end(), {0xF0, 0xF1, 0xF2, 0xF3, 0xF4});
        const auto tokens = tokensOf(b, 9);
        SCOPED_TRACE(distance);
        if (distance == 4096) {
            ASSERT_EQ(tokens.size(), std::size_t(distance) + 3);
            EXPECT_EQ(tokens[std::size_t(distance)], (Token{3, 4096, 0}));
        } else {
            ASSERT_EQ(tokens.size(), b.size());
            EXPECT_EQ(tokens[std::size_t(distance)], (Token{0, 0, 0xF0}));
        }
    }
}

TEST(DeflateLz77, OnlyTheNewest4096OccurrencesAreSearchable)
{
    // 5000 occurrences of "ABC" (bytes 1, 2, 3) each with its own two-byte
    // tail, then three bytes found nowhere else and a probe "ABC" + the tail
    // of occurrence k: it matches five bytes only if occurrence k is among
    // the newest 4096 (k >= 904), else four (a neighbour's tail shares its
    // first byte).
    for (const int k : {903, 904}) {
        Bytes b;
        auto tail = [](int i) { return Bytes{std::uint8_t(10 + i / 100), std::uint8_t(120 + i % 100)}; };
        for (int i = 0; i < 5000; ++i) {
            b.insert(b.end(), {1, 2, 3});
            const Bytes t = tail(i);
            b.insert(b.end(), t.begin(), t.end());
        }
        b.insert(b.end(), {250, 251, 252, 1, 2, 3});
        const Bytes t = tail(k);
        b.insert(b.end(), t.begin(), t.end());
        b.insert(b.end(), {253, 254});
        const std::size_t probeAt = b.size() - 7;
        const Token probe = tokenAt(tokensOf(b, 9), probeAt);
        SCOPED_TRACE(k);
        if (k == 904)
            EXPECT_EQ(probe, (Token{5, int(probeAt) - k * 5, 0}));
        else
            EXPECT_EQ(probe.length, 4);
    }
}

TEST(DeflateLz77, LiteralRunsHoldAtMost127)
{
    const Bytes input = uniqueFiller(128);
    const auto lz = runLz77(input.data(), input.size(), 9);
    ASSERT_EQ(lz.tokens.size(), 1 + 127 + 1 + 1 + 1u);
    EXPECT_EQ(lz.tokens[0], 127);
    EXPECT_EQ(lz.tokens[128], 1);
    EXPECT_EQ(lz.tokens[129], input[127]);
    EXPECT_EQ(lz.tokens[130], 0);
}
