#include "imaging/deflate/Huffman.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace imaging::deflate {

namespace {

// Repeatedly joins the two lightest groups. The scan runs over the symbols
// in order; on equal weights the later symbol becomes the lightest, which
// fixes the shape of the tree (and so the output bytes) completely.
std::vector<int> groupDepths(std::vector<std::uint64_t> weight)
{
    const std::size_t m = weight.size();
    std::vector<int> depth(m, 0);
    std::vector<int> next(m, -1); // members of a group as a linked list
    std::vector<int> last(m);     // last member of the group led by a symbol
    std::iota(last.begin(), last.end(), 0);
    for (;;) {
        int smallest = -1;
        int second = -1;
        for (std::size_t s = 0; s < m; ++s) {
            const std::uint64_t w = weight[s];
            if (w == 0)
                continue;
            if (smallest < 0 || w <= weight[std::size_t(smallest)]) {
                second = smallest;
                smallest = int(s);
            } else if (second < 0 || w <= weight[std::size_t(second)]) {
                second = int(s);
            }
        }
        if (second < 0)
            break;
        weight[std::size_t(smallest)] += weight[std::size_t(second)];
        weight[std::size_t(second)] = 0;
        for (int s = smallest; s >= 0; s = next[std::size_t(s)])
            ++depth[std::size_t(s)];
        for (int s = second; s >= 0; s = next[std::size_t(s)])
            ++depth[std::size_t(s)];
        next[std::size_t(last[std::size_t(smallest)])] = second;
        last[std::size_t(smallest)] = last[std::size_t(second)];
    }
    return depth;
}

// Moves codes out of the lengths above maxBits while keeping the code
// complete (the count adjustment of ITU-T T.81, Annex K.3).
void limitCounts(std::vector<int>& count, int maxBits)
{
    for (int len = int(count.size()) - 1; len > maxBits; --len) {
        while (count[std::size_t(len)] > 0) {
            int j = len - 2;
            while (j >= 1 && count[std::size_t(j)] == 0)
                --j;
            count[std::size_t(len)] -= 2;
            count[std::size_t(len - 1)] += 1;
            count[std::size_t(j + 1)] += 2;
            count[std::size_t(j)] -= 1;
        }
    }
}

} // namespace

std::vector<std::uint8_t> BuildCodeLengths(const std::vector<std::uint32_t>& freqs, int maxBits)
{
    const std::size_t m = freqs.size();
    std::vector<std::uint64_t> weight(freqs.begin(), freqs.end());
    const auto used = std::count_if(weight.begin(), weight.end(), [](std::uint64_t w) { return w != 0; });
    if (used == 1) {
        const auto unused = std::find(weight.begin(), weight.end(), 0u);
        if (unused != weight.end())
            *unused = 1;
    }

    const std::vector<int> depth = groupDepths(weight);
    std::vector<std::uint8_t> lengths(m, 0);
    const int longest = m ? *std::max_element(depth.begin(), depth.end()) : 0;
    if (longest <= maxBits) {
        for (std::size_t s = 0; s < m; ++s)
            lengths[s] = std::uint8_t(depth[s]);
        return lengths;
    }

    std::vector<int> count(std::size_t(longest) + 1, 0);
    for (std::size_t s = 0; s < m; ++s)
        if (weight[s] != 0)
            ++count[std::size_t(depth[s])];
    limitCounts(count, maxBits);

    // Hand the new lengths out, shortest first, to the symbols ordered by
    // their previous length and then by symbol number.
    std::vector<int> order;
    for (std::size_t s = 0; s < m; ++s)
        if (weight[s] != 0)
            order.push_back(int(s));
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return depth[std::size_t(a)] < depth[std::size_t(b)]; });
    std::size_t k = 0;
    for (int len = 1; len <= maxBits; ++len)
        for (int c = 0; c < count[std::size_t(len)]; ++c)
            lengths[std::size_t(order[k++])] = std::uint8_t(len);
    return lengths;
}

std::vector<std::uint16_t> CodesFromLengths(const std::vector<std::uint8_t>& lengths)
{
    int maxLen = 0;
    for (std::uint8_t l : lengths)
        maxLen = std::max<int>(maxLen, l);
    std::vector<int> count(std::size_t(maxLen) + 1, 0);
    for (std::uint8_t l : lengths)
        if (l)
            ++count[l];
    std::vector<int> nextCode(std::size_t(maxLen) + 2, 0);
    int code = 0;
    for (int bits = 1; bits <= maxLen; ++bits) {
        code = (code + count[std::size_t(bits - 1)]) << 1;
        nextCode[std::size_t(bits)] = code;
    }
    std::vector<std::uint16_t> codes(lengths.size(), 0);
    for (std::size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s])
            codes[s] = std::uint16_t(nextCode[lengths[s]]++);
    return codes;
}

std::uint32_t x_lngRVS(std::uint32_t code, int bits)
{
    std::uint32_t r = 0;
    for (int i = 0; i < bits; ++i) {
        r = (r << 1) | (code & 1);
        code >>= 1;
    }
    return r;
}

} // namespace imaging::deflate
