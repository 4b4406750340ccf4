#pragma once
// Exact index of 3-byte prefixes for the match search.
//
// Positions are chained newest first through a 32K window of links, grouped
// by a hash of their first three bytes; every candidate's three bytes are
// compared with the sought ones, so a search sees exactly the earlier
// positions that start with the same three bytes, newest first. Only the
// newest `chainLimit` of them are searchable, and the search stops at the
// first one more than 32,767 bytes back. Since nothing older than the
// window can be reached, the window of links holds every link a search
// can follow, and memory stays fixed whatever the input size.
#include "imaging/deflate/DeflateTables.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace imaging::deflate {

class PrefixIndex {
public:
    PrefixIndex(const std::uint8_t* data, int chainLimit);

    void InsertPosition(std::int32_t p)
    {
        const std::uint32_t h = hash(prefixAt(p));
        links_[std::size_t(p) & kWindowMask] = heads_[h];
        heads_[h] = p;
    }

    // Where a search left off in the chain of one prefix.
    struct Cursor {
        std::int32_t position = kNone; // next link to visit
        int visited = 0;               // same-prefix links visited so far
    };

    struct Match {
        int length = 0; // below 3: none
        std::int32_t position = 0;
    };

    // The longest match at p among the chain links from the cursor on,
    // starting from a best length `best` (2 when nothing is known yet):
    // only a strictly longer candidate replaces the best, so of equal
    // lengths the nearer stays. Stops after the first match of at least
    // `stopLength`. `limit` is the greatest length allowed.
    Match LongestMatch(std::int32_t p, int limit, int stopLength, Cursor& cursor, int best = 2) const;

    // A cursor on the newest link of the prefix at p.
    Cursor restart(std::int32_t p) const { return Cursor{heads_[hash(prefixAt(p))], 0}; }

    std::uint32_t prefixAt(std::int32_t p) const
    {
        return std::uint32_t(data_[p]) | std::uint32_t(data_[p + 1]) << 8 | std::uint32_t(data_[p + 2]) << 16;
    }

private:
    static constexpr std::int32_t kNone = INT32_MIN;
    static constexpr int kHashBits = 16;
    static constexpr std::size_t kWindowMask = 32767;

    static std::uint32_t hash(std::uint32_t prefix) { return (prefix * 0x9E3779B1u) >> (32 - kHashBits); }

    const std::uint8_t* data_;
    int chainLimit_;
    std::vector<std::int32_t> heads_;
    std::vector<std::int32_t> links_;
};

} // namespace imaging::deflate
