/*
 * Walks the member table once, splits each decimal position code into its fields and keeps the
 * members that pass the counting criteria.
 */
#include "planemodel/core/model_lookups.h"

#include <cstdlib>

namespace pm {

std::vector<int> SEARCH_MEMBERS_BY_CODE_PF(const PlaneModel& pm, const MemberSearch& c)
{
    static constexpr int KINDS[] = {0, 1, 2, -1, -2, -3};
    std::vector<int> found;
    const bool kind_counts = c.useKind != 0 && c.kind != 0;
    if (kind_counts && (c.kind < 1 || c.kind > 6)) return found;
    for (int k = 1; k <= pm.m.nMembers; ++k) {
        const auto x = static_cast<std::size_t>(k - 1);
        if (pm.m.memberNodes[x][0] == 0) continue;
        const int code = pm.m.memberPosition[x];
        // The sign belongs to the kind alone, so the other fields come from the absolute value.
        // Code -10203041 gives digit 1, y 4, gx 3, layer 2 and kind -1, which is selector 4.
        // Widening first keeps the smallest int from overflowing.
        const long long m = std::llabs(static_cast<long long>(code));
        const long long digit = m % 10;
        const int y = static_cast<int>(((m - digit) / 10) % 100);
        const int gx = static_cast<int>(((m - digit) / 1000) % 100);
        const int layer = static_cast<int>(((m - digit) / 100000) % 100);
        const int kind = code / 10000000;
        auto fails = [](int flag, int value, long long actual) { return flag != 0 && value != 0 && actual != value; };
        if (fails(c.useX, c.x, gx) || fails(c.useY, c.y, y) || fails(c.useLayer, c.layer, layer) ||
            fails(c.usePosition, c.position, digit))
            continue;
        if (kind_counts && kind != KINDS[c.kind - 1]) continue;
        found.push_back(k);
    }
    return found;
}

}  // namespace pm
