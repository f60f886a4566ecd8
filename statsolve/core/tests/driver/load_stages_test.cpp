// The stage table: its records from the control data, the echo, and the
// check of the driven freedoms (displacement and arc-length stages alike).
#include "statsolve/core/driver/load_stages.h"

#include <vector>

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

namespace {

// Feeds small made-up control arrays to the stage-table routines and compares the records, the log
// lines and the status that come back. The first three tests build their table through the echo
// helper below, which numbers the load stages first and the displacement stages after them. The
// check of driven freedoms fills one record by hand instead, and the last test works on a bare
// array without a table. Static_load is global, so the fixture resets it before each test and no
// case starts from values another one left.
struct LoadStages : StatTest {
    void SetUp() override
    {
        StatTest::SetUp();
        statsolve::Static_load.reset();
    }
};

void echo(int n_load, int n_disp, int selector, statsolve::StageTable& t)
{
    // The arrays are filled for 12 load and 10 displacement stages whatever the two counts say, so
    // a stage taken beyond its count would bring nonzero values into the table.
    std::vector<double> amps(24, 0.0), disp_amps(10, 0.0);
    std::vector<std::int32_t> steps(12, 0), ints(30, 0);
    for (int k = 1; k <= 12; ++k) {
        amps[std::size_t(k - 1)] = 0.5 * k;        // S1 increment of stage k
        // The S2 increments follow the twelve of S1: stage 1 is at index 12, stage 12 at index 23.
        amps[std::size_t(k + 11)] = -0.25 * k;     // S2 increment of stage k
        steps[std::size_t(k - 1)] = 10 * k;
    }
    for (int j = 1; j <= 10; ++j) {
        // Three integers a stage: j = 2 fills indices 3 to 5 with 10 steps, node 3 and freedom 3.
        ints[std::size_t(3 * j - 3)] = 5 * j;   // steps
        ints[std::size_t(3 * j - 2)] = j + 1;   // node
        ints[std::size_t(3 * j - 1)] = 1 + j % 6;   // freedom
        disp_amps[std::size_t(j - 1)] = 0.1 * j;
    }
    statsolve::ECHO_STATIC_LOAD(t, n_load, Vec1<const double>(amps), Vec1<const std::int32_t>(steps), n_disp,
                                Vec1<const std::int32_t>(ints), Vec1<const double>(disp_amps), selector);
}

TEST_F(LoadStages, LoadStagesComeFirstThenTheDisplacementStages)
{
    statsolve::StageTable t;
    t.stage(6).n_step = 77;   // beyond the stages: left as it is
    echo(3, 2, 2, t);
    for (int k = 1; k <= 3; ++k) {
        const statsolve::StaticLoadRecord& r = t.stage(std::size_t(k));
        EXPECT_EQ(r.type_analysis, 0);
        EXPECT_EQ(r.n_step, 10 * k);
        EXPECT_EQ(r.amp_load_static(1), 0.5 * k);
        EXPECT_EQ(r.amp_load_static(2), -0.25 * k);
        EXPECT_EQ(r.nm_point, 0);
        EXPECT_EQ(r.amp_disp, 0.0);
    }
    for (int j = 1; j <= 2; ++j) {
        const statsolve::StaticLoadRecord& r = t.stage(std::size_t(3 + j));
        EXPECT_EQ(r.type_analysis, 1);
        EXPECT_EQ(r.n_step, 5 * j);
        EXPECT_EQ(r.nm_point, j + 1);
        EXPECT_EQ(r.nm_free, 1 + j % 6);
        // Exact comparison holds because echo forms the same product 0.1 * j.
        EXPECT_EQ(r.amp_disp, 0.1 * j);
        EXPECT_EQ(r.amp_load_static(1), 1.0);
        EXPECT_EQ(r.amp_load_static(2), 1.0);
        EXPECT_EQ(r.amp_load_static(3), 0.0);
    }
    // Three load and two displacement stages fill records 1 to 5, so 6 is the first that must keep
    // its value.
    EXPECT_EQ(t.stage(6).n_step, 77);
    EXPECT_EQ(statsolve::STAGE_VALUE(t.stage(4), 5), 0.1);
    EXPECT_EQ(statsolve::STAGE_VALUE(t.stage(2), 2), -0.5);
    EXPECT_EQ(statsolve::STAGE_VALUE(t.stage(2), 0), 0.0);
}

TEST_F(LoadStages, SelectorChoosesTheGrowingLoad)
{
    struct Case { int selector; double s1, s2; };
    // Values outside 0 to 2 count as the nearer end: -1 gives the factors of 0, and 5 those of 2.
    const Case cases[] = {{-1, 1.0, 0.0}, {0, 1.0, 0.0}, {1, 0.0, 1.0}, {2, 1.0, 1.0}, {5, 1.0, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selector);
        statsolve::StageTable t;
        echo(0, 1, c.selector, t);
        EXPECT_EQ(t.stage(1).amp_load_static(1), c.s1);
        EXPECT_EQ(t.stage(1).amp_load_static(2), c.s2);
    }
}

TEST_F(LoadStages, EchoHeaderAndEightLinesPerStage)
{
    const fs::path dir = scratch();
    LogCapture log(dir);
    statsolve::StageTable t;
    echo(1, 1, 1, t);
    const std::vector<std::string> lines = lines_of(log.text());
    // Three header lines, then eight for each of the two stages; lines[3] and lines[10] are the
    // first and last of stage 1.
    ASSERT_EQ(lines.size(), 3u + 16u);
    EXPECT_EQ(lines[2], " 構造体 Static_load    1");
    EXPECT_EQ(lines[3].substr(0, 19), " type_analysis     ");
    EXPECT_EQ(lines[10].substr(0, 19), " amp_disp          ");
}

// Every displacement and arc-length stage names an existing node and a
// freedom 1..6; each bad stage gets its line, numbered among all stages.
TEST_F(LoadStages, DrivenFreedomsAreCheckedForEveryMethod)
{
    struct Case { int method, node, free; int status; const char* text; };
    const Case cases[] = {
        {0, 2, 1, 0, nullptr},
        {1, 2, 6, 0, nullptr},
        {0, 0, 1, 1, " 増分変位法における節点番号が不適切(   4 )  Number of Point:      0  >   120"},
        {1, 130, 1, 1, " 増分変位法における節点番号が不適切(   4 )  Number of Point:    130  >   120"},
        {1, 3, 7, 1, " 増分変位法における自由度番号が不適切(   4 )  Number of freedom:      7"},
        {0, 3, 0, 1, " 増分変位法における自由度番号が不適切(   4 )  Number of freedom:      0"},
    };
    statsolve::ParameterRecord p;
    p.node = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " " << c.node << " " << c.free);
        const fs::path dir = scratch();
        LogCapture log(dir);
        statsolve::StageTable t;
        // One displacement stage after three load stages is number 4, the number the messages must
        // print.
        t.stage(4).type_analysis = 1;
        t.stage(4).nm_point = c.node;
        t.stage(4).nm_free = c.free;
        // Neither expected status is -1, so a passing case also proves that the check writes its
        // 0.
        int status = -1;
        statsolve::CHECK_DISP_INCREMENT_NODES(p, status, c.method, 1, 3, t);
        EXPECT_EQ(status, c.status);
        const std::string text = log.text();
        if (c.text) EXPECT_NE(text.find(c.text), std::string::npos) << text;
        else EXPECT_EQ(text.find("不適切"), std::string::npos);
    }
}

TEST_F(LoadStages, EndForcesClearedOnlyForTheGivenMembers)
{
    // Twelve values for each of three members, stored member by member: the first two own indices
    // 0 to 23.
    std::vector<double> f(36, 3.0);
    statsolve::CLEAR_MEMBER_END_FORCES(Mat1<double>(f, 12, 3), 2);
    for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(f[k], 0.0);
    for (std::size_t k = 24; k < 36; ++k) EXPECT_EQ(f[k], 3.0);
    // A count of zero clears nothing; only the third member still holds nonzero values that could
    // show it.
    statsolve::CLEAR_MEMBER_END_FORCES(Mat1<double>(f, 12, 3), 0);
    EXPECT_EQ(f[30], 3.0);
}

}  // namespace
