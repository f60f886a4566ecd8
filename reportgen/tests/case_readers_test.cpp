// The reports' control-data and wave-title readers over a case folder the
// test writes: the worked values of the dynamic stage (20 s at 0.005 s,
// 4000 steps), the static stages cut to the output interval (125 steps at
// an interval of 10 give 120) and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "reportgen/core/case_readers.h"
#include "structure/control/static_control_readers.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"

namespace {

// A control-data file: NI, NR (2I10); the integers (10I8); the reals (5E16.6).
std::string control_data(const std::vector<int32_t>& ints, const std::vector<float>& reals)
{
    std::string s = recio::format("(2I10)", int32_t(ints.size()), int32_t(reals.size())) + "\n";
    for (std::size_t k = 0; k < ints.size(); k += 10)
        s += recio::format("(10I8)", std::vector<int32_t>(ints.begin() + std::ptrdiff_t(k),
                                                          ints.begin() + std::ptrdiff_t(std::min(k + 10, ints.size())))) +
             "\n";
    for (std::size_t k = 0; k < reals.size(); k += 5)
        s += recio::format("(5E16.6)", std::vector<float>(reals.begin() + std::ptrdiff_t(k),
                                                          reals.begin() + std::ptrdiff_t(std::min(k + 5, reals.size())))) +
             "\n";
    return s;
}

// One record of the case control file: flag, kind, name, output flag and text.
std::string ctl_record(const std::string& kind, const std::string& name, bool in = true)
{
    std::string r = std::string("||") + (in ? ' ' : '*') + "||" + text::fixed(kind, 6) + "||" + text::fixed(name, 50) +
                    "|| " + text::fixed("data", 20);
    return text::fixed(r, 120) + "\n";
}

struct CaseReaders : testing::Test {
    testkit::TempDir dir;
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        recio::close_all();
        dyn::CaseFileTable.reset();
        dyn::Control_data_images.reset();
        statsolve::Static_control_images.reset();
    }
    // Writes the listed files and the control file, and loads it.
    void load(const std::vector<std::pair<std::string, std::string>>& files, const std::string& refused = "")
    {
        std::string ctl = recio::format("(I8)", int32_t(files.size())) + "\n";
        for (const auto& [kind, contents] : files) {
            testkit::write_file(dir.file(kind + ".dat"), contents);
            ctl += ctl_record(kind, kind + ".dat", kind != refused);
        }
        testkit::write_file(dir.file("case.ctl"), ctl);
        const std::string path = text::fixed(dir.file("case.ctl"), dyn::PATH_WIDTH);
        dyn::SET_PROJECT_FOLDER(path);
        int mode = 0;
        std::string title(dyn::NAME_WIDTH, ' ');
        std::vector<int32_t> flags(dyn::KIND_COUNT, 0);
        dyn::CTL_REGISTRY_IO(mode, path, title, Vec1<int32_t>(flags), dyn::KIND_COUNT);
        ASSERT_EQ(mode, 0);
    }
};

// dcalcl: I(1..3) ground switches, I(4) method; R(1) duration, R(2) step,
// R(3..5) peak accelerations, R(12) the incidence angle.
std::string dcalcl(int method, float duration, float dt)
{
    return control_data({1, 1, 0, method, 0, 0, 0},
                        {duration, dt, 300.0f, 200.0f, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 30.0f});
}

TEST_F(CaseReaders, DynamicStageOfDcalcl)
{
    struct Case { int method; float duration, dt; int status, steps; float calc_dt, angle; };
    const Case cases[] = {
        {2, 20.0f, 0.005f, 0, 4000, 0.005f, 30.0f},
        {3, 20.0f, 0.0f, 0, 4000, 0.005f, 30.0f},    // no step given: 0.005
        {1, 10.0f, 0.01f, 0, 1000, 0.01f, -7.0f},    // the impact method keeps the angle
        {2, 10.0f, 0.001f, 0, 10000, 0.001f, 30.0f},  // 10 / 0.001 in single precision is 9999.9995: the solvers' 10000
        {9, 20.0f, 0.005f, 1, -1, -1.0f, -7.0f},     // no beta for method 9: refused
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.method);
        reset();
        load({{"dcalcl", dcalcl(k.method, k.duration, k.dt)}, {"xeathf", "x\n"}});
        int status = -1, steps = -1;
        float calc_dt = -1.0f, angle = -7.0f;
        std::array<int32_t, 3> use{-1, -1, -1};
        std::array<float, 3> acc{};
        rg::LOCATE_DCALCL(status, steps, calc_dt, use, acc, angle);
        ASSERT_EQ(status, k.status);
        EXPECT_EQ(steps, k.steps);
        EXPECT_EQ(calc_dt, k.calc_dt);
        EXPECT_EQ(angle, k.angle);
        if (status != 0) continue;
        // Only X has a wave file; Y's switch is on but it has none.
        EXPECT_EQ(use, (std::array<int32_t, 3>{1, 0, 0}));
        EXPECT_EQ(acc, (std::array<float, 3>{300.0f, 200.0f, 100.0f}));
    }
}

