// structure/elements/hinge_dispatch.h, namespace dyn
// The rows of element types 15 to 19 in the element set-up and the element
// loops: each call selects the member's records from the run's section
// tables (checked, hinge_tables.h) and runs the routine of its type.
// Arguments as in hinge_elements.h and buckling_elements.h; m is the member
// number, tables the run's section tables.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/elements/hinge_tables.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// set_up_hinge_family  INIT_ELEMENT_T15 .. _T19 into K (member axes). The
// member is refused first, with a log line, when its chain cannot be built
// (check_chain_member: a clear length that is not positive, a chain length
// beyond the tables, G = 0 where the chain needs it; type 15: a length that
// is not positive): status CODE_MEMBER_CHAIN. Otherwise the routine's
// status, or CODE_FIBERM_DATA when its records are out of range.
void set_up_hinge_family(const ControlRecord& control, const ModelTypeTable& model_types,
                         const ElementData& element, const MemberData& member, const int& m, Mat1<double> K,
                         HingeSectionTables& tables, int& status);

// hinge_family_stiffness  ELEMENT_STIFFNESS_T15 .. _T19 into K (member
// axes), for IANAL 8 to 10.
void hinge_family_stiffness(const ControlRecord& control, const int& IANAL, const ModelTypeTable& model_types,
                            const ElementData& element, const MemberData& member, const int& m, Mat1<double> K,
                            HingeSectionTables& tables, int& status);

// hinge_family_state  UPDATE_STATE_T15 .. _T19 with the member's local end
// increments du (changed by the routine) and end displacements ut at the
// start of the step. R out: the vector the loop turns into global axes;
// replace: true when R replaces end_values (type 15 off its law,
// FIBRE_ELEMENT_ON_LAW: R = the end forces with the i end's sign turned),
// false when it is added (type 15 on its law and 16 to 19, R = dF).
// changed out: type 15's change flag (0 for the others).
// Types 18 and 19 also show their chain in the member's centre forces
// (state_block 13..18): entry 4 the accumulated elongation, entries 5 and
// 6 the moments of the mid-length section or hinge.
void hinge_family_state(const ControlRecord& control, const int& IANAL, const ModelTypeTable& model_types,
                        const ElementData& element, MemberData& member, const int& m, Vec1<double> du,
                        Vec1<const double> ut, Vec1<double> R, bool& replace, int& changed,
                        HingeSectionTables& tables, int& status);

}  // namespace dyn
