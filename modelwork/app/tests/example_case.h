// modelwork/app/tests/example_case.h
// The suite's example case, copied for the tests that start Modelwork on a
// real case.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/testkit/testkit.h"

namespace mw::app::test {

// examples/frame3 copied into `dir` with its hand-off file (TMP and TEMP
// point at it); the path of its control file.
inline std::filesystem::path example_case(const std::filesystem::path& dir)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    const fs::path ctl = dir / "frame3.ctl";
    std::ostringstream handoff;
    handoff.width(8);
    handoff << 1 << "\n" << ctl.string() << "\n";
    testkit::write_file(dir / "vardosys.xxx", handoff.str());
    setenv("TMP", dir.string().c_str(), 1);
    setenv("TEMP", dir.string().c_str(), 1);
    return ctl;
}

}  // namespace mw::app::test
