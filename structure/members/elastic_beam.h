// structure/members/elastic_beam.h, namespace dyn
// The elastic beam (element type 1): a straight two-node frame member,
// linear elastic in bending with shear deformation, torsion and axial
// deformation, with rigid end zones and optional end releases; and the
// member and node mass matrices every frame member shares.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "numeric/skyline_order.h"
#include "platform/num/array.h"

namespace dyn {

// A member matrix record seen as a 12 x 12 column-major matrix.
inline Mat1<double> mat12(MemberMatrix& m) { return Mat1<double>(m.a.data(), 12, 12); }
inline Mat1<const double> mat12(const MemberMatrix& m) { return Mat1<const double>(m.a.data(), 12, 12); }

// End fixity of a beam: 1 rigidly connected, 0 released (bending rotations
// and torsion carried by no stiffness). The structure file connects every
// beam rigidly; the release path serves members built in code.
inline constexpr int32_t END_RIGID = 1;
inline constexpr int32_t END_RELEASED = 0;

// elastic_beam_matrix  The elastic stiffness of a beam of clear length lc in
// member axes, referred to the ends of its flexible part.
//   E, G, A, RIX, RIY, RIZ  in  section values (RIY: bending in the x-z
//                               plane, RIZ: x-y plane).
//   ASY, ASZ  in   shear areas in y (with RIZ) and z (with RIY); exactly 0
//                  means no shear deformation in that plane.
//   lc        in   clear length, > 0.
//   end_fix_i, end_fix_j  in  END_RIGID or END_RELEASED. A released end has
//                  its two bending rotations condensed out; torsion is then
//                  0. Both ends released: both ends are condensed.
//   K         out  12 x 12, all 144 terms written.
void elastic_beam_matrix(const double& E, const double& G, const double& A, const double& RIX,
                         const double& RIY, const double& RIZ, const double& ASY,
                         const double& ASZ, const double& lc, const int32_t& end_fix_i,
                         const int32_t& end_fix_j, Mat1<double> K);

// INIT_ELEMENT_T01  Writes the beam's initial matrix in member axes for the
// clear length (length - rigid_i - rigid_j) into its member matrix. The
// caller applies RIGID_ZONE_MATRIX afterwards. The member's response words
// are cleared by the set-up before, so nothing else of the member is written.
void INIT_ELEMENT_T01(const MemberData& member, const ElementData& element,
                      MemberMatrix& matrix, const int32_t& end_fix_i = END_RIGID,
                      const int32_t& end_fix_j = END_RIGID);

// ELEMENT_STIFFNESS_T01  The beam's iteration matrix in the geometrically
// non-linear analyses (codes 8 and 10), in member axes for the clear length
// (the caller applies RIGID_ZONE_MATRIX): the elastic matrix, the consistent
// geometric stiffness of the axial force N over the clear length
// (ADD_GEOM_STIFF_CLEAR), and the terms of the current chord rotation
// (ADD_GEOM_STIFF_CHORD with E A over the full member length).
// N          in   the j-end axial force of the last converged step,
//                 state_block(7), tension positive.
// chord_dy, chord_dz  in  j-end minus i-end translation along member y and
//                 z at the current displacement.
// matrix     out  all 144 terms.
void ELEMENT_STIFFNESS_T01(const MemberData& member, const ElementData& element, const double& N,
                           const double& chord_dy, const double& chord_dz, MemberMatrix& matrix,
                           const int32_t& end_fix_i = END_RIGID, const int32_t& end_fix_j = END_RIGID);

// CONSISTENT_MASS_MATRIX  Overwrites all 144 terms of out with the consistent
// mass matrix, in member axes at the member ends, of a straight member of the
// member's length with mass mu per unit length, rotary inertia included
// (torsion with RIX in place of the polar moment). mu = 0 gives zeros.
void CONSISTENT_MASS_MATRIX(const double& mu, const MemberData& member,
                            const ElementData& element, MemberMatrix& out);

// ECCENTRIC_MASS_MATRIX  The 6 x 6 lumped mass of a point mass m at a slave
// node of a rigid floor with offsets (dx, dy) = floor_offset: m on the three
// translations, m dx at (1,6), m dy at (2,6), m (dx² + dy²) at (6,6).
void ECCENTRIC_MASS_MATRIX(const double& m, Mat1<double> M6, const double& dx, const double& dy);

// ASSEMBLE_SKYLINE  Adds factor x M into the skyline matrix A through the
// member's twelve unknown numbers (0 = none), scattered through the
// layout's order (numeric/skyline_order.h). For every pair of unknowns,
// the term of the lower kernel column in the higher one's column receives
// factor M(i, c); two freedoms on one unknown land both (i, c) and (c, i)
// on its diagonal. Every pair must lie inside the profile, as the set-up
// sizes it.
void ASSEMBLE_SKYLINE(Vec1<double> A, const Fixed1<int32_t, 12>& DOF,
                      const numeric::SkylineLayout& IDIAG, const double& factor, const MemberMatrix& M);
// ASSEMBLE_SKYLINE_1  The same with factor 1.
void ASSEMBLE_SKYLINE_1(Vec1<double> A, const Fixed1<int32_t, 12>& DOF,
                        const numeric::SkylineLayout& IDIAG, const MemberMatrix& M);

}  // namespace dyn
