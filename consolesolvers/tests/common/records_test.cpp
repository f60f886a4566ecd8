// The console solvers' process-wide records: reset_globals and
// reset_stepsolve_globals put every one back to its default.
#include <gtest/gtest.h>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/stepsolve/dynamic_model.h"

TEST(Globals, ResetRestoresEveryRecord)
{
    // One field of every record is changed, so a reset that skips a record leaves a difference for
    // the comparisons below to find.
    auto spoil = [] {
        con::Control.IANAL = 6;
        con::Parameter.n_unknown = 12;
        con::Eigen_d.NMODE = 3;
        con::Newmark_P.t1 = 2.0;
        con::CaseFiles.kind(3).input_flag = 1;
        con::CaseFiles.records.push_back("x");
        con::result_units.open[2] = 1;
        con::Dynamic_load.n_load_point = 9;
    };
    // Dynamic_load is left out because the two resets differ on it: it is checked separately after
    // each.
    auto all_default = [] {
        EXPECT_TRUE(con::Control == con::ControlRecord{});
        EXPECT_TRUE(con::Parameter == con::ParameterRecord{});
        EXPECT_TRUE(con::Eigen_d == con::EigenRecord{});
        EXPECT_TRUE(con::Newmark_P == con::NewmarkRecord{});
        EXPECT_TRUE(con::CaseFiles == con::CaseTable{});
        EXPECT_TRUE(con::result_units == con::ResultUnits{});
    };
    spoil();
    con::reset_globals();
    all_default();
    EXPECT_EQ(con::Dynamic_load.n_load_point, 9);   // Stepsolve's own, not the common library's

    // The first reset has already restored the six records of all_default; without spoiling them
    // again, the second check would pass even if reset_stepsolve_globals cleared Dynamic_load
    // alone.
    spoil();
    con::reset_stepsolve_globals();
    all_default();
    EXPECT_TRUE(con::Dynamic_load == con::DynamicLoadRecord{});
}
