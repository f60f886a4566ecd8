// The per-step fibre results of the time-history run: the sections of the
// fibre and multi-spring chain members (types 11 to 14), of the fibre brace
// (type 18) and the hinges of the plastic-hinge members (types 16, 17) read
// out of their state records into stbm_d, ave_d and Stra_D, and the three
// section deformation values of every member that dibm_d's header promises.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/model/model_records.h"
#include "structure/output/member_records.h"
#include "platform/num/array.h"

namespace dyn {

// The two families of tables a run keeps its member sections in: the chain
// members' (types 11 to 14) and the hinge family's (15 to 19), each with a
// state table of its own.
struct SectionTables {
    ChainMemberTables& chain;
    HingeSectionTables& hinge;
};

// The three deformation values of each section of member m, in section
// order: axial strain and curvatures about y and z of a fibre or spring
// section (types 11 to 14, 18), elongation and rotations about y and z of a
// hinge (16, 17). Empty for a member that keeps no section state this build
// can reach (types 15 and 19 keep theirs in layouts of their own, the
// arbitrary models in their own family).
std::vector<std::array<double, 3>> member_section_deformations(const SectionTables& tables,
                                                               const Array1<MemberData>& members,
                                                               const Array1<ElementData>& elements, int32_t m);

// member_deformations_produced  True when some member of the first memb
// has deformations a dibm_d step can hold: a shear spring (type 2), which
// takes them from its end displacements, or a member whose section state
// this build keeps (member_section_deformations not empty). A model of
// none (bearings, dampers, trusses, arbitrary models, types 15 and 19)
// would fill every step with zeros: it does not produce the kind.
bool member_deformations_produced(const SectionTables& tables, const Array1<MemberData>& members,
                                  const Array1<ElementData>& elements, int32_t memb);

// WRITE_STBM_D  One stored step of stbm_d (nothing when skip != 0): for
// every section of the header, its fibres' stresses, then its three
// deformation values and its fibres' strains. A section whose state this
// build does not keep writes zeros, so that the step always holds what
// the header announces.
void WRITE_STBM_D(const SectionTables& tables, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const StbmHeader& header, Vec1<const int32_t> flags,
                  Vec1<const int32_t> units, const int32_t& skip);

// WRITE_FIBRE_RESULTS  One stored step of ave_d and, when it is open too,
// Stra_D (nothing when skip != 0 or ave_d is not open), per member whose
// member_code(8) is 0: for types 11 and 12 the concrete groups of its
// taking-part sections (when IRC_CONC_OUT_ST is 1), then their
// reinforcement groups, stresses to ave_d and the strains of the same
// fibres to Stra_D; for types 16 and 17, when IRC_BANE_OUT is 1, one group
// per hinge in section order: its components' forces (N, My, Mz) to ave_d,
// its three deformation values to Stra_D.
// Left out: the fibre groups of type 15 and the hinge groups of types 18
// and 19, which the presenter's rows count no places for (a value written
// there would shift every later member of the row), and the arbitrary
// models' items.
void WRITE_FIBRE_RESULTS(const SectionTables& tables, const Array1<MemberData>& members,
                         const Array1<ElementData>& elements, const int32_t& memb, Vec1<const int32_t> flags,
                         Vec1<const int32_t> units, const int32_t& skip, const int32_t& IRC_CONC_OUT_ST,
                         const int32_t& IRC_BANE_OUT);

}  // namespace dyn
