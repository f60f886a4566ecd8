// presenter/shell/step_loading.h, namespace dynview
// The loop a progress dialog runs over a step reader: one open call, one
// call per stored step while the reader goes on and the user has not
// cancelled, one close call. Plain, so that the dialog, the loaders on demand
// and the benchmarks drive the readers the same way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <new>
#include <vector>

#include "platform/sys/large_pages.h"

namespace dynview {

// The storage of a load whose reads fill the steps one after another. The
// array is not cleared whole before the file is read: zeroing hundreds of
// megabytes first writes every value twice, and on fresh memory faults in
// every page before the first byte is read. Room kept from a load before
// is read over as it stands; fresh room grows with the steps, reaching at
// least to the end of the step each read fills. Once the load ends, every
// value past the last step read whole is zeroed, so that the array holds
// the steps read and zeros, whatever the load found and whatever the array
// held before.
//
// Fresh room of a large store has its pages faulted in by threads of its
// own while the reads fill it: the kernel zeroes every fresh page (and may
// first gather free memory for a large one), work of the order of the read
// itself, which then runs beside the read instead of inside it. The
// threads begin once the reads have read their first step: while they
// fault pages in, the kernel keeps any change to the process's address
// space waiting, for milliseconds at a time, and the first step is where
// the reads (and the dialog that drives them) ask for the memory they read
// through. The threads only ask the kernel to make the pages present; they
// write no value. end_step_load stops and joins them before anything else.

// The time of a large page's worth beyond which the thread faulting a block
// in is slower than the reads that fill it (they write some eight bytes a
// nanosecond): 2 MB in a quarter of a millisecond.
inline constexpr double SLOW_STRIDE_SECONDS = 0.25e-3;

// The front of a block, which the reads fill while the first large page
// past it is tried: where fresh memory is slow, that one page can take
// some five milliseconds to come, and the reads cover some thirty
// megabytes in that time. The front lies on small pages, which come at
// the same pace wherever the memory is.
inline constexpr std::size_t FAULT_FRONT_BYTES = std::size_t(32) << 20;

// Has threads fault in the whole pages of [block, block + bytes), from the
// first on, when the block is large (sys::LARGE_PAGE_STORAGE_FROM), the
// machine has a second core and the kernel can populate pages; else
// nothing. The block's front (FAULT_FRONT_BYTES from its first large page
// boundary) is asked for on small pages, and where the process may run on
// a third core and more up to three helpers fault it in while the first
// thread goes on past it. The first whole large page's worth (2 MB) past
// the front that takes longer than `slow_stride_seconds` has the rest of
// the block asked for on small pages (which then come faster than large
// ones) and the helpers share what is left. `held`: the threads touch
// nothing before reads_begun(block) or a stop. At most one such team per
// block, its work bounded by the block.
void fault_in_ahead(const void* block, std::size_t bytes, double slow_stride_seconds = SLOW_STRIDE_SECONDS,
                    bool held = false);

// Lets the threads made held for `block` begin; nothing where there are
// none or they run.
void reads_begun(const void* block);

// Stops the threads faulting in `block` (they end within one large page of
// work each) and joins them; nothing when there are none.
void stop_faulting_in(const void* block);

// Whether threads were started for `block` and not yet joined.
bool faulting_in(const void* block);

// Makes `values` ready for a load of `total` values: the room it holds
// kept when it is enough (a load again touches no fresh page, and nothing
// is written before the reads), else fresh room for all of them, empty,
// asked for on large pages past its front, with threads held to fault it
// in once the reads begin. False, the array then empty, when the memory
// is not there.
template <class T, class A> bool make_step_room(std::vector<T, A>& values, std::size_t total)
{
    if (values.capacity() >= total) {
        values.resize(total);
        return true;
    }
    try {
        stop_faulting_in(values.data());
        std::vector<T, A>().swap(values);
        values.reserve(total);
        sys::advise_large_pages(values.data(), total * sizeof(T));
        fault_in_ahead(values.data(), total * sizeof(T), SLOW_STRIDE_SECONDS, true);
        return true;
    } catch (const std::bad_alloc&) {
        std::vector<T, A>().swap(values);
        return false;
    }
}

// Before the read of step `step` (0-based) of `per_step` values: the array
// reaches at least to that step's end, never past `total` nor the room
// made. A StepValues array (step_values.h) gains its values unwritten,
// and the read is the first to write them. Another array grows by
// doubling: the values it gains are cleared in a few long passes, which
// the C library writes past the cache, where a short one before every step
// would clear each line through the cache only for the read to write it
// once more. Before step 1, the first step read, the threads faulting
// fresh room in are let begin.
template <class T, class A>
void size_for_step(std::vector<T, A>& values, int step, std::size_t per_step, std::size_t total)
{
    if (step == 1) reads_begun(values.data());
    const std::size_t room = std::min(total, values.capacity());
    const std::size_t end = std::min(std::size_t(std::max(step, 0) + 1) * per_step, room);
    if (values.size() < end) values.resize(std::min(std::max(end, 2 * values.size()), room));
}

// Once the load ends (read, cut short or cancelled): the array of `total`
// values, the first `filled` (the steps read whole) as the reads left
// them, every other one zero.
template <class T, class A> void end_step_load(std::vector<T, A>& values, std::size_t filled, std::size_t total)
{
    stop_faulting_in(values.data());
    if (values.size() > filled) std::fill(values.begin() + std::ptrdiff_t(filled), values.end(), T{});
    values.resize(std::min(total, values.capacity()), T{});
}

// A step reader bound to its arguments: status in/out as the readers take
// it (0 open, -1 close, 1 read), step the stored step to read.
using StepReader = std::function<void(int& status, int step)>;

// The outcome of one load.
struct StepLoad {
    int opened = 0;   // the open call's status (0 opened)
    int loaded = 0;   // steps read whole: 0 .. step_count
    bool ended = false;       // the reader met the end of its file (or refused a step)
    bool cancelled = false;   // the user stopped the load
};

// drive_step_reader  Opens, reads steps 0 .. step_count − 1 and closes.
// cancelled(k) is asked before step k; a cancel at step k leaves k steps
// loaded. A reader that reports the end at step k leaves k. Nothing is read
// when the open fails (opened then holds its status, and no close is made).
StepLoad drive_step_reader(const StepReader& read, int step_count, const std::function<bool(int)>& cancelled);

}  // namespace dynview
