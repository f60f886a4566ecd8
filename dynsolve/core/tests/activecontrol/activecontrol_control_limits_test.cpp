// The limit-condition and semi-active isolation files: the layouts written
// byte for byte against hand-written records, the round trips, the built-in
// values, and the files that are refused and left as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dynsolve/core/activecontrol/control_limits.h"
#include "dynsolve/core/tests/activecontrol/activecontrol_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;

// Each test starts by resetting the program state, taking a scratch directory and setting up a
// control case there. The readers and writers under test take no path, yet the tests find their
// files under dir, so SetUp must run before them. The counts n and tables t are the in-memory
// side. Tests fill them, write a file and compare its text or read it into fresh tables, or they
// put text in dir and check what a read leaves. A status of 0 means done, 1 that built-in values
// stand in for absent data, 2 that the file was refused.
struct ControlFiles : testing::Test {
    fs::path dir;
    dyn::ActiveControlCounts n;
    dyn::ActiveControlTables t;
    void SetUp() override
    {
        fixture::reset_all();
        dir = testkit::scratch();
        actfix::control_case(dir);
    }
};

TEST_F(ControlFiles, MissingLimitFileGivesZerosAndIsWrittenInItsLayout)
{
    actfix::make_controllers(n, t, 2, 3, 1);
    // The tables have room for 3 actuators per controller and controller 1 uses 2, so its line in
    // the file ends after two limits while controller 2's has three.
    t.controllers(1).n_m = 2;
    t.controllers(1).delay_steps = 7;   // overwritten: a missing file means no delay
    int32_t status = -1;
    double dt_file = -1.0;
    dyn::READ_CONTROL_LIMITS(n, t, dt_file, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(t.controllers(1).delay_steps, 0);
    dyn::WRITE_CONTROL_LIMITS(n, t, 0.01, status);
    EXPECT_EQ(status, 0);
    // Record 1 is the controller count in 8 columns and the time step in 12. Records 2 to 4 give
    // each controller's actuator count, delay steps and delay type in 8 columns, and record 5 the
    // power-loss times in 12. Then each controller has a line with its number in 4 columns and its
    // limits in 12 each.
    const std::string expected = "       2  0.01000000\n"
                                 "       2       3\n"
                                 "       0       0\n"
                                 "       0       0\n"
                                 "      0.0000      0.0000\n"
                                 "   1      0.0000      0.0000\n"
                                 "   2      0.0000      0.0000      0.0000\n";
    EXPECT_EQ(read_file(dir / "Act_lm.dat"), expected);
}

TEST_F(ControlFiles, LimitFileRoundTripAndDelayFlags)
{
    struct Case { int32_t type1, type2; int32_t continuous; };
    // One controller of delay type 1 is enough to set the continuous flag: (1, 0) and (0, 1) give
    // 1, while (2, 0) and (2, 2) give 0.
    const Case cases[] = {{1, 0, 1}, {2, 0, 0}, {2, 2, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type1 << " " << c.type2);
        actfix::make_controllers(n, t, 2, 2, 1);
        t.controllers(1).delay_type = c.type1;
        t.controllers(1).delay_steps = 3;
        t.controllers(2).delay_type = c.type2;
        t.controllers(2).delay_steps = 10;
        t.PowerLossTime = {2.0, 0.0};
        // The first index is the actuator and the second the controller. The zero expected at (2,
        // 1) after the read shows that no value slipped into the neighbouring slot.
        t.ForceLimit(1, 1) = 100.0;
        t.ForceLimit(2, 2) = 12.5;
        int32_t status = -1;
        dyn::WRITE_CONTROL_LIMITS(n, t, 0.005, status);
        ASSERT_EQ(status, 0);
        dyn::ActiveControlTables back;
        dyn::ActiveControlCounts m = n;
        back.allocate(m);
        // The solver's reader gets tables whose actuator counts are already set; the window
        // layer's reader, tested further down, takes its counts from record 2.
        for (int c2 = 1; c2 <= 2; ++c2) back.controllers(c2).n_m = 2;
        double dt_file = 0.0;
        dyn::READ_CONTROL_LIMITS(m, back, dt_file, status);
        ASSERT_EQ(status, 0);
        EXPECT_DOUBLE_EQ(dt_file, 0.005);
        EXPECT_EQ(back.controllers(1).delay_steps, 3);
        EXPECT_EQ(back.controllers(2).delay_steps, 10);
        EXPECT_EQ(back.controllers(1).delay_type, c.type1);
        EXPECT_EQ(m.continuous_delay, c.continuous);
        // The larger of 3 and 10. It stays 10 where controller 2 has delay type 0, so the type
        // does not take a controller out of the maximum.
        EXPECT_EQ(m.max_delay_steps, 10);
        EXPECT_DOUBLE_EQ(back.PowerLossTime[0], 2.0);
        EXPECT_DOUBLE_EQ(back.ForceLimit(1, 1), 100.0);
        EXPECT_DOUBLE_EQ(back.ForceLimit(2, 2), 12.5);
        EXPECT_DOUBLE_EQ(back.ForceLimit(2, 1), 0.0);
    }
}

// 120 controllers: records 2 to 5 take 100 values and then 20; a controller
// of 105 actuators continues its limits on a second line.
TEST_F(ControlFiles, LongRecordsContinueAfterAHundredValues)
{
    actfix::make_controllers(n, t, 120, 105, 1);
    for (int c = 1; c <= 120; ++c) t.controllers(c).n_m = c == 1 ? 105 : 1;
    // Both marked values are the last on a continuation line, limit 105 of 105 and time 120 of
    // 120, so a reader that stops at 100 values or miscounts the rest would lose them.
    t.ForceLimit(105, 1) = 55.0;
    t.PowerLossTime[119] = 9.0;
    int32_t status = -1;
    dyn::WRITE_CONTROL_LIMITS(n, t, 0.01, status);
    ASSERT_EQ(status, 0);
    const std::string text = read_file(dir / "Act_lm.dat");
    std::vector<std::string> lines;
    // Only text ended by a newline becomes a line here, so the count below also requires the
    // file's last line to be terminated.
    for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    // Record 1, four records of two lines each, two lines for controller 1 and one for each of the
    // other 119 make 130 lines.
    ASSERT_EQ(lines.size(), 1u + 4 * 2 + 2 + 119);
    // 100 integers of 8 columns fill 800 characters, and the remaining 20 fill 160.
    EXPECT_EQ(lines[1].size(), 800u);
    EXPECT_EQ(lines[2].size(), 160u);
    EXPECT_EQ(lines[8].size(), 240u);                  // 20 power-loss times
    // The controller number takes 4 columns and 100 limits of 12 columns take 1200. Index 9
    // follows from record 1 at 0 and the four two-line records at 1 to 8.
    EXPECT_EQ(lines[9].size(), 4u + 1200u);            // controller 1, first 100 limits
    // A continuation line does not repeat the controller number: it starts directly with limit
    // 101, and the fifth value is limit 105.
    EXPECT_EQ(lines[10], "      0.0000      0.0000      0.0000      0.0000     55.0000");
    dyn::ActiveControlTables back;
    dyn::ActiveControlCounts m = n;
    back.allocate(m);
    for (int c = 1; c <= 120; ++c) back.controllers(c).n_m = c == 1 ? 105 : 1;
    double dt_file = 0.0;
    dyn::READ_CONTROL_LIMITS(m, back, dt_file, status);
    ASSERT_EQ(status, 0);
    EXPECT_DOUBLE_EQ(back.ForceLimit(105, 1), 55.0);
    EXPECT_DOUBLE_EQ(back.PowerLossTime[119], 9.0);
}

TEST_F(ControlFiles, LimitFilesThatDoNotFitTheCaseAreRefusedAndKept)
{
    struct Case { const char* what; std::string text; };
    const Case cases[] = {
        {"three controllers in a case of two", "       3  0.01000000\n"},
        {"negative delay steps",
         "       2  0.01000000\n       1       1\n      -2       0\n       1       0\n      0.0000      0.0000\n"
         "   1      5.0000\n   2      5.0000\n"},
        {"a record missing", "       2  0.01000000\n       1       1\n       0       0\n"},
        {"a malformed number",
         "       2  0.01000000\n       1       1\n       0       0\n       0       0\n      0.0000      0.0000\n"
         "   1      x.0000\n   2      5.0000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actfix::make_controllers(n, t, 2, 1, 1);
        // A marker: a refused file must leave this flag as it was, although delay steps and limits
        // are expected to be zero afterwards.
        n.continuous_delay = 1;
        write_file(dir / "Act_lm.dat", c.text);
        int32_t status = -1;
        double dt_file = 0.0;
        dyn::READ_CONTROL_LIMITS(n, t, dt_file, status);
        EXPECT_EQ(status, 2);
        EXPECT_EQ(read_file(dir / "Act_lm.dat"), c.text);
        // Nothing of a refused file may remain, neither the -2 steps of the second case nor the
        // 5.0000 limits that stand in otherwise readable lines.
        EXPECT_EQ(t.controllers(1).delay_steps, 0);
        EXPECT_EQ(t.ForceLimit(1, 1), 0.0);
        EXPECT_EQ(n.continuous_delay, 1);
    }
}

// Built-in values by kind and law; the target damping ratio of the
// controller data file stays.
TEST_F(ControlFiles, SemiActiveDefaultsByKindAndLaw)
{
    struct Case { int32_t kind, law, T; double mr0, p2, p3, p4; };
    // For kind 2 with laws 1 to 4 the expected type is the law less one; kind 1, or law 0, gives
    // zeros. The comparisons are exact, so the built-in single-precision values are widened from
    // float: double(0.087f) is not equal to 0.087.
    const Case cases[] = {
        {1, 3, 0, 0.0, 0.0, 0.0, 0.0},
        {2, 0, 0, 0.0, 0.0, 0.0, 0.0},
        {2, 1, 0, double(0.087f), 0.0, 0.0, 0.0},
        {2, 2, 1, double(0.087f), double(0.4f), 10000.0, 0.0},
        {2, 3, 2, double(0.087f), double(0.55f), 0.0, 10000.0},
        {2, 4, 3, double(0.087f), double(0.08f), 0.0, 10000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " law " << c.law);
        fs::remove(dir / "Act_mn.dat");
        actfix::make_controllers(n, t, 1, 1, 1, c.kind);
        t.SemiActiveSetting(1, 1) = c.kind;
        t.SemiActiveSetting(2, 1) = c.law;
        // The solver's reader replaces this 5 by 1 when it falls back on built-in values; the
        // window's reader keeps the code it was given.
        t.SemiActiveSetting(4, 1) = 5;
        t.SemiActiveParams(2, 1, 1) = 0.2;
        int32_t status = -1;
        dyn::READ_SEMIACT_SETTINGS(n, t, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(t.SemiActiveType[0], c.T);
        EXPECT_EQ(t.SemiActiveSetting(4, 1), 1);
        EXPECT_EQ(t.SemiActiveParams(1, 1, 1), c.mr0);
        EXPECT_EQ(t.SemiActiveParams(2, 1, 1), 0.2);
        EXPECT_EQ(t.SemiActiveParams(2, 2, 1), c.p2);
        EXPECT_EQ(t.SemiActiveParams(2, 3, 1), c.p3);
        EXPECT_EQ(t.SemiActiveParams(2, 4, 1), c.p4);
    }
}

TEST_F(ControlFiles, SemiActiveFileRoundTripInItsLayout)
{
    actfix::make_controllers(n, t, 1, 1, 1, 2);
    const int32_t ints[4] = {2, 3, 1, 1};
    for (int i = 1; i <= 4; ++i) t.SemiActiveSetting(i, 1) = ints[i - 1];
    // A negative type must survive the file with its sign. It also differs from 2, the built-in
    // type of law 3, so a default put in its place would show.
    t.SemiActiveType[0] = -2;
    const double row1[4] = {0.087, 0.85, 9.95, 0.8}, row2[4] = {0.02, 0.55, 1.5, 10000.0};
    for (int k = 1; k <= 4; ++k) {
        t.SemiActiveParams(1, k, 1) = row1[k - 1];
        t.SemiActiveParams(2, k, 1) = row2[k - 1];
    }
    int32_t status = -1;
    dyn::WRITE_SEMIACT_SETTINGS(n, t, status);
    ASSERT_EQ(status, 0);
    // The settings and the type share one record in 4-column fields. Each parameter row has its
    // number in 4 columns and four values in 16 columns with six decimals.
    EXPECT_EQ(read_file(dir / "Act_mn.dat"), "   1\n   2   3   1   1  -2\n"
                                             "   1        0.087000        0.850000        9.950000        0.800000\n"
                                             "   2        0.020000        0.550000        1.500000    10000.000000\n");
    dyn::ActiveControlTables back;
    back.allocate(n);
    dyn::READ_SEMIACT_SETTINGS(n, back, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(back.SemiActiveType[0], -2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(back.SemiActiveSetting(i, 1), ints[i - 1]);
    for (int k = 1; k <= 4; ++k) {
        // The tolerance can be this tight because the chosen values have no more than six
        // decimals; a finer value would be rounded when written.
        EXPECT_NEAR(back.SemiActiveParams(1, k, 1), row1[k - 1], 1e-12);
        EXPECT_NEAR(back.SemiActiveParams(2, k, 1), row2[k - 1], 1e-12);
    }
}

TEST_F(ControlFiles, SemiActiveFileWithoutDataOrOfAnotherCase)
{
    struct Case { const char* what; std::string text; int32_t status; };
    const Case cases[] = {
        {"record 1 is 0: built-in values, the file stays", "   0\n", 1},
        {"two controllers in a case of one", "   2\n   2   2   1   1   1\n", 2},
        {"a row missing", "   1\n   2   2   1   1   1\n   1        0.087000        0.850000        9.950000        0.800000\n", 2},
        {"a damper whose force ignores the current",
         "   1\n   2   2   1   1   1\n   1        0.087000        0.850000        0.000000        0.000000\n"
         "   2        0.020000        0.400000    10000.000000        0.000000\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        actfix::make_controllers(n, t, 1, 1, 1, 2);
        // Kind and law are set before the read because the built-in values are chosen by them.
        t.SemiActiveSetting(1, 1) = 2;
        t.SemiActiveSetting(2, 1) = 2;
        write_file(dir / "Act_mn.dat", c.text);
        int32_t status = -1;
        dyn::READ_SEMIACT_SETTINGS(n, t, status);
        EXPECT_EQ(status, c.status);
        // Absent data and a refused file end in the same state: law 2 gives type 1 and a third
        // parameter of 10000.
        EXPECT_EQ(t.SemiActiveType[0], 1);   // the built-in FF settings
        EXPECT_EQ(t.SemiActiveParams(2, 3, 1), 10000.0);
        EXPECT_EQ(read_file(dir / "Act_mn.dat"), c.text);
    }
}

}  // namespace

namespace {

// The window layer's copies: a limit file written from its 200-slot list
// and read back, counts taken from record 2.
TEST_F(ControlFiles, WindowLimitListRoundTrip)
{
    dyn::Table2<int32_t> records;
    records.allocate(3, 2);
    // Each row is one controller's actuator count, delay steps and delay type.
    const int32_t rec[2][3] = {{2, 3, 1}, {3, 0, 0}};
    for (int c = 1; c <= 2; ++c)
        for (int i = 1; i <= 3; ++i) records(std::size_t(i), std::size_t(c)) = rec[c - 1][i - 1];
    std::vector<float> list(200, 0.0f), loss{1.5f, 0.0f};
    // The list is packed without gaps between controllers: 10 and 20 belong to controller 1, and
    // 30, 40 and 50 to controller 2. The other 195 slots stay zero.
    for (int i = 0; i < 5; ++i) list[std::size_t(i)] = 10.0f * float(i + 1);
    int32_t result = -1;
    dyn::WRITE_ACT_LIMIT_FILE(2, Vec1<const float>(list), Vec1<const float>(loss), records, 0.01, result);
    ASSERT_EQ(result, 0);
    dyn::Table2<int32_t> back;
    back.allocate(3, 2);
    // Filled with -1 so that the comparison with the whole list also proves that the reader clears
    // the unused slots.
    std::vector<float> back_list(200, -1.0f), back_loss(2, -1.0f);
    const std::vector<int32_t> counts{9, 9};   // replaced by record 2
    dyn::READ_ACT_LIMIT_FILE(2, Vec1<const int32_t>(counts), back, Vec1<float>(back_loss), Vec1<float>(back_list),
                             result);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(back.v, records.v);
    EXPECT_EQ(back_loss, loss);
    EXPECT_EQ(back_list, list);
    // The solver reads the same file.
    actfix::make_controllers(n, t, 2, 3, 1);
    t.controllers(1).n_m = 2;
    double dt_file = 0.0;
    dyn::READ_CONTROL_LIMITS(n, t, dt_file, result);
    ASSERT_EQ(result, 0);
    // List slot 2 is actuator 2 of controller 1. Slot 5 is actuator 3 of controller 2, after the
    // two slots of controller 1.
    EXPECT_DOUBLE_EQ(t.ForceLimit(2, 1), 20.0);
    EXPECT_DOUBLE_EQ(t.ForceLimit(3, 2), 50.0);
    EXPECT_EQ(t.controllers(1).delay_type, 1);
}

TEST_F(ControlFiles, WindowLimitListHoldsAtMostTwoHundredForces)
{
    // 2 controllers of 150 actuators: 300 limits for 200 slots.
    actfix::make_controllers(n, t, 2, 150, 1);
    int32_t status = -1;
    dyn::WRITE_CONTROL_LIMITS(n, t, 0.01, status);
    // The file itself is valid, so the refusal below comes from the size of the list.
    ASSERT_EQ(status, 0);
    dyn::Table2<int32_t> records;
    records.allocate(3, 2);
    std::vector<float> list(200, -1.0f), loss(2, -1.0f);
    const std::vector<int32_t> counts{150, 150};
    int32_t result = -1;
    dyn::READ_ACT_LIMIT_FILE(2, Vec1<const int32_t>(counts), records, Vec1<float>(loss), Vec1<float>(list), result);
    EXPECT_EQ(result, 2);
    // The list is cleared on refusal and no part of the limits is handed over.
    EXPECT_EQ(list, std::vector<float>(200, 0.0f));
    EXPECT_EQ(records(1, 2), 150);
}

TEST_F(ControlFiles, WindowSemiActiveDefaultsKeepTheEvaluationCode)
{
    dyn::Table2<int32_t> settings;
    settings.allocate(4, 1);
    // Kind 2 with law 4, whose built-in type is 3 and second parameter 0.08.
    settings(1, 1) = 2;
    settings(2, 1) = 4;
    settings(4, 1) = 7;
    std::vector<int32_t> types(1, -9);
    dyn::Table3<float> params;
    params.allocate(2, 4, 1);
    int32_t result = -1;
    dyn::READ_SEMIACT_ISO_FILE(1, settings, Vec1<int32_t>(types), params, result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(settings(4, 1), 7);
    EXPECT_EQ(types[0], 3);
    EXPECT_EQ(params(2, 2, 1), 0.08f);
    dyn::WRITE_SEMIACT_ISO_FILE(1, settings, Vec1<const int32_t>(types), params, result);
    EXPECT_EQ(result, 0);
    // A count of zero controllers is turned down with 1. The read that follows still gets type 3
    // back, so the file written before is left intact.
    dyn::WRITE_SEMIACT_ISO_FILE(0, settings, Vec1<const int32_t>(types), params, result);
    EXPECT_EQ(result, 1);
    types[0] = 0;
    dyn::READ_SEMIACT_ISO_FILE(1, settings, Vec1<int32_t>(types), params, result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(types[0], 3);
}

TEST_F(ControlFiles, EraseAndResetValues)
{
    write_file(dir / "Act_lm.dat", "x\n");
    struct Case { int32_t choice; const char* file; int32_t result; };
    // The second erase of the same file finds nothing and returns 1, as does the erase of a file
    // that was not there. Erasing does not depend on the content, here a single x.
    const Case cases[] = {{1, "Act_lm.dat", 0}, {1, "Act_lm.dat", 1}, {2, "Act_mn.dat", 1}};
    for (const Case& c : cases) {
        int32_t result = -1;
        dyn::ERASE_ANALYSIS_INFO_FILE(c.choice, result);
        EXPECT_EQ(result, c.result) << c.choice;
        EXPECT_FALSE(fs::exists(dir / c.file));
    }
    struct Reset { int32_t k; float C0, p2, p3, p4; };
    // Laws 1 to 4 have built-in values, the same ones the solver's reader uses; 0 and 5, just
    // outside that range, give zeros.
    const Reset resets[] = {{0, 0, 0, 0, 0}, {1, 0.087f, 0, 0, 0}, {2, 0.087f, 0.4f, 10000, 0},
                            {3, 0.087f, 0.55f, 0, 10000}, {4, 0.087f, 0.08f, 0, 10000}, {5, 0, 0, 0, 0}};
    for (const Reset& r : resets) {
        // Started at -1 so that an expected zero has to be written by the call.
        float C0 = -1, a0 = -1, a1 = -1, a2 = -1, p2 = -1, p3 = -1, p4 = -1;
        dyn::MR_DAMPER_DEFAULTS(r.k, C0, a0, a1, a2);
        dyn::CONTROL_TYPE_DEFAULTS(r.k, p2, p3, p4);
        EXPECT_EQ(C0, r.C0) << r.k;
        EXPECT_EQ(a1, r.k >= 1 && r.k <= 4 ? 9.95f : 0.0f) << r.k;
        EXPECT_EQ(p2, r.p2) << r.k;
        EXPECT_EQ(p3, r.p3) << r.k;
        EXPECT_EQ(p4, r.p4) << r.k;
    }
}

}  // namespace
