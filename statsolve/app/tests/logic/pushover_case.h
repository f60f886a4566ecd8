// statsolve/app/tests/logic/pushover_case.h
// The shipped pushover example copied into a test folder, with what a
// mid-course vibration eigenvalue run needs beside it: the masses of the
// free nodes, the vibration eigenvalue control ("deigen") and the
// eigenvalue table ("T_Eign"); and the hand-off file that starts a static
// elasto-plastic analysis of it. The static run reads none of the three.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "platform/testkit/testkit.h"

namespace statsolve::app::test {

namespace fs = std::filesystem;

// The case control file of the copy.
inline fs::path pushover_case(const fs::path& dir)
{
    const fs::path example = fs::path(VARDO_EXAMPLES) / "pushover";
    for (const auto& f : fs::directory_iterator(example)) fs::copy_file(f.path(), dir / f.path().filename());
    // Weights [kN] of the four free nodes, both horizontal directions.
    testkit::write_file(dir / "mass.dat", "4\n3 100.0 100.0\n4 100.0 100.0\n5 50.0 50.0\n6 50.0 50.0\n");
    // Two modes by the block iteration, 300 iterations, the real problem.
    const std::int32_t ints[] = {6, 2, 300, 0, 0, 0, 1};
    const float reals[] = {2.1f, 1.0e-10f, 0.0f};
    EXPECT_TRUE(casehub::write_control_data((dir / "deigen.dat").string(), ints, reals).ok());

    const fs::path ctl = dir / "pushover.ctl";
    std::vector<std::string> records;
    EXPECT_TRUE(casehub::read_case_control_file(ctl.string(), records).result.ok());
    const struct { const char* kind; const char* name; int a, b; const char* description; } added[] = {
        {"mass", "mass.dat", 1, 0, "Masses"},
        {"deigen", "deigen.dat", 1, 0, "Vibration eigen"},
        {"T_Eign", "T_Eign.out", 0, 1, "Eigenvalue table"},
    };
    for (const auto& e : added) {
        std::string r = casehub::make_kind_record(e.kind, e.name);
        casehub::set_record_entry(r, e.name, e.a, e.b, e.description);
        records.push_back(r);
    }
    EXPECT_TRUE(casehub::write_case_control_file(ctl.string(), records).ok());
    return ctl;
}

// The hand-off file of the temporary folder `dir`: the analysis type and
// the case control path.
inline void write_handoff(const fs::path& dir, const fs::path& ctl, int analysis_type = 3)
{
    std::string type = std::to_string(analysis_type);
    type.insert(0, 8 - type.size(), ' ');
    testkit::write_file(dir / "vardosys.xxx", type + "\n" + ctl.string() + "\n");
}

}  // namespace statsolve::app::test
