/*
 * Reads a few figures from the case files and hands them to the caller through reference
 * parameters. The three loaders are independent and report no error: a failed read leaves the
 * caller's values as they were, except for the added count, which becomes 0. READ_STEP_TOTALS
 * needs an output interval as input, so that value must be set before the call.
 */
#include "statsolve/app/logic/display_loaders.h"

#include <array>
#include <cstdint>
#include <vector>

#include "display/structure_display.h"
#include "platform/num/array.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/control/static_control_readers.h"

namespace statsolve::app {

// Adds to element_count instead of setting it: 120 elements and a header count of 30 give 150.
// Calling it twice without resetting the total counts the same elements twice.
void READ_SECTIO_HEADER(int& element_count, int& added, float& third)
{
    added = 0;
    int ierr = 0;
    OPEN_KIND_FILE_STATIC(KIND_SECTIO, SECTIO_UNIT, ierr);
    if (ierr != 0) return;
    std::int32_t count = 0, other = 0;
    float real = 0.0f;
    const recio::Result r = recio::try_read(SECTIO_UNIT, "*", count, other, real);
    (void)recio::try_close(SECTIO_UNIT);
    // The unit is already closed here, so a rejected header leaves no file open. The bounds are
    // checked before the count reaches the total.
    if (!r.ok() || count < 0 || count > dyn::disp::MAX_DISPLAY_COUNT) return;
    added = count;
    third = real;
    element_count += added;
}

void READ_OUTPUT_INTERVAL(int& interval)
{
    int err = 0, step_interval = 0, load_node = 0, load_direction = 0, displacement_node = 0;
    int displacement_direction = 0, i16 = 0, i17 = 0, i18 = 0, i19 = 0, i20 = 0, i21 = 0, i22 = 0, i23 = 0;
    int zero = 0, i25 = 0, i26 = 0, i27 = 0, i24 = 0;
    double real1 = 0.0, real2 = 0.0;
    std::vector<std::int32_t> list(OUTPUT_MEMBER_LIST + 1, 0);
    READ_SOUTCL(err, step_interval, load_node, load_direction, displacement_node, displacement_direction, real1,
                Vec1<std::int32_t>(list), i16, i17, i18, i19, real2, i20, i21, i22, i23, zero, i25, i26, i27, i24);
    // An interval below 1 is refused and the caller's value stays.
    if (err == 0 && step_interval >= 1) interval = step_interval;
}

void READ_STEP_TOTALS(int& init_imperfection, float& amp_imperfection, int& load_total, int& displacement_total,
                      const int& interval)
{
    int err = 0, imperfection = 0, i28 = 0, nm_load = 0, nm_disp = 0, i30 = 0, it = 0, roop = 0, method = 0;
    int jikuzero = 0, i53 = 0;
    double amp = 0.0, eps = 0.0, beta = 0.0, alph = 0.0;
    std::vector<double> load_amps(2 * MAX_LOAD_STAGES, 0.0), disp_amps(MAX_DISP_STAGES, 0.0);
    std::vector<std::int32_t> load_steps(MAX_LOAD_STAGES, 0), disp_stages(3 * MAX_DISP_STAGES, 0);
    // Not the buckling type: the totals count the load stages whatever the
    // analysis, as the control panel shows them.
    const int analysis_type = 0;
    READ_SCONTL(err, analysis_type, imperfection, amp, i28, nm_load, Mat1<double>(load_amps, MAX_LOAD_STAGES, 2),
                Vec1<std::int32_t>(load_steps), nm_disp, Mat1<std::int32_t>(disp_stages, MAX_DISP_STAGES, 3),
                Vec1<double>(disp_amps), i30, it, eps, roop, method, beta, jikuzero, alph, i53, interval);
    // The totals are cleared only after this test, so a failed read keeps the previous ones.
    // Stages of 10, 20 and 5 steps then sum to 35.
    if (err != 0) return;
    init_imperfection = imperfection;
    amp_imperfection = static_cast<float>(amp);
    load_total = 0;
    for (int s = 1; s <= nm_load; ++s) load_total += load_steps[static_cast<std::size_t>(s - 1)];
    displacement_total = 0;
    // Reads one entry per stage from the first MAX_DISP_STAGES entries of the array, not all three
    // values of a stage.
    for (int s = 1; s <= nm_disp; ++s) displacement_total += disp_stages[static_cast<std::size_t>(s - 1)];
}

}  // namespace statsolve::app
