// structure/members/subelement_matrices.h, namespace dyn
// The 12 x 12 matrices of the pieces a member chain is made of, and the few
// member-level operations that go with them. Every matrix is column-major
// over the end freedoms of a straight two-node piece in its local axes
// (x from end i to end j): 1 u, 2 v (along y), 3 w (along z), 4 torsion,
// 5 rotation about y, 6 rotation about z at end i, 7..12 the same at end j.
// In the x-y plane the coupling of v and the rotation about z is positive
// (K(2,6) = +6EIz/L²), in the x-z plane that of w and the rotation about y
// negative (K(3,5) = -6EIy/L²); a positive axial force is tension.
//
// The matrix routines write only their non-zero terms into a matrix the
// caller has zeroed; the Add routines add to what is there. None keeps
// state, allocates or logs.
#pragma once

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// ELASTIC_SEGMENT_MATRIX  Elastic beam segment of length L with shear
// deformation, from the element's E, G, A, RIX (J), RIY (Iy), RIZ (Iz),
// ASY, ASZ (shear area 0: no shear deformation in that plane) and the
// member's end connections fi = preset_word(1), fj = preset_word(2):
//   fi = fj = 1  the full matrix;
//   fi = fj = 0  a two-force bar: the four axial terms only;
//   otherwise    torsion 0 and the bending rotations of one end condensed
//                out: end i when fj != 0, else end j (flags other than 0 and
//                1 taken by this rule as they stand).
// A segment that cannot have a matrix writes nothing: L <= 0, or G = 0 with
// a shear area (the shear factor would divide by zero). The chain set-up
// refuses such members before any of them is built.
void ELASTIC_SEGMENT_MATRIX(const MemberData& member, const ElementData& element, Mat1<double> K,
                            const double& L);
// ELASTIC_SEGMENT_MATRIX_CALL  The same, with a third argument that is not
// read, so that every sub-element routine of a chain has one argument list.
void ELASTIC_SEGMENT_MATRIX_CALL(const MemberData& member, const ElementData& element,
                                 const double& unused, Mat1<double> K, const double& L);

// FIBRE_SEGMENT_MATRIX  Segment of length L from a section's summed
// stiffness: EA, the first moments ESz = ΣEAz and ESy = ΣEAy, the second
// moments EIz = ΣEAy², EIy = ΣEAz², the product EIyz = ΣEAyz, the shear
// modulus G, the torsion constant J and the shear areas. Bending as the
// elastic segment with fixed ends; the couplings of axial strain and
// curvature are those of constant strain over L. L <= 0, or G = 0 with a
// shear area: nothing written.
void FIBRE_SEGMENT_MATRIX(Mat1<double> K, const double& L, const double& EA, const double& ESz,
                          const double& ESy, const double& EIz, const double& EIy,
                          const double& EIyz, const double& G, const double& unused,
                          const double& J, const double& Asy, const double& Asz);

// SECTION_STIFF_MATRIX  Zero-length section spring on u_j - u_i and the two
// rotation differences: kN axial, kNy axial-rotation y, kNz axial-rotation z,
// kz rotation z, ky rotation y, kyz the two rotations. 36 terms.
void SECTION_STIFF_MATRIX(Mat1<double> K, const double& unused, const double& kN, const double& kNy,
                          const double& kNz, const double& kz, const double& ky, const double& kyz);

// SHEAR_SPRING_MATRIX  Zero-length shear spring on v and w: k = ks_i
// (member_real(3)) for selector <= 0, ks_j (member_real(4)) above. 8 terms.
void SHEAR_SPRING_MATRIX(const int& end_selector, Mat1<double> K, const MemberData& member);

// AXIAL_SPRING_MATRIX  Replaces a condensed half-member matrix by the axial
// spring of the whole member: k = K(1,1) / 2 (the two halves in series),
// K(1,1) = K(7,7) = k, K(1,7) = K(7,1) = -k, every other term 0.
void AXIAL_SPRING_MATRIX(Mat1<double> K);

