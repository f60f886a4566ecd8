// presenter/shell/section_picking.h, namespace dynview
// The solid display's scale from the structure's extent, and the members
// the section window can show: how many section positions (fibre sections,
// hinges, springs) a member has, and the next member in either direction
// that has any.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "presenter/shell/result_store.h"

namespace dynview {

// STRUCTURE_EXTENT  scale = numerator / D, D the largest |coordinate -
// centre| over the x, y and z of nodes 1..node_count; 0 when D is 0; 0.003
// without nodes.
void STRUCTURE_EXTENT(float& scale, const int& node_count, Mat1<const float> node_coords,
                      const std::array<float, 3>& centre, const float& numerator);

// COUNT_SECTION_POINTS  Section positions of member m: 0 for m outside
// 1..M, a member without stress output or an element outside the table;
// types 11, 13: 2, 12: 3; types 31, 33: 2 and 32: 3 with spring output (else
// 0); types 51..70: the fibre items (kind 2) among the first k kinds of the
// model, k the element's item count (at most the model's 100), with spring
// output also the items of kind above 3; 0 for any other type.
void COUNT_SECTION_POINTS(const int& member, int& count, const DynResultStore& store);

// Which members the section window may step to: the view's switches and
// per-group and per-member visibility (1-based, 1 shown). A member or group
// beyond a list counts as hidden when its switch is on.
struct SectionMemberFilter {
    int group_filter = 0;                     // 1: only members of shown groups
    std::span<const std::int32_t> group_shown;
    int shown_only = 0;                       // 1: only shown members
    std::span<const std::int32_t> member_shown;
};

// NEXT_SECTION_MEMBER  Steps the current member to the previous (direction
// <= 0) or next member, wrapping round, up to M steps, skipping members
// without stress output or hidden by the filter, and stops at the first
// with section positions (count > 0). When none has any, the current member
// is the last one examined (the start after a full cycle); count keeps the
// last value computed, or is unchanged when every member was skipped. done
// is 1 on return. A current member outside 1..M starts from the nearer end.
void NEXT_SECTION_MEMBER(int& done, const int& direction, const SectionMemberFilter& filter, int& current,
                         int& count, const DynResultStore& store);

// The walk of NEXT_SECTION_MEMBER over the members of `model` with a
// presenter's own count of section positions (`count_of(m, count)`); true
// when it stopped at a member with positions, false after a full cycle
// found none.
bool step_section_member(const int& direction, const SectionMemberFilter& filter, int& current, int& count,
                         const dyn::disp::StaticDisplayModel& model,
                         const std::function<void(int member, int& count)>& count_of);

// The member and section position that message 1030 carries to the
// section window: lParam below 1000000 gives member wParam / 10 and
// position lParam mod 100; otherwise member wParam and position
// (lParam - 1000000) mod 100.
void SECTION_MEMBER_OF_MESSAGE(const long long& wparam, const long long& lparam, int& member, int& position);

// A section position counts from 0; one at or beyond the member's count of
// positions (or below 0) is taken back to 0.
int CLAMP_SECTION_POSITION(const int& position, const int& count);

}  // namespace dynview
