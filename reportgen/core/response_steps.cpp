// reportgen/core/response_steps.cpp, namespace rg
#include "reportgen/core/response_steps.h"

#include <algorithm>

#include "platform/num/array.h"
#include "platform/recio/recio.h"
#include "structure/output/result_layout.h"
#include "structure/eigen/mode_tables.h"
#include "structure/output/node_records.h"

namespace rg {

namespace {

// Both static kinds are read on this one unit, so a caller finishes with one before it opens the
// other.
constexpr int STATIC_STEP_UNIT = 85;

}  // namespace

void READ_RESPONSE_STEPS_REPORT(const dyn::ResultCase& c, const int& code, std::span<float> array, int& status,
                                const int& slot, const int& node_count, int& step_count)
{
    if (code != 5 && code != 6) {
        // Codes outside 2 to 4, such as 0 or 9, fall back to displacement, selector 1.
        const int selector = code >= 2 && code <= 4 ? code : 1;
        dyn::READ_STEP_RECORD(c, selector, array, status, slot, node_count, step_count);
        return;
    }
    if (status == 0) {
        if (!dyn::open_result_file(c, code == 5 ? RESULT_NOFC_S : RESULT_DISP_S, STATIC_STEP_UNIT, true)) {
            status = 1;
            return;
        }
        // The cleared extent is cut to the array, so a step count larger than the array has room
        // for does not write past its end.
        const std::size_t clear = std::min(array.size(), std::size_t(std::max(step_count, 0)) *
                                                              std::size_t(std::max(node_count, 0)) * 3);
        std::fill(array.begin(), array.begin() + std::ptrdiff_t(clear), 0.0f);
        return;
    }
    if (status == -1) {
        recio::try_close(STATIC_STEP_UNIT);
        return;
    }
    if (node_count < 1) return;
    const std::size_t per_step = std::size_t(node_count) * 3;
    // Slot 2 with 100 nodes needs 900 floats; this is tested before the read, so a step without
    // room is not read at all.
    const bool fits = slot >= 0 && (std::size_t(slot) + 1) * per_step <= array.size();
    if (!fits || statsolve::READ_REAL_GROUP_STATIC(
                     STATIC_STEP_UNIT, Vec1<float>(array.data() + std::size_t(slot) * per_step, per_step), 3) != 0) {
        recio::try_close(STATIC_STEP_UNIT);
        status = -1;
        // When slots are filled in order from 0, the failing slot number equals the whole steps
        // held: a failure in slot 7 leaves slots 0 to 6, which is 7 steps.
        step_count = slot;
    }
}

void READ_MODE_COUNT_REPORT(const dyn::ResultCase& c, int& n_mode)
{
    // Starts below zero, so a count the reader leaves untouched comes out as 0 modes.
    int count = -1;
    dyn::READ_MODE_COUNT(c, count);
    n_mode = std::max(count, 0);
}

void READ_MODE_D(const dyn::ResultCase& c, const int& node_count, const int& member_count, std::span<float> mode,
                 int& error, const int& mode_order)
{
    (void)member_count;
    if (c.flag(dyn::RESULT_MODE_D) != 1 || c.flag(dyn::RESULT_OMEG_D) != 1) {
        error = 1;
        return;
    }
    std::fill(mode.begin(), mode.end(), 0.0f);
    float omega = 0.0f;
    int status = 1;
    dyn::READ_MODE_SHAPE(c, mode, node_count, omega, mode_order, status);
    if (status != 0) {
        // Cleared a second time because the reader may have filled part of the array before it
        // failed.
        std::fill(mode.begin(), mode.end(), 0.0f);
        error = 2;
        return;
    }
    error = 0;
}

}  // namespace rg
