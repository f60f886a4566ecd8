// statsolve/core/results/fibre_records.h, namespace statsolve
// The fibre step records of "linr_s" (stresses) and "sry_s" (strains): after
// their one-integer header, one block per recorded step of one
// single-precision value per record, over a fixed order of positions: the
// fibres of the fibre sections and the values of the section springs and
// hinge components of every member whose stress output is on, in member
// order. The presenter knows the block length only from the model and the
// header, so the count, the gather and the order below must agree exactly.
//
// Per member, by ELEMENT_TYPE (c: concrete_stress_out is 1; b: bane_out is
// 1; any other value is off):
//   11, 15    if c, the concrete of sections 1 and 2; then their steel
//   12        if c, the concrete of sections 1, 2, 3; then their steel
//   16        if b, the values of parts 1 and 2;  17: of parts 1, 2, 3
//   18, 19    if b, the values of the member's one part
//   51 to 70  over the internal elements: if c the concrete of each fibre
//             element, then the steel of each, then if b the values of
//             each spring-type element (kinds 4, 5, 6, 8, 9)
// The concrete of a section are its fibres before first_steel_fibre, the
// steel the rest; a section whose output flag is 0 gives nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {
struct ElementFamilyTables;
}

namespace statsolve {

// Fibre_step_records: the block of the last recorded step and whether each
// file still owes it. The driver's preliminary calculation counts and sizes
// it; the gather after each recorded step fills it; the two writers, on two
// threads of the post-step and closing regions, each empty their own half.
// It outlives a run call, so a stopped run writes its block when resumed.
struct FibreStepRecords {
    std::int32_t n_fibre_values = 0;        // positions of one block; 0 when "linr_s" is closed
    std::vector<float> fibre_stress_step;   // n_fibre_values stresses, when n_fibre_values > 0
    std::vector<float> fibre_strain_step;   // n_fibre_values strains, when also "sry_s" is open
    std::int32_t stress_step_pending = 0;   // 1: fibre_stress_step not yet written
    std::int32_t strain_step_pending = 0;   // 1: fibre_strain_step not yet written
    void reset() { *this = FibreStepRecords{}; }
};
extern FibreStepRecords Fibre_step_records;   // defined in fibre_records.cpp

// The model the positions are read from: the member and element records,
// the families' section tables (types 11 to 14 and the arbitrary models in
// chains.sections, 15 to 19 in hinge.fibre; the section numbers and output
// flags of the section file in both), the internal-element list and the
// arbitrary models (S_COMP_MODEL, model number ELEMENT_TYPE - 50).
struct FibreOutputModel {
    const Array1<dyn::MemberData>& members;
    const Array1<dyn::ElementData>& elements;
    int memb = 0;
    dyn::ElementFamilyTables& families;
    Vec1<const dyn::NewElementEntry> internal;
    Vec1<const dyn::SCompModel> models;
};

// COUNT_FIBRE_OUTPUT_VALUES  The positions of one block, taken once after
// the result files are open: 0 unless "linr_s" (flags entry 10) is open,
// whatever "sry_s" is. A section's concrete and steel are clamped to its
// fibre count, so that the gather never reads another section's records.
void COUNT_FIBRE_OUTPUT_VALUES(const FibreOutputModel& model, Vec1<const std::int32_t> flags,
                               const int& concrete_stress_out, const int& bane_out, std::int32_t& n_fibre_values);

// ALLOCATE_FIBRE_STEP_ARRAYS  The step arrays for n_fibre_values positions:
// the stresses when the count is not 0, the strains as well when "sry_s"
// is open; both marks cleared.
void ALLOCATE_FIBRE_STEP_ARRAYS(const std::int32_t& n_fibre_values, Vec1<const std::int32_t> flags,
                                FibreStepRecords& records);

// GATHER_FIBRE_STEP_VALUES  After a step: unless skip is set or "linr_s" is
// closed, the stress (word 4 of each position's SPRING_STATE_RECORD) into
// fibre_stress_step and, with "sry_s" open, the strain (word 1) into
// fibre_strain_step, both in single precision, and the marks of the arrays
// it filled set. A position whose records the tables do not hold reads 0,
// so that every block keeps the counted length.
void GATHER_FIBRE_STEP_VALUES(const FibreOutputModel& model, Vec1<const std::int32_t> flags,
                              const int& concrete_stress_out, const int& bane_out, const int& skip,
                              FibreStepRecords& records);

// WRITE_FIBRE_STRESS_STEP / WRITE_FIBRE_STRAIN_STEP  A pending block as
// n_fibre_values records on the file's unit when the file is open and the
// count is not 0; the mark is cleared in every case. Each touches only its
// own array, mark and unit, so the two may run at the same time.
void WRITE_FIBRE_STRESS_STEP(Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units,
                             FibreStepRecords& records);
void WRITE_FIBRE_STRAIN_STEP(Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units,
                             FibreStepRecords& records);

}  // namespace statsolve
