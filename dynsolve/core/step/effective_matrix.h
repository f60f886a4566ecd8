// dynsolve/core/step/effective_matrix.h, namespace dyn
// The Newmark effective matrix of an analysis segment, multiplied through by
// beta dt² so that the unknowns of the step are the end-of-step
// accelerations:
//   A = MASS_FACTOR (nodal + consistent member masses)
//     + delta dt (damper matrices)
//     + STIFF_FACTOR (member matrices of non-dampers)
//     + beta dt² (member matrices of dampers),
//   MASS_FACTOR  = 1 + delta dt α,          α = alf1_1 / alf2_1 (segment 1 / 2)
//   STIFF_FACTOR = beta dt² + delta dt β,   β = alf1_2 / alf2_2.
// Order at each assembly: CLEAR_VEC, ASSEMBLE_NODE_MASS; with load_mass:
// CONSISTENT_MASS_MATRICES, MASS_MATRICES_TO_GLOBAL, ASSEMBLE_MEMBER_MASS;
// with dampers: ASSEMBLE_COUPLED_DAMPING; ASSEMBLE_MEMBER_STIFFNESS; then
// Decomp_sky. Arguments the routines would not read are left out.
//
// segment          in  ANALYSIS_SEGMENT, 1 or 2.
// SKYLINE_MATRIX   in/out  the skyline values (profile SKYLINE_DIAG).
// NODE_MASS_COPY   in  two reals per node: the masses of segments 1 and 2.
// MEMBER_MASS_MATRIX  one 12 x 12 record per member.
// MEMBER_END_AXES  in  18 reals per member.
#pragma once

#include <cstdint>
#include <span>

#include "structure/control/newmark_record.h"
#include "structure/model/model_records.h"
#include "structure/skyline/skyline.h"
#include "platform/num/array.h"

namespace dyn {

// The distributed mass of an element in a segment (AM1 or AM2).
double segment_mass(const int& segment, const ElementData& element);

// True when CONSISTENT_MASS_MATRICES builds the member's mass record in this
// segment: consistent masses are on, the element has a distributed mass in
// the segment, the member is active and its type is 1 or 11 to 17. Only
// these records are turned to global axes, assembled and used by the
// ground-motion and damping loads; every other record is held at zero.
bool member_mass_built(const int& segment, const MemberData& member, const ElementData& element,
                       const int32_t& load_mass);

// ASSEMBLE_NODE_MASS  MASS_FACTOR x node mass on the translations of every
// node; a rigid-floor slave adds its eccentric mass (m on X, Y, Z, m a and
// m b coupling X and Y with the floor's rotation, m (a² + b²) on it).
void ASSEMBLE_NODE_MASS(const int& segment, Vec1<double> SKYLINE_MATRIX,
                        const Array1<NodeData>& Node_data, const int& node,
                        Vec1<const double> NODE_MASS_COPY, const NewmarkRecord& Newmark_P,
                        const SkylineLayout& SKYLINE_DIAG);

// CONSISTENT_MASS_MATRICES  With load_mass != 0: the consistent mass in
// member axes for every member whose mass member_mass_built; every other
// record set to zero. Nothing when load_mass is 0.
void CONSISTENT_MASS_MATRICES(const int& segment, const Array1<ElementData>& Element_data,
                              const Array1<MemberData>& Member_data, const ParameterC& Parameter_C,
                              Array1<MemberMatrix>& MEMBER_MASS_MATRIX, const int32_t& load_mass);

// MASS_MATRICES_TO_GLOBAL  The built mass records to node freedoms (member
// to node axes, then rigid floors), in place.
void MASS_MATRICES_TO_GLOBAL(const int& segment, const Array1<ElementData>& Element_data,
                             const Array1<MemberData>& Member_data, const int& memb,
                             Array1<MemberMatrix>& MEMBER_MASS_MATRIX,
                             Vec1<const double> MEMBER_END_AXES, const int32_t& load_mass,
                             const Array1<NodeData>& Node_data, const ParameterC& Parameter_C);

// ASSEMBLE_MEMBER_MASS  MASS_FACTOR x every built mass record.
void ASSEMBLE_MEMBER_MASS(const int& segment, Vec1<double> SKYLINE_MATRIX,
                          const Array1<MemberData>& Member_data, const int& memb,
                          const Array1<MemberMatrix>& MEMBER_MASS_MATRIX,
                          const NewmarkRecord& Newmark_P, const SkylineLayout& SKYLINE_DIAG,
                          const Array1<ElementData>& Element_data, const int32_t& load_mass);

// ASSEMBLE_COUPLED_DAMPING  delta dt x damper_matrix_assembled(nm_damp) of
// every damper member.
void ASSEMBLE_COUPLED_DAMPING(Vec1<double> SKYLINE_MATRIX, const Array1<MemberData>& Member_data,
                              const int& memb, const Array1<MemberMatrix>& damper_matrix_assembled,
                              const NewmarkRecord& Newmark_P, const SkylineLayout& SKYLINE_DIAG);

// ASSEMBLE_MEMBER_STIFFNESS  Every member matrix: beta dt² for dampers
// (no stiffness-proportional damping), STIFF_FACTOR for the others.
void ASSEMBLE_MEMBER_STIFFNESS(const int& segment, Vec1<double> SKYLINE_MATRIX,
                               const Array1<MemberData>& Member_data, const int& memb,
                               const Array1<MemberMatrix>& Member_matrix,
                               const NewmarkRecord& Newmark_P, const SkylineLayout& SKYLINE_DIAG);

// Complex eigenvalue services (segment-2 coefficients).
// ASSEMBLE_COUPLED_DAMPING_1  C += every damper matrix (factor 1).
void ASSEMBLE_COUPLED_DAMPING_1(Vec1<double> C, const Array1<MemberData>& Member_data,
                                const int& memb, const Array1<MemberMatrix>& damper_matrix,
                                const SkylineLayout& SKYLINE_DIAG);
// ADD_STIFFNESS_DAMPING  C += alf2_2 K over all stored terms, then the
// damper members' share taken out again; nothing when alf2_2 is 0.
void ADD_STIFFNESS_DAMPING(Vec1<const double> K, Vec1<double> C, const int& terms,
                           const NewmarkRecord& Newmark_P, const int& n_coupled_damp,
                           const Array1<MemberData>& Member_data, const int& memb,
                           const Array1<MemberMatrix>& Member_matrix,
                           const SkylineLayout& SKYLINE_DIAG);
// ADD_MASS_DAMPING  C += alf2_1 M: M a vector of n_unknown diagonal masses
// when load_mass is 0, else a skyline matrix of C's profile.
void ADD_MASS_DAMPING(const int32_t& load_mass, Vec1<const double> M, Vec1<double> C,
                      const ParameterC& Parameter_C, const int& terms,
                      const NewmarkRecord& Newmark_P, const SkylineLayout& SKYLINE_DIAG);

}  // namespace dyn
