// statsolve/core/results/member_forces.h, namespace statsolve
// The member section forces of a completed load step: the records of the
// result file "stsp_s" (kind 25) and the member-force table of the message
// log; and the subtraction of the applied loads from the driver's node
// force sums.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/output/result_layout.h"

namespace statsolve {

// member_section_records  One member's stsp_s records, unscaled (the
// writer of result_layout.h scales the item of STSP_SCALED_ITEM), from its
// section forces f (state_block 1-18: end i, end j, one inner section) and
// section-state words w (5): types 2, 5, 6, 8, 9, 10 two records (0; f1,
// f2, f3), 7 the same negated; 3 and 4 (w3; f1, f2, f3) then (w3; f16 or
// f8, f2, f3); 18 and 19 (0; f1, f5, -f6, ratio of f1, f11, f12), (0; f7,
// f11, -f12, ratio of f7, f17, f18), (w1; f7, f17, f18, f16); every other
// type one record per section, end i (w1), end j (w2), inner sections
// (w3..): N, My, -Mz, ratio, Qy, Qz, Mx. Ratios by RECORDED_RATIO with
// the element's ANP, AMPY, AMPZ (m the member, first when given the first
// member whose ratio the records cannot hold). sections: the member model's section
// count (arbitrary models: the largest display position of the model, one
// record per section however many); the member record holds three
// sections of forces, so the records of a fourth and further section are
// zeros.
MemberSectionForces member_section_records(const dyn::MemberData& member, const dyn::ElementData& element,
                                           Vec1<const std::int32_t> w, const int& sections, const int& m = 0,
                                           UnrecordableRatio* first = nullptr);

// WRITE_MEMBER_FORCES_STATIC  Nothing when intermediate != 0 or stsp_s
// (entry 5) is not open. Otherwise, with table_switch 1, the log table
// (a blank line, the header " 部材番号 部材モデル" and its two column heads, then per member its number and
// element type (2I10) and f1-f6 (6F16.4), for other than types 2-10, 18, 19
// a second line of 20 blanks and f7-f12, and an empty line); then every
// member's records, members in order.
// section_state   5 words per member.
// model_sections  section count of arbitrary model M at M - 50.
// status          out  0; 1 the records could not be formed consistently
//                 (nothing written).
// unrecordable    when given: the first member whose plasticity ratio the
//                 records' 4-byte reals cannot hold (its record holds the
//                 largest of them).
void WRITE_MEMBER_FORCES_STATIC(const Array1<dyn::MemberData>& members, const Array1<dyn::ElementData>& elements,
                                const int& member_count, Vec1<const std::int32_t> flags,
                                Vec1<const std::int32_t> units, const int& intermediate, const int& table_switch,
                                Vec1<const std::int32_t> section_state, Vec1<const std::int32_t> model_sections,
                                int& status, UnrecordableRatio* unrecordable = nullptr);

// SUBTRACT_NODAL_LOADS_STATIC  node_force(3(i-1)+k) -= factor1 P1 + factor2
// P2 for node i and k = x, y, z, with P1, P2 the first two of the three
// values of component k in the node's 18-value load record
// (load_table(18(i-1) + 3(k-1) + 1 and + 2)).
void SUBTRACT_NODAL_LOADS_STATIC(const double& factor1, const double& factor2, Vec1<double> node_force,
                                 Vec1<const double> load_table, const int& n_nodes);

}  // namespace statsolve
