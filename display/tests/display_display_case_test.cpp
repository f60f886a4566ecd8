// The case for display: the hand-off and case control files, opening by
// kind, and the control readers with their computed values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_case.h"
#include "display/display_log.h"
#include "display/tests/display_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

using namespace dyn::disp;

namespace {

// Small case files are written to a scratch folder, loaded into a DisplayCase, and the readers'
// results compared with values worked by hand. The readers hand everything back through reference
// arguments, so the tests preset these with marks such as -1, -7 or -9; a mark that survives
// proves that a refused read wrote nothing. Dcalcl gathers the outputs of one reader with such
// marks, and read_dcalcl starts from a fresh one at each call.
struct Dcalcl {
    int status = -1, steps = -1, method = -1, iterations = -1;
    float dt = -1, beta = -1, gamma = -1, bound = -1;
    std::array<int, 3> waves{-1, -1, -1};
    std::array<float, 3> acc{};
};

Dcalcl read_dcalcl(const DisplayCase& c)
{
    Dcalcl d;
    READ_DCALCL_DISPLAY(c, d.status, d.steps, d.dt, d.waves, d.method, d.beta, d.gamma, d.acc, d.iterations, d.bound);
    return d;
}

}  // namespace

TEST(LoadCaseForDisplay, HandOffAndControlFileFailures)
{
    const auto dir = testkit::scratch();
    std::string title = "x", message;
    int type = -5, status = -1;
    DisplayCase c;
    // The hand-off file has not been written yet. This gives status 1 with a message, and type
    // keeps its preset -5.
    load_case_from_handoff((dir / "vardosys.xxx").string(), title, type, c, status, message);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(type, -5);

    testkit::write_file(dir / "vardosys.xxx", "       9\n");   // no second record
    load_case_from_handoff((dir / "vardosys.xxx").string(), title, type, c, status, message);
    EXPECT_EQ(status, 1);

    // Both records are now present but the control file they name is missing, which has its own
    // status, 2. The type from the first record has already been handed over by then.
    testkit::write_file(dir / "vardosys.xxx", "       7\n" + (dir / "missing.ctl").string() + "\n");
    load_case_from_handoff((dir / "vardosys.xxx").string(), title, type, c, status, message);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(type, 7);
    // The old title "x" does not survive the failure: it becomes 56 NUL characters, not blanks.
    EXPECT_EQ(title, std::string(56, '\0'));
    EXPECT_EQ(c.input_flag(KIND_STRUCT), -1);
    // The folder is taken from the control file's path, with a closing slash, even though that
    // file cannot be opened.
    EXPECT_EQ(c.folder, dir.string() + "/");
}

TEST(LoadCaseForDisplay, ThroughTheTemporaryFolder)
{
    const auto dir = testkit::scratch();
    testkit::EnvGuard env({"TMP", "TEMP"});
    // LOAD_CASE_FOR_DISPLAY takes no path and finds the hand-off file through the environment, so
    // TMP must point at the scratch folder before the call.
    testkit::EnvGuard::set("TMP", dir.string());
    dfix::write_case(dir, "Through TMP", {{"struct", "s.dat"}, {"mass", "m.dat", '*'}, {"fiberm", "/abs/f.dat"}}, 6);
    std::string title, message;
    int type = 0, status = -1;
    DisplayCase c;
    LOAD_CASE_FOR_DISPLAY(title, type, c, status, message);
    ASSERT_EQ(status, 0) << message;
    EXPECT_EQ(type, 6);
    EXPECT_EQ(title.substr(0, 11), "Through TMP");
    // The flag has three values: 1 for a kind listed for input, 0 for one listed with '*', and -1
    // for one not listed.
    EXPECT_EQ(c.input_flag(KIND_STRUCT), 1);
    EXPECT_EQ(c.input_flag(KIND_MASS), 0);
    EXPECT_EQ(c.input_flag(KIND_INFO), -1);
    // A relative name is joined to the case folder, while the absolute /abs/f.dat below is kept as
    // it stands.
    EXPECT_EQ(c.path(KIND_STRUCT), dir.string() + "/s.dat");
    EXPECT_EQ(c.path(KIND_FIBERM), "/abs/f.dat");
    EXPECT_EQ(c.path(KIND_INFO), "");
}

