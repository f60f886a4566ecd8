// reportgen/core/story_steps.h, namespace rg
// The step results the story reports compute from, loaded whole into memory
// through the readers beside the dynamic solver's writers: the member end
// forces of stsp_d and the node displacements, velocities and absolute
// accelerations of disp_d, vel_d and absa_d. A file that is missing or ends
// before the announced steps is reported; no slot keeps a value from an
// earlier load.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/num/array.h"
#include "structure/casefiles/result_case.h"

namespace rg {

// READ_STSP_D_REPORT  stsp_d one step per call, into the eight step arrays
// ([step][member][5], from index 0, in this argument order: state codes,
// capacity ratio, N, My, Mz, Mt, Qy, Qz). Point j of a member holds its
// j-th stress record of the step as the solver writes it (the i end, the
// j end, then the centre).
// mode  in/out  0 open: 0 opened, −1 not available; −1 close; any other value
//               reads the next stored step into slot `slot` (from 0) and
//               comes back −1, the file closed, when the step could not be
//               read whole.
// point_kind, m_type  per element record (1-based): SECTION_POINT_KIND, M_TYPE.
// member_element      per member (1-based): its element record.
void READ_STSP_D_REPORT(const dyn::ResultCase& c, int& mode, const int& slot, const int& N,
                        Vec1<const int32_t> point_kind, Vec1<const int32_t> member_element,
                        Vec1<const int32_t> m_type, std::span<int32_t> F_stat_spring, std::span<float> F_fay,
                        std::span<float> F_n_spring, std::span<float> F_my_spring, std::span<float> F_mz_spring,
                        std::span<float> F_mt_spring, std::span<float> F_qy_spring, std::span<float> F_qz_spring);

// spring_steps_hold_shears  Whether the member records of stsp_d carry the
// shear forces Qy and Qz: both time-history solvers write a state code and
// seven reals a record; a file of the shorter layout, a code and four (N,
// My, Mz and a capacity ratio), has no shears, which would read as zeros.
// A file that does not open or holds no record answers true: its reader
// reports that.
bool spring_steps_hold_shears(const dyn::ResultCase& c);

// The step arrays of one story report, sized by read_story_steps.
struct StorySteps {
    std::vector<float> F_disp, F_vel, F_accab;   // [step][node][3]
    std::vector<int32_t> F_stat_spring;           // [step][member][5]
    std::vector<float> F_fay, F_n_spring, F_my_spring, F_mz_spring, F_mt_spring, F_qy_spring, F_qz_spring;
    // The array that could not be had, after a status 3 of the readers.
    const char* failed_array = nullptr;
};

// allocate_spring_steps  The eight force arrays of `steps`, `forces` entries
// each and cleared, in the order F_fay, F_n_spring, F_my_spring,
// F_mz_spring, F_mt_spring, F_qy_spring, F_qz_spring, F_stat_spring; false
// when one cannot be had (all eight released, failed_array naming it).
bool allocate_spring_steps(StorySteps& steps, std::size_t forces);

// allocation_failure_message  "Sorry! Memory allocation failure.[name]" for
// the arrays of the story reports (F_fay … F_stat_spring, F_disp, F_vel,
// F_accab, m_shear, m_shear_mem, FF_mass); the bare text for another name.
const char* allocation_failure_message(const char* name);

// read_spring_steps  Loads S steps of stsp_d alone into the eight force
// arrays of `steps` (sized and cleared first); status and missing_kind as
// read_story_steps gives them.
void read_spring_steps(const dyn::ResultCase& c, const int& S, const int& member_count,
                       Vec1<const int32_t> point_kind, Vec1<const int32_t> member_element,
                       Vec1<const int32_t> m_type, StorySteps& steps, int& status, int& missing_kind);

// read_node_steps  Loads S steps of disp_d, vel_d and absa_d into F_disp,
// F_vel and F_accab of `steps` (each sized and cleared first); the force
// arrays are left as they are. status and missing_kind as read_story_steps
// gives them.
void read_node_steps(const dyn::ResultCase& c, const int& S, const int& node_count, StorySteps& steps, int& status,
                     int& missing_kind);

// read_story_steps  Loads S steps of stsp_d and disp_d and, with floors set,
// of vel_d and absa_d, every array sized and cleared first.
// status     out  0 all read; 1 a file is not available; 2 a file ended
//                 before step S (its later steps read as 0); 3 an array
//                 could not be had (steps.failed_array names it). missing_kind
//                 names the file of a status 1 or 2 (RESULT_STSP_D, ...).
void read_story_steps(const dyn::ResultCase& c, const int& S, const int& node_count, const int& member_count,
                      Vec1<const int32_t> point_kind, Vec1<const int32_t> member_element,
                      Vec1<const int32_t> m_type, const bool& floors, StorySteps& steps, int& status,
                      int& missing_kind);

}  // namespace rg
