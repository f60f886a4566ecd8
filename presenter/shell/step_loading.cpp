#include "presenter/shell/step_loading.h"

#include <algorithm>
#include <atomic>
#include <ctime>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <sched.h>
#include <sys/mman.h>
#include <unistd.h>

namespace dynview {

namespace {

// One large page: the kernel's unit of work when it grants them, and the
// most a stop waits for.
constexpr std::size_t FAULT_STRIDE = std::size_t(2) << 20;

// The threads that may join the first: three fault the front in ahead of
// the reads; with more, they queue on the kernel's locks and the reads
// slow down with them.
constexpr unsigned FAULT_HELPERS = 3;

double seconds_now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// The work on one block: its strides handed out in order, so that whoever
// takes one works just ahead of the reads: those of the front from
// `front_next`, the rest from `next`. Every thread first waits on `call`
// while it is HOLD (a team made held, until the reads begin); once the
// front is done the helpers wait on it while it is WAIT: HELP once a
// stride past the front was slow, DONE when the work ended without one,
// or at a stop.
struct FaultingIn {
    enum Call : int { HOLD, WAIT, HELP, DONE };
    const void* block = nullptr;
    std::uintptr_t begin = 0, end = 0;
    double slow_stride_seconds = 0.0;
    std::size_t front_strides = 0;
    bool helped = false;
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> front_next{0};
    std::atomic<std::size_t> next{0};
    std::atomic<int> call{WAIT};
    std::vector<std::thread> workers;

    void answer(Call c)
    {
        call.store(c);
        call.notify_all();
    }
    void stop_and_join()
    {
        stop = true;
        answer(DONE);
        for (std::thread& t : workers) t.join();
        workers.clear();
    }
};

// The threads started and not yet joined; joined at exit, should a load
// have ended without end_step_load.
struct FaultingThreads {
    std::mutex m;
    std::vector<std::unique_ptr<FaultingIn>> running;
    ~FaultingThreads()
    {
        for (const auto& f : running) f->stop_and_join();
    }
};

FaultingThreads& faulting_threads()
{
    static FaultingThreads threads;
    return threads;
}

// The block's stride k: [from, to), on large page boundaries but for the
// block's own ends; empty past the block.
std::pair<std::uintptr_t, std::uintptr_t> stride(const FaultingIn& f, std::size_t k)
{
    const std::uintptr_t base = f.begin / FAULT_STRIDE * FAULT_STRIDE;
    const std::uintptr_t from = std::max(f.begin, base + k * FAULT_STRIDE);
    return {from, std::max(from, std::min(f.end, base + (k + 1) * FAULT_STRIDE))};
}

// Makes the pages of stride k present; false past the block's end, at a
// stop, or at a refusal (a kernel without the request, memory short),
// which leaves the rest to the reads. `whole` tells whether the stride was
// a whole large page.
bool fault_in_stride(const FaultingIn& f, std::size_t k, bool& whole)
{
#ifdef MADV_POPULATE_WRITE
    if (f.stop.load(std::memory_order_relaxed)) return false;
    const auto [from, to] = stride(f, k);
    whole = to - from == FAULT_STRIDE;
    return from < to && madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) == 0;
#else
    (void)f, (void)k, (void)whole;
    return false;
#endif
}

// The strides of the front, taken in turn until none is left.
void fault_in_front(FaultingIn& f)
{
    bool whole = false;
    for (std::size_t k = f.front_next.fetch_add(1); k < f.front_strides; k = f.front_next.fetch_add(1))
        if (!fault_in_stride(f, k, whole)) break;
}

// The first thread times every whole large page it makes present past the
// front (alone, it does the front first). Fresh memory can be slow to come
// by, and not all of a block alike: on a virtual machine whose host has
// taken back the guest's free memory, the first touch of a large page
// costs a hundred times what it costs where the host still holds it, and
// several times what the same memory costs on small pages; the kernel may
// also have to compact memory to find a large page. The first stride
// slower than the reads write has the rest of the block asked for on small
// pages and the helpers called in; while the strides are quick the thread
// goes on alone.
void lead(FaultingIn& f)
{
    f.call.wait(FaultingIn::HOLD);
    if (!f.helped) fault_in_front(f);
    bool whole = false, called = false;
    for (;;) {
        const std::size_t k = f.next.fetch_add(1);
        const double t0 = seconds_now();
        if (!fault_in_stride(f, k, whole)) break;
        if (called || !whole || seconds_now() - t0 <= f.slow_stride_seconds) continue;
#ifdef MADV_NOHUGEPAGE
        const std::uintptr_t rest = stride(f, f.next.load()).first;
        if (rest < f.end) (void)madvise(reinterpret_cast<void*>(rest), f.end - rest, MADV_NOHUGEPAGE);
#endif
        f.answer(FaultingIn::HELP);
        called = true;
    }
    if (!called) f.answer(FaultingIn::DONE);
}

void help(FaultingIn& f)
{
    f.call.wait(FaultingIn::HOLD);
    fault_in_front(f);
    f.call.wait(FaultingIn::WAIT);
    bool whole = false;
    if (f.call.load() == FaultingIn::HELP)
        while (fault_in_stride(f, f.next.fetch_add(1), whole)) {
        }
}

}  // namespace

