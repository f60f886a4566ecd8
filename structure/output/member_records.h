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
#include <functional>
#include <span>
#include <vector>

#include "structure/model/model_records.h"
#include "structure/dampers/maxwell_damper.h"
#include "structure/casefiles/result_case.h"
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
// A damper (type 6) writes its forces and F x 0.001, then the state of its
// record in `dampers` (by n_model_type): dashpot deformation x 1.0E-5,
// spring deformation, relative velocity and dashpot velocity x 0.001, the
// values the reporter scales back to cm and kine. A Voigt-form damper keeps
// no such state, and a member without a record writes zeros there.
void WRITE_MEMBER_STEP_RECORDS(const Array1<MemberData>& members,
                               const Array1<ElementData>& elements, const int32_t& memb,
                               Vec1<const int32_t> flags, Vec1<const int32_t> units,
                               const int32_t& output_skip, const Array1<SCompModel>& models,
                               const Array1<DamperState>& dampers = Damper_state);

// The record-count code and the three normalising factors of a member's
// dibm_d header record (four reals): c = 1.1, 2.1 or 3.1 for the members
// that add step records, n + 0.2 for an arbitrary model, 0 for the others;
// the factors are reciprocals of the element's display ratios, 0 where a
// divisor is 0 and for members that add no record.
std::array<double, 4> dibm_header_record(const MemberData& md, const ElementData& ed,
                                         const Array1<SCompModel>& models);

// The three deformation values of each section of member m (1-based), in
// section order, as the element family that keeps them gives them.
using SectionDeformations = std::function<std::vector<std::array<double, 3>>(int32_t m)>;

// WRITE_DIBM_D  mode 0: the header, one record of four reals per member.
// mode 1: the step records (nothing when skip != 0): for a shear spring
// (type 2) the j-end minus i-end translations in member axes; for every
// other member whose header code announces records, that many records of
// its sections' three deformation values from `sections`, zeros where it
// gives fewer (or none), so that every step holds what the header
// announces. Nothing at all when dibm_d (slot 4) is not open.
//
// disp             in  the total displacement, one real per unknown.
// member_end_axes  in  18 reals per member (MEMBER_END_AXES).
void WRITE_DIBM_D(const int32_t& mode, const Array1<MemberData>& members,
                  const Array1<ElementData>& elements, const Array1<NodeData>& nodes,
                  const int32_t& memb, Vec1<const int32_t> flags, Vec1<const int32_t> units,
                  const int32_t& skip, const Array1<SCompModel>& models,
                  Vec1<const double> disp, Vec1<const double> member_end_axes,
                  const SectionDeformations& sections = {});

// READ_DIBM_D_HEADER, READ_DIBM_D_RECORD  dibm_d read back on a unit the
// caller opened (open_result_file, RESULT_DIBM_D, unformatted): one member's
// header record (c, r1, r2, r3), one step record (three reals). 0 read, -1
// at the end of the file or on a record that is not of that shape.
int READ_DIBM_D_HEADER(const int& unit, std::array<float, 4>& header);
int READ_DIBM_D_RECORD(const int& unit, std::array<float, 3>& values);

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

// WRITE_STBM_D_STEP  One step of stbm_d (slot 6, nothing when it is not
// open): for each output section k of the header, record a with its D[k]
// fibre stresses, then record b with its three section values and its D[k]
// fibre strains. stress and strain hold the sections' fibres one section
// after another (the sum of D values each), section_values three per section.
void WRITE_STBM_D_STEP(const StbmHeader& header, Vec1<const float> stress, Vec1<const float> section_values,
                       Vec1<const float> strain, Vec1<const int32_t> flags, Vec1<const int32_t> units);

// WRITE_FIBRE_STEP  The values of one step to ave_d (slot 15) or Stra_D
// (slot 17), one record of one real each; nothing when the slot is not open.
void WRITE_FIBRE_STEP(const int& slot, Vec1<const float> values, Vec1<const int32_t> flags,
                      Vec1<const int32_t> units);

// READ_INISTR  The initial member forces: a count, then per entry a member
// number and twelve reals (list-directed records); the first real goes into
// state_block values 1 and 9 of a member 1..memb, other entries are read
// and ignored. A count of 0 or less reads nothing more.
// Throws recio::Error on a short or malformed file.
void READ_INISTR(const int32_t& kind, const int32_t& unit, Array1<MemberData>& members,
                 const int32_t& memb);

// ---- Readers of stsp_d, stbm_d, ave_d and Stra_D --------------------------

// Section points a SECTION_POINT_KIND 1..4 of an element carries.
inline constexpr std::array<int, 4> SECTION_POINTS_PER_KIND{2, 4, 3, 5};

// The stsp_d records of a member whose element has SECTION_POINT_KIND
// `point_kind` (1..4), as READ_SPRING_STRESS takes them: two for a kind of
// two section points, three for any other.
inline constexpr int STSP_D_RECORD_COUNT(int point_kind)
{
    return SECTION_POINTS_PER_KIND[std::size_t(point_kind - 1)] == 2 ? 2 : 3;
}