TEST(OpenKindFile, CodesAndLogLines)
{
    const auto dir = testkit::scratch();
    testkit::write_file(dir / "s.dat", "x\n");
    const DisplayCase c = dfix::load_case(dfix::write_case(dir, "Kinds", {{"struct", "s.dat"}, {"mass", "m.dat"}, {"info", "i.dat", '*'}}));
    OPEN_DISPLAY_LOG(c);
    struct Case { int kind, error; const char* line; };
    // Code 2 needs a kind that is permitted but whose file is absent. Starred and unlisted kinds
    // and the bare numbers 0 and 101 all give code 1.
    const Case cases[] = {
        {KIND_STRUCT, 0, "--  Now this file was opened."},
        {KIND_MASS, 2, "--  エラー：ファイルが存在しない。--"},
        {KIND_INFO, 1, " ファイルが入力許可されていない。--"},
        {KIND_TOKU_D, 1, " ファイルが入力許可されていない。--"},
        {0, 1, " ファイルが入力許可されていない。--"},
        {101, 1, " ファイルが入力許可されていない。--"},
    };
    for (const Case& k : cases) {
        int error = -1;
        OPEN_KIND_FILE(c, k.kind, 30, error);
        EXPECT_EQ(error, k.error) << k.kind;
        EXPECT_EQ(recio::opened(30), k.error == 0);
        // Unit 30 serves every round, so it is closed before the next kind is tried, also when
        // nothing was opened.
        recio::close(30);
    }
    recio::close(DISPLAY_LOG_UNIT);
    const std::string log = testkit::read_file(dir / "DAMMY.dat");
    for (const Case& k : cases) EXPECT_NE(log.find(k.line), std::string::npos) << k.line;
}

TEST(CtlDataFileIo, RefusalsLeaveTheArrays)
{
    const auto dir = testkit::scratch();
    dfix::write_control(dir / "dcontl.dat", 32, 63, {{1, 5}}, {});
    dfix::write_control(dir / "big.dat", 40, 63, {{1, 5}}, {});
    testkit::write_file(dir / "bad.dat", "not a control file\n");
    const DisplayCase c = dfix::load_case(dfix::write_case(
        dir, "Control", {{"dcontl", "dcontl.dat"}, {"dcalcl", "big.dat"}, {"doutcl", "bad.dat"}, {"perscl", "p.dat"},
                         {"deigen", "e.dat", '*'}}));
    struct Case { int kind, code; };
    // Code -1 covers three failures: big.dat holds 40 integers against room for 32, bad.dat cannot
    // be parsed, and p.dat does not exist. Kinds 14 and KIND_INFO are refused with codes of their
    // own.
    const Case cases[] = {{KIND_DCONTL, 0}, {KIND_DCALCL, -1}, {KIND_DOUTCL, -1}, {KIND_PERSCL, -1}, {14, -3}, {KIND_INFO, -2}};
    for (const Case& k : cases) {
        std::vector<std::int32_t> i(33, -7);
        std::vector<float> r(64, -7.0f);
        // Element 0 carries the room available and values start at element 1, hence 33 and 64
        // elements for 32 and 63 values. The half in 63.5 keeps the count at 63 when it is cut to
        // an integer.
        i[0] = 32;
        r[0] = 63.5f;
        EXPECT_EQ(CTL_DATA_FILE_IO(c, k.kind, i, r), k.code) << k.kind;
        if (k.code == 0)
            EXPECT_EQ(i[1], 5);
        else
            EXPECT_EQ(i[1], -7);
    }
}

