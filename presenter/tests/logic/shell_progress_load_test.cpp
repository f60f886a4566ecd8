// The progress dialog's loop: each step read once and in order, the end of
// the file, a cancel, and the ten chunks of the fibre files; the store
// sized step by step as the reads fill it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#include "presenter/shell/progress_load.h"
#include "presenter/shell/step_loading.h"
#include "presenter/shell/step_values.h"

namespace {

using namespace dynview;

struct Recorder {
    std::vector<int> reads;    // step indices read
    std::vector<int> bars;
    int closes = 0;
    int passed = 0;
    int file_steps = 1000;     // the file ends after this many
    int cancel_after = -1;     // the user closes the dialog after this many passes

    StepReader reader()
    {
        return [this](int& status, int index) {
            if (status == -1) {
                ++closes;
                return;
            }
            if (index >= file_steps) {
                status = -1;
                return;
            }
            reads.push_back(index);
        };
    }
    ProgressHooks hooks()
    {
        return {[this](int p) { bars.push_back(p); }, [this] { ++passed; },
                [this] { return cancel_after >= 0 && passed >= cancel_after; }};
    }
};

TEST(ProgressLoad, EachStepOnceInOrderThenClosed)
{
    Recorder r;
    EXPECT_EQ(RunStepLoad(100, r.reader(), r.hooks()), 100);
    ASSERT_EQ(r.reads.size(), 100u);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(r.reads[i], i);
    EXPECT_EQ(r.closes, 1);
    EXPECT_EQ(r.bars.front(), 0);
    EXPECT_EQ(r.bars[30], 30);
    EXPECT_EQ(r.bars.back(), 100);
    EXPECT_EQ(r.passed, 99);    // one message let through between steps
}

TEST(ProgressLoad, ShortFileAndNothingToRead)
{
    Recorder r;
    r.file_steps = 40;
    EXPECT_EQ(RunStepLoad(100, r.reader(), r.hooks()), 40);
    EXPECT_EQ(r.closes, 1);
    Recorder none;
    EXPECT_EQ(RunStepLoad(0, none.reader(), none.hooks()), 0);
    EXPECT_TRUE(none.reads.empty());
    EXPECT_EQ(none.closes, 1);
    EXPECT_EQ(none.bars, std::vector<int>{100});
}

TEST(ProgressLoad, CancelAtStepKLeavesKStepsAndNoneBeyond)
{
    for (int k : {1, 30, 99}) {
        Recorder r;
        r.cancel_after = k;
        EXPECT_EQ(RunStepLoad(100, r.reader(), r.hooks()), k);
        EXPECT_EQ(int(r.reads.size()), k);   // no step read that is not counted
        EXPECT_EQ(r.closes, 1);
        EXPECT_EQ(r.bars.back(), 100);
    }
}

TEST(ProgressLoad, TenChunksCoverTheValues)
{
    // 95 values: chunks of 19 + 1 from 1, 21, 41, 61; the fifth meets the end.
    std::vector<int> firsts;
    std::vector<int> bars;
    int closes = 0;
    const ChunkReader read = [&](int& status, int first, int length) {
        if (status == -1) {
            ++closes;
            return;
        }
        EXPECT_EQ(length, 19);
        firsts.push_back(first);
        status = first + length > 95 ? -1 : 0;
    };
    int passed = 0;
    RunChunkLoad(95, read, {[&](int p) { bars.push_back(p); }, [&] { ++passed; }, [] { return false; }});
    EXPECT_EQ(firsts, (std::vector<int>{1, 21, 41, 61, 81}));
    EXPECT_EQ(bars, (std::vector<int>{0, 20, 40, 60, 100}));
    EXPECT_EQ(closes, 1);
}

TEST(ProgressLoad, KindsTheirCommandsAndCounting)
{
    struct Case { int kind, command; bool counted, chunked; };
    const Case cases[] = {{0, 1031, true, false}, {1, 1030, false, false}, {4, 1034, true, false},
                          {8, 1039, false, false}, {9, 1041, true, false}, {11, 1043, false, true}};
    for (const Case& c : cases) {
        const ProgressKind* k = FindProgressKind(c.kind);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->command, c.command);
        EXPECT_EQ(k->counted, c.counted);
        EXPECT_EQ(k->chunked, c.chunked);
    }
    EXPECT_EQ(FindProgressKind(12), nullptr);
}

