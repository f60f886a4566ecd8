// statsolve/core/results/state_runs.h, namespace statsolve
// Where the fibres (springs) of one section of a member of the section-file
// families keep their state: a run of consecutive SPRING_STATE_RECORDs and
// the section's slot (first state index, stiffness sums and, in reals 9 to
// 11, its accumulated axial strain and curvatures about y and z). The
// fibre step records and the member-section records both read through
// here, so that they name the same records.
#pragma once

#include <cstdint>

#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"

namespace statsolve {

// `count` state records from `first` in tables->FIBRE_STATE_TABLE; first is
// 0 when the tables hold no record for the section, and slot is null when
// they hold no slot for it.
struct StateRun {
    const dyn::FibreSectionTables* tables = nullptr;
    std::int32_t first = 0, count = 0;
    const double* slot = nullptr;   // the section's slot words 1..12 at slot[0..11]
};

// Section (or part) k of a member of one of the section-file types (11 to
// 19 by their layouts): its count from the element's range pair k, its
// slot the k-th block of the member's record.
StateRun section_run(const dyn::FibreSectionTables& t, const dyn::MemberData& md, const dyn::ElementData& ed, int k);

// Internal element j of an arbitrary member (types 51 to 70), whose list
// entry is ne: its count from the section reader's count record, its slot
// the member's section record of that element.
StateRun internal_run(const dyn::FibreSectionTables& t, const dyn::MemberData& md, const dyn::NewElementEntry& ne,
                      int j);

// Stress and strain words of a SPRING_STATE_RECORD (counted from 0).
inline constexpr int STATE_STRAIN = 1, STATE_STRESS = 4;
// Slot words (counted from 1) of the accumulated axial strain; the
// curvatures about y and z follow.
inline constexpr int SLOT_DEFORMATION = 10;

}  // namespace statsolve
