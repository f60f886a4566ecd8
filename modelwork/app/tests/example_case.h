// modelwork/app/tests/example_case.h
// The suite's example case, copied for the tests that start Modelwork on a
// real case.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/testkit/testkit.h"

namespace mw::app::test {

// The example `name` (examples/frame3 by default) copied into `dir` with
// its hand-off file (TMP and TEMP point at it); the path of its control
// file, `name`.ctl.
inline std::filesystem::path example_case(const std::filesystem::path& dir, const std::string& name = "frame3")
{
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / name))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    const fs::path ctl = dir / (name + ".ctl");
    std::ostringstream handoff;
    handoff.width(8);
    handoff << 1 << "\n" << ctl.string() << "\n";
    testkit::write_file(dir / "vardosys.xxx", handoff.str());
    setenv("TMP", dir.string().c_str(), 1);
    setenv("TEMP", dir.string().c_str(), 1);
    return ctl;
}

}  // namespace mw::app::test
