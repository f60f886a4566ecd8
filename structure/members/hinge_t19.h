// structure/members/hinge_t19.h, namespace dyn
// The generalised-hinge member (type 19): the half member from end i to
// mid-span as two elastic quarter-length segments and a zero-length hinge
// spring of N, My, Mz (yield functions of hinge_yield.h, the second form of
// function 11 with its return to the surface). Its hinge slot heads the
// member's SECTION_STATE_RECORD (11 words as in hinge_members.h); the
// record's last 25 reals are cleared at set-up.
#pragma once

#include <cstdint>
#include <span>

#include "structure/members/member_words.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// HINGE_ELASTOPLASTIC_MATRIX  The hinge spring for `state` (0 elastic) with
// stiffnesses K, gradient g and tangent limits f; see HINGE_SPRING_MATRIX.
void HINGE_ELASTOPLASTIC_MATRIX(const int32_t& state, Mat1<double> K, const double& KN, const double& KMy,
                                const double& KMz, const double& gN, const double& gMy, const double& gMz,
                                const double& fN, const double& fMy, const double& fMz);

// HINGE_SPRINGS_INIT_T19  Clears the record's last 25 reals, the slot's
// gradient and accumulated deformations; the hinge's state records start
// elastic with zero increment, force and stored f; K := the elastic spring;
// axis := 1 when KMy > KMz, else 2.
void HINGE_SPRINGS_INIT_T19(int& axis, Mat1<double> K, const int& unused1, const ElementData& unused2,
                            Vec1<const int32_t> entry, Vec1<const double> mat, Vec1<double> record,
                            Vec1<double> st);
// HINGE_SPRINGS_T19  The current spring for `state` and the slot's gradient;
// axis as above.
void HINGE_SPRINGS_T19(int& axis, const int32_t& state, Mat1<double> K, const MemberData& member,
                       const ElementData& element, Vec1<const int32_t> entry, Vec1<const double> st,
                       Vec1<const double> mat, Vec1<double> record, const int& m);

// INIT_SUBELEMENTS_T19, TANGENT_SUBELEMENTS_T19  K := 0, then by kind:
// hinge (set-up / current spring), shear spring on the axis indicator, 4 to
// 10 nothing, any other the elastic segment over the length of k.
void INIT_SUBELEMENTS_T19(const int& k, int& axis, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int& unused, const ElementData& element,
                          Vec1<const int32_t> entry, Vec1<const double> mat, Vec1<double> record, Vec1<double> st);
void TANGENT_SUBELEMENTS_T19(const int& k, int& axis, const int32_t& kind, Mat1<double> K, const MemberData& member,
                             Vec1<const double> lengths, const int& unused, const ElementData& element,
                             Vec1<const int32_t> entry, Vec1<const double> mat, Vec1<double> record,
                             Vec1<double> st);

// ASSEMBLE_SUBELEMENT_FORCES_T19  ASSEMBLE_SUBELEMENT_FORCES, and for the
// hinge (kind 2) N -= f1, My -= f5, Mz -= f6 on records s, s+1, s+2 (the
// forces at its far node); the member's hinge moments (row_moment 1, 2)
// := the new My, Mz.
void ASSEMBLE_SUBELEMENT_FORCES_T19(Mat1<const double> S, std::span<const int32_t> map, Vec1<const double> Ue,
                                    Vec1<const double> X, Vec1<double> Fe, Vec1<double> Fi, const int32_t& kind,
                                    Vec1<double> record, Vec1<double> st, const int& s, MemberModelWords& words);

// HINGE_STATE_T19  The hinge after a step from its 12 increments d and the
// member elongation J of the step: increments (plane code 1 drops the z
// rotation, 2 the y rotation) into word 1 of s.. and the slot; in analyses 9
// and 10 of a member that may yield: the multiplier from the previous
// gradient, the check of its YIELD_FUNCTION_CODE (12, 13; any other the
// second form of 11 with the unloading test on N and J), the new gradient.
// The check's state goes to section_state(1).
void HINGE_STATE_T19(const int& IANAL, const int& unused1, const int& unused2, const int& unused3,
                     const MemberData& member, MemberModelWords& words, const ElementData& unused4,
                     Vec1<const int32_t> entry, Vec1<double> mat, Vec1<double> record, Vec1<double> st,
                     Vec1<const double> d, const double& J);

// INITIAL_DEFLECTION_T19  The member's initial deflection 0.001 L u, u by
// the slenderness L / sqrt(I / A) (plane code 1: Iy, 2: Iz, else the larger
// slenderness), written into chord_dz(1) (plane 1, or axis 1) or chord_dy(1)
// (plane 2, or axis 2). A section of no area or no second moment has no
// slenderness: it takes the factor of the most slender row.
void INITIAL_DEFLECTION_T19(const MemberData& member, const ElementData& element, const int& axis,
                            MemberModelWords& words);

}  // namespace dyn
