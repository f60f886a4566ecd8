// presenter/shell/pick_memory.cpp, namespace dynview
#include "presenter/shell/pick_memory.h"

#include <algorithm>
#include <cstdio>

namespace dynview {

namespace {

// The kept entries move down in their order and count shrinks; slots from count on hold leftovers
// and must not be read.
int remove_all(PickMemory& m, int value)
{
    const auto end = m.items.begin() + m.count;
    const auto kept = std::remove(m.items.begin(), end, value);
    if (kept == end) return 1;
    m.count = int(kept - m.items.begin());
    return 0;
}

}  // namespace

int MemorizeMember(PickMemory& m, int action, int member)
{
    if (action != 1) return remove_all(m, member);
    // Fullness is tested first, so a full memory returns 2 even for a member it already holds.
    if (m.count >= MEMORY_CAPACITY) return 2;
    if (std::find(m.items.begin(), m.items.begin() + m.count, member) != m.items.begin() + m.count) return 1;
    m.items[m.count++] = member;
    return 0;
}

int MemorizeNode(PickMemory& m, int action, int node)
{
    if (action != 1) return remove_all(m, node);
    if (m.count >= MEMORY_CAPACITY) return 2;
    m.items[m.count++] = node;
    return 0;
}

int OrderMemberChain(MemberChain& chain, int member_count, std::span<const int32_t> member_end_nodes)
{
    const int n = std::min(chain.count, int(chain.members.size()));
    if (n <= 0) return -1;
    int k = 0;
    for (int i = 0; i < n; ++i) {
        // Compacting in place works because k never passes i.
        const int m = chain.members[i];
        // A member outside the model or its table names no nodes to chain by.
        if (m > 0 && m <= member_count && std::size_t(2 * m) <= member_end_nodes.size()) chain.members[k++] = m;
    }
    // With no valid member, count and directions stay as they were.
    if (k == 0) return -1;
    chain.count = k;
    chain.directions[0] = 1;
    if (k == 1) return 0;
    // Member numbers are 1-based: member 3 has its nodes at indices 4 and 5.
    const auto end = [&](int i, int e) { return member_end_nodes[2 * (chain.members[i] - 1) + e]; };
    for (int i = 0; i + 1 < k; ++i) {
        // The 2 marks a pair with no common node. Later tests win when several match. Members with
        // nodes (1, 2) and (3, 2) meet at their second ends, giving 1 and -1.
        int di = 1, dn = 2;
        if (end(i, 0) == end(i + 1, 0)) di = -1, dn = 1;
        if (end(i, 0) == end(i + 1, 1)) di = -1, dn = -1;
        if (end(i, 1) == end(i + 1, 0)) di = 1, dn = 1;
        if (end(i, 1) == end(i + 1, 1)) di = 1, dn = -1;
        chain.directions[i] = di;
        chain.directions[i + 1] = dn;
    }
    // The next pair overwrites any 2 left on a middle member, so only the last can still hold one.
    if (chain.directions[k - 1] == 2) chain.directions[k - 1] = 1;
    return 0;
}

std::string EndMemoryInputText(int mode, int count)
{
    // Any mode other than members or nodes gets the section fiber text.
    const char* f = mode == MEMORY_MEMBERS ? " Stop memory in. Total members：%d "
                    : mode == MEMORY_NODES ? " Stop memory in. Total points：%d "
                                           : " Stop memory in. Total section fibers：%d ";
    char buf[100];
    std::snprintf(buf, sizeof buf, f, count);
    return buf;
}

int LeftButtonMode(bool shift, bool ctrl, bool double_click)
{
    if (ctrl) return double_click ? 3 : 1;
    if (shift) return double_click ? 2 : 0;
    return -1;
}

int RightButtonMode(bool shift, bool ctrl, int memory_mode, bool fibre_setting, bool section_window)
{
    // Tested first, so it takes precedence over memory input and over Ctrl.
    if (shift && fibre_setting && section_window) return 100;
    const int mode = ctrl ? 1 : shift ? 0 : 2;
    // Shift adds the offset for the active memory: members 3, nodes 4, fibres 8. Ctrl likewise
    // gives 5, 6 and 9.
    if (mode == 0 && memory_mode >= 1 && memory_mode <= 3) return std::array{3, 4, 8}[memory_mode - 1];
    if (mode == 1 && memory_mode >= 1 && memory_mode <= 3) return std::array{5, 6, 9}[memory_mode - 1];
    // A plain press during memory input ends it instead of opening the menu.
    if (mode == 2 && memory_mode != 0) return 7;
    return mode;
}

}  // namespace dynview
