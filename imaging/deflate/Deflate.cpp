#include "imaging/deflate/Deflate.h"

#include "imaging/deflate/BitWriter.h"
#include "imaging/deflate/DeflateTables.h"
#include "imaging/deflate/Huffman.h"
#include "imaging/deflate/LengthCoding.h"
#include "imaging/deflate/Lz77.h"

#include <algorithm>

namespace imaging::deflate {

namespace {

// Codes of one alphabet, ready to write: bit-reversed so that the stream,
// filled least significant bit first, carries them most significant first.
struct CodeTable {
    std::vector<std::uint8_t> lengths;
    std::vector<std::uint32_t> reversed;

    explicit CodeTable(std::vector<std::uint8_t> lens) : lengths(std::move(lens)), reversed(lengths.size())
    {
        const std::vector<std::uint16_t> codes = CodesFromLengths(lengths);
        for (std::size_t s = 0; s < lengths.size(); ++s)
            reversed[s] = x_lngRVS(codes[s], lengths[s]);
    }

    void put(BitWriter& out, std::size_t symbol) const { out.putBits(reversed[symbol], lengths[symbol]); }
};

std::vector<std::uint8_t> fixedLitLenLengths()
{
    std::vector<std::uint8_t> l(kLitLenSymbols);
    for (int s = 0; s < kLitLenSymbols; ++s)
        l[std::size_t(s)] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    return l;
}

std::vector<std::uint8_t> usedPrefix(const std::vector<std::uint8_t>& lengths, std::size_t minimum)
{
    std::size_t end = lengths.size();
    while (end > minimum && lengths[end - 1] == 0)
        --end;
    return {lengths.begin(), lengths.begin() + std::ptrdiff_t(end)};
}

// Everything a dynamic block needs, and its estimated size in bits.
struct DynamicPlan {
    std::vector<std::uint8_t> litLenLengths;
    std::vector<std::uint8_t> distLengths;
    std::vector<LengthOp> litLenOps;
    std::vector<LengthOp> distOps;
    std::vector<std::uint8_t> clLengths;
    int lastClIndex = 0; // position in the transmission order of the last code-length code sent
    std::uint64_t bits = 0;
};

std::uint64_t dataBits(const Lz77Result& lz, const std::vector<std::uint8_t>& litLen,
                       const std::vector<std::uint8_t>& dist)
{
    std::uint64_t bits = 0;
    for (int s = 0; s < kLitLenSymbols; ++s) {
        std::uint64_t perSymbol = litLen[std::size_t(s)];
        if (s > kEndOfBlock && s - kEndOfBlock - 1 < int(kLengthExtra.size()))
            perSymbol += kLengthExtra[std::size_t(s - kEndOfBlock - 1)];
        bits += lz.litLenFreq[std::size_t(s)] * perSymbol;
    }
    for (int d = 0; d < kDistSymbols; ++d) {
        std::uint64_t perSymbol = dist[std::size_t(d)];
        if (d < int(kDistExtra.size()))
            perSymbol += kDistExtra[std::size_t(d)];
        bits += lz.distFreq[std::size_t(d)] * perSymbol;
    }
    return bits;
}

std::uint64_t fixedBlockBits(const Lz77Result& lz)
{
    static const std::vector<std::uint8_t> litLen = fixedLitLenLengths();
    static const std::vector<std::uint8_t> dist(kDistSymbols, 5);
    return dataBits(lz, litLen, dist);
}

DynamicPlan planDynamic(const Lz77Result& lz)
{
    DynamicPlan plan;
    plan.litLenLengths =
        BuildCodeLengths(std::vector<std::uint32_t>(lz.litLenFreq.begin(), lz.litLenFreq.end()), kMaxCodeBits);
    plan.distLengths =
        BuildCodeLengths(std::vector<std::uint32_t>(lz.distFreq.begin(), lz.distFreq.end()), kMaxCodeBits);
    plan.litLenOps = codeLengthOps(plan.litLenLengths);
    plan.distOps = codeLengthOps(plan.distLengths);

    std::array<std::uint32_t, kCodeLengthSymbols> clFreq{};
    ScanLengths(plan.litLenOps, clFreq);
    ScanLengths(plan.distOps, clFreq);
    plan.clLengths = BuildCodeLengths(std::vector<std::uint32_t>(clFreq.begin(), clFreq.end()), kMaxCodeLengthBits);
    plan.lastClIndex = 3; // at least four code-length codes are always sent
    for (int i = kCodeLengthSymbols - 1; i > 3; --i) {
        if (plan.clLengths[kCodeLengthOrder[std::size_t(i)]] != 0) {
            plan.lastClIndex = i;
            break;
        }
    }

    std::uint64_t bits = dataBits(lz, plan.litLenLengths, plan.distLengths);
    bits += 3u * std::uint64_t(plan.lastClIndex);
    for (int s = 0; s < 16; ++s)
        bits += std::uint64_t(clFreq[std::size_t(s)]) * plan.clLengths[std::size_t(s)];
    bits += std::uint64_t(clFreq[16]) * (plan.clLengths[16] + 2u);
    bits += std::uint64_t(clFreq[17]) * (plan.clLengths[17] + 3u);
    bits += std::uint64_t(clFreq[18]) * (plan.clLengths[18] + 7u);
    plan.bits = bits + 3;
    return plan;
}

void writeStored(const std::uint8_t* data, std::size_t n, BitWriter& out)
{
    std::size_t offset = 0;
    do {
        const std::size_t len = std::min(kMaxStoredBlock, n - offset);
        const bool final = offset + len == n;
        out.putBits(final ? 1 : 0, 1);
        out.putBits(0, 2);
        out.FlushBits();
        out.putBits(std::uint32_t(len), 16);
        out.putBits(std::uint32_t(~len & 0xFFFF), 16);
        out.putBytes(data + offset, len);
        offset += len;
    } while (offset < n);
}

void writeTokens(const std::vector<std::uint8_t>& tokens, const CodeTable& litLen, const CodeTable& dist,
                 BitWriter& out)
{
    std::size_t i = 0;
    for (;;) {
        const std::uint8_t c = tokens[i++];
        if (c == 0)
            break;
        if (c != 0x80) {
            for (int k = 0; k < c; ++k)
                litLen.put(out, tokens[i++]);
            continue;
        }
        const int distance = tokens[i] << 8 | tokens[i + 1];
        const int length = tokens[i + 2] + kMinMatch;
        i += 3;
        const int li = lengthIndex(length);
        litLen.put(out, std::size_t(kEndOfBlock + 1 + li));
        if (kLengthExtra[std::size_t(li)])
            out.putBits(std::uint32_t(length - kLengthBase[std::size_t(li)]), kLengthExtra[std::size_t(li)]);
        const int dc = distanceCode(distance);
        dist.put(out, std::size_t(dc));
        if (kDistExtra[std::size_t(dc)])
            out.putBits(std::uint32_t(distance - kDistBase[std::size_t(dc)]), kDistExtra[std::size_t(dc)]);
    }
    litLen.put(out, kEndOfBlock);
}

} // namespace

std::vector<std::uint8_t> compress(const std::uint8_t* data, std::size_t n, int level, BlockChoice* choice)
{
    levelParams(level); // rejects a level outside 0..9
    std::vector<std::uint8_t> output;
    BitWriter out(output);
    BlockChoice local;
    BlockChoice& chosen = choice ? *choice : local;
    chosen = BlockChoice{};

    if (level == 0) {
        output.reserve(n + 5 * (n / kMaxStoredBlock + 1));
        writeStored(data, n, out);
        return output;
    }

    Lz77Result lz = runLz77(data, n, level);
    // With no match anywhere, no distance code would have a length, which a
    // dynamic block cannot express; two 1-bit distance codes stand in.
    if (std::all_of(lz.distFreq.begin(), lz.distFreq.end(), [](std::uint32_t f) { return f == 0; }))
        lz.distFreq[0] = lz.distFreq[1] = 1;

    chosen.fixedBits = fixedBlockBits(lz);
    chosen.fixedSize = (chosen.fixedBits + 3) / 8;
    const DynamicPlan plan = planDynamic(lz);
    chosen.dynamicBits = plan.bits;
    chosen.dynamicSize = plan.bits / 8;
    if (chosen.fixedSize < n + 4)
        chosen.type = BlockType::Fixed;
    if (chosen.dynamicSize < chosen.fixedSize)
        chosen.type = BlockType::Dynamic;

    if (chosen.type == BlockType::Stored) {
        output.reserve(n + 5 * (n / kMaxStoredBlock + 1));
        writeStored(data, n, out);
        return output;
    }

    output.reserve(std::size_t(std::min<std::uint64_t>(chosen.fixedSize, chosen.dynamicSize)) + 64);
    out.putBits(1, 1); // final block
    if (chosen.type == BlockType::Fixed) {
        out.putBits(1, 2);
        static const CodeTable fixedLitLen(fixedLitLenLengths());
        static const CodeTable fixedDist(std::vector<std::uint8_t>(kDistSymbols, 5));
        writeTokens(lz.tokens, fixedLitLen, fixedDist, out);
    } else {
        out.putBits(2, 2);
        const std::vector<std::uint8_t> litLenSent = usedPrefix(plan.litLenLengths, kEndOfBlock + 1);
        const std::vector<std::uint8_t> distSent = usedPrefix(plan.distLengths, 1);
        out.putBits(std::uint32_t(litLenSent.size() - 257), 5);
        out.putBits(std::uint32_t(distSent.size() - 1), 5);
        out.putBits(std::uint32_t(plan.lastClIndex + 1 - 4), 4);
        for (int i = 0; i <= plan.lastClIndex; ++i)
            out.putBits(plan.clLengths[kCodeLengthOrder[std::size_t(i)]], 3);
        const std::vector<std::uint16_t> clCodes = CodesFromLengths(plan.clLengths);
        SendLengths(plan.litLenOps, plan.clLengths, clCodes, out);
        SendLengths(plan.distOps, plan.clLengths, clCodes, out);
        writeTokens(lz.tokens, CodeTable(plan.litLenLengths), CodeTable(plan.distLengths), out);
    }
    out.FlushBits();
    return output;
}

} // namespace imaging::deflate
