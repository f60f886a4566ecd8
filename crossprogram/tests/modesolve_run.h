// crossprogram/tests/modesolve_run.h
// Modesolve run on a case folder as the console program runs it: the
// hand-off file found through TMP in that folder, the folder the current
// one for the run (both restored afterwards). The tests that hand a saved
// model to Modesolve share it.
#pragma once

#include <filesystem>

#include "consolesolvers/modesolve/main_eigen.h"
#include "platform/testkit/testkit.h"

namespace crossfix {

// MAIN_EIGEN_CONSOLE's status over the case whose hand-off file lies in `dir`.
inline int run_modesolve(const std::filesystem::path& dir)
{
    testkit::EnvGuard env({"TMP", "TEMP"});
    testkit::EnvGuard::set("TMP", dir.string());
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const int status = con::MAIN_EIGEN_CONSOLE();
    std::filesystem::current_path(here);
    return status;
}

}  // namespace crossfix