#ifdef MADV_POPULATE_WRITE
// Whether the kernel makes pages present on request (older ones refuse it,
// and the reads then fault every page in themselves).
bool kernel_populates()
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return false;
    const bool populates = madvise(p, page, MADV_POPULATE_WRITE) == 0;
    munmap(p, page);
    return populates;
}

// The whole pages of [from, from + bytes): how many, and how many of them
// are present.
std::pair<std::size_t, std::size_t> whole_pages_present(const void* from, std::size_t bytes)
{
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const auto lo = (reinterpret_cast<std::uintptr_t>(from) + page - 1) / page * page;
    const auto hi = (reinterpret_cast<std::uintptr_t>(from) + bytes) / page * page;
    if (hi <= lo) return {0, 0};
    std::vector<unsigned char> resident((hi - lo) / page);
    if (mincore(reinterpret_cast<void*>(lo), hi - lo, resident.data()) != 0) {
        ADD_FAILURE() << "mincore refused the range";
        return {resident.size(), 0};
    }
    return {resident.size(),
            std::size_t(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) != 0; }))};
}

// Whether every whole page of [from, from + bytes) comes present within a
// bound far beyond the threads' work (twenty seconds).
bool comes_present(const void* from, std::size_t bytes)
{
    for (int wait = 0; wait < 20000; ++wait) {
        const auto [pages, present] = whole_pages_present(from, bytes);
        if (present == pages) return true;
        usleep(1000);
    }
    return false;
}
#endif

