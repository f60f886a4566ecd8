// structure/members/division.h, namespace dyn
// The chain of a frame member of element types 11 to 18: sub-elements laid
// end to end over the clear length Lc = length - rigid_i - rigid_j (a rigid
// zone is never a sub-element), optional zero-length shear springs at the
// ends, and the MEMBER_DOF_MAP of band.h over rows 0..n. A chain is never
// kept: every set-up, tangent and state call divides the member again into
// arrays its caller allocates (map of nmax + 1 rows, nmax kinds, nmax
// lengths), and the same member always gives the same chain and numbering.
//
// Types 11 and 12 carry fibre sections with a length, 13 and 14 zero-length
// multi-spring sections, 16 and 17 zero-length plastic hinges (13 and 16,
// 14 and 17 divide alike); a zero-length section is tied to its neighbour
// in v, w and torsion, so that it works only in u and the two rotations.
// Types 18 and 19 are the half member from end i (pinned) to the centre.
#pragma once

#include <cstdint>
#include <span>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// SUBELEMENT_KIND: one 32-bit integer per sub-element.
inline constexpr int32_t KIND_ELASTIC_SEGMENT = 1;  // ELASTIC_SEGMENT_MATRIX_CALL
inline constexpr int32_t KIND_SECTION = 2;          // the member type's section routine
inline constexpr int32_t KIND_SHEAR_SPRING = 3;     // SHEAR_SPRING_MATRIX: ks_i before a section, ks_j after
// Kinds 4 to 10 have no stiffness; any other value is taken as 1. The
// divisions produce only 1, 2 and 3.

// Planes of a half chain that lies in one plane of its member: x-z (its
// lateral freedom w, its turns θy) or x-y (v and θz).
inline constexpr int32_t HALF_CHAIN_XZ = 1;
inline constexpr int32_t HALF_CHAIN_XY = 2;

// half_chain_plane  The plane a buckling member (types 18, 19) bows in: its
// plane code (MemberData::plane_axis 1 the x-z plane, 2 the x-y plane),
// else the weaker plane its set-up found, weak_axis 2 the x-y plane and
// any other value the x-z plane. Returns HALF_CHAIN_XZ or HALF_CHAIN_XY.
int32_t half_chain_plane(const MemberData& member, const int& weak_axis);

// The design chain length nmax (the chain with both springs) each type's
// tables are made for; the second column of the model type table holds it.
// 0 for a type without a division here.
int chain_length_of_type(int element_type);

// Refusals of a chain at set-up (status of check_chain_member).
inline constexpr int CHAIN_OK = 0;
inline constexpr int CHAIN_LENGTH_NOT_TABLED = 1;  // nmax is not the type's chain length
inline constexpr int CHAIN_NO_CLEAR_LENGTH = 2;    // Lc <= 0 (zero length or rigid zones too long)
inline constexpr int CHAIN_NO_SHEAR_MODULUS = 3;   // G = 0: no torsion and no shear factor

// check_chain_member  Refuses, at the set-up of member m, a chain the
// divisions and the segment matrices cannot build: a chain length beyond
// the tables, a clear length that is not positive (also a not-a-number),
// a shear modulus of 0. The log gets one " エラー：" line naming member m
// and the value. status 0 when the chain can be built; otherwise the set-up
// stops with CODE_MEMBER_CHAIN (log/output_codes.h).
void check_chain_member(const int& m, const MemberData& member, const ElementData& element,
                        const int& nmax, int& status);

// MEMBER_DIVISION_T11 .. _T17  Builds the chain of a member of the type.
//
// map      out  rows 0..n of six entries; rows beyond n untouched.
// N        out  internal unknowns (the largest number in the map).
// n        in   nmax, the type's chain length; out: the chain's length
//               nmax - 2 plus 1 per end spring.
// MU       out  half band width (MEMBER_DOF_BANDWIDTH).
// element  in   RIX, RIY, RIZ: a value of exactly 0 removes the torsion,
//               the x-z or the x-y freedoms of the inner rows.
// member   in   plane_axis: 1 drops v, 2 drops w beside the springs.
// kinds    out  n SUBELEMENT_KINDs.
// lengths  out  n lengths: the type's fractions of Lc (single-precision
//               constants widened), RDI and RDJ for the springs.
// RDI, RDJ, ks_i, ks_j  in  rigid zones and end spring stiffnesses
//               (a spring exists where ks > 0).
// status   out  0 built; CHAIN_LENGTH_NOT_TABLED when n is not the type's
//               chain length or the arrays are too short (nothing written,
//               N = MU = 0), so that no table is overrun.
#define DYN_MEMBER_DIVISION(name)                                                                  \
    void name(std::span<int32_t> map, int& N, int& n, int& MU, const ElementData& element,         \
              const MemberData& member, std::span<int32_t> kinds, std::span<double> lengths,       \
              const double& RDI, const double& RDJ, const double& ks_i, const double& ks_j,        \
              int& status)
DYN_MEMBER_DIVISION(MEMBER_DIVISION_T11);
DYN_MEMBER_DIVISION(MEMBER_DIVISION_T12);
DYN_MEMBER_DIVISION(MEMBER_DIVISION_T13);
DYN_MEMBER_DIVISION(MEMBER_DIVISION_T14);
DYN_MEMBER_DIVISION(MEMBER_DIVISION_T16);
DYN_MEMBER_DIVISION(MEMBER_DIVISION_T17);
#undef DYN_MEMBER_DIVISION

// MEMBER_DIVISION_T18  The half-member chain of type 18 from its tables of
// five sub-elements: kinds 1, 1, 2, 1, 1; lengths 0.24, 0.24, 0.02, 0.248,
// 0.25 Lc; map rows (−1 −2 −3 0 1 1), (1 1 1 0 1 1), (1 1 1 0 1 1),
// (0 1 1 0 0 0), (1 1 1 0 1 1), (−7 −8 −9 0 1 1), numbered. The first n
// are used; the model's n is 3: map (−1 −2 −3 0 1 2), (3 4 5 0 6 7),
// (8 9 10 0 11 12), (0 13 14 0 0 0), end i pinned, no torsion, axial and
// rotations held at the centre. N = 14, MU = 9.
// status as above; n outside 1..5 is beyond the tables and refused.
void MEMBER_DIVISION_T18(std::span<int32_t> map, int& N, const int& n, int& MU,
                         const ElementData& element, const MemberData& member,
                         std::span<int32_t> kinds, std::span<double> lengths, const double& RDI,
                         const double& RDJ, int& status);

// MEMBER_DIVISION_T19  The half-member chain of type 19 (the hinge buckling
// member) from its tables of five: kinds 1, 1, 2, 1, 1; lengths 0.25, 0.25,
// 0, 0, 0 times the whole length (the rigid zones are not subtracted); map
// rows (−1 −2 −3 0 1 1), (1 1 1 0 1 1), (1 1 1 0 1 1), (0 v w 0 0 0) with
// v, w the numbers of row 2's uy and uz, then rows of no freedom. With the
// model's n = 3: (−1 −2 −3 0 1 2), (3 4 5 0 6 7), (8 9 10 0 11 12),
// (0 9 10 0 0 0); N = 12, MU = 9. The hinge's far node is held in ux and
// the rotations and moves laterally with its near node, so the hinge sees
// the axial displacement and the two rotations only.
// status as above; n outside 1..5 is beyond the tables and refused.
void MEMBER_DIVISION_T19(std::span<int32_t> map, int& N, const int& n, int& MU,
                         const ElementData& element, const MemberData& member,
                         std::span<int32_t> kinds, std::span<double> lengths, int& status);

}  // namespace dyn
