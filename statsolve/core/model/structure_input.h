// statsolve/core/model/structure_input.h, namespace statsolve
// The static solver's structure input: the arbitrary member models (kind 65
// "Scom_M"), the structure file (kind 1 "struct") and the rigid floors. The
// static forms read the same files into the same records as the dynamic
// solver's readers and share them; the static structure read never replaces
// the second value of isolator elements (model type 5).
#pragma once

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace statsolve {

// READ_SCOM_M_STATIC  Kind 65 on unit 5 (opened and closed here).
// mode            in   1 size pass (largest model number - 50); other: full read.
// max_model       out  largest model number - 50.
// code            out  0 read; 1 the file may not be read or cannot be opened;
//                      2 a malformed value or an early end of the file; 3 a
//                      model number outside 51 to the largest number, more than
//                      100 internal elements or an internal kind outside 1..50
//                      (nothing is stored for the refused model). The log
//                      names the failure.
void READ_SCOM_M_STATIC(const int& mode, int& max_model, Vec1<dyn::SCompModel> S_COMP_MODEL,
                        dyn::ModelTypeTable& Model_type_table, int& code);

// GET_STRUCTURE_STATIC  Reads the structure file from the start of unit 5
// into the records, resolves element model types to slots, numbers and
// checks members and echoes every group.
// code  out  0, or: 11 title or counts; 12 a node, local-system or boundary
//            record malformed or naming a node outside 1..n_point; 13 an
//            element record (or its list beyond the internal-element list);
//            14 a model type in no slot; 15 a member record malformed or
//            naming a member, node or element below 1; 16 a member whose
//            element number exceeds the element count (its " data err:"
//            line) or whose element's slot is in no slot; 17 a rotation
//            record malformed or naming a member outside 1..n_member; 18 an
//            early end of the file.
void GET_STRUCTURE_STATIC(Vec1<dyn::NodeData> Node_data, Vec1<dyn::MemberData> Member_data,
                          Vec1<dyn::ElementData> Element_data, dyn::ParameterC& Parameter,
                          const int& n_sendan, dyn::ModelTypeTable& Model_type_table, int& code,
                          Vec1<const dyn::SCompModel> S_COMP_MODEL,
                          Vec1<dyn::NewElementEntry> internal_elements);

// SET_RIGID_FLOORS_STATIC  One master per rigid-floor group (the node with
// the negative code, else the group's first node); slaves get their offsets
// (y_master - y_node, x_node - x_master) in floor_offset, their x, y and θz
// codes -(10 master + k), and keep their group in floor_group; rigid_floor
// 1 when a group exists.
void SET_RIGID_FLOORS_STATIC(dyn::ParameterC& Parameter, Array1<dyn::NodeData>& Node_data);

}  // namespace statsolve