// ADD_GEOM_STIFF  Adds the consistent geometric stiffness of an axial force
// N over length L to both triangles: 6N/5L, N/10, 2NL/15, NL/30 on the
// bending freedoms of both planes; no axial or torsion term. L <= 0: nothing.
void ADD_GEOM_STIFF(const double& N, const MemberData& unused, Mat1<double> K, const double& L);

// ADD_GEOM_STIFF_CHORD  Adds the terms of a piece whose ends have moved
// apart by the chord displacements cy, cz, with the axial rigidity EA:
// EA cy/L², EA cz/L² between u and v, w; EA cy²/L³, EA cy cz/L³, EA cz²/L³
// among v and w (positive within one end, negative between the ends).
// L <= 0: nothing.
void ADD_GEOM_STIFF_CHORD(Mat1<double> K, const double& cy, const double& cz, const double& EA,
                          const double& L);

// Large deflections of a piece of length L whose ends have moved by the
// totals d from the straight member, stress-free in the shape d0. Its
// deformation is
//   e = d - d0, with the bow ½ (dᵀ G d - d0ᵀ G d0) added to e(7),
// G the geometric matrix of ADD_GEOM_STIFF for a unit force (the integral
// of the squared slopes of the cubic shape), so that the axial strain the
// material sees, (e(7) - e(1)) / L, holds the shortening of a bowed piece.
// With s its material forces (s = K e for an elastic piece, K its material
// matrix), its end forces are
//   f = s + s(7) G d,
// s(7) the axial force, and its tangent ∂f/∂d
//   T = Jᵀ K J + s(7) G,   J = I + e₇ (G d)ᵀ.
// For an elastic piece f is the gradient of ½ eᵀ K e, so the piece gives
// back all it took over any closed path; for a straight piece T is K with
// the terms of ADD_GEOM_STIFF, and for a rigid turn of chord c those of
// ADD_GEOM_STIFF_CHORD as well. A piece of no length (L <= 0) has no bow:
// e = d - d0, f = s, T = K.
//
// bowed_deformation  e (12) and g = G d (12) of the piece.
void bowed_deformation(const double& L, Vec1<const double> d, Vec1<const double> d0, double* e, double* g);
// bowed_forces  f (12) and, when T is not null, T (12 x 12, column-major)
// from its material matrix K, g and its material forces s.
void bowed_forces(Mat1<const double> K, const double& L, const double* g, const double* s, double* f, double* T);
// segment_large_deflection  An elastic piece (s = K e): f, T (either may be
// null) and its strain energy ½ eᵀ K e into energy when given. Returns the
// axial force s(7).
double segment_large_deflection(Mat1<const double> K, const double& L, Vec1<const double> d,
                                Vec1<const double> d0, double* f, double* T, double* energy = nullptr);

// ADD_GEOM_STIFF_CLEAR  The geometric stiffness of ADD_GEOM_STIFF for the
// member's axial force N over its clear length Lc = length - rigid_i -
// rigid_j, added to the diagonal and lower terms; each upper term of those
// couplings then takes the value of its lower mirror, so the result is
// symmetric even if K was not. Lc <= 0: nothing.
void ADD_GEOM_STIFF_CLEAR(const double& N, const MemberData& member, Mat1<double> K);

// MEMBER_AXIAL_FORCE  N = row 7 of K times the 12 end-displacement
// increments d: the axial force increment at end j. Stored in N and returned.
double MEMBER_AXIAL_FORCE(Mat1<const double> K, Vec1<const double> d, double& N);

// CHORD_AXIAL_STRAIN  ((d8 - d2) cy + (d9 - d3) cz) / L²: the second-order
// axial strain of a piece with chord displacements cy, cz under the end
// displacements (or increments) d.
double CHORD_AXIAL_STRAIN(const double& cy, const double& cz, Vec1<const double> d, const double& L);

// MIRROR_END_FORCES  F7 = -F1, F8 = -F2, F9 = -F3; the moments stay.
void MIRROR_END_FORCES(Vec1<double> F);

}  // namespace dyn
