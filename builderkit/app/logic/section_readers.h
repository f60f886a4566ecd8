// builderkit/app/logic/section_readers.h, namespace sm::app
// The builder's readers of the section results "stbm_d" (kind 41) of a case
// whose dynamic analysis has run: the members with section results, the
// fibre stresses of one section over the steps and one fibre's two values
// over the steps. They are the builder's forms of the solver's own stbm_d
// readers (structure/output/member_records.h), which they call, so that the
// file has one reader beside its writer. Each looks at the kind's read flag
// (flag A) first.
//
// Record layout (the solver's writer): N; the N member numbers; their N
// section counts; S; the S fibre-section numbers; the S fibre counts; then
// per step and section k = 1 .. S two records: the D[k] fibre stresses,
// and three section values followed by the D[k] fibre strains.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "casehub/session.h"
#include "structure/casefiles/result_case.h"

namespace sm::app {

// The case's files as the solver's readers take them: flag A and the path
// of every kind.
dyn::ResultCase result_case_of(const casehub::Session& s);

// READ_STBM_D_MEMBERS  status 0 and the count N of members with section
// results, the first min(N, 10) member numbers in `members` (cleared
// first); -1 when the file cannot be read or N is 0.
void READ_STBM_D_MEMBERS(const dyn::ResultCase& c, int& status, int& N, std::array<std::int32_t, 10>& members);

// READ_SECTION_STRESS_SM  The fibre stresses of one section over the steps.
// mode 0  reads the header (N, S out) and chooses the section of `member`
//         (1-based among the N) at `section` (lowered to the member's
//         section count and given back; below 1 the member's first
//         section's predecessor sum alone, as the solver's reader takes
//         it); gives its fibre count and fibre-section number. The file
//         stays open for mode 1.
// mode 1  reads step after step to the end of the file: the section's
//         fibre stresses go one step after another into `values` (up to
//         `capacity` values), its three section values per step into
//         `displacements` (as far as it holds them). The end of the file
//         ends the reading quietly; so does a full buffer. `steps` gives
//         back the steps read whole before either: a run that stopped
//         early holds fewer than its control data plan. The step that
//         fills the buffer is not counted, so a caller that wants n steps
//         counted gives room for n + 1.
// status  0, or -1 when the file cannot be read, its header is damaged or
//         the member or section is not in it.
void READ_SECTION_STRESS_SM(const dyn::ResultCase& c, const int& mode, int& status, int& N, int& S,
                            const int& member, int& section, int& fibre_count, std::span<float> values,
                            const int& capacity, int& fibre_section, std::span<float> displacements,
                            int& steps);

// READ_FIBRE_HISTORY_SM  One fibre's stress (first) and strain (second)
// over the steps of the chosen section. mode 0 as READ_SECTION_STRESS_SM,
// refusing a fibre outside 1 .. the section's fibre count (-1); mode 1
// resets both maxima, reads up to `capacity` steps into `first` and
// `second`, and keeps their largest absolute values; `steps` as above.
void READ_FIBRE_HISTORY_SM(const dyn::ResultCase& c, const int& mode, int& status, int& N, int& S,
                           const int& member, int& section, const int& fibre, int& fibre_count,
                           std::span<float> first, std::span<float> second, const int& capacity,
                           int& fibre_section, float& first_largest, float& second_largest, int& steps);

// READ_FIBRE_SECTION_SM  Section number `wanted` of the case's fibre
// section file (kind 54, unit 7, builderkit/core/fibre_file.h): its 20
// section values, each fibre's x (word 2) and y (word 3) and its reference
// value, the scale of its colour: |word 6|, for code 2 the larger of
// |word 6| and |word 15|, for code 3 |word 13|.
// status  0 found; 1 the kind's read flag is off; 2 the file does not
//         open, holds no section, ends or breaks before the section, or
//         does not hold it. The unit is closed in every case.
void READ_FIBRE_SECTION_SM(const casehub::Session& s, int& status, const int& wanted,
                           std::array<float, 20>& values, std::vector<std::array<float, 2>>& coordinates,
                           std::vector<float>& references);

}  // namespace sm::app
