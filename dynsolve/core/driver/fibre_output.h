// The per-step fibre results of the time-history run: the sections of the
// fibre and multi-spring chain members (types 11 to 14) read out of their
// state records into stbm_d, ave_d and Stra_D, and the three section
// deformation values of every member that dibm_d's header promises.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "structure/elements/chain_member.h"
#include "structure/model/model_records.h"
#include "structure/output/member_records.h"
#include "platform/num/array.h"

namespace dyn {

// The three deformation values (axial strain, curvatures about y and z)
// of each section of member md, in section order; empty for a member that
// keeps no section state this build can reach (types 15 to 19 and the
// arbitrary models keep theirs in their own families).
std::vector<std::array<double, 3>> member_section_deformations(ChainMemberTables& tables, const MemberData& md,
                                                               const ElementData& ed);

// WRITE_STBM_D  One stored step of stbm_d (nothing when skip != 0): for
// every section of the header, its fibres' stresses, then its three
// deformation values and its fibres' strains. A section whose state this
// build does not keep writes zeros, so that the step always holds what
// the header announces.
void WRITE_STBM_D(ChainMemberTables& tables, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const StbmHeader& header, Vec1<const int32_t> flags,
                  Vec1<const int32_t> units, const int32_t& skip);

// WRITE_FIBRE_RESULTS  One stored step of ave_d and, when it is open too,
// Stra_D (nothing when skip != 0 or ave_d is not open): per member of type
// 11 or 12 whose member_code(8) is 0, the concrete groups of its taking-part
// sections (when IRC_CONC_OUT_ST is 1), then their reinforcement groups;
// stresses to ave_d, the strains of the same fibres to Stra_D.
void WRITE_FIBRE_RESULTS(ChainMemberTables& tables, const Array1<MemberData>& members,
                         const Array1<ElementData>& elements, const int32_t& memb, Vec1<const int32_t> flags,
                         Vec1<const int32_t> units, const int32_t& skip, const int32_t& IRC_CONC_OUT_ST);

}  // namespace dyn
