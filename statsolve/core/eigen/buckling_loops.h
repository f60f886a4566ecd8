// statsolve/core/eigen/buckling_loops.h, namespace statsolve
// The two member loops of the linear buckling run, after the elastic
// solution u of the reference load: every member's end forces from u, then
// every member's geometric stiffness of those forces in global axes, one
// 12 x 12 slot per member, which the driver adds into the skyline matrix B
// of K φ = λ B φ. A member in compression gives a positive semi-definite
// slot, one in tension a negative semi-definite one; λ is the factor of the
// reference load at buckling.
//
// Shared arguments:
//   members, count     the member records (end_values: the end forces in
//                      member axes, i end then j end; value 7 the axial
//                      force at end j, tension positive).
//   nodes              floor_group and floor_offset of rigid-floor slaves.
//   elements           the element records.
//   u                  the elastic displacements, one per equation.
//   member_end_axes    18 reals per member, i-end then j-end 3 x 3 axes.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "structure/model/static_records.h"

namespace statsolve {

// ELEMENT_FORCES_ALL_BUCKLING  end_values of every active member := its
// member matrix (global axes, rigid floors applied) times its end
// displacements of u, carried to the floor masters and turned into member
// axes. The reference state is elastic, so this is the force every member
// type's own routine gives for a first step from rest. Members of types 12,
// 14, 17 and 51-70 get the mean of their two ends in state_block 13-18 (the
// centre section). Inactive members keep what they hold.
void ELEMENT_FORCES_ALL_BUCKLING(Array1<dyn::MemberData>& members, const Array1<dyn::NodeData>& nodes,
                                 const int& count, const Array1<dyn::ElementData>& elements,
                                 Vec1<const double> u, Vec1<const double> member_end_axes,
                                 const Array1<dyn::MemberMatrix>& member_matrix);

// MEMBER_GEOM_STIFF  W := 0, then the consistent geometric stiffness of the
// axial force -N over the member's clear length (length minus both rigid
// zones): the compression -N of a member whose force N is tension positive.
void MEMBER_GEOM_STIFF(const dyn::MemberData& member, const dyn::ElementData& element, const double& N,
                       Mat1<double> W);

// GEOM_STIFFNESS_ALL_BUCKLING  slots(m) for every member, in global axes:
// inactive members zero; types 1, 11-17 and 51-70 MEMBER_GEOM_STIFF of
// end_values(7) with their rigid zones (RIGID_ZONE_MATRIX_STATIC when either
// length is not exactly 0); type 18 the same without rigid zones; type 3
// (truss) -N / L' of its axial force end_values(7) on the two transverse
// directions of each end, L' its clear length (no elastic term: B holds
// geometric stiffness only); every other type zero. Then TRANSFORM_MEMBER_MATRIX
// with the end axes and, when parameter.rigid_floor_flag is set and an end
// is a floor slave, RIGID_FLOOR_MATRIX with the slave ends' offsets (0, 0
// for an end on no floor).
void GEOM_STIFFNESS_ALL_BUCKLING(const Array1<dyn::NodeData>& nodes, const ParameterRecord& parameter,
                                 const Array1<dyn::MemberData>& members, const int& count,
                                 const Array1<dyn::ElementData>& elements, Vec1<const double> member_end_axes,
                                 Array1<dyn::MemberMatrix>& slots);

}  // namespace statsolve
