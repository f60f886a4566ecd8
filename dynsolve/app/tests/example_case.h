// dynsolve/app/tests/example_case.h
// The suite's example case for the tests that run Dynsolve's own parts on
// a real case.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/testkit/testkit.h"

namespace dyn::app::test {

// The example case of the suite, copied into `dir` with its hand-off file
// for analysis `code` (TMP points at it); the path of its control file.
inline std::filesystem::path example_case(const std::filesystem::path& dir, int code)
{
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(fs::path(VARDO_EXAMPLES) / "frame3"))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    const fs::path ctl = dir / "frame3.ctl";
    std::ostringstream handoff;
    handoff.width(8);
    handoff << code << "\n" << ctl.string() << "\n";
    testkit::write_file(dir / "vardosys.xxx", handoff.str());
    setenv("TMP", dir.string().c_str(), 1);
    return ctl;
}

}  // namespace dyn::app::test
