// structure/model/structure_file.h, namespace dyn
// The structure data file (kind 1 "struct"): nodes, local coordinate
// systems, boundary conditions, element records, members and member
// rotations. It is read twice on unit 5: a pre-scan for the counts that size
// the model arrays, then the full read into the records, with the model type
// of each element resolved, members checked against their elements and
// numbered within their types, and everything echoed on the message log.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"

namespace dyn {

// The continuation of an element entry, which its model type decides: the
// entry's first record (M_TYPE, 13 reals, the closing integer) is followed by
//   spring          the spring code and four reals (M_TYPE 7);
//   two_sections    four reals and two section numbers (11, 15, 21, 31);
//   three_sections  four reals and three section numbers (12, 22, 32);
//   list            a count n and n internal element numbers (51..70);
//   none            nothing (every other type).
// Every reader of the structure file walks the element group by this rule.
enum class ElementContinuation { none, spring, two_sections, three_sections, list };
ElementContinuation element_continuation(int32_t m_type);

// READ_PARAMETER_C  Pre-scan of the structure file from the current position
// of unit 5: the six counts of the counts record (n_free = 6), and the
// static-condensation element count n_S_comp_model and the total of their
// element lists nE_New_Element. Values it does not keep are read and dropped.
//
// Parameter_C  out  the counts; n_S_comp_model and nE_New_Element from the
//                   element entries read.
// error        out  0 read;
//                   1 a malformed title count, title or counts record, an end
//                   of file before the counts record, a negative count, a
//                   malformed node, boundary or element entry, or a file
//                   that ends before the entries its counts announce (among
//                   the nodes, local systems, restraints or elements, or
//                   fewer entries left than members and rotations), or an
//                   element record casehub::element_record_refusal refuses
//                   (a spring with no rule or no stiffness): the
//                   caller reserves its arrays from the counts, so counts
//                   the file cannot hold are refused first. The log names
//                   the group.
// The wording of the echo: the dynamic solver's, or the static solver's
// (heading " 構造体：Parameter " with label-first count lines; the damping
// members under "     部材データ" closed by " 部材減衰の数 :" and a rule).
enum class StructureEcho { dynamic, static_solver };

void READ_PARAMETER_C(ParameterC& Parameter_C, int& error, StructureEcho echo = StructureEcho::dynamic);

// Get_structure  Reads the structure file from the start of unit 5 into the
// records, with the echo of every group on the message log.
//
// Node_data, Member_data, Element_data
//                     out     sized node, memb and nelem by the pre-scan.
// Parameter_C         in/out  counts of the pre-scan (the file's counts must
//                             agree with them); out: n_element_over_1000,
//                             n_internal_total, n_coupled_damp.
// IRC_SENDAN          in      1: shear areas of beam and member types become 0.
// Model_type_table    in/out  slots in (defaults and 51..70); out: element and
//                             member counts, n_ro_spring, n_damp_total and the
//                             inelastic internal-element sums.
// error               out     0 read; otherwise the output code (log lines say
//                             which entry):
//                             11 title count, title or counts record malformed,
//                                or counts that differ from the pre-scan's;
//                             12 node, local-system or boundary entry malformed
//                                or naming a node outside 1..node;
//                             13 element entry malformed, or its element list
//                                beyond NEW_ELEMENT_TABLE;
//                             14 an element's M_TYPE is in no slot;
//                             15 member entry malformed, or a member, end node
//                                or element number out of range (below 1);
//                             16 a member names an element beyond nelem;
//                             17 rotation entry malformed or its member outside
//                                1..memb;
//                             18 end of file inside any group.
// S_COMP_MODEL        in      static-condensation models, index model - 50.
// NEW_ELEMENT_TABLE   out     nE_New_Element entries: section numbers.
// second_stiffness_flag in    1: M_TYPE 5 records take their second stiffness.
void Get_structure(Vec1<NodeData> Node_data, Vec1<MemberData> Member_data,
                   Vec1<ElementData> Element_data, ParameterC& Parameter_C, const int& IRC_SENDAN,
                   ModelTypeTable& Model_type_table, int& error, Vec1<const SCompModel> S_COMP_MODEL,
                   Vec1<NewElementEntry> NEW_ELEMENT_TABLE, const int& second_stiffness_flag,
                   StructureEcho echo = StructureEcho::dynamic);

}  // namespace dyn
