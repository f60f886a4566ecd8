// dynsolve/core/bench/bench_case.h
// What the dynamic core's benchmarks share to write their case folders: a
// control-data file (dcontl, dcalcl, doutcl, damp, ...) from its integers
// and reals, with the counts in front as the readers take them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "casehub/control_data.h"

namespace bench_case {

inline void write_control(const std::filesystem::path& p, std::vector<int32_t> ints, std::vector<float> reals)
{
    std::vector<int32_t> i{int32_t(ints.size())};
    i.insert(i.end(), ints.begin(), ints.end());
    std::vector<float> r{float(reals.size()) + 0.1f};
    r.insert(r.end(), reals.begin(), reals.end());
    (void)casehub::write_control_data(p.string(), i, r);
}

}  // namespace bench_case
