// statsolve/core/solver/display_export.h, namespace statsolve
// The copies of the static core's node displacements and member section
// forces into the single-precision display arrays of the windows, made at
// the end of every chunk of increments and at the end of the analysis.
// Member m's display position p (1..5) is entry 5(m - 1) + p; positions a
// member does not use keep their values.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// EXPORT_NODE_DISPLAY_STATIC  mode 0: the 3 x node_count values 0; any other
// mode: each node's translations from disp_total (0 without an equation),
// turned into global axes at a node with its own axes (node_axes, 9 reals
// per system), else corrected by the floor rotation at a rigid-floor slave;
// a model with neither takes the plain values.
void EXPORT_NODE_DISPLAY_STATIC(const int& mode, const int& node_count, Vec1<const double> disp_total,
                                Vec1<float> node_view_disp, const Array1<dyn::NodeData>& nodes,
                                Vec1<const double> node_axes, const ParameterRecord& parameter);

// The arrays the window layer owns: 5 positions per member, kind 1 per member.
struct MemberView {
    Vec1<float> ratio, n, my, mz;
    Vec1<std::int32_t> state;   // section-state words, bit for bit
    Vec1<std::int32_t> kind;    // arbitrary-model members only
};

// EXPORT_MEMBER_DISPLAY_STATIC  Per member by its element type:
//   6       N, My, Mz positions 1, 2 = section forces 1, 2, 3; state 0;
//           ratio 1, 2 = the damper record's two display values x 0.001;
//   7, 8    as 2-5 with the second and third force exchanged;
//   2-5, 9, 10  positions 1, 2 = section forces 1, 2, 3, ratio 0, state =
//           its third section-state word;
//   18, 19  three positions, state 0 at 1 and 3, section_state(1) at 2;
//   51-70   n = its model's section count (a count above 5 shows the two
//           ends, n = 2); kind 3 for n = 3, 2 for 4, else n - 1; nothing
//           more for n <= 0;
//   others  2 positions (3 for 12, 14, 17; none for 0).
// Section s of n goes to position 1 (s = 1), n (s = 2) or s - 1: N, My, -Mz,
// its state word, and the ratio (N/n_ref)² + √((My/my_ref)² + (Mz/mz_ref)²)
// with a term whose reference is 0 left out (n_ref, my_ref, mz_ref: the
// element's ANP, AMPY, AMPZ). The member record holds three sections of
// forces (state_block 1-18); the positions of a fourth and fifth section
// of an arbitrary model keep their values.
// section_state    5 words per member.
// damper_display   2 reals per damper record (record_index of a type-6
//                  member: member.n_model_type).
// model_sections   the section count of arbitrary model M at M - 50.
void EXPORT_MEMBER_DISPLAY_STATIC(const Array1<dyn::MemberData>& members, const Array1<dyn::ElementData>& elements,
                                  Vec1<const double> damper_display, const int& member_count,
                                  const MemberView& view, Vec1<const std::int32_t> section_state,
                                  Vec1<const std::int32_t> model_sections);

}  // namespace statsolve
