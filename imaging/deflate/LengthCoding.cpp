/*
 * Derives one list of run-length operations from the code lengths, so that the symbols ScanLengths
 * counts are exactly those SendLengths writes.
 */
#include "imaging/deflate/LengthCoding.h"

#include "imaging/deflate/Huffman.h"

namespace imaging::deflate {

std::vector<LengthOp> codeLengthOps(std::vector<std::uint8_t> lengths)
{
    while (!lengths.empty() && lengths.back() == 0)
        lengths.pop_back();
    std::vector<LengthOp> ops;
    // No length equals -1, so the first run never opens with a repeat symbol.
    int previous = -1;
    std::size_t i = 0;
    while (i < lengths.size()) {
        const int value = lengths[i];
        // A run is cut at 138 zeros, at 6 repeats of the previous run's
        // length, otherwise at 7.
        const std::size_t maxRun = value == 0 ? 138 : value == previous ? 6 : 7;
        // A new nonzero length goes out once before symbol 16 can repeat it, and 16 stands for at
        // least 3 repeats, hence 4. Nine 5s in a row give 5, then 16 with extra 3 (six repeats),
        // then two single 5s.
        const std::size_t minRun = (value == 0 || value == previous) ? 3 : 4;
        std::size_t count = 1;
        while (i + count < lengths.size() && lengths[i + count] == value && count < maxRun)
            ++count;
        i += count;
        if (count < minRun) {
            for (std::size_t k = 0; k < count; ++k)
                ops.push_back({std::uint8_t(value), 0, 0});
        } else if (value != 0) {
            if (value != previous) {
                ops.push_back({std::uint8_t(value), 0, 0});
                --count;
            }
            ops.push_back({16, std::uint8_t(count - 3), 2});
        } else if (count <= 10) {
            ops.push_back({17, std::uint8_t(count - 3), 3});
        } else {
            ops.push_back({18, std::uint8_t(count - 11), 7});
        }
        previous = value;
    }
    return ops;
}

void ScanLengths(const std::vector<LengthOp>& ops, std::array<std::uint32_t, 19>& freq)
{
    // Adds to freq without clearing it first.
    for (const LengthOp& op : ops)
        ++freq[op.symbol];
}

void SendLengths(const std::vector<LengthOp>& ops, const std::vector<std::uint8_t>& clLengths,
                 const std::vector<std::uint16_t>& clCodes, BitWriter& out)
{
    for (const LengthOp& op : ops) {
        const int bits = clLengths[op.symbol];
        // Deflate sends Huffman codes from their top bit but extra bits from their lowest, so only
        // the code is reversed.
        out.putBits(x_lngRVS(clCodes[op.symbol], bits), bits);
        if (op.extraBits)
            out.putBits(op.extra, op.extraBits);
    }
}

} // namespace imaging::deflate
