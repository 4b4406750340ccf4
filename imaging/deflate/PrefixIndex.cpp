/*
 * Finds the longest earlier match by walking one hash chain from newest to oldest, with a cursor
 * that carries the place and the visit count into a further call, so both calls share one chain
 * limit.
 */
#include "imaging/deflate/PrefixIndex.h"

namespace imaging::deflate {

namespace {

// Number of equal bytes at a and b, at most max; eight bytes at a time.
inline int commonLength(const std::uint8_t* a, const std::uint8_t* b, int max)
{
    int i = 0;
    while (i + 8 <= max) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        // With little-endian loads the lowest set bit lies in the first differing byte: bit 19
        // gives 19 >> 3 = 2 more equal bytes.
        if (const std::uint64_t diff = x ^ y)
            return i + (__builtin_ctzll(diff) >> 3);
        i += 8;
    }
    while (i < max && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

PrefixIndex::PrefixIndex(const std::uint8_t* data, int chainLimit)
    : data_(data), chainLimit_(chainLimit), heads_(std::size_t(1) << kHashBits, kNone),
      links_(kWindowMask + 1, kNone)
{
}

PrefixIndex::Match PrefixIndex::LongestMatch(std::int32_t p, int limit, int stopLength, Cursor& cursor,
                                             int best) const
{
    // When nothing longer turns up, best comes back with position 0, so callers must test the
    // length before using the position.
    Match result{best, 0};
    if (limit < kMinMatch || best >= limit)
        return result;
    const std::uint32_t prefix = prefixAt(p);
    const std::uint8_t* here = data_ + p;
    std::int32_t q = cursor.position;
    // kNone lies so far below p that it ends the walk here; the 64-bit difference keeps the
    // subtraction from overflowing.
    while (std::int64_t(p) - q <= kMaxDistance) {
        const std::uint8_t* there = data_ + q;
        const std::int32_t older = links_[std::size_t(q) & kWindowMask];
        // Other prefixes with the same hash are passed over without counting towards the chain
        // limit.
        if (prefixAt(q) == prefix) {
            if (cursor.visited >= chainLimit_)
                break;
            ++cursor.visited;
            // A candidate can only win if it also matches at the current best length.
            if (there[result.length] == here[result.length]) {
                const int length = kMinMatch + commonLength(there + kMinMatch, here + kMinMatch, limit - kMinMatch);
                if (length > result.length) {
                    result = {length, q};
                    if (length >= stopLength) {
                        // Moves past the match just found, so a continued search does not meet it
                        // again.
                        cursor.position = older;
                        return result;
                    }
                    if (length >= limit)
                        break; // nothing further can be longer
                }
            }
        }
        q = older;
    }
    cursor.position = q;
    return result;
}

} // namespace imaging::deflate
