// structure/output/member_records.h, namespace dyn
// The per-step member results: the stsp_d groups, the member extremes behind
// beta_d, the headers and step records of dibm_d, stbm_d, ave_d and Stra_D,
// and the initial member forces of the inistr file.
//
// A member's section results are its state_block: end forces 1-12 in member
// axes (i end N, Qy, Qz, Mx, My, Mz as section forces, then the j end), and
// the centre-section forces 13-18.
#pragma once

#include <array>
#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// UPDATE_MEMBER_MAXIMA  For every member and each of its 18 state_block
// values w(k): MEMBER_MAXIMA entry k = max(w(k), entry k), entry 18 + k =
// min(w(k), entry 18 + k). 36 entries per member.
void UPDATE_MEMBER_MAXIMA(const Array1<MemberData>& members, const int32_t& memb,
                          Vec1<double> member_maxima);

// WRITE_MEMBER_STEP_RECORDS  Nothing when output_skip != 0 or stsp_d
// (slot 5) is not open. Otherwise, member by member, its group of records
// (one 32-bit state word and seven 32-bit reals each) by element type: two
// for the simple types 2 to 10, the end sections and n - 2 further sections
// for the sectioned types (n = 3 for 12, 14, 17; the model's section count
// for 51 to 70; 2 for every other type).
void WRITE_MEMBER_STEP_RECORDS(const Array1<MemberData>& members,
                               const Array1<ElementData>& elements, const int32_t& memb,
                               Vec1<const int32_t> flags, Vec1<const int32_t> units,
                               const int32_t& output_skip, const Array1<SCompModel>& models);

// The record-count code and the three normalising factors of a member's
// dibm_d header record (four reals): c = 1.1, 2.1 or 3.1 for the members
// that add step records, n + 0.2 for an arbitrary model, 0 for the others;
// the factors are reciprocals of the element's display ratios, 0 where a
// divisor is 0 and for members that add no record.
std::array<double, 4> dibm_header_record(const MemberData& md, const ElementData& ed,
                                         const Array1<SCompModel>& models);

// WRITE_DIBM_D  mode 0: the header, one record of four reals per member.
// mode 1: the step records (nothing when skip != 0): for a shear spring
// (type 2) the j-end minus i-end translations in member axes. The sectioned
// and arbitrary types, whose section deformations live in their families'
// state, are not run by this build (the set-up refuses them), so a run
// writes no other step record. Nothing at all when dibm_d (slot 4) is not
// open.
//
// disp             in  the total displacement, one real per unknown.
// member_end_axes  in  18 reals per member (MEMBER_END_AXES).
void WRITE_DIBM_D(const int32_t& mode, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const Array1<NodeData>& nodes,
                  const int32_t& memb, Vec1<const int32_t> flags, Vec1<const int32_t> units,
                  const int32_t& skip, const Array1<SCompModel>& models,
                  Vec1<const double> disp, Vec1<const double> member_end_axes);

// STBM_D_HEADER: 124 integers; 1 the listed member count n, 2 the section
// count m, 3-13 the members, 14-24 their section counts, 25-74 the section
// numbers, 75-124 their fibre counts.
inline constexpr int STBM_MEMBERS = 11;
inline constexpr int STBM_SECTIONS = 50;
using StbmHeader = std::array<int32_t, 124>;

// WRITE_STBM_D_HEADER  Builds STBM_D_HEADER from the stress-output list and
// writes the six header records of stbm_d (only the count record when no
// member is listed). Listed: members 1..memb of element type 11 or 13 (two
// sections), 12 or 14 (three), 18 (one). A member whose sections would not
// fit into the fifty places (or a twelfth member) is left out and named on
// the log, so that the header never promises more than the steps write.
// Arbitrary models (51 to 70) are not run by this build and are left out.
//
// list    in   count, then member numbers (list(1) = count).
// header  out  the table; rebuilt whether or not stbm_d is open.
void WRITE_STBM_D_HEADER(const Array1<MemberData>& members, const Array1<ElementData>& elements,
                         const int32_t& memb, Vec1<const int32_t> list, StbmHeader& header,
                         Vec1<const int32_t> flags, Vec1<const int32_t> units);

// WRITE_FIBRE_HEADERS  value = IRC_CONC_OUT_ST + 10·IRC_BANE_OUT, one integer
// record to ave_d (slot 15) and to Stra_D (slot 17), each when open.
void WRITE_FIBRE_HEADERS(Vec1<const int32_t> flags, Vec1<const int32_t> units,
                         const int32_t& IRC_CONC_OUT_ST, const int32_t& IRC_STRAIN_OUT,
                         const int32_t& IRC_BANE_OUT);

// READ_INISTR  The initial member forces: a count, then per entry a member
// number and twelve reals (list-directed records); the first real goes into
// state_block values 1 and 9 of a member 1..memb, other entries are read
// and ignored. A count of 0 or less reads nothing more.
// Throws recio::Error on a short or malformed file.
void READ_INISTR(const int32_t& kind, const int32_t& unit, Array1<MemberData>& members,
                 const int32_t& memb);

}  // namespace dyn