TEST_F(CaseReaders, StaticStagesCutToTheOutputInterval)
{
    std::vector<int32_t> scontl(53, 0);
    std::vector<float> scontl_r(38, 0.0f);
    scontl[0] = 1;      // I(1) imperfection switch
    scontl[1] = 2;      // I(2) two load stages
    scontl[3] = 125;    // I(4) stage 1
    scontl[4] = 37;     // I(5) stage 2
    scontl[27] = 7;     // I(28)
    scontl[2] = 1;      // I(3) one displacement stage:
    scontl[15] = 45;    // I(16) its steps,
    scontl[19] = 3;     // I(20) node,
    scontl[23] = 1;     // I(24) freedom;
    scontl_r[25] = 0.2f;                     // R(26) its amplitude
    scontl_r[0] = 0.5f;                      // R(1)
    scontl_r[1] = 1.0f, scontl_r[2] = 0.5f;  // R(2), R(3): S1 of the stages
    scontl_r[13] = 0.25f, scontl_r[14] = 0.75f;  // R(14), R(15): S2
    std::vector<int32_t> soutcl(27, 0);
    soutcl[0] = 10;
    soutcl[1] = 0;    // raised to 1
    soutcl[2] = 4;
    soutcl[3] = 9;    // outside 1..6: 3
    soutcl[4] = 2;
    load({{"scontl", control_data(scontl, scontl_r)}, {"soutcl", control_data(soutcl, {0.0f, 0.0f})}});
    int status = -1, interval = -1, c2 = -1, s4 = -1, c3 = -1, s5 = -1;
    rg::GET_SOUTCL(status, interval, c2, s4, c3, s5);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(interval, 10);
    EXPECT_EQ(c2, 1);
    EXPECT_EQ(c3, 4);
    EXPECT_EQ(s4, 3);
    EXPECT_EQ(s5, 2);
    int i1 = -1, i28 = -1, sum = -1, spare = 0;
    double r1 = -1;
    rg::StaticStageTable stages;
    rg::GET_SCONTL_STEPS(status, i1, r1, i28, sum, spare, interval, stages);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(i1, 1);
    EXPECT_EQ(r1, 0.5);
    EXPECT_EQ(i28, 7);
    EXPECT_EQ(stages.n_load, 2);
    EXPECT_EQ(stages.steps[0], 120);
    EXPECT_EQ(stages.steps[1], 30);
    EXPECT_EQ(sum, 150);
    EXPECT_EQ(stages.ratios[1], (std::array<double, 2>{0.5, 0.75}));
    // The Q-delta twin counts stored steps: 125 / 10 and 37 / 10, and the
    // displacement stage's 45 / 10 with its amplitude times the interval.
    rg::DispStageTable disp;
    int disp_sum = -1;
    rg::GET_SCONTL_STEPS_QD(i1, r1, i28, sum, disp_sum, interval, stages, disp, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(stages.steps[0], 12);
    EXPECT_EQ(stages.steps[1], 3);
    EXPECT_EQ(sum, 15);
    EXPECT_EQ(disp.stages[0], (std::array<int32_t, 3>{4, 3, 1}));
    EXPECT_NEAR(disp.amplitudes[0], 2.0, 1e-6);
    EXPECT_EQ(disp_sum, 4);
    // No interval to cut by: refused, nothing set.
    sum = -1;
    rg::GET_SCONTL_STEPS(status, i1, r1, i28, sum, spare, 0, stages);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(sum, -1);
}

TEST_F(CaseReaders, RefusedOutputIntervalAndMissingFiles)
{
    std::vector<int32_t> soutcl(27, 0);
    load({{"soutcl", control_data(soutcl, {0.0f, 0.0f})}, {"dcalcl", dcalcl(2, 20.0f, 0.005f)}}, "dcalcl");
    int status = -1, interval = -5, c2 = 0, s4 = 0, c3 = 0, s5 = 0;
    rg::GET_SOUTCL(status, interval, c2, s4, c3, s5);   // interval 0
    EXPECT_EQ(status, 1);
    EXPECT_EQ(interval, -5);
    int steps = -1;
    float calc_dt = -1.0f, angle = 0.0f;
    std::array<int32_t, 3> use{};
    std::array<float, 3> acc{};
    rg::LOCATE_DCALCL(status, steps, calc_dt, use, acc, angle);   // listed with "*"
    EXPECT_EQ(status, 1);
    EXPECT_EQ(steps, -1);
    int i1 = 0, i28 = 0, sum = -1, spare = 0;
    double r1 = 0;
    rg::StaticStageTable stages;
    rg::GET_SCONTL_STEPS(status, i1, r1, i28, sum, spare, 10, stages);   // no scontl
    EXPECT_EQ(status, 1);
}

TEST_F(CaseReaders, WaveTitleOfADirection)
{
    testkit::write_file(dir.file("x.wav"), "El Centro NS 1940 scaled\n 3 0.02\n1.0\n-2.0\n0.5\n");
    testkit::write_file(dir.file("y.wav"), "short\n 3 0.02\n1.0\n-2.0\n0.5\n");
    dyn::disp::DisplayCase c;
    c.folder = dir.folder();
    c.names[56] = text::fixed("x.wav", 50);
    c.names[57] = text::fixed("y.wav", 50);
    c.input_flags[56] = c.input_flags[57] = 1;
    c.input_flags[58] = -1;
    struct Case { int direction, status; std::string text; };
    const Case cases[] = {
        {0, 0, std::string("El Centro NS 19") + '\0'},
        {1, 0, std::string("short") + '\0' + "          "},
        {2, 1, std::string(1, '\0') + std::string(15, ' ')},
        {5, 1, std::string(1, '\0') + std::string(15, ' ')},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.direction);
        std::string text = "previous text!!!";
        int status = -1, spare = 0;
        rg::READ_CASE_TITLE16(c, k.direction, text, 16, spare, status);
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(text, k.text);
    }
}

}  // namespace
