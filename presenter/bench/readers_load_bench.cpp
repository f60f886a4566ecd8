// Loading a long displacement history: 4,000 stored steps of 5,000 nodes
// (a 400 MB disp_d) one step per call, as the progress dialog drives it,
// against a plain read of the same bytes in 1 MB blocks, each measured in
// the same run:
//   BM_StepReaderLoop  the step reader alone;
//   BM_DynviewLoad     Dynview's load: the presenter's step files of the
//                      case (presenter/shell/case_step_files.h) through the
//                      progress dialog's loop, every step checked for the
//                      values no picture can show (result_values.h).
// The figure judged: ratio_to_plain, the loop's time over the plain read's
// (target: at most 1.5). The plain read reuses one block that stays in the
// cache, while the loop writes 240 MB of reals to memory: ratio_to_array
// is the loop's time over a plain read of the same bytes into an array of
// the file's size, which writes to memory as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "presenter/bench/plain_reads.h"
#include "presenter/shell/case_step_files.h"
#include "presenter/shell/progress_load.h"
#include "presenter/shell/step_loading.h"
#include "structure/output/node_records.h"
#include "platform/text/text.h"
#include "platform/recio/recio.h"

namespace {

constexpr int STEPS = 4000;
constexpr int NODES = 5000;
constexpr const char* NAME = "vardo_readers_load_bench_disp_d";

// The file, written once per run (and removed at exit) with the unformatted framing (a 4-byte
// length before and after each record of three 32-bit reals).
const std::string& history_file()
{
    static const std::string path = [] {
        const auto p = std::filesystem::temp_directory_path() / NAME;
        std::FILE* f = std::fopen(p.c_str(), "wb");
        std::vector<unsigned char> step(std::size_t(NODES) * 20);
        for (int s = 0; s < STEPS; ++s) {
            for (int n = 0; n < NODES; ++n) {
                unsigned char* r = step.data() + std::size_t(n) * 20;
                const std::uint32_t len = 12;
                const float v[3] = {float(s), float(n), float(s + n)};
                std::memcpy(r, &len, 4);
                std::memcpy(r + 4, v, 12);
                std::memcpy(r + 16, &len, 4);
            }
            std::fwrite(step.data(), 1, step.size(), f);
        }
        std::fclose(f);
        std::atexit([] { std::filesystem::remove(std::filesystem::temp_directory_path() / NAME); });
        return p.string();
    }();
    return path;
}

void BM_PlainRead(benchmark::State& st)
{
    double bytes = 0;
    for (auto _ : st) benchmark::DoNotOptimize(bytes = plainread::plain_read({history_file()}));
    st.counters["bytes"] = bytes;
}

void BM_StepReaderLoop(benchmark::State& st)
{
    dyn::ResultCase c;
    c.set(dyn::RESULT_DISP_D, history_file());
    std::vector<float> array(std::size_t(STEPS) * NODES * 3);
    int step_count = STEPS;
    const dynview::StepReader read = [&](int& status, int step) {
        dyn::READ_STEP_RECORD(c, 1, array, status, step, NODES, step_count);
    };
    plainread::Reads reads(history_file(), std::size_t(STEPS) * NODES * 20);
    using clock = std::chrono::steady_clock;
    double steps = 0.0;
    dynview::StepLoad load;
    for (auto _ : st) {
        st.PauseTiming();
        reads.once();
        st.ResumeTiming();
        const auto s0 = clock::now();
        load = dynview::drive_step_reader(read, STEPS, [](int) { return false; });
        steps += std::chrono::duration<double>(clock::now() - s0).count();
    }
    st.counters["loaded"] = load.loaded;
    st.counters["last_value"] = array.back();
    st.counters["ratio_to_plain"] = steps / reads.plain;
    st.counters["ratio_to_array"] = steps / reads.into_array;
}

// Dynview's load of the file as the case's disp_d, as its structure window
// runs it: the store's room made, the file opened, then the dialog's loop
// (/0 the first load of a session, into a fresh store grown with the
// steps, whose pages threads fault in beside the reads; /1 a load again, over
// the values of the room the store kept). first_ratio_to_plain: the first
// iteration's alone, the process's first load, whose memory the kernel
// (and on a virtual machine its host) finds fresh. large_page_MB: how much
// of the store the kernel backs with large pages after the load (of 229
// MB: all but its small-page front of 32 MB where fresh memory comes
// quickly, little where it does not and the pages that fault in slowly
// are asked for small).
// fresh_read_to_plain (/0): a plain read of the same bytes into fresh
// memory of the file's size, made after the loads, over the plain read:
// what fresh memory costs on the machine.
void BM_DynviewLoad(benchmark::State& st)
{
    const std::filesystem::path file = history_file();
    dynview::DynStartup s;
    s.c.files.folder = file.parent_path().string() + "/";
    s.c.files.names[std::size_t(dyn::RESULT_DISP_D - 1)] = text::fixed(file.filename().string(), 50);
    s.c.files.input_flags[std::size_t(dyn::RESULT_DISP_D - 1)] = 1;
    s.store.node_count = NODES;
    s.store.stored_step_count = STEPS;
    const std::size_t per_step = s.store.node_step_size(), total = s.store.step_count_size() * per_step;
    const std::unique_ptr<dynview::StepFiles> files = dynview::case_step_files(s);
    const dynview::ProgressHooks hooks{[](int) {}, [] {}, [] { return false; }};
    plainread::Reads reads(history_file(), std::size_t(STEPS) * NODES * 20);
    // A load again finds the room a load before left: whole, its pages
    // touched.
    if (st.range(0) == 1 && dynview::make_step_room(s.store.node_displacement, total))
        dynview::end_step_load(s.store.node_displacement, 0, total);
    using clock = std::chrono::steady_clock;
    double load = 0.0, first = -1.0;
    int loaded = 0;
    bool opened = true;
    for (auto _ : st) {
        st.PauseTiming();
        reads.once();
        if (st.range(0) == 0) dynview::StepValues().swap(s.store.node_displacement);
        st.ResumeTiming();
        const auto l0 = clock::now();
        dynview::StepValues& disp = s.store.node_displacement;
        opened = dynview::make_step_room(disp, total) && opened;
        opened = files->open(0) && opened;
        const dynview::StepReader inner = files->reader(0);
        std::size_t filled = 0;
        loaded = dynview::RunStepLoad(
            STEPS,
            [&](int& status, int step) {
                const bool reading = status == 1;
                if (reading) dynview::size_for_step(disp, step, per_step, total);
                inner(status, step);
                if (reading && status != -1) filled = std::max(filled, (std::size_t(step) + 1) * per_step);
            },
            hooks);
        dynview::end_step_load(disp, filled, total);
        load += std::chrono::duration<double>(clock::now() - l0).count();
        if (first < 0.0) first = load;
    }
    if (!opened || loaded != STEPS) st.SkipWithError("the load did not read every step");
    st.counters["loaded"] = loaded;
    st.counters["last_value"] = s.store.node_displacement.back();
    const dynview::StepValues& d = s.store.node_displacement;
    st.counters["large_page_MB"] = plainread::large_page_megabytes(d.data(), d.size() * sizeof(float));
    st.counters["ratio_to_plain"] = load / reads.plain;
    st.counters["ratio_to_array"] = load / reads.into_array;
    st.counters["first_ratio_to_plain"] = first * double(st.iterations()) / reads.plain;
    if (st.range(0) == 0)
        st.counters["fresh_read_to_plain"] =
            plainread::fresh_read_seconds(reads.path, reads.array.size()) * double(st.iterations()) / reads.plain;
}

}  // namespace

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StepReaderLoop)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DynviewLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
