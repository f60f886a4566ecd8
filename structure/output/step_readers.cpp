// The readers of the node and member step files (node_records.h,
// node_forces.h): one stored step per call, read as one run of records.
#include <algorithm>
#include <cmath>

#include "structure/output/node_forces.h"
#include "structure/output/node_records.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// The slots an open promised to clear and no read has written yet. A load
// writes nearly every slot, so clearing them all at the open would write
// the whole array twice: the reads clear only what they pass over, and the
// close (or the end of the file) clears the slots left behind. One state
// serves the one step unit.
struct PendingClear {
    float* base = nullptr;     // the array the open was given; null: nothing pending
    std::size_t end = 0;       // reals promised cleared, from base
    std::size_t written = 0;   // reals from base written or cleared so far
};
PendingClear pending;

void clear_range(std::span<float> array, std::size_t from, std::size_t to)
{
    if (from < to) std::fill(array.begin() + std::ptrdiff_t(from), array.begin() + std::ptrdiff_t(to), 0.0f);
}

void promise_clear(std::span<float> array, int steps, int items, int per)
{
    pending = {};
    if (steps < 1 || items < 1) return;
    pending.base = array.data();
    pending.end = std::min(array.size(), std::size_t(steps) * std::size_t(items) * std::size_t(per));
}

// Clears the promised slots up to `to` (reals from the array's start) that
// no read has written, when `array` is the one the open was given.
void clear_pending_to(std::span<float> array, std::size_t to)
{
    if (!pending.base || array.data() != pending.base) return;
    to = std::min(to, pending.end);
    if (to > pending.written) {
        clear_range(array, pending.written, to);
        pending.written = to;
    }
}

// Clears every promised slot not yet written and forgets the promise.
void settle_pending(std::span<float> array)
{
    clear_pending_to(array, pending.end);
    pending = {};
}

// Reads step `step` (items records of `per` reals) into its slot. False when
// the step could not be read whole; the unit is then closed.
bool read_step(std::span<float> array, int step, int items, int per, float* largest)
{
    const std::size_t n = std::size_t(items) * std::size_t(per);
    if (step < 0 || (std::size_t(step) + 1) * n > array.size()) {
        settle_pending(array);
        recio::try_close(STEP_READ_UNIT);
        return false;
    }
    const std::size_t first = std::size_t(step) * n;
    const std::span<float> slot = array.subspan(first, n);
    clear_pending_to(array, first);
    std::size_t got = 0;
    const recio::Result r = recio::try_read_record_run(STEP_READ_UNIT, slot, std::size_t(per), got);
    if (largest)
        for (std::size_t k = 0; k < got * std::size_t(per); ++k) *largest = std::max(*largest, std::abs(slot[k]));
    if (pending.base == array.data() && first + got * std::size_t(per) > pending.written)
        pending.written = first + got * std::size_t(per);
    if (r.ok()) return true;
    settle_pending(array);
    recio::try_close(STEP_READ_UNIT);
    return false;
}

// Open, close or read for the step readers; kind 0 is not available.
void step_call(const ResultCase& c, int kind, std::span<float> array, int& status, int step, int items, int per,
               int* step_count, float* largest, bool clear)
{
    if (status == 0) {
        pending = {};
        if (kind == 0 || !open_result_file(c, kind, STEP_READ_UNIT, true)) {
            status = 1;
            return;
        }
        if (clear && step_count) promise_clear(array, *step_count, items, per);
        return;
    }
    if (status == -1) {
        settle_pending(array);
        recio::try_close(STEP_READ_UNIT);
        return;
    }
    if (items < 1) return;
    if (!read_step(array, step, items, per, largest)) {
        status = -1;
        if (step_count) *step_count = step;
    }
}

}  // namespace

void READ_STEP_RECORD(const ResultCase& c, const int& selector, std::span<float> array, int& status,
                      const int& step, const int& node_count, int& step_count)
{
    constexpr int kinds[4] = {RESULT_DISP_D, RESULT_VEL_D, RESULT_ACC_D, RESULT_ABSA_D};
    const int kind = selector >= 1 && selector <= 4 ? kinds[selector - 1] : 0;
    step_call(c, kind, array, status, step, node_count, 3, &step_count, nullptr, true);
}

void READ_SHAR_D(const ResultCase& c, std::span<float> array, int& status, const int& step,
                 const int& member_count, int& step_count)
{
    step_call(c, RESULT_SHAR_D, array, status, step, member_count, 12, &step_count, nullptr, true);
}

void READ_STEP_RECORD2(const ResultCase& c, const int& selector, std::span<float> array, int& status,
                       const int& step, const int& node_count, float& largest)
{
    const int kind = selector == 5 ? RESULT_NOFC_D : selector == 6 ? RESULT_HING_D : RESULT_DISP_D;
    step_call(c, kind, array, status, step, node_count, 3, nullptr, &largest, false);
}

}  // namespace dyn
