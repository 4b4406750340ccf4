/*
 * Decides how components are divided into scans and in which order the blocks of a shared scan are
 * coded. The positions GroupComponents returns determine the members a caller passes to
 * McuBlockOrder, whose result refers to them by index.
 */
#include "imaging/jpeg/ScanLayout.h"

#include <cstddef>

namespace imaging::jpeg {

std::vector<std::vector<int>> GroupComponents(const std::vector<int>& hv)
{
    std::vector<std::vector<int>> groups;
    std::vector<int> current;
    int sum = 0;
    const int count = int(hv.size());
    for (int i = 0; i < count; ++i) {
        current.push_back(i);
        sum += hv[std::size_t(i)];
        // With hv = {4, 4, 4} the third component raises the sum to 12, so {0, 1} is closed and
        // position 2 starts a new group with sum 4.
        if (sum > 10) {
            if (current.size() > 1) {
                current.pop_back();
                groups.push_back(current);
                current = {i};
                sum = hv[std::size_t(i)];
            }
            if (sum > 10) {
                groups.push_back(current);
                current.clear();
                sum = 0;
                // Skips the check below, which would add an empty group if this was the last
                // component.
                continue;
            }
        }
        if (current.size() == 3 || i == count - 1) {
            groups.push_back(current);
            current.clear();
            sum = 0;
        }
    }
    return groups;
}

std::vector<ScanBlock> McuBlockOrder(int X, int Y, int Hmax, int Vmax, const std::vector<ScanMember>& members)
{
    // Rounds up to whole MCUs: X = 17 with Hmax = 2 gives 32 / 16 = 2.
    const int mcusAcross = (X + 8 * Hmax - 1) / (8 * Hmax);
    const int mcusDown = (Y + 8 * Vmax - 1) / (8 * Vmax);
    std::size_t perMcu = 0;
    for (const ScanMember& m : members) perMcu += std::size_t(m.H * m.V);

    std::vector<ScanBlock> order;
    order.reserve(perMcu * std::size_t(mcusAcross) * std::size_t(mcusDown));
    for (int r = 0; r < mcusDown; ++r) {
        for (int c = 0; c < mcusAcross; ++c) {
            for (std::size_t i = 0; i < members.size(); ++i) {
                const ScanMember& m = members[i];
                for (int v = 0; v < m.V; ++v) {
                    const int row = r * m.V + v;
                    for (int h = 0; h < m.H; ++h) {
                        const int col = c * m.H + h;
                        // With H = 2, two MCUs across and blocksAcross = 3, columns 0 to 2 are
                        // real and column 3 is padding.
                        const bool real = row < m.blocksDown && col < m.blocksAcross;
                        order.push_back({std::int32_t(i), real ? std::int32_t(row * m.blocksAcross + col) : kPaddingBlock});
                    }
                }
            }
        }
    }
    return order;
}

} // namespace imaging::jpeg
