// structure/output/result_layout.h, namespace statsolve
// The record layouts of the static result files: the one contract between
// the static solver, which writes them, and the presenters, which read them
// back step group by step group. Writer and reader of each layout live here
// together and take the member's element type code (its ELEMENT_TYPE) and
// section count from the same functions, so that both always agree.
//
// Unformatted files: every record framed by its 4-byte little-endian byte
// length before and after; integers I4, reals rounded to R4. Text files: one
// line per record, ended by CR LF. A step group is what one load step adds.
// Readers return 0 read, -1 the file ended at the first record of the group
// (the end of the data), 1 anything else (a short or malformed group).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/num/array.h"

namespace statsolve {

// ---- node files "nofc_s", "disp_s", "disp_l" and member file "shar_s" ----
// One record per node (3 R4) or per member (12 R4), in file order.
// values: records x per_record reals, record by record.
void WRITE_REAL_GROUP_STATIC(const int& unit, Vec1<const double> values, const int& per_record);
int READ_REAL_GROUP_STATIC(const int& unit, Vec1<float> values, const int& per_record);

// ---- "stsp_s": section forces ----------------------------------------------
// One record: I4 code, then 7 R4 (N, My, -Mz, plasticity value, Qy, Qz, Mx).
struct SectionForceRecord {
    std::int32_t code = 0;
    std::array<float, 7> v{};
    bool operator==(const SectionForceRecord&) const = default;
};

// Records per member: 2 for element types 2 to 10; 3 for 18 and 19; the
// model's section count (at least 2) for the arbitrary models 51 to 70;
// the member model's section count (2 or 3) for every other type.
int STSP_RECORD_COUNT(const int& element_type, const int& sections);

// The item that a record of an element type stores scaled by 1e-5 (a state
// value far larger than the forces beside it): item 2 of record 2 for
// types 3 and 4, item 5 of record 3 for types 18 and 19; 0 for none. Items
// count from 1 over the record (item 1 is the code).
int STSP_SCALED_ITEM(const int& element_type, const int& record);

// Plasticity function value of a section: (N/Np)² + √((My/Mpy)² +
// (Mz/Mpz)²), each quotient whose divisor is 0 counting as 0, at most the
// largest 4-byte real (a capacity far below the forces would overflow it):
// the value the displays show.
double PLASTICITY_VALUE(const double& N, const double& My, const double& Mz, const double& Np,
                        const double& Mpy, const double& Mpz);

// The first member of a step whose plasticity ratio the 4-byte reals of a
// member result file cannot hold (member 0: none yet), and that ratio.
struct UnrecordableRatio {
    int member = 0;
    double ratio = 0.0;
};

// RECORDED_RATIO  The plasticity ratio of a section of member m as a result
// record holds it: the function value of PLASTICITY_VALUE, held at the
// largest 4-byte real. A ratio beyond it is no result: when first is given
// and holds no member yet, m and the ratio are kept there, for the run to
// stop on the step that wrote it rather than keep its files.
double RECORDED_RATIO(const double& N, const double& My, const double& Mz, const double& Np, const double& Mpy,
                      const double& Mpz, const int& m, UnrecordableRatio* first);

// The section records of one member as the element layer hands them over,
// unscaled; the writer applies the 1e-5 of STSP_SCALED_ITEM and the reader
// restores it.
struct MemberSectionForces {
    int element_type = 0;
    int sections = 0;   // sections of the member's model
    std::vector<SectionForceRecord> records;   // STSP_RECORD_COUNT records
};
// status out: 0 written; 1 a member whose record count disagrees with
// STSP_RECORD_COUNT (nothing of the group is written).
void WRITE_SECTION_FORCES_STATIC(const int& unit, const std::vector<MemberSectionForces>& members, int& status);
// members in: element_type and sections of every member; out: records.
int READ_SECTION_FORCES_STATIC(const int& unit, std::vector<MemberSectionForces>& members);

// ---- "stbm_s": fibre stresses and strains of listed members ----------------
// Sections of a listed member: 2 for element types 11 and 13, 1 for 18, 3
// for 12 and 14, the model's section count for 51 to 70; 0 (not kept) for
// any other type.
int STBM_SECTION_COUNT(const int& element_type, const int& sections);

struct FibreOutputHeader {
    std::vector<std::int32_t> members;         // M kept member numbers, list order
    std::vector<std::int32_t> section_counts;  // per member
    std::vector<std::int32_t> section_numbers; // S: per section, its fibre section number
    std::vector<std::int32_t> fibre_counts;    // S: per section, F
    bool operator==(const FibreOutputHeader&) const = default;
};
// Header of "stbm_s": M; then (M > 0) the member numbers, their section
// counts, S, the S section numbers and the S fibre counts.
void WRITE_FIBRE_OUTPUT_HEADER_STATIC(const int& unit, const FibreOutputHeader& h);
// 0 read; 1 short, malformed or inconsistent (counts that disagree, M
// outside 0..10, a count below 0).
int READ_FIBRE_OUTPUT_HEADER_STATIC(const int& unit, FibreOutputHeader& h);

// One section of a step group: record A the F fibre stresses; record B the
// axial strain, the two curvatures and the F fibre strains.
struct FibreSectionState {
    std::vector<float> stress;       // F
    std::array<float, 3> section{};  // axial strain, curvature y, curvature z
    std::vector<float> strain;       // F
    bool operator==(const FibreSectionState&) const = default;
};
void WRITE_FIBRE_OUTPUT_GROUP_STATIC(const int& unit, const std::vector<FibreSectionState>& sections);
// sections out: S entries, sized from the header's fibre counts.
int READ_FIBRE_OUTPUT_GROUP_STATIC(const int& unit, const FibreOutputHeader& h,
                                   std::vector<FibreSectionState>& sections);

// ---- "linr_s" and "sry_s": fibre values of a step ------------------------
// Header: one I4, concrete_stress_out + 10 bane_out. Body: one R4 per record.
void WRITE_FIBRE_VALUES_HEADER_STATIC(const int& unit, const int& concrete_stress_out, const int& bane_out);
void WRITE_FIBRE_VALUES_STATIC(const int& unit, Vec1<const double> values);
int READ_FIBRE_VALUES_HEADER_STATIC(const int& unit, int& header);
int READ_FIBRE_VALUES_STATIC(const int& unit, Vec1<float> values);

// ---- text files ------------------------------------------------------------
// "pd_s": 0.0, 0.0, S1, S2 (4E14.6).
void WRITE_LOAD_FACTOR_LINE_STATIC(const int& unit, const double& s1, const double& s2);
// One "pd_s" line read back, its four values free-format: 0 read (s1, s2
// written); -1 the file ended before the line; 1 a line that does not hold
// four numbers (s1, s2 unchanged).
int READ_LOAD_FACTOR_LINE_STATIC(const int& unit, float& s1, float& s2);
// "engy_s": step, S1, S2, strain energy, work of case 1, work of case 2 (6E16.8).
void WRITE_ENERGY_LINE_STATIC(const int& unit, const double& step, const double& s1, const double& s2,
                              const double& energy, const double& work1, const double& work2);
// One "engy_s" line read back: values = step, S1, S2, energy, work 1, work 2.
// 0 read; -1 the file ended before the line; 1 a line that does not hold
// six numbers (values unchanged).
int READ_ENERGY_LINE_STATIC(const int& unit, std::array<float, 6>& values);

}  // namespace statsolve
