// dynsolve/core/bench/bench_case.h
// What the dynamic core's benchmarks share to write their case folders: a
// control-data file (dcontl, dcalcl, doutcl, damp, ...) from its integers
// and reals, with the counts in front as the readers take them; and the
// arguments of a time history run through SUBMAIN_DYNAMIC in chunks, as the
// window layer calls it; wall-clock seconds.
#pragma once

#include <time.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "casehub/control_data.h"
#include "dynsolve/core/driver/submain_dynamic.h"
#include "structure/casefiles/case_files.h"
#include "platform/text/text.h"

namespace bench_case {

// Wall-clock seconds (<chrono> does not compile under the CP932 execution
// character set).
inline double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

inline void write_control(const std::filesystem::path& p, std::vector<int32_t> ints, std::vector<float> reals)
{
    std::vector<int32_t> i{int32_t(ints.size())};
    i.insert(i.end(), ints.begin(), ints.end());
    std::vector<float> r{float(reals.size()) + 0.1f};
    r.insert(r.end(), reals.begin(), reals.end());
    (void)casehub::write_control_data(p.string(), i, r);
}

// One time history of analysis code `code`: set_up reads the case of the
// control file `ctl` and prepares the run (true when it could), advance
// takes the next `chunk` steps (false once a step failed); finished and
// error as the driver leaves them.
struct History {
    int32_t code = 0, finished = 0, mode = 0, error = 0, chunk = 10, start = 1, max_node = 0;
    int32_t iter_max = 0, implicit_count = 0, implicit_on = 0;
    double time = 0, unused = 0, d_max_v = 0;
    dyn::DynamicViews views;

    explicit History(int32_t analysis) : code(analysis) {}

    bool set_up(const std::filesystem::path& ctl)
    {
        dyn::SET_PROJECT_FOLDER(text::fixed(ctl.string(), dyn::PATH_WIDTH));
        finished = error = 0;
        mode = 0;
        call();
        return error == 0;
    }

    bool advance(int32_t steps)
    {
        mode = 1;
        chunk = steps;
        call();
        return error == 0;
    }

    void call()
    {
        dyn::SUBMAIN_DYNAMIC(code, finished, mode, error, time, unused, chunk, start, d_max_v, max_node, views,
                             iter_max, implicit_count, implicit_on);
    }
};

}  // namespace bench_case
