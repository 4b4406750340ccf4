/*
 * Codes the quantised components in two passes over the same blocks. OptimizeTables counts the
 * symbols and builds the Huffman tables; WriteScans then emits each scan with them. Both passes
 * take the grouping and the block order from the same helpers, because a symbol that is emitted
 * but was not counted would have no code. The second pass therefore needs the same frame and scan
 * description as the first.
 */
#include "imaging/jpeg/ScanCoder.h"

#include "imaging/jpeg/ColourSampling.h"
#include "imaging/jpeg/EntropyCoder.h"
#include "imaging/jpeg/ScanLayout.h"

namespace imaging::jpeg {

namespace {

// Cs is an index into the frame's component list, not the Id written to the file, and it is not
// range-checked here.
const JpegComponent& componentAt(const Frame& frame, const ScanEntry& entry)
{
    return (*frame.components)[std::size_t(entry.Cs)];
}

// The groups hold positions in scan, not component indexes; callers go through scan[position] to
// reach the component.
std::vector<std::vector<int>> groupsOf(const Frame& frame, const std::vector<ScanEntry>& scan)
{
    std::vector<int> hv;
    for (const ScanEntry& e : scan) {
        const JpegComponent& c = componentAt(frame, e);
        hv.push_back(c.H * c.V);
    }
    return GroupComponents(hv);
}

// Members keep the order of the group, so ScanBlock::member indexes this list and the group alike.
std::vector<ScanMember> membersOf(const Frame& frame, const std::vector<ScanEntry>& scan, const std::vector<int>& group)
{
    std::vector<ScanMember> members;
    for (int position : group) {
        const JpegComponent& c = componentAt(frame, scan[std::size_t(position)]);
        const ComponentSize size = ComputeComponentSize(frame.X, frame.Y, c.H, c.V, frame.Hmax, frame.Vmax);
        members.push_back({c.H, c.V, size.blocksAcross(), size.blocksDown()});
    }
    return members;
}

std::size_t blockCount(const JpegComponent& c) { return c.Coef.size() / 64; }

// Tells where a scan position ended up: group selects the block order and member is the value to
// look for in it.
struct PositionPlan {
    int group = 0;
    int member = 0;
    bool interleaved = false;
};

} // namespace

std::size_t OptimizeTables(const Frame& frame, const std::vector<ScanEntry>& scan, HuffTableSet& tables)
{
    const auto groups = groupsOf(frame, scan);
    std::vector<PositionPlan> plan(scan.size());
    std::vector<std::vector<ScanBlock>> orders(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const bool interleaved = groups[g].size() > 1;
        // Only interleaved groups get a block order; for a single component the entry stays empty
        // and its array is walked directly.
        if (interleaved) orders[g] = McuBlockOrder(frame.X, frame.Y, frame.Hmax, frame.Vmax, membersOf(frame, scan, groups[g]));
        for (std::size_t m = 0; m < groups[g].size(); ++m)
            plan[std::size_t(groups[g][m])] = {int(g), int(m), interleaved};
    }
    // The flags of an earlier call are cleared, but a table that is not used now keeps its old
    // contents.
    tables.dcUsed.fill(false);
    tables.acUsed.fill(false);
    for (const ScanEntry& e : scan) {
        tables.dcUsed[std::size_t(e.Td)] = true;
        tables.acUsed[std::size_t(e.Ta)] = true;
    }

    unsigned long long bitTotal = 0;
    SymbolCounts freq{};
    for (int t = 0; t < 4; ++t) {
        if (tables.dcUsed[std::size_t(t)]) {
            // Components that share a table add to the same counts, so the table suits their
            // combined statistics.
            freq.fill(0);
            for (std::size_t i = 0; i < scan.size(); ++i) {
                if (scan[i].Td != t) continue;
                const JpegComponent& c = componentAt(frame, scan[i]);
                // Each component starts from 0, as it does in WriteScans.
                int predictor = 0;
                // Counts the category of the DC difference: a DC of 5 after a predictor of 2
                // differs by 3 and counts as category 2.
                auto count = [&](std::size_t block) {
                    const int dc = c.Coef[block * 64];
                    ++freq[std::size_t(Category(dc - predictor))];
                    predictor = dc;
                };
                if (plan[i].interleaved) {
                    // DC differences depend on the preceding block, so this component's blocks
                    // must be visited in scan order, which differs from raster order when V is
                    // above 1.
                    for (const ScanBlock& b : orders[std::size_t(plan[i].group)]) {
                        if (b.member != plan[i].member) continue;
                        // A padding block repeats the predictor, so its difference is 0 and the
                        // predictor stays as it is.
                        if (b.block == kPaddingBlock) ++freq[0];
                        else count(std::size_t(b.block));
                    }
                } else {
                    for (std::size_t b = 0; b < blockCount(c); ++b) count(b);
                }
            }
            // OptimalCodeLengths clears freq, so a copy is kept for the size calculation.
            const SymbolCounts counts = freq;
            HuffTable& table = tables.dc[std::size_t(t)];
            OptimalCodeLengths(freq, table);
            // A DC category above 11 makes this throw, so the 16 entries summed below cover the
            // counted symbols.
            MakeCodeTable(table, 11);
            // A DC symbol k costs its code plus k extra bits. The cast makes the product 64 bits
            // wide.
            for (int k = 0; k < 16; ++k) bitTotal += counts[std::size_t(k)] * (unsigned long long)(table.length[std::size_t(k)] + k);
        }
        if (tables.acUsed[std::size_t(t)]) {
            freq.fill(0);
            for (std::size_t i = 0; i < scan.size(); ++i) {
                if (scan[i].Ta != t) continue;
                const JpegComponent& c = componentAt(frame, scan[i]);
                // AC symbols do not depend on neighbouring blocks, so raster order gives the same
                // totals as scan order.
                for (std::size_t b = 0; b < blockCount(c); ++b) CountAcSymbols(&c.Coef[b * 64], freq);
                if (plan[i].interleaved) {
                    for (const ScanBlock& b : orders[std::size_t(plan[i].group)])
                        if (b.member == plan[i].member && b.block == kPaddingBlock) ++freq[kEob];
                }
            }
            const SymbolCounts counts = freq;
            HuffTable& table = tables.ac[std::size_t(t)];
            OptimalCodeLengths(freq, table);
            MakeCodeTable(table, 255);
            // The low four bits of an AC symbol give the number of extra bits: 0x23 adds 3 to its
            // code length, while ZRL (0xF0) and EOB add none.
            for (int k = 0; k < 256; ++k) bitTotal += counts[std::size_t(k)] * (unsigned long long)(table.length[std::size_t(k)] + k % 16);
        }
    }
    return std::size_t((bitTotal + 7) / 8);
}

void WriteScans(const Frame& frame, const std::vector<ScanEntry>& scan, const HuffTableSet& tables, Bytes& out)
{
    // The bit writer appends to the same vector as the SOS headers, so its pending bits must be
    // flushed before the next header is written.
    BitWriter bits(out);
    for (const std::vector<int>& group : groupsOf(frame, scan)) {
        std::vector<ScanComponent> header;
        for (int position : group) {
            const ScanEntry& e = scan[std::size_t(position)];
            header.push_back({componentAt(frame, e).Id, e.Td, e.Ta});
        }
        WriteSOS(out, header);
        // Each scan starts on a byte boundary with an empty accumulator.
        bits.Reset();

        if (group.size() == 1) {
            const ScanEntry& e = scan[std::size_t(group[0])];
            const JpegComponent& c = componentAt(frame, e);
            const HuffTable& dc = tables.dc[std::size_t(e.Td)];
            const HuffTable& ac = tables.ac[std::size_t(e.Ta)];
            int predictor = 0;
            for (std::size_t b = 0; b < blockCount(c); ++b) EncodeBlock(bits, &c.Coef[b * 64], predictor, dc, ac);
        } else {
            // Interleaved components alternate within an MCU, so each needs its own predictor,
            // starting at 0 for the scan.
            struct Member {
                const std::int16_t* coef;
                const HuffTable* dc;
                const HuffTable* ac;
                int predictor;
            };
            std::vector<Member> members;
            for (int position : group) {
                const ScanEntry& e = scan[std::size_t(position)];
                members.push_back({componentAt(frame, e).Coef.data(), &tables.dc[std::size_t(e.Td)], &tables.ac[std::size_t(e.Ta)], 0});
            }
            for (const ScanBlock& b : McuBlockOrder(frame.X, frame.Y, frame.Hmax, frame.Vmax, membersOf(frame, scan, group))) {
                // This has to be a reference: EncodeBlock updates the predictor, and the member's
                // next block needs the new value.
                Member& m = members[std::size_t(b.member)];
                if (b.block == kPaddingBlock) EncodePaddingBlock(bits, *m.dc, *m.ac);
                else EncodeBlock(bits, m.coef + std::size_t(b.block) * 64, m.predictor, *m.dc, *m.ac);
            }
        }
        // Fills the last byte with 1-bits, so that whatever marker follows is byte-aligned.
        bits.Flush();
    }
}

} // namespace imaging::jpeg
