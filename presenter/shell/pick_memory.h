// presenter/shell/pick_memory.h, namespace dynview
// The pick memories every window shares (members and nodes picked with the
// mouse, 50 each), the member chain of a member-stress window, and the
// decisions of the mouse buttons: which drag or pick a press starts.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace dynview {

inline constexpr int MEMORY_CAPACITY = 50;

struct PickMemory {
    int count = 0;
    std::array<int, MEMORY_CAPACITY> items{};
};

// Action 1 adds: 2 when full, 1 when the member is there already, else 0
// (appended). Any other action removes every occurrence: 1 when there was
// none, else 0.
int MemorizeMember(PickMemory& m, int action, int member);
// The same for nodes, except that adding takes a node twice (2 or 0).
int MemorizeNode(PickMemory& m, int action, int node);

// The members of a member-stress window in chain order, with the direction
// (+1 first end to second, -1 the other way) each runs along the chain.
struct MemberChain {
    int count = 0;
    std::array<int, 51> members{};
    std::array<int, 51> directions{};
};
// Keeps the members 1..member_count in order, then sets each direction from
// the node the member shares with the next one (a later pair overwrites
// what the earlier one wrote for their common member; a last pair sharing
// no node runs +1). member_end_nodes holds two 1-based nodes per member.
// 0 when a valid member remains, else -1.
int OrderMemberChain(MemberChain& chain, int member_count, std::span<const int32_t> member_end_nodes);

// memoryMode values.
enum MemoryMode : int { MEMORY_NONE = 0, MEMORY_MEMBERS = 1, MEMORY_NODES = 2, MEMORY_FIBRES = 3 };
// The message that ends pick-memory input of `mode` with `count` entries.
std::string EndMemoryInputText(int mode, int count);

// The mode a left press starts: 0 Shift, 1 Ctrl (Ctrl wins), -1 a plain
// drag; a double click gives 2 and 3 in place of 0 and 1.
int LeftButtonMode(bool shift, bool ctrl, bool double_click);
// The mode a right press starts: 0/1 picks in a structure window, 2 the
// context menu, 3 to 9 memory input and removal, 7 the end of input, 100
// the point pick of the fibre-stress setting in a section window.
int RightButtonMode(bool shift, bool ctrl, int memory_mode, bool fibre_setting, bool section_window);

}  // namespace dynview
