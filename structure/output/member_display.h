// structure/output/member_display.h, namespace dyn
// The member display arrays of the result windows: for each member up to
// five display sections, each with its axial force, two bending moments, a
// state and a capacity ratio, filled from the member records at the end of
// each chunk. The arrays belong to the window layer; the driver only writes.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The five arrays, five entries per member (member-major), and the layout
// code per element record of the arbitrary models.
struct MemberDisplayArrays {
    Vec1<float> axial;     // MEMBER_AXIAL_DISPLAY: N
    Vec1<float> my;        // MEMBER_MY_DISPLAY: moment about member y
    Vec1<float> mz;        // MEMBER_MZ_DISPLAY: moment about member z, sign reversed
    Vec1<int32_t> state;   // MEMBER_STATE_DISPLAY: state word of the section
    Vec1<float> ratio;     // MEMBER_RATIO_DISPLAY: capacity ratio
    Vec1<int32_t> layout;  // SECTION_LAYOUT_CODE per element record
};

// SECTION_LAYOUT_CODE of n display sections: 3 gives 3, 4 gives 2, any
// other n gives n - 1 (0 none, 1 two sections, 2 four, 3 three, 4 five).
int32_t section_layout_code(int32_t n);

// COPY_MEMBER_DISPLAY_ARRAYS  For each member by element type: the simple
// two-node types (2-5, 7-10) show the axial force and the two transverse
// end-force words in slots 1 and 2; the damper (6) the same with state 0;
// the sectioned types their sections (i end in slot 1, interior sections,
// j end in slot n) with N, My, -Mz, state and the capacity ratio
// (N/ANP)² + sqrt((My/AMPY)² + (Mz/AMPZ)²), a quotient of capacity 0 left
// out. Slots beyond a member's sections keep their values. The section
// state words and the damper device values belong to element families this
// build does not run, so they show as 0.
void COPY_MEMBER_DISPLAY_ARRAYS(const Array1<MemberData>& members,
                                const Array1<ElementData>& elements, const int32_t& memb,
                                const MemberDisplayArrays& out);

}  // namespace dyn
