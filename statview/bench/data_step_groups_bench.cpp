// Loading the node and member step groups of a long static run: 5,000
// nodes and 10,000 members, "disp_s" (3 reals per node) and "shar_s" (12
// reals per member), through the step readers one load step per call, as
// the progress dialog drives them, against a plain read of the same bytes
// in 1 MB blocks. A run of 1,000 load steps is 1,000 such groups of each
// file; the files hold STEPS of them and every iteration reads them all.
// The loop's counter ratio_to_plain is its time over the plain read's,
// measured in the same run (target: within 2).
// BM_DisplacementLoad is Statview's load of a 400 MB disp_s (4,000 load
// steps of 5,000 nodes) as its window runs it: the store's room made, the
// file opened, every load step read into the store's array (inside the
// time: /0 the first load of a session, into a fresh store grown with the
// steps, whose 240 MB of pages threads fault in beside the reads; /1 a
// load again, over the values of the room the store kept), the values no
// picture can show left out (presenter/shell/result_values.h: tested as
// the reads copy them, the array scanned only when they did not pass). The
// figure judged: ratio_to_plain, its time over a plain read's of the same
// bytes in the same run (target: at most 1.5); ratio_to_array over a plain
// read of them into an array of the file's size, which writes to memory as
// the load does; first_ratio_to_plain the first iteration's alone, the
// process's first load, whose memory the kernel (and on a virtual machine
// its host) finds fresh; large_page_MB how much of the store the kernel
// backs with large pages after the load (of 229 MB: all but its
// small-page front of 32 MB where fresh memory comes quickly, little where
// it does not and the pages that fault in slowly are asked for small);
// fresh_read_to_plain (/0) a plain read of the same bytes into fresh
// memory of the file's size, made after the loads, over the plain read:
// what fresh memory costs on the machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "presenter/bench/plain_reads.h"
#include "presenter/shell/case_access.h"
#include "presenter/shell/result_values.h"
#include "presenter/shell/step_loading.h"
#include "statview/shell/result_store.h"
#include "statview/shell/step_files.h"

