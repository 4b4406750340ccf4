/*
 * Walks the input once, asking PrefixIndex for the longest earlier match and handing either that
 * match or a literal to TokenWriter, which appends the token and counts its symbols in the same
 * step. Positions enter the index in ascending order once their bytes are coded, so a search finds
 * only earlier data. decodeTokens turns the finished buffer back into separate literals and
 * matches.
 */
#include "imaging/deflate/Lz77.h"

#include "imaging/deflate/PrefixIndex.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace imaging::deflate {

namespace {

// Run counts stay below 0x80, so a count byte cannot be taken for the match mark.
constexpr int kMaxRun = 127;
constexpr std::uint8_t kMatchMark = 0x80;
// A match of the shortest length is only worth its distance code when near.
constexpr int kFarShortMatch = 4096;

class TokenWriter {
public:
    TokenWriter(Lz77Result& out, const std::uint8_t* data) : out_(out), data_(data) {}

    void literal(std::size_t p)
    {
        if (runLength_ == kMaxRun)
            closeRun();
        if (runLength_ == 0) {
            runStart_ = out_.tokens.size();
            out_.tokens.push_back(0); // count filled in when the run closes
        }
        out_.tokens.push_back(data_[p]);
        ++out_.litLenFreq[data_[p]];
        ++runLength_;
    }

    // Distance 300 and length 10 are stored as 0x80, 1, 44, 7.
    void match(int length, int distance)
    {
        closeRun();
        out_.tokens.push_back(kMatchMark);
        out_.tokens.push_back(std::uint8_t(distance >> 8));
        out_.tokens.push_back(std::uint8_t(distance & 0xFF));
        out_.tokens.push_back(std::uint8_t(length - kMinMatch));
        ++out_.litLenFreq[std::size_t(kEndOfBlock + 1 + lengthIndex(length))];
        ++out_.distFreq[std::size_t(distanceCode(distance))];
    }

    void finish()
    {
        closeRun();
        out_.tokens.push_back(0);
        out_.litLenFreq[kEndOfBlock] = 1;
    }

private:
    // Leaves the buffer alone when no run is open, as between two matches in a row: storing a zero
    // count then would overwrite an earlier token.
    void closeRun()
    {
        if (runLength_ > 0)
            out_.tokens[runStart_] = std::uint8_t(runLength_);
        runLength_ = 0;
    }

    Lz77Result& out_;
    const std::uint8_t* data_;
    std::size_t runStart_ = 0;
    int runLength_ = 0;
};

} // namespace

Lz77Result runLz77(const std::uint8_t* data, std::size_t n, int level)
{
    // Positions are signed 32-bit; the margin of kMaxMatch keeps a position plus a match length
    // from overflowing.
    if (n > std::size_t(std::numeric_limits<std::int32_t>::max() - kMaxMatch))
        throw std::length_error("Input too large for the deflate compressor");
    const LevelParams& params = levelParams(level);
    Lz77Result result;
    result.tokens.reserve(n + n / kMaxRun + 16);
    TokenWriter out(result, data);
    PrefixIndex index(data, params.chainLimit);
    const bool lookAhead = level >= 1 && level <= 3;
    const std::int32_t last = std::int32_t(n) - 1;

    std::int32_t p = 0;
    while (p + 3 <= last) {
        // last - p leaves out the final byte, which therefore goes out as a literal after this
        // loop. With n = 10 the last search is at p = 6, where a match may cover bytes 6 to 8.
        const int limit = std::min(kMaxMatch, last - p);
        PrefixIndex::Cursor cursor = index.restart(p);
        PrefixIndex::Match m = index.LongestMatch(p, limit, params.firstStop, cursor);
        if (m.length >= kMinMatch && m.length < limit) {
            // The second search goes on from where the first stopped and
            // replaces the first result only when strictly longer.
            if (m.length < params.secondStop) {
                const PrefixIndex::Match second = index.LongestMatch(p, limit, params.secondStop, cursor, m.length);
                if (second.length > m.length)
                    m = second;
            } else {
                // The first match already reaches secondStop. Starting again from 2 instead of
                // m.length ends this search at the next candidate of at least secondStop, even one
                // no longer than m.
                const PrefixIndex::Match second = index.LongestMatch(p, limit, params.secondStop, cursor);
                if (second.length > m.length)
                    m = second;
            }
        }
        if (lookAhead) {
            // At the fourth-last position the look-ahead finds nothing: a
            // match there would take in the last byte.
            PrefixIndex::Cursor next = index.restart(p + 1);
            // Position p is not in the index yet, so this search cannot return a match at distance
            // 1.
            const PrefixIndex::Match ahead =
                index.LongestMatch(p + 1, std::min(kMaxMatch, last - (p + 1)), params.lookAheadStop, next);
            if (ahead.length > m.length) {
                out.literal(std::size_t(p));
                index.InsertPosition(p);
                ++p;
                m = ahead;
            }
        }
        const int distance = p - m.position;
        // A three-byte match 5000 back gives way to a literal; a four-byte one is kept.
        if (m.length == kMinMatch && distance > kFarShortMatch)
            m.length = 0;
        if (m.length < kMinMatch) {
            out.literal(std::size_t(p));
            index.InsertPosition(p);
            ++p;
            continue;
        }
        out.match(m.length, distance);
        const std::int32_t end = std::min(p + m.length, last - 1); // last position starting 3 bytes: n - 3
        for (std::int32_t i = p; i < end; ++i)
            index.InsertPosition(i);
        p += m.length;
    }
    // Also codes the whole input when it has fewer than 4 bytes; an empty one yields just the end
    // byte.
    for (; p <= last; ++p)
        out.literal(std::size_t(p));
    out.finish();
    return result;
}

std::vector<Token> decodeTokens(const std::vector<std::uint8_t>& tokens)
{
    std::vector<Token> list;
    std::size_t i = 0;
    // A zero ends the buffer only where a token starts; inside a run it is a literal.
    while (i < tokens.size() && tokens[i] != 0) {
        const std::uint8_t c = tokens[i++];
        if (c == kMatchMark) {
            Token t;
            t.distance = tokens[i] << 8 | tokens[i + 1];
            t.length = tokens[i + 2] + kMinMatch;
            list.push_back(t);
            i += 3;
        } else {
            for (int k = 0; k < c; ++k)
                list.push_back(Token{0, 0, tokens[i++]});
        }
    }
    return list;
}

} // namespace imaging::deflate