// READ_SPRING_STRESS  One stored step of stsp_d (unit 20) per call.
// status in   0 open (returns 0 opened, -1 not available); -1 close; any
//             other value: read step `step` (from 0), leaving the status
//             unchanged, or -1 with the unit closed when the step could not be
//             read whole (end of the file, a damaged record, a member whose
//             element record or SECTION_POINT_KIND lies outside the model, or
//             a step past the arrays' end).
// member_element      per member (1-based): its element record.
// element_point_kind  per element record (1-based): SECTION_POINT_KIND.
// element_m_type      per element record (1-based): M_TYPE.
// codes, values 1-7   [step][member][5 section points] from index 0. The
//             argument order is the loaders': codes, value 4, 1, 2, 3, then
//             M_TYPE, value 7, 5, 6.
// A member of kind 1 reads two records into points 1 and 2; then, for
// M_TYPE 3 to 6, value 1 at point 3 := value 1 at point 2 x 100000 and value 1
// at point 2 := value 1 at point 1. Any other member reads three records into
// points 1, 3 and 2; then, for M_TYPE 13 and 33, value 1 at point 3 := value 4
// at point 2 x 100000, value 4 at point 2 := value 4 at point 3 and value 4 at
// point 3 := value 4 at point 1. Points 4 and 5 are never written. A record
// shorter than a code and seven reals fills the values it holds and zeros.
void READ_SPRING_STRESS(const ResultCase& c, int& status, const int& step, const int& member_count,
                        Vec1<const int32_t> element_point_kind, Vec1<const int32_t> member_element,
                        std::span<int32_t> codes, std::span<float> values4, std::span<float> values1,
                        std::span<float> values2, std::span<float> values3, Vec1<const int32_t> element_m_type,
                        std::span<float> values7, std::span<float> values5, std::span<float> values6);

// READ_SPRING_STRESS_AS_WRITTEN  The same reading with the records placed
// as the solver writes them: record j of a member at point j (two or three
// records by SECTION_POINT_KIND), values as they stand. The reporter's
// tables take a damper's second record (its dashpot deformation and
// velocity) from point 2.
void READ_SPRING_STRESS_AS_WRITTEN(const ResultCase& c, int& status, const int& step, const int& member_count,
                                   Vec1<const int32_t> element_point_kind, Vec1<const int32_t> member_element,
                                   std::span<int32_t> codes, std::span<float> values4, std::span<float> values1,
                                   std::span<float> values2, std::span<float> values3,
                                   Vec1<const int32_t> element_m_type, std::span<float> values7,
                                   std::span<float> values5, std::span<float> values6);

// READ_STBM_D_HEADER  Reads the output member count N1, the member numbers
// A and their section counts B of stbm_d (unit 5) and closes it. A and B are
// cleared first (as far as they reach). status out: 0 read; -1 N1 is 0, the
// file is not available or short, or N1 is negative or exceeds A or B.
void READ_STBM_D_HEADER(const ResultCase& c, int& status, int& N1, std::span<int32_t> A, std::span<int32_t> B);

// READ_STBM_D  The stress history of one output section (all its fibres)
// and its three section values per step, from stbm_d on unit 59.
// mode 0 (open and select): reads the header (N1, N2 out), lowers r to the
// member's section count (written back; below 1 counts as 0) and selects
// T = B[1] + ... + B[f-1] + r; values_per_step = D[T], fibre_model = C[T].
// mode 1: one stored step; the section's D[T] stresses go to stress at the
// running index, its three section values to section_values as the next
// triple. Any other mode: close, status 0.
// status out: 0, or -1 (unit closed) when the file is not available, the
// header is damaged (N2 not the sum of B, a negative count), f lies outside
// 1..N1 or T names no section, at the end of the file, or when the history
// is complete (total values stored, or stress full).
void READ_STBM_D(const ResultCase& c, const int& mode, int& status, int& N1, int& N2, const int& f, int& r,
                 int& values_per_step, std::span<float> stress, const int& total_values, int& fibre_model,
                 std::span<float> section_values);

// READ_STBM_D_SECTION  As READ_STBM_D for fibre j of the selected section:
// per step, its stress (record a) and strain (record b, after the three
// section values) go to the next entry of stress and strain, and largest
// stress and largest strain rise to their absolute values. Complete when
// steps_to_load entries (or as many as the arrays hold) are stored. A fibre
// j outside 1..D[T] is refused at the open (status -1).
void READ_STBM_D_SECTION(const ResultCase& c, const int& mode, int& status, int& N1, int& N2, const int& f,
                         int& r, const int& j, int& values_per_step, std::span<float> stress,
                         std::span<float> strain, const int& steps_to_load, int& fibre_model,
                         float& largest_stress, float& largest_strain);

// READ_FIBRE_STRESS (ave_d) and READ_FIBRE_STRAIN (Stra_D), unit 5.
// status in   0 open: 0 opened, -1 not available;
//             2 read the header: the number of values per step, or -1 at
//               the end of the file (READ_FIBRE_STRAIN then closes);
//             1 read the values first .. first + chunk into array(first ..):
//               0, or -1 at the end of the file, when array(i .. capacity)
//               are set to 0.0 from the first entry not read;
//             any other value: close, status 0.
// array       1-based; capacity is the caller's count, bounded by its size.
//             Values whose index lies outside 1..capacity are read, to keep
//             the file in step, and not stored.
void READ_FIBRE_STRESS(const ResultCase& c, int& status, Vec1<float> array, const int& capacity,
                       const int& first, const int& chunk);
void READ_FIBRE_STRAIN(const ResultCase& c, int& status, Vec1<float> array, const int& capacity,
                       const int& first, const int& chunk);

}  // namespace dyn
