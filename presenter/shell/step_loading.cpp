#include "presenter/shell/step_loading.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include <sys/mman.h>
#include <unistd.h>

namespace dynview {

namespace {

// One large page: the kernel's unit of work when it grants them, and the
// most a stop waits for.
constexpr std::size_t FAULT_STRIDE = std::size_t(2) << 20;

struct FaultingIn {
    const void* block = nullptr;
    std::atomic<bool> stop{false};
    std::thread worker;
};

// The threads started and not yet joined; joined at exit, should a load
// have ended without end_step_load.
struct FaultingThreads {
    std::mutex m;
    std::vector<std::unique_ptr<FaultingIn>> running;
    ~FaultingThreads()
    {
        for (const auto& f : running) {
            f->stop = true;
            f->worker.join();
        }
    }
};

FaultingThreads& faulting_threads()
{
    static FaultingThreads threads;
    return threads;
}

// The whole pages of [begin, end) made present one stride at a time, each
// stride ending on a large page's boundary, until the end or a stop. A
// refusal (a kernel without the request, memory short) ends the work: the
// reads then fault the pages in themselves.
void fault_in(std::uintptr_t begin, std::uintptr_t end, const std::atomic<bool>& stop)
{
#ifdef MADV_POPULATE_WRITE
    while (begin < end && !stop.load(std::memory_order_relaxed)) {
        const std::uintptr_t next = std::min(end, (begin / FAULT_STRIDE + 1) * FAULT_STRIDE);
        if (madvise(reinterpret_cast<void*>(begin), next - begin, MADV_POPULATE_WRITE) != 0) return;
        begin = next;
    }
#else
    (void)begin, (void)end, (void)stop;
#endif
}

}  // namespace

void fault_in_ahead(const void* block, std::size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    const long page = sysconf(_SC_PAGESIZE);
    if (block == nullptr || bytes < sys::LARGE_PAGE_STORAGE_FROM || page <= 0 ||
        std::thread::hardware_concurrency() < 2)
        return;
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
    try {
        f->worker = std::thread(fault_in, begin, end, std::cref(f->stop));
    } catch (const std::system_error&) {
        return;   // no thread to be had: the reads fault the pages in
    }
    threads.running.push_back(std::move(f));
#else
    (void)block, (void)bytes;
#endif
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
    f->stop = true;
    f->worker.join();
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
