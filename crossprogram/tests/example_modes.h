// crossprogram/tests/example_modes.h, namespace xmodes
// The example frame in a scratch folder with the natural modes Modesolve
// computes for it, as the design tools find them after an eigenvalue run.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "crossprogram/tests/modesolve_run.h"
#include "platform/testkit/testkit.h"

namespace xmodes {

// Copies examples/frame3 into a scratch folder and runs Modesolve there
// (mode 6 in the hand-off file, TMP set to the folder). status out:
// Modesolve's; its log is the folder's EOUTPUT.
inline std::filesystem::path frame3_with_modes(int& status)
{
    namespace fs = std::filesystem;
    const fs::path dir = testkit::scratch();
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    for (const auto& f : fs::directory_iterator(example)) fs::copy_file(f.path(), dir / f.path().filename());
    const std::string ctl = (dir / "frame3.ctl").string();
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", 6, ctl.c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    status = crossfix::run_modesolve(dir);
    return dir;
}

}  // namespace xmodes
