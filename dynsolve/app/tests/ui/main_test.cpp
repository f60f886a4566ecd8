// Dynsolve's start as the built program runs it: its main sets the passive
// OpenMP wait policy through the routine every solver of the suite starts
// with, unless the user chose one.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dynsolve/app/tests/example_case.h"
#include "platform/testkit/ordinary_user.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// The program sleeps its threads at the barriers unless the user chose
// otherwise: started without OMP_WAIT_POLICY it starts again with the
// passive policy (OpenMP reads it only as it loads, and lists an unset
// policy as passive, then spins for 0 rounds); a policy the user set
// stands, and the program starts once. Each run shows the main window's
// picture on the example's time history and ends, as the screenshots end.
TEST(DynsolveMain, SetsThePassiveWaitPolicyUnlessTheUserChoseOne)
{
    struct Row { std::optional<std::string> policy; std::vector<std::string> listed; std::string spin; };
    const Row rows[] = {
        {std::nullopt, {"PASSIVE", "PASSIVE"}, "0"},
        {"active", {"ACTIVE"}, "30000000000"},
        {"passive", {"PASSIVE"}, "0"},
    };
    const fs::path dir = testkit::scratch() / "case";
    testkit::EnvGuard tmp({"TMP"});
    dyn::app::test::example_case(dir, 7);
    const fs::path pictures = testkit::scratch() / "pictures";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.policy.value_or("unset"));
        const testkit::ProgramRun r = testkit::run_in_case(
            fs::path(VARDO_BIN_DIR) / "Dynsolve", "Dynsolve", dir, false,
            {{"TMP", dir.string()},
             {"OMP_WAIT_POLICY", row.policy},
             {"OMP_DISPLAY_ENV", "verbose"},
             {"VARDO_SCREENSHOTS", pictures.string()},
             {"VARDO_SCREENSHOTS_ONLY", "none"}});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(testkit::omp_listed(r.err, "OMP_WAIT_POLICY"), row.listed);
        const std::vector<std::string> spin = testkit::omp_listed(r.err, "GOMP_SPINCOUNT");
        ASSERT_FALSE(spin.empty());
        EXPECT_EQ(spin.back(), row.spin);
    }
}

}  // namespace
