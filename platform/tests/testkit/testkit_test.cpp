#include <gtest/gtest.h>

#include "platform/testkit/testkit.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// The test helpers' folders: below TMP, else TEMP, else the system's
// temporary folder as the program started, never the working folder;
// "/tmp" when the folder named is missing or private to its owner, so that
// a child dropped to an ordinary user still reaches them.
TEST(Testkit, TestFoldersGoBelowTheTemporaryFolderNeverTheWorkingFolder)
{
    namespace fs = testkit::fs;
    testkit::TempDir outer("/tmp", "bases");
    const fs::path open = outer.path() / "open", other = outer.path() / "other", work = outer.path() / "work";
    const fs::path hidden = outer.path() / "hidden", missing = outer.path() / "missing";
    for (const fs::path& p : {open, other, work, hidden}) fs::create_directory(p);
    fs::create_directory(hidden / "inner");
    fs::permissions(hidden, fs::perms::owner_all);   // mode 700

    using Value = std::optional<std::string>;
    struct Case {
        Value tmp, temp, tmpdir;
        fs::path want;
    };
    const Case cases[] = {
        {open.string(), other.string(), std::nullopt, open},
        {std::nullopt, other.string(), std::nullopt, other},
        {"", other.string(), std::nullopt, other},
        {std::nullopt, std::nullopt, open.string(), open},   // the system's: TMPDIR
        {std::nullopt, std::nullopt, std::nullopt, "/tmp"},
        {(hidden / "inner").string(), std::nullopt, std::nullopt, "/tmp"},
        {missing.string(), std::nullopt, std::nullopt, "/tmp"},
    };
    testkit::EnvGuard env{"TMP", "TEMP", "TMPDIR"};
    const fs::path old = fs::current_path();
    fs::current_path(work);   // an open working folder is never taken
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "TMP " << c.tmp.value_or("(unset)") << ", TEMP "
                                        << c.temp.value_or("(unset)") << ", TMPDIR " << c.tmpdir.value_or("(unset)"));
        testkit::EnvGuard::set("TMP", c.tmp);
        testkit::EnvGuard::set("TEMP", c.temp);
        testkit::EnvGuard::set("TMPDIR", c.tmpdir);
        EXPECT_EQ(testkit::temporary_base(), c.want);
    }
    // The test folders stay where they went as the program started.
    const testkit::fs::path started = testkit::reachable_base();
    testkit::EnvGuard::set("TMP", open.string());
    EXPECT_EQ(testkit::reachable_base(), started);
    fs::current_path(old);
    fs::permissions(hidden, fs::perms::all);
}

// A test's scratch folder lies below the temporary folder, named after the
// test, and is gone when the test ends.
class TestkitScratch : public testing::Test {
protected:
    static void TearDownTestSuite()
    {
        EXPECT_FALSE(testkit::fs::exists(handed_out_));
        handed_out_.clear();
    }
    static testkit::fs::path handed_out_;
};
testkit::fs::path TestkitScratch::handed_out_;

TEST_F(TestkitScratch, AFolderBelowTheTemporaryFolderRemovedWhenTheTestEnds)
{
    const testkit::fs::path dir = testkit::scratch();
    EXPECT_EQ(dir.parent_path(), testkit::reachable_base());
    EXPECT_EQ(dir.filename().string().rfind("TestkitScratch.AFolderBelowTheTemporaryFolderRemovedWhenTheTestEnds_", 0),
              0u)
        << dir;
    testkit::write_file(dir / "a", "x");
    EXPECT_TRUE(testkit::fs::exists(dir / "a"));
    handed_out_ = dir;
}

// A child process's scratch folders are its own: they are gone when it
// exits, as the ordinary user's runs make them; the parent's stay until its
// test ends.
TEST(Testkit, AChildsScratchFoldersAreRemovedWhenItExits)
{
    const testkit::fs::path parents = testkit::scratch();
    const testkit::fs::path report = parents / "child.txt";
    const int status = testkit::in_child([&] {
        const testkit::fs::path own = testkit::scratch();
        testkit::write_file(own / "out.txt", "x");
        testkit::write_file(report, own.string());
        return 0;
    });
    ASSERT_EQ(status, 0);
    const std::string child_folder = testkit::read_file(report);
    ASSERT_FALSE(child_folder.empty());
    EXPECT_FALSE(testkit::fs::exists(child_folder)) << child_folder;
    EXPECT_TRUE(testkit::fs::exists(parents));
}

// A file's records as the writer framed them, two whole and one cut short:
// the whole ones come back and the cut is told.
TEST(Testkit, FileRecordsStopWhereARecordRunsPastTheEnd)
{
    const auto framed = [](const std::string& payload) {
        std::string r(4, '\0');
        const std::uint32_t n = static_cast<std::uint32_t>(payload.size());
        std::memcpy(r.data(), &n, 4);
        return r + payload + r;
    };
    float two[2] = {1.5f, -2.25f};
    const std::string reals(reinterpret_cast<const char*>(two), sizeof two);
    const testkit::fs::path dir = testkit::scratch();
    const std::string whole = framed(reals) + framed("abc");
    testkit::write_file(dir / "whole", whole);
    testkit::write_file(dir / "torn", whole + framed("defgh").substr(0, 9));
    bool torn = true;
    const std::vector<std::string> records = testkit::file_records(dir / "whole", &torn);
    EXPECT_FALSE(torn);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(testkit::real_in(records[0], 0), 1.5f);
    EXPECT_EQ(testkit::real_in(records[0], 1), -2.25f);
    EXPECT_EQ(testkit::real_in(records[0], 2), 0.0f);   // past the payload
    EXPECT_EQ(records[1], "abc");
    EXPECT_EQ(testkit::file_records(dir / "torn", &torn), records);
    EXPECT_TRUE(torn);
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

// The reals of framed records, against records the test frames by hand:
// two records of a code and two reals, then the framings a file can break.
TEST(Testkit, RecordRealsReadEveryFramedRecordAfterItsSkippedBytes)
{
    const auto record = [](std::int32_t code, float a, float b) {
        std::string r(20, '\0');
        const std::uint32_t length = 12;
        std::memcpy(r.data(), &length, 4);
        std::memcpy(r.data() + 4, &code, 4);
        std::memcpy(r.data() + 8, &a, 4);
        std::memcpy(r.data() + 12, &b, 4);
        std::memcpy(r.data() + 16, &length, 4);
        return r;
    };
    const std::string two = record(7, 1.5f, -2.0f) + record(8, 3.0f, 4.25f);
    EXPECT_EQ(testkit::record_reals(two, 4), (std::vector<float>{1.5f, -2.0f, 3.0f, 4.25f}));
    EXPECT_EQ(testkit::record_reals(two).size(), 6u);   // the codes read as reals too
    EXPECT_TRUE(testkit::record_reals("").empty());
    EXPECT_TRUE(testkit::record_reals(two.substr(0, 30), 4).empty());   // cut inside a record
    std::string wrong = two;
    wrong[16] = 13;   // a closing length that is not the opening one
    EXPECT_TRUE(testkit::record_reals(wrong, 4).empty());
}