// A load into a store sized step by step: whatever its end (all read, the
// file short or without a step, cut inside a step, a cancel, a file that
// does not open) and whatever the store held before (nothing, a longer
// load's values in room enough, values left in its room past its end, too
// little room), the store holds every planned step after it, the steps
// read whole as the file gave them and every other value zero; room enough
// is kept, not taken afresh. The store's type gains its values unwritten,
// so that only the load's end can make the unread ones zero. A large fresh store has its pages faulted in by a
// thread beside the reads, which must lose none of their values and be
// joined once the load ends, a cancel included.
TEST(ProgressLoad, AStoreSizedStepByStepIsWholeAfterTheLoad)
{
    constexpr std::size_t SMALL = 6;
    constexpr std::size_t LARGE = std::size_t(1) << 17;   // 512 KiB a step: 10 MiB, above the large-page floor
    constexpr int STEPS = 20;
    static_assert(LARGE * STEPS * sizeof(float) >= sys::LARGE_PAGE_STORAGE_FROM);
    constexpr std::size_t ALL = std::size_t(-1);
    // held: values of -7 the store held before; kept: how many of them it
    // still counts (the rest lie in its room past its end).
    struct Row {
        const char* name;
        std::size_t per_step, held, kept;
        int file_steps;
        bool torn, opens;
        int cancel_after, read;
    };
    const Row rows[] = {
        {"fresh store, all read", SMALL, 0, ALL, 1000, false, true, -1, STEPS},
        {"fresh store, file short", SMALL, 0, ALL, 7, false, true, -1, 7},
        {"fresh store, file cut inside a step", SMALL, 0, ALL, 7, true, true, -1, 7},
        {"fresh store, file without a step", SMALL, 0, ALL, 0, false, true, -1, 0},
        {"fresh store, file cut inside its first step", SMALL, 0, ALL, 0, true, true, -1, 0},
        {"fresh store, file does not open", SMALL, 0, ALL, 1000, false, false, -1, 0},
        {"longer load's values kept, file short", SMALL, 3 * SMALL * STEPS, ALL, 5, false, true, -1, 5},
        {"longer load's values kept, file cut inside a step", SMALL, SMALL * STEPS, ALL, 5, true, true, -1, 5},
        {"longer load's values kept, cancelled", SMALL, SMALL * STEPS, ALL, 1000, false, true, 9, 9},
        {"longer load's values kept, file without a step", SMALL, SMALL * STEPS, ALL, 0, false, true, -1, 0},
        {"longer load's values kept, file does not open", SMALL, SMALL * STEPS, ALL, 1000, false, false, -1, 0},
        {"values past the store's end, file short", SMALL, SMALL * STEPS, 2 * SMALL, 5, false, true, -1, 5},
        {"values past the store's end, cancelled", SMALL, SMALL * STEPS, 0, 1000, false, true, 3, 3},
        {"too little room held", SMALL, SMALL * STEPS / 2, ALL, 1000, false, true, -1, STEPS},
        {"large fresh store, all read", LARGE, 0, ALL, 1000, false, true, -1, STEPS},
        {"large fresh store, file cut inside a step", LARGE, 0, ALL, 7, true, true, -1, 7},
        {"large fresh store, cancelled after the first step", LARGE, 0, ALL, 1000, false, true, 1, 1},
        {"large fresh store, file without a step", LARGE, 0, ALL, 0, false, true, -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::size_t PER_STEP = row.per_step, TOTAL = PER_STEP * STEPS;
        StepValues store(row.held, -7.0f);
        store.resize(std::min(row.kept, row.held));
        const float* held_at = store.data();
        ASSERT_TRUE(make_step_room(store, TOTAL));
        if (row.held >= TOTAL) {
            EXPECT_EQ(store.data(), held_at);
        } else {
            EXPECT_TRUE(store.empty());
        }
        // The reads fill the room made; growing into it moves nothing.
        const float* room_at = store.data();
#ifdef MADV_POPULATE_WRITE
        // Only fresh room of a large store gets the thread, and only beside another core.
        const bool threaded = row.held < TOTAL && PER_STEP == LARGE && std::thread::hardware_concurrency() >= 2;
        EXPECT_EQ(faulting_in(store.data()), threaded);
#endif
        Recorder r;
        r.file_steps = row.file_steps;
        r.cancel_after = row.cancel_after;
        const StepReader record = r.reader();
        // The file's values of step s: s + 1 + k / 10; a cut step gives its
        // first half and then the end of the file.
        auto value = [](std::size_t step, std::size_t k) { return float(step + 1) + float(k) / 10.0f; };
        std::size_t filled = 0;
        const StepReader read = [&](int& status, int step) {
            const bool reading = status == 1;
            if (reading) size_for_step(store, step, PER_STEP, TOTAL);
            const bool cut = reading && row.torn && step == row.file_steps;
            record(status, step);
            const std::size_t s = std::size_t(step);
            if (reading && (status == 1 || cut)) {
                ASSERT_GE(store.size(), (s + 1) * PER_STEP);
                ASSERT_LE(store.size(), TOTAL);
                for (std::size_t k = 0; k < (cut ? PER_STEP / 2 : PER_STEP); ++k) store[s * PER_STEP + k] = value(s, k);
            }
            if (reading && status != -1) filled = std::max(filled, (s + 1) * PER_STEP);
        };
        if (row.opens) {
            EXPECT_EQ(RunStepLoad(STEPS, read, r.hooks()), row.read);
        }
#ifdef MADV_POPULATE_WRITE
        // The threads are held until the reads' second step: past it, every
        // whole page of the room comes present before the load's end, those
        // no read wrote included.
        if (threaded && row.read >= 2 && kernel_populates()) {
            EXPECT_TRUE(comes_present(room_at, TOTAL * sizeof(float)));
        }
#endif
        end_step_load(store, filled, TOTAL);
        EXPECT_FALSE(faulting_in(store.data()));
        EXPECT_EQ(store.data(), room_at);
        ASSERT_EQ(store.size(), TOTAL);
        std::size_t wrong = 0, first_wrong = TOTAL;
        for (std::size_t i = 0; i < TOTAL; ++i) {
            const std::size_t step = i / PER_STEP, k = i % PER_STEP;
            if (store[i] != (step < std::size_t(row.read) ? value(step, k) : 0.0f)) {
                first_wrong = std::min(first_wrong, i);
                ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0u) << "first at value " << first_wrong;
    }
}

#ifdef MADV_POPULATE_WRITE
// The kilobytes of [lo, hi) the kernel backs with large pages, over the
// mappings that lie inside it (/proc/self/smaps).
double large_page_kilobytes(std::uintptr_t lo, std::uintptr_t hi)
{
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    double kb = 0.0;
    while (std::getline(smaps, line)) {
        unsigned long first = 0, last = 0;
        if (line.find(':') > line.find(' ') && std::sscanf(line.c_str(), "%lx-%lx", &first, &last) == 2)
            inside = first >= lo && last <= hi;
        else if (inside && line.rfind("AnonHugePages:", 0) == 0)
            kb += std::strtod(line.c_str() + 14, nullptr);
    }
    return kb;
}

// The threads faulting in a fresh block make every page of it present and
// write no value, whether they find the memory quick (the first thread
// alone past the front, the helpers let go) or slow (every stride slower
// than the bound: the rest asked for on small pages, the helpers called
// in); a team made held touches nothing before the reads begin; a stop
// made at once ends them all, those held or waiting included. The front
// lies on small pages whatever the memory. A block of 48 MB, a front of 32
// and eight large pages past it, whose first half megabyte the caller
// wrote before.
TEST(ProgressLoad, TheThreadsFaultingABlockInMakeItPresentWriteNothingAndEndAtAStop)
{
    struct Row {
        const char* name;
        double slow_stride_seconds;
        bool held, stop_at_once;
    };
    const Row rows[] = {
        {"every stride quick, to the end", 1e9, false, false},
        {"every stride slow, to the end", 0.0, false, false},
        {"every stride quick, stopped at once", 1e9, false, true},
        {"every stride slow, stopped at once", 0.0, false, true},
        {"held, then let begin, every stride slow", 0.0, true, false},
        {"held, stopped before the reads begin", 1e9, true, true},
    };
    const std::size_t LARGE = std::size_t(2) << 20;
    const std::size_t BYTES = FAULT_FRONT_BYTES + 8 * LARGE, WRITTEN = LARGE / 4;
    const bool threads = std::thread::hardware_concurrency() >= 2;
    // A kernel older than the request refuses it, and the reads then fault
    // the pages in: nothing is present beforehand to look for.
    const bool populates = kernel_populates();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Room for the block on a large page's boundary.
        void* map = mmap(nullptr, BYTES + LARGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(map, MAP_FAILED);
        const auto at = (reinterpret_cast<std::uintptr_t>(map) + LARGE - 1) / LARGE * LARGE;
        auto* block = reinterpret_cast<unsigned char*>(at);
        sys::advise_large_pages(block, BYTES);
        for (std::size_t i = 0; i < WRITTEN; ++i) block[i] = static_cast<unsigned char>(i % 251 + 1);
        fault_in_ahead(block, BYTES, row.slow_stride_seconds, row.held);
        EXPECT_EQ(faulting_in(block), threads);
        if (row.held && populates && threads) {
            // Given time to, a held team touches nothing past the caller's
            // own first large page.
            usleep(20000);
            EXPECT_EQ(whole_pages_present(block + LARGE, BYTES - LARGE).second, 0u);
        }
        if (row.held && !row.stop_at_once) reads_begun(block);
        if (!row.stop_at_once && populates && threads) {
            // Every page present, within a bound far beyond the work's.
            EXPECT_TRUE(comes_present(block, BYTES));
        }
        stop_faulting_in(block);
        EXPECT_FALSE(faulting_in(block));
        std::size_t changed = 0;
        for (std::size_t i = 0; i < BYTES; ++i)
            changed += block[i] != (i < WRITTEN ? static_cast<unsigned char>(i % 251 + 1) : 0);
        EXPECT_EQ(changed, 0u);
        if (threads) {
            // The front holds no large page but the one the caller touched
            // before, whatever the kernel's large-page setting.
            EXPECT_LE(large_page_kilobytes(at, at + FAULT_FRONT_BYTES), 2048.0);
            // Slow strides: past the front's first large page tried, the
            // rest lies on small pages.
            if (row.slow_stride_seconds == 0.0 && !row.stop_at_once) {
                EXPECT_LE(large_page_kilobytes(at + FAULT_FRONT_BYTES, at + BYTES), 2048.0);
            }
        }
        munmap(map, BYTES + LARGE);
    }
}
#endif

// The store's type writes what it is asked to write: a value given to
// construct, resize or assign, and a copy's values.
TEST(ProgressLoad, TheStepStoreWritesTheValuesItIsGiven)
{
    StepValues values(5, 1.5f);
    values.resize(8, 2.0f);
    const std::vector<float> expected{1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2.0f, 2.0f, 2.0f};
    EXPECT_EQ(std::vector<float>(values.begin(), values.end()), expected);
    const StepValues copy = values;
    EXPECT_EQ(copy, values);
    values.assign(3, 0.0f);
    EXPECT_EQ(std::vector<float>(values.begin(), values.end()), std::vector<float>(3, 0.0f));
    values.resize(6);
    values.resize(2);
    values.resize(4, -1.0f);
    EXPECT_EQ(std::vector<float>(values.begin(), values.end()), (std::vector<float>{0.0f, 0.0f, -1.0f, -1.0f}));
}

}  // namespace