TEST(ReadDcalclDisplay, ComputedValues)
{
    struct Case {
        std::vector<std::pair<int, int>> ints;
        std::vector<std::pair<int, float>> reals;
        int steps;
        float dt, beta;
        std::array<int, 3> waves;
        int status = 0;   // 1: refused, nothing handed out
    };
    // Steps are duration over dt, as in 2.0 / 0.01 = 200, and a dt of zero or less is replaced by
    // 0.005 first. As a float 0.1 is slightly above one tenth, so 3.0 / 0.1 falls just short of 30
    // and must still give 30. Beta follows from the method in integer 4.
    const Case cases[] = {
        {{{4, 4}}, {{1, 1.0f}, {2, 0.0f}}, 200, 0.005f, 0.3025f, {0, 0, 0}},       // dt 0: 0.005
        {{{4, 1}}, {{1, 1.0f}, {2, -0.01f}}, 200, 0.005f, 0.0f, {0, 0, 0}},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 3}}, {{1, 2.0f}, {2, 0.01f}}, 200, 0.01f, 1.0f / 6.0f, {1, 0, 1}},
        {{{1, 2}, {4, 2}}, {{1, 3.0f}, {2, 0.1f}}, 30, 0.1f, 0.25f, {2, 0, 0}},     // the value passes through
        // Refused as the solver refuses them: no beta is guessed, no count held.
        {{{4, 9}}, {{1, 1.0f}, {2, 0.001f}}, -1, -1, -1, {-1, -1, -1}, 1},          // unknown method
        {{{4, 2}}, {{1, 1e30f}, {2, 0.001f}}, -1, -1, -1, {-1, -1, -1}, 1},         // beyond int
        {{{4, 2}}, {{1, -1.0f}, {2, 0.001f}}, -1, -1, -1, {-1, -1, -1}, 1},         // negative duration
    };
    for (const Case& k : cases) {
        const auto dir = testkit::scratch();
        dfix::write_control(dir / "dcalcl.dat", 7, 12, k.ints, k.reals);
        // X and Z waves listed for input, Y listed without permission.
        const DisplayCase c = dfix::load_case(dfix::write_case(
            dir, "Dcalcl", {{"dcalcl", "dcalcl.dat"}, {"xeathf", "x"}, {"yeathf", "y", '*'}, {"zeathf", "z"}}));
        // A switch counts only if its wave file is permitted: the third case asks for 1, 1, 1 and
        // gets 1, 0, 1 because Y is starred.
        const Dcalcl d = read_dcalcl(c);
        EXPECT_EQ(d.status, k.status);
        EXPECT_EQ(d.steps, k.steps);
        EXPECT_FLOAT_EQ(d.dt, k.dt);
        EXPECT_FLOAT_EQ(d.beta, k.beta);
        EXPECT_EQ(d.waves, k.waves);
    }
}

TEST(ControlReaders, FailuresChangeNothing)
{
    const auto dir = testkit::scratch();
    dfix::write_control(dir / "doutcl.dat", 22, 2, {{1, -3}, {11, 0}}, {});
    dfix::write_control(dir / "perscl.dat", 3, 17, {{1, 1}}, {{7, 0.5f}});
    const DisplayCase c = dfix::load_case(dfix::write_case(dir, "Readers", {{"doutcl", "doutcl.dat"}, {"perscl", "perscl.dat"}}));
    int status = -1, interval = -1, drawing = -1;
    float start = -1, bound = -1;
    READ_DOUTCL_DISPLAY(c, status, interval, start, bound, drawing);
    EXPECT_EQ(status, 0);
    // The -3 in the file is raised to 1, the smallest interval handed out.
    EXPECT_EQ(interval, 1);
    EXPECT_EQ(drawing, 0);   // 0 stays: the main frame makes it 10

    std::array<int, 3> o{7, 7, 7};
    std::array<float, 3> eye{}, target{};
    float scale = -1;
    std::array<float, 4> m1{};
    std::array<float, 6> m2{};
    READ_PERSCL(c, o[0], o[1], o[2], eye, target, scale, m1, m2);
    EXPECT_EQ(scale, 0.5f);
    EXPECT_EQ(o[0], 1);

    const Dcalcl d = read_dcalcl(c);   // not listed
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.steps, -1);
    int sw = -9;
    float amp = -9, first = -9;
    READ_DCONTL_DISPLAY(c, status, sw, amp, first);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(sw, -9);

    // A case built by default lists no files. READ_PERSCL returns no status, so unchanged
    // arguments are the only sign that it read nothing.
    const DisplayCase empty;
    std::array<int, 3> kept{7, 7, 7};
    float kept_scale = 3;
    READ_PERSCL(empty, kept[0], kept[1], kept[2], eye, target, kept_scale, m1, m2);
    EXPECT_EQ(kept, (std::array<int, 3>{7, 7, 7}));
    EXPECT_EQ(kept_scale, 3.0f);
}