namespace {

namespace fs = std::filesystem;

constexpr int STEPS = 100;
constexpr int NODES = 5000;
constexpr int MEMBERS = 10000;
constexpr int LOAD_STEPS = 4000;   // BM_DisplacementLoad's file
const fs::path DIR = fs::temp_directory_path() / "vardo_statview_step_groups_bench";

// A file of STEPS groups of `records` records of `per` reals, with the
// unformatted framing (a 4-byte length before and after each record).
void write_groups(const fs::path& p, int records, int per, int steps = STEPS)
{
    std::FILE* f = std::fopen(p.c_str(), "wb");
    const std::size_t size = 4 * std::size_t(per) + 8;
    std::vector<unsigned char> group(std::size_t(records) * size);
    std::vector<float> v(static_cast<std::size_t>(per));
    for (int s = 0; s < steps; ++s) {
        for (int n = 0; n < records; ++n) {
            unsigned char* r = group.data() + std::size_t(n) * size;
            const auto len = static_cast<std::uint32_t>(4 * per);
            for (int k = 0; k < per; ++k) v[std::size_t(k)] = float(s + n + k);
            std::memcpy(r, &len, 4);
            std::memcpy(r + 4, v.data(), 4 * std::size_t(per));
            std::memcpy(r + 4 + 4 * std::size_t(per), &len, 4);
        }
        std::fwrite(group.data(), 1, group.size(), f);
    }
    std::fclose(f);
}

// The case: the two files in a folder of their own, listed for input.
const dynview::DynCase& bench_case()
{
    static const dynview::DynCase c = [] {
        fs::create_directories(DIR);
        write_groups(DIR / "disp_s.dat", NODES, 3);
        write_groups(DIR / "shar_s.dat", MEMBERS, 12);
        write_groups(DIR / "disp_s_long.dat", NODES, 3, LOAD_STEPS);
        std::atexit([] { fs::remove_all(DIR); });
        dynview::DynCase d;
        d.files.folder = DIR.string() + "/";
        for (const auto& [kind, name] : {std::pair{statview::KIND_DISP_S, "disp_s.dat"},
                                         std::pair{statview::KIND_SHAR_S, "shar_s.dat"}}) {
            d.files.names[std::size_t(kind - 1)] = text::fixed(name, 50);
            d.files.input_flags[std::size_t(kind - 1)] = 1;
        }
        return d;
    }();
    return c;
}

double plain_read() { return plainread::plain_read({(DIR / "disp_s.dat").string(), (DIR / "shar_s.dat").string()}); }

void BM_PlainRead(benchmark::State& st)
{
    bench_case();
    double bytes = 0;
    for (auto _ : st) benchmark::DoNotOptimize(bytes = plain_read());
    st.counters["bytes"] = bytes;
}

void BM_StepReaders(benchmark::State& st)
{
    const dynview::DynCase& c = bench_case();
    std::vector<float> disp(statview::step_array_size(STEPS, NODES, 3));
    std::vector<float> ends(statview::step_array_size(STEPS, MEMBERS, 12));
    using clock = std::chrono::steady_clock;
    double steps = 0.0, plain = 0.0;
    std::int32_t loaded = 0, shar_steps = STEPS;
    for (auto _ : st) {
        // The plain read of the same bytes, outside the timed part, so that
        // the ratio compares runs made under the same machine load.
        st.PauseTiming();
        const auto p0 = clock::now();
        benchmark::DoNotOptimize(plain_read());
        plain += std::chrono::duration<double>(clock::now() - p0).count();
        st.ResumeTiming();
        const auto s0 = clock::now();
        int state = 0;
        statview::READ_STEP_RECORD_STATIC(c, 1, disp, state, 0, NODES, loaded);
        for (int k = 0; k < STEPS && state != -1; ++k) {
            state = 1;
            statview::READ_STEP_RECORD_STATIC(c, 1, disp, state, k, NODES, loaded);
        }
        state = -1;
        statview::READ_STEP_RECORD_STATIC(c, 1, disp, state, 0, NODES, loaded);
        state = 0;
        statview::READ_SHAR_S(c, ends, state, 0, MEMBERS, shar_steps);
        for (int k = 0; k < STEPS && state != -1; ++k) {
            state = 1;
            statview::READ_SHAR_S(c, ends, state, k, MEMBERS, shar_steps);
        }
        state = -1;
        statview::READ_SHAR_S(c, ends, state, 0, MEMBERS, shar_steps);
        steps += std::chrono::duration<double>(clock::now() - s0).count();
    }
    st.counters["last_disp"] = disp.back();
    st.counters["last_end"] = ends.back();
    st.counters["ratio_to_plain"] = steps / plain;
}

void BM_DisplacementLoad(benchmark::State& st)
{
    dynview::DynCase c = bench_case();
    c.files.names[std::size_t(statview::KIND_DISP_S - 1)] = text::fixed("disp_s_long.dat", 50);
    // The store's own type, as the load fills it.
    decltype(statview::StaticResultStore::step_disp) disp;
    plainread::Reads reads((DIR / "disp_s_long.dat").string(), std::size_t(LOAD_STEPS) * NODES * 20);
    // A load again finds the room a load before left: whole, its pages
    // touched.
    const std::size_t room = statview::step_array_size(LOAD_STEPS, NODES, 3);
    if (st.range(0) == 1 && dynview::make_step_room(disp, room)) dynview::end_step_load(disp, 0, room);
    using clock = std::chrono::steady_clock;
    double load = 0.0, first = -1.0;
    int loaded = 0;
    bool clean = true;
    for (auto _ : st) {
        st.PauseTiming();
        reads.once();
        st.ResumeTiming();
        if (st.range(0) == 0) decltype(disp)().swap(disp);
        const auto l0 = clock::now();
        const std::size_t per_step = statview::step_array_size(1, NODES, 3);
        const std::size_t total = statview::step_array_size(LOAD_STEPS, NODES, 3);
        if (!dynview::make_step_room(disp, total)) st.SkipWithError("no memory for the store");
        int state = 0;
        std::int32_t ended_at = 0;
        statview::READ_STEP_RECORD_STATIC(c, 1, disp, state, 0, NODES, ended_at);
        const dynview::ShowableReads checked;
        std::size_t filled = 0;
        const dynview::StepLoad l = dynview::drive_step_reader(
            [&](int& status, int step) {
                std::int32_t complete = 0;
                const bool reading = status == 1;
                if (reading) dynview::size_for_step(disp, step, per_step, total);
                if (status != 0) statview::READ_STEP_RECORD_STATIC(c, 1, disp, status, step, NODES, complete);
                if (reading && status != -1) filled = std::max(filled, (std::size_t(step) + 1) * per_step);
            },
            LOAD_STEPS, {});
        dynview::end_step_load(disp, filled, total);
        clean = (checked.shown(std::size_t(l.loaded) * NODES * 3) || !dynview::leave_out_unshowable(disp)) && clean;
        load += std::chrono::duration<double>(clock::now() - l0).count();
        if (first < 0.0) first = load;
        loaded = l.loaded;
    }
    if (loaded != LOAD_STEPS || !clean) st.SkipWithError("the load did not read every step as written");
    st.counters["loaded"] = loaded;
    st.counters["last_disp"] = disp.back();
    st.counters["large_page_MB"] = plainread::large_page_megabytes(disp.data(), disp.size() * sizeof(float));
    st.counters["ratio_to_plain"] = load / reads.plain;
    st.counters["ratio_to_array"] = load / reads.into_array;
    st.counters["first_ratio_to_plain"] = first * double(st.iterations()) / reads.plain;
    if (st.range(0) == 0)
        st.counters["fresh_read_to_plain"] =
            plainread::fresh_read_seconds(reads.path, reads.array.size()) * double(st.iterations()) / reads.plain;
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StepReaders)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DisplacementLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
