// statsolve/app/logic/display_buffers.cpp, namespace statsolve::app
#include "statsolve/app/logic/display_buffers.h"

#include <algorithm>
#include <new>

namespace statsolve::app {

namespace {

// Copies `from` into `to` when both hold the same count (a set sized for
// another model is left alone).
template <class T>
void copy_into(const std::vector<T>& from, std::vector<T>& to)
{
    // std::copy does not check the room in the target, so the sizes are compared first. A mismatch
    // is skipped silently and the caller is not told.
    if (from.size() == to.size()) std::copy(from.begin(), from.end(), to.begin());
}

// Widens both factors before multiplying, and treats a negative item count as 0 so that it cannot
// turn into a huge size. 3 per node and 100 nodes give 300.
std::size_t count_of(std::int32_t per, std::int32_t items) { return std::size_t(per) * std::size_t(items > 0 ? items : 0); }

// `count` zeros for the window's array and for the worker's; false when the
// memory cannot be had (both then stay as they were).
template <class T>
bool zeroed_pair(std::size_t count, std::vector<T>& shown, std::vector<T>& spare)
{
    // Both vectors are built as locals first; the moves into place come only after the second
    // allocation has succeeded, which keeps the pair at equal size.
    try {
        std::vector<T> a(count, T{}), b(count, T{});
        shown = std::move(a);
        spare = std::move(b);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

}  // namespace

// The Vec1 members refer to the vectors' storage, so this set must outlive the view and must not
// be resized or moved from while the view is in use.
statsolve::StaticDisplays DisplayArrays::view()
{
    statsolve::StaticDisplays v;
    v.disp_on = disp_on;
    v.disp = Vec1<float>(disp);
    v.force_on = force_on;
    v.force = Vec1<float>(force);
    v.member_on = member_on;
    v.ratio = Vec1<float>(ratio);
    v.n = Vec1<float>(n);
    v.my = Vec1<float>(my);
    v.mz = Vec1<float>(mz);
    v.state = Vec1<std::int32_t>(state);
    v.kind = Vec1<std::int32_t>(kind);
    return v;
}

bool StaticDisplayBuffers::allocate_displacements(std::int32_t nodes)
{
    // The switch is tested first, so a repeated call neither reallocates nor clears values already
    // shown. It also means that a different node count passed later does not change the size.
    if (shown_.disp_on == 0 && !zeroed_pair(count_of(3, nodes), shown_.disp, spare_.disp)) return false;
    shown_.disp_on = 1;
    return true;
}

bool StaticDisplayBuffers::allocate_nodal_vectors(std::int32_t nodes)
{
    if (shown_.force_on == 0 && !zeroed_pair(count_of(3, nodes), shown_.force, spare_.force)) return false;
    shown_.force_on = 1;
    return true;
}

bool StaticDisplayBuffers::allocate_member_results(std::int32_t members)
{
    if (shown_.member_on != 0) return true;
    const std::size_t five = count_of(5, members);
    // Stops at the first pair that fails. Pairs made before it stay allocated, but member_on
    // remains 0, so nothing treats the set as complete and a later call builds all six again. For
    // 10 members that is 50 entries in five arrays and 10 in kind.
    const bool all = zeroed_pair(five, shown_.ratio, spare_.ratio) && zeroed_pair(five, shown_.n, spare_.n)
                     && zeroed_pair(five, shown_.my, spare_.my) && zeroed_pair(five, shown_.mz, spare_.mz)
                     && zeroed_pair(five, shown_.state, spare_.state)
                     && zeroed_pair(count_of(1, members), shown_.kind, spare_.kind);
    if (!all) return false;
    shown_.member_on = 1;
    return true;
}

// Each group is handed over once, when the window side has it and the worker's set does not. On
// later calls the worker's switch is already 1, so its values are left untouched.
void StaticDisplayBuffers::arm(DisplayArrays& work)
{
    if (shown_.disp_on != 0 && work.disp_on == 0) {
        // The move has to come before the copy: it gives work.disp the size that copy_into
        // requires. The spare is empty afterwards and is not needed again, as disp_on in the shown
        // set prevents another allocation.
        work.disp = std::move(spare_.disp);
        copy_into(shown_.disp, work.disp);
        work.disp_on = 1;
    }
    if (shown_.force_on != 0 && work.force_on == 0) {
        work.force = std::move(spare_.force);
        copy_into(shown_.force, work.force);
        work.force_on = 1;
    }
    if (shown_.member_on != 0 && work.member_on == 0) {
        work.ratio = std::move(spare_.ratio);
        work.n = std::move(spare_.n);
        work.my = std::move(spare_.my);
        work.mz = std::move(spare_.mz);
        work.state = std::move(spare_.state);
        work.kind = std::move(spare_.kind);
        // The worker starts from what the window side holds (the member
        // display codes the main frame may have set).
        copy_into(shown_.ratio, work.ratio);
        copy_into(shown_.n, work.n);
        copy_into(shown_.my, work.my);
        copy_into(shown_.mz, work.mz);
        copy_into(shown_.state, work.state);
        copy_into(shown_.kind, work.kind);
        work.member_on = 1;
    }
}

// Tests the worker's switches, not the shown ones: a group allocated during the run is not armed
// yet, so its shown arrays keep their contents until a later driver call has filled the worker's
// copy.
void StaticDisplayBuffers::take_over(const DisplayArrays& work)
{
    if (work.disp_on != 0) copy_into(work.disp, shown_.disp);
    if (work.force_on != 0) copy_into(work.force, shown_.force);
    if (work.member_on != 0) {
        copy_into(work.ratio, shown_.ratio);
        copy_into(work.n, shown_.n);
        copy_into(work.my, shown_.my);
        copy_into(work.mz, shown_.mz);
        copy_into(work.state, shown_.state);
        copy_into(work.kind, shown_.kind);
    }
}

}  // namespace statsolve::app
