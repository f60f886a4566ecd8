// The test helpers' folders: reachable by a child dropped to an ordinary
// user even when the clone lies in a folder private to its owner.
#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"

#include <cmath>
#include <string>
#include <vector>

TEST(Testkit, TestFoldersLeaveAPrivateWorkingFolder)
{
    const testkit::fs::path old = testkit::fs::current_path();
    testkit::TempDir outer("/tmp", "private");
    testkit::fs::create_directory(outer.path() / "work");
    testkit::fs::permissions(outer.path(), testkit::fs::perms::owner_all);   // mode 700

    testkit::fs::current_path(outer.path() / "work");
    const testkit::fs::path inside = testkit::reachable_base();
    testkit::fs::current_path(old);
    EXPECT_EQ(inside, testkit::fs::path("/tmp"));

    testkit::fs::permissions(outer.path(), testkit::fs::perms::all);
    testkit::fs::current_path(outer.path() / "work");
    const testkit::fs::path open = testkit::reachable_base();
    testkit::fs::current_path(old);
    EXPECT_EQ(open, outer.path() / "work");
}

// The tolerance helpers: the bound rel·|want| + abs, inclusive; NaN never
// within it; a failure that names what was compared.
TEST(Testkit, RealsWithinTheStatedAccuracy)
{
    struct Case {
        double got, want, rel, abs;
        bool ok;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {1.0 + 1e-10, 1.0, 1e-9, 0.0, true},  {1.0 + 2e-9, 1.0, 1e-9, 0.0, false},
        {-100.5, -100.0, 0.005, 0.0, true},   {-100.6, -100.0, 0.005, 0.0, false},
        {1e-13, 0.0, 1e-9, 1e-12, true},      {1e-11, 0.0, 1e-9, 1e-12, false},
        {0.0, 0.0, 0.0, 0.0, true},           {nan, 1.0, 1.0, 1.0, false},
        {1.0, nan, 1.0, 1.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.got << " vs " << c.want);
        EXPECT_EQ(static_cast<bool>(testkit::real_near("g", "w", "r", "a", c.got, c.want, c.rel, c.abs)), c.ok);
        if (c.abs == 0.0) {
            EXPECT_EQ(static_cast<bool>(testkit::real_near("g", "w", "r", c.got, c.want, c.rel)), c.ok);
        }
    }
    const std::string said = testkit::real_near("force", "ref", "1e-9", 2.0, 1.0, 1e-9).message();
    EXPECT_NE(said.find("force = 2"), std::string::npos) << said;
    EXPECT_NE(said.find("ref = 1"), std::string::npos) << said;
    EXPECT_NE(said.find("the difference 1 exceeds 1"), std::string::npos) << said;
}

TEST(Testkit, TermsWithinTheStatedAccuracyOfTheLargest)
{
    const std::vector<double> want{100.0, -0.5, 0.0};
    EXPECT_TRUE(testkit::all_near("g", "w", "r", std::vector<double>{100.0 + 1e-8, -0.5 - 9e-9, 1e-8}, want, 1e-10));
    const testing::AssertionResult off =
        testkit::all_near("K", "ref", "1e-10", std::vector<double>{100.0, -0.5, 1e-7}, want, 1e-10);
    EXPECT_FALSE(off);
    EXPECT_NE(std::string(off.message()).find("[2] 1e-07 vs 0"), std::string::npos) << off.message();
    EXPECT_FALSE(testkit::all_near("g", "w", "r", std::vector<double>{1.0}, want, 1.0));
    EXPECT_REAL_NEAR(1.0 + 1e-12, 1.0, 1e-11);
    EXPECT_REAL_NEAR_ABS(1e-13, 0.0, 1e-9, 1e-12);
    EXPECT_ALL_NEAR(std::vector<double>({1.0, 2.0}), std::vector<double>({1.0, 2.0 + 1e-15}), 1e-14);
}