void fault_in_ahead(const void* block, std::size_t bytes, double slow_stride_seconds, bool held)
{
#ifdef MADV_POPULATE_WRITE
    const long page = sysconf(_SC_PAGESIZE);
    const unsigned cores = std::thread::hardware_concurrency();
    if (block == nullptr || bytes < sys::LARGE_PAGE_STORAGE_FROM || page <= 0 || cores < 2) return;
    // Whole pages only: the pages the block shares with its neighbours are
    // left to the reads.
    const auto size = static_cast<std::uintptr_t>(page);
    const auto first = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (first + size - 1) / size * size, end = (first + bytes) / size * size;
    if (end <= begin) return;
    FaultingThreads& threads = faulting_threads();
    const std::lock_guard<std::mutex> g(threads.m);
    for (const auto& f : threads.running)
        if (f->block == block) return;
    auto f = std::make_unique<FaultingIn>();
    f->block = block;
    f->begin = begin;
    f->end = end;
    f->slow_stride_seconds = slow_stride_seconds;
    f->call = held ? FaultingIn::HOLD : FaultingIn::WAIT;
    // The reads keep one of the cores the process may run on, the first
    // thread another.
    cpu_set_t mine;
    CPU_ZERO(&mine);
    const int usable = sched_getaffinity(0, sizeof mine, &mine) == 0 ? CPU_COUNT(&mine) : int(cores);
    const unsigned helpers = usable > 2 ? std::min(FAULT_HELPERS, unsigned(usable - 2)) : 0u;
    // The front: whole strides up to FAULT_FRONT_BYTES from the block's first
    // large page boundary, on small pages before any of it is touched.
    const std::uintptr_t base = begin / FAULT_STRIDE * FAULT_STRIDE;
    const std::uintptr_t front_end = std::max(begin, std::min(end, base + FAULT_FRONT_BYTES));
    f->front_strides = (front_end - base + FAULT_STRIDE - 1) / FAULT_STRIDE;
    f->next = f->front_strides;
#ifdef MADV_NOHUGEPAGE
    (void)madvise(reinterpret_cast<void*>(begin), front_end - begin, MADV_NOHUGEPAGE);
#endif
    // The helpers first: the first thread does the front itself where none
    // could be started. No thread to be had: those started do the work, or
    // the reads do.
    try {
        for (unsigned h = 0; h < helpers; ++h) f->workers.emplace_back(help, std::ref(*f));
    } catch (const std::system_error&) {
    }
    f->helped = !f->workers.empty();
    try {
        f->workers.emplace_back(lead, std::ref(*f));
    } catch (const std::system_error&) {
        if (f->workers.empty()) return;
    }
    threads.running.push_back(std::move(f));
#else
    (void)block, (void)bytes, (void)slow_stride_seconds, (void)held;
#endif
}

void reads_begun(const void* block)
{
    if (block == nullptr) return;
    FaultingThreads& threads = faulting_threads();
    const std::lock_guard<std::mutex> g(threads.m);
    for (const auto& f : threads.running) {
        int hold = FaultingIn::HOLD;
        if (f->block == block && f->call.compare_exchange_strong(hold, FaultingIn::WAIT)) f->call.notify_all();
    }
}

void stop_faulting_in(const void* block)
{
    if (block == nullptr) return;
    FaultingThreads& threads = faulting_threads();
    std::unique_ptr<FaultingIn> f;
    {
        const std::lock_guard<std::mutex> g(threads.m);
        const auto at = std::find_if(threads.running.begin(), threads.running.end(),
                                     [block](const auto& r) { return r->block == block; });
        if (at == threads.running.end()) return;
        f = std::move(*at);
        threads.running.erase(at);
    }
    f->stop_and_join();
}

bool faulting_in(const void* block)
{
    FaultingThreads& threads = faulting_threads();
    const std::lock_guard<std::mutex> g(threads.m);
    return std::any_of(threads.running.begin(), threads.running.end(),
                       [block](const auto& r) { return block != nullptr && r->block == block; });
}

StepLoad drive_step_reader(const StepReader& read, int step_count, const std::function<bool(int)>& cancelled)
{
    StepLoad out;
    int status = 0;
    read(status, 0);
    out.opened = status;
    if (status != 0) return out;
    for (int k = 0; k < step_count; ++k) {
        if (cancelled && cancelled(k)) {
            out.cancelled = true;
            break;
        }
        status = 1;
        read(status, k);
        if (status == -1) {
            out.ended = true;
            break;
        }
        out.loaded = k + 1;
    }
    status = -1;
    read(status, 0);
    return out;
}

}  // namespace dynview
