// statview/section/section_source.h, namespace statview
// What Statview's section windows read: the model's fibre tables and the
// fibre stresses and strains of every loaded load step in the form of the
// section window's loads (presenter/section/section_content.h), and how many
// section points or fibres a member offers them.
#pragma once

#include <cstdint>

#include "presenter/section/section_content.h"
#include "presenter/shell/section_picking.h"
#include "statview/shell/startup_load.h"
#include "statview/solid/solid_scenes.h"

namespace statview {

// Fills `source` in place from the model store, its fibre parts `tables`
// and the fibre results of `r` (no load step while the stresses are not
// loaded); one value row a load step.
void section_source_of(const StatModelStore& m, const StaticSolidTables& tables, const StaticResultStore& r,
                       dynview::SectionSource& source);

// COUNT_SECTION_POINTS_STATIC  The section points or fibres the section
// windows offer for member `member` (1-based): 0 for member 0, a member
// outside the model or excluded from the stress output; fibre members 11
// and 13 two, 12 three; plastic-hinge members 31 and 33 two, 32 three when
// the spring output switch is 1, else none; an arbitrary member (51 ... 70)
// walks its model's first n internal elements (n the second word of its
// element's record): a fibre element (kind 2) adds two, an isolator
// elastic element (kind 7) one only with the switch on, any other one;
// every other type none.
void COUNT_SECTION_POINTS_STATIC(const std::int32_t& member, std::int32_t& count, const StatModelStore& m,
                                 const std::int32_t& output_switch);

// Whether any member of the model has section points to show (by
// COUNT_SECTION_POINTS_STATIC with the case's spring output switch): a
// case without one has nothing for a section window.
bool HasSectionMembers(const StatModelStore& m);

// STEP_SECTION_MEMBER_STATIC  From `member` to the previous (direction
// <= 0) or next member, wrapping round, among those `filter` lets the
// view show, to the first with section points: found 1, the member and its
// count of points. found 0 and nothing changed when no member has any.
void STEP_SECTION_MEMBER_STATIC(std::int32_t& found, const std::int32_t& direction,
                                const dynview::SectionMemberFilter& filter, std::int32_t& member,
                                std::int32_t& count, const StatModelStore& m);

}  // namespace statview
