// structure/setup/element_setup.h, namespace dyn
// Element set-up and initial stiffness: every member's initial matrix in
// member axes, by its element type, then turned into the freedoms of its end
// nodes with the rigid-floor kinematics applied. Order in the time-history
// set-up: CLEAR_MEMBER_RESPONSE, CLEAR_MEMBER_STATE, (SELECT_MEMBER_AXIS),
// INIT_ELEMENTS, INITIAL_STIFFNESS, (coupled dampers), COPY_NODE_MASS,
// PSEUDO_STATIC_LOAD.
#pragma once

#include <cstdint>

#include "structure/control/control_record.h"
#include "structure/elements/chain_member.h"
#include "structure/casefiles/output_codes.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

struct ArbitraryModels;
struct HingeSectionTables;

// CLEAR_MEMBER_RESPONSE  end_values and state_block of members 1..memb to 0.
void CLEAR_MEMBER_RESPONSE(Array1<MemberData>& Member_data, const int& memb);
// CLEAR_MEMBER_STATE  state_block of members 1..memb to 0.
void CLEAR_MEMBER_STATE(Array1<MemberData>& Member_data, const int& memb);

// True when INIT_ELEMENTS builds this member's matrix: the member is active
// and its element type has a set-up routine in this build.
bool member_matrix_built(const MemberData& member);

// INIT_ELEMENTS  Dispatches the set-up of every active member by its
// ELEMENT_TYPE. Type 1 (elastic beam): INIT_ELEMENT_T01, then
// RIGID_ZONE_MATRIX unless both rigid lengths are exactly 0. Types 11 to 14
// (fibre and multi-spring members): check_chain_member, then
// INIT_ELEMENT_T11 .. T14 with the member's records of `chains` (rigid
// zones applied inside). Types 2 to 5, 7 and 9 (the spring family):
// INIT_SPRING_ELEMENT, without rigid zones, their states left to
// SETUP_SPRING_FAMILY. Types 15 to 19 (fibre finite-element, plastic-hinge
// and buckling members): set_up_hinge_family with the section tables of
// hinge (the time-history run's HINGE_SECTIONS when null; an eigenvalue run
// hands in its own), which carries their rigid zones itself. Types 51-70 (arbitrary members): INIT_ELEMENT_T51_70 with
// the model definitions and internal records of arbitrary (none when null:
// every such member is refused as having no definition). Types 10, 20,
// 21-50 and 71-100 have no set-up. Types 6 and 8 (dampers and link
// springs) are left to INIT_LINK_ELEMENTS, which keeps their states. Every
// other member whose matrix is not built here (inactive members, types without set-up) gets a zero matrix, so that
// nothing left over from before reaches the global matrices.
// Control, Model_type_table  in  passed on to the set-up routines.
// chains  in/out  the section tables and member words of the chain members;
//                 none (a caller without section data): such members are
//                 refused as members without section records.
// status  out  0 every active member set up; CODE_ELEMENT_TYPE_NOT_BUILT when
//              an active member has a type whose set-up this build lacks
//              (none is left in this build); each such member is named on
//              the log, its
//              matrix left zero, and the analysis must not start. For types
//              11 to 19 also: CODE_FIBERM_DATA no section records for the
//              member (logged), CODE_MEMBER_CHAIN, CODE_SECTION_AREA,
//              CODE_ALLOCATION or CODE_MEMBER_SINGULAR from its set-up. The
//              last failure is reported; every member is still tried, so the
//              log names all of them.
void INIT_ELEMENTS(const ControlRecord& Control, const ModelTypeTable& Model_type_table,
                   const Array1<ElementData>& Element_data, Array1<MemberData>& Member_data,
                   const ParameterC& Parameter_C, Array1<MemberMatrix>& Member_matrix, int& status,
                   ChainMemberTables* chains = nullptr, ArbitraryModels* arbitrary = nullptr,
                   HingeSectionTables* hinge = nullptr);

// INITIAL_STIFFNESS  Turns every built member matrix from member axes into
// its end nodes' freedoms (TRANSFORM_MEMBER_MATRIX with MEMBER_END_AXES) and,
// with rigid floors, applies RIGID_FLOOR_MATRIX with the slave ends' offsets.
// Matrices not built by INIT_ELEMENTS stay zero and are not transformed.
void INITIAL_STIFFNESS(const ParameterC& Parameter_C, Array1<MemberMatrix>& Member_matrix,
                       Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data,
                       const Array1<MemberData>& Member_data);

// to_node_freedoms  One member's 12 x 12 matrix from member axes to the
// freedoms of its end nodes, rigid floors included: the step shared by the
// stiffness, the coupled damping and the member mass matrices.
void to_node_freedoms(MemberMatrix& matrix, const MemberData& member, const int& m,
                      Vec1<const double> MEMBER_END_AXES, const Array1<NodeData>& Node_data,
                      const ParameterC& Parameter_C);

// COUPLED_MATRICES_TO_GLOBAL  Every damper matrix (members with nm_damp e)
// turned to node freedoms as above, into damper_matrix(e) and
// damper_matrix_assembled(e). Nothing when memb is 0.
void COUPLED_MATRICES_TO_GLOBAL(const int& memb, Array1<MemberMatrix>& damper_matrix,
                                Array1<MemberMatrix>& damper_matrix_assembled,
                                Vec1<const double> MEMBER_END_AXES,
                                const Array1<MemberData>& Member_data,
                                const Array1<NodeData>& Node_data, const ParameterC& Parameter_C);
// COUPLED_MATRICES_TO_GLOBAL_SINGLE  The same into damper_matrix only.
void COUPLED_MATRICES_TO_GLOBAL_SINGLE(const int& memb, Array1<MemberMatrix>& damper_matrix,
                                       Vec1<const double> MEMBER_END_AXES,
                                       const Array1<MemberData>& Member_data,
                                       const Array1<NodeData>& Node_data,
                                       const ParameterC& Parameter_C);

// COPY_NODE_MASS  NODE_MASS_COPY(1..2, k) = node_mass(1..2) of node k
// (two reals per node, segment 1 then segment 2).
void COPY_NODE_MASS(const Array1<NodeData>& Node_data, const ParameterC& Parameter_C,
                    Vec1<double> NODE_MASS_COPY);

// PSEUDO_STATIC_LOAD  The load vectors of the three loading directions whose
// switch load_s(d) is set, from the nodal loads of LOAD_POINT_TABLE (global
// components), in the freedoms of the unknowns: node-local components at
// nodes with their own axes, the master's unknowns for rigid-floor slaves
// (with the moment of the horizontal forces about the master).
// load_pattern  out  3 reals per unknown, direction fastest; cleared first.
void PSEUDO_STATIC_LOAD(const LoadPointTable& LOAD_POINT_TABLE, const ParameterC& Parameter_C,
                        const Fixed1<int32_t, 3>& load_s, const Array1<NodeData>& Node_data,
                        Vec1<double> load_pattern, Vec1<const double> NODE_AXES);

}  // namespace dyn
