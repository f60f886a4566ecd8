// modelwork/store/duplicate_search.cpp, namespace mw
#include "modelwork/store/duplicate_search.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace mw {

namespace {

// Finds records that coincide and lists them in groups, then words the result for the dialog. Both
// searches hand group_records a test on two record numbers, counted from 1, and get back a fixed
// table of groups plus a count. The work grows with the square of the number of records. The
// tolerance applies to each coordinate separately and includes the limit itself.
constexpr float SAME_POINT = 0.001f;

// The grouping both searches share: record i opens a group at its first
// match among the later records, unless an earlier group holds it already.
void group_records(int n, const std::function<bool(int, int)>& same, int& count, std::vector<DuplicateGroup>& groups,
                   int max_groups)
{
    count = 0;
    // The table gets its full size here and is not resized later, so the pointer to the open group
    // stays valid. Unused groups and slots stay 0.
    groups.assign(std::size_t(std::max(max_groups, 0)), DuplicateGroup{});
    if (n < 2) return;
    for (int i = 1; i < n; ++i) {
        bool listed = false;
        for (int g = 0; g < std::min(count, max_groups) && !listed; ++g) {
            const DuplicateGroup& grp = groups[std::size_t(g)];
            // Slot 0 holds the multiplicity and is skipped; the cap of 10 is needed because the
            // multiplicity can be 11 with only ten numbers stored.
            listed = std::find(grp.begin() + 1, grp.begin() + 1 + std::min(grp[0], 10), i) != grp.begin() + 1 + std::min(grp[0], 10);
        }
        if (listed) continue;
        DuplicateGroup* open = nullptr;
        for (int j = i + 1; j <= n; ++j) {
            if (!same(i, j)) continue;
            if (!open) {
                // One group too many leaves count at max_groups + 1 and returns before a slot past
                // the table is touched.
                if (++count > max_groups) return;
                open = &groups[std::size_t(count - 1)];
                (*open)[0] = 1;
                (*open)[1] = i;
            }
            DuplicateGroup& g = *open;
            ++g[0];
            // With eleven alike, numbers 1 to 10 are stored, the last one raises the multiplicity
            // to 11, and the scan for this group ends.
            if (g[0] > 10) break;   // the eleventh is counted, not stored
            g[std::size_t(g[0])] = j;
        }
    }
}

}  // namespace

void FIND_DUPLICATE_NODES(const ModelStore& s, int& count, std::vector<DuplicateGroup>& groups, const int& max_groups)
{
    auto same = [&](int i, int j) {
        const NodeRecord &a = s.node(i), &b = s.node(j);
        return std::fabs(a.x - b.x) <= SAME_POINT && std::fabs(a.y - b.y) <= SAME_POINT && std::fabs(a.z - b.z) <= SAME_POINT;
    };
    // Taking the smaller of count and array size keeps the record numbers inside the array if the
    // two differ.
    group_records(std::min<int>(s.counts.n_node, static_cast<int>(s.node_array.size())), same, count, groups, max_groups);
}

void FIND_DUPLICATE_MEMBERS(const ModelStore& s, int& count, std::vector<DuplicateGroup>& groups, const int& max_groups)
{
    auto same = [&](int i, int j) {
        const MemberRecord &a = s.member(i), &b = s.member(j);
        // Direction does not matter: a member from 5 to 9 matches one from 9 to 5.
        return (a.i_node == b.i_node && a.j_node == b.j_node) || (a.i_node == b.j_node && a.j_node == b.i_node);
    };
    group_records(std::min<int>(s.counts.n_member, static_cast<int>(s.member_array.size())), same, count, groups,
                  max_groups);
}

std::string duplicate_heading(bool members, int count)
{
    char text[64];
    // Above 10 the heading says "or more", which suits a search limited to 10 groups, where 11
    // stands for any larger number.
    const char* format = members ? (count > 10 ? "多重設定部材は%3d　以上です" : "多重設定部材は%3d　です")
                                 : (count > 10 ? "多重節点数は%3d　以上です" : "多重節点数は%3d　です");
    std::snprintf(text, sizeof text, format, count);
    return text;
}

std::string duplicate_row(int row, const DuplicateGroup& g)
{
    char text[160];
    // All ten places are printed, so a group of three shows 0 in the last seven.
    std::snprintf(text, sizeof text, "%2d:多重度%2d :[%4d :%4d :%4d :%4d :%4d :%4d :%4d :%4d :%4d :%4d ]", row, g[0], g[1],
                  g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9], g[10]);
    return text;
}

std::string duplicate_none_message(bool members)
{
    return members ? " 多重に設定されている部材はありません。" : " 多重に設定されている節点はありません";
}

}  // namespace mw
