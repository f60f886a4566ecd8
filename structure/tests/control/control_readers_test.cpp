// Control-data files: the general reader, the five bound readers with their
// defaults and hand-outs, and the log line of every failure.
#include "structure/tests/casefiles/casefiles_fixture.h"

#include <cstdio>
#include <functional>

using namespace fixture;

namespace {

// Each test works on its own copy of a case, so it can overwrite, rename or delete data files. A
// failed ASSERT in SetUp keeps the test body from running on a case that was not loaded.
struct ControlData : testing::Test {
    fs::path dir;
    void SetUp() override
    {
        reset_all();
        dir = case_copy();
        ASSERT_EQ(load_case(dir), 0);
    }
    void TearDown() override { reset_all(); }
};

// The readers hand out floats widened to double: 0.01f becomes 0.009999999776..., which is not
// equal to 0.01. Exact comparisons therefore widen the expected value in the same way; values such
// as 0.5 or 2.0 need no such step.
double w(float f) { return static_cast<double>(f); }

// Holds the reader's output arguments, preset to -1 so that a refused read can be seen to have
// handed out nothing. The arrays of 30 hold three directions of ten breakpoints, at index
// (direction - 1) * 10 + breakpoint - 1.
struct Dcontl {
    int error = -1, I1 = -1, I32 = -1;
    double R1 = -1, R2 = -1, R63 = -1;
    std::vector<double> times = std::vector<double>(30, -1.0), values = std::vector<double>(30, -1.0);
    std::vector<std::int32_t> codes = std::vector<std::int32_t>(30, -1), switches = std::vector<std::int32_t>(3, -1);
    void read()
    {
        dyn::READ_DCONTL(error, I1, R1, R2, Vec1<double>(times), Vec1<double>(values), Vec1<std::int32_t>(codes),
                         Vec1<std::int32_t>(switches), I32, R63);
    }
};

// The read passes integers and reals in the reader's own order, with I5, R7 and I6 interleaved
// around the arrays. Neighbours of the same type could be swapped without a compile error, so the
// order here must follow the reader's.
struct Dcalcl {
    int error = -1, n_steps = -1, method = -1, I5 = -1, I6 = -1, I7 = -1;
    double t2 = -1, dt = -1, beta = -1, R6 = -1, R7 = -1, R12 = -1;
    std::vector<std::int32_t> ground = std::vector<std::int32_t>(3, -1);
    std::vector<double> factors = std::vector<double>(3, -1.0), filter = std::vector<double>(4, -1.0);
    void read()
    {
        dyn::READ_DCALCL(error, n_steps, t2, dt, Vec1<std::int32_t>(ground), method, beta, R6,
                         Vec1<double>(factors), I5, R7, I6, Vec1<double>(filter), I7, R12);
    }
};

// I18 goes last in the call, behind I22, while strain stands between I17 and I19; all of them are
// plain ints, so the compiler would not notice a swap.
struct Doutcl {
    int error = -1, I1 = -1, I13 = -1, I14 = -1, I15 = -1, I16 = -1, I17 = -1, strain = -1, I19 = -1,
        I20 = -1, I21 = -1, I22 = -1, I18 = -1;
    double R1 = -1, R2 = -1;
    std::vector<std::int32_t> list = std::vector<std::int32_t>(12, -1);
    void read()
    {
        dyn::READ_DOUTCL(error, I1, R1, R2, Vec1<std::int32_t>(list), I13, I14, I15, I16, I17, strain, I19, I20,
                         I21, I22, I18);
    }
};

// The arrays hold five values each, the largest count of coefficients that the tests below find
// accepted.
struct Damp {
    int error = -1, eigen = -1, type = -1, mode1 = -1, mode2 = -1, count = -1;
    std::vector<double> first = std::vector<double>(5, -1.0), second = std::vector<double>(5, -1.0);
    void read()
    {
        dyn::READ_DAMP(error, eigen, type, mode1, mode2, count, Vec1<double>(first), Vec1<double>(second));
    }
};

// I6 comes before I5 in the call, and the members are declared in that same order.
struct Deigen {
    int error = -1, I1 = -1, I2 = -1, I3 = -1, I4 = -1, I6 = -1, I5 = -1;
    double R1 = -1, R2 = -1;
    void read() { dyn::READ_DEIGEN(error, I1, I2, R1, I3, I4, I6, I5, R2); }
};

// The two leading line feeds make the message the third line, which is why other tests look at
// index 2 of the split log.
std::string failure_line(const char* kind, const char* tail)
{
    return std::string("\n\n エラー：ファイル[ ") + kind + tail + "\n";
}

}  // namespace

TEST_F(ControlData, GeneralReaderFillsSlotsInFileOrder)
{
    // -7 marks slots that the reader has not reached; the slot after the last integer must still
    // hold it.
    std::vector<std::int32_t> ints(100, -7);
    std::vector<float> reals(100, -7.0f);
    int result = 0;
    dyn::CTL_DATA_FILE_IO(result, "dcontl", ints, reals);
    ASSERT_EQ(result, 0);
    // Slot 0 holds the count and the data start at slot 1. For reals the count is stored with a
    // half added: 63 reals give 63.5.
    EXPECT_EQ(ints[0], 32);
    EXPECT_EQ(reals[0], 63.5f);
    EXPECT_EQ(ints[1], 1);
    EXPECT_EQ(ints[32], 3);
    EXPECT_EQ(ints[33], -7);
    EXPECT_EQ(reals[2], 2.0f);
    EXPECT_EQ(reals[63], 0.25f);

    // 13 integers: one line of ten and one of three; 5 reals: exactly one line.
    write_file(dir / "deigen.dat",
               "        13         5\n"
               "       1       2       3       4       5       6       7       8       9      10\n"
               "      11      12      13\n"
               "    0.100000E+01    0.200000E+01    0.300000E+01    0.400000E+01    0.500000E+01\n");
    // Both arrays still hold the values of the first read, so the checks also show that slots are
    // overwritten; slot 0 of the reals goes from 63.5 to 5.5.
    dyn::CTL_DATA_FILE_IO(result, "deigen", ints, reals);
    ASSERT_EQ(result, 0);
    for (int k = 1; k <= 13; ++k) EXPECT_EQ(ints[k], k);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(reals[k], static_cast<float>(k));
    EXPECT_EQ(reals[0], 5.5f);
}

TEST_F(ControlData, GeneralReaderFailuresAreCodedAndLogged)
{
    // The file vanishes after the case was loaded, so the table still permits it and only the open
    // itself fails. That gives -1, the same code as for an unknown kind.
    fs::remove(dir / "doutcl.dat");
    struct Case { const char* kind; int result; std::string log; };
    // -2 is a file that does not exist and -3 one that exists but is not enabled for input; the
    // caller's arrays stay as they were in all five cases.
    const Case cases[] = {
        {"nokind", -1, failure_line("nokind", " ]をオープンできません。")},
        {"inidis", -2, failure_line("inidis", " ]が存在しません。")},
        {"sload1", -2, failure_line("sload1", " ]が存在しません。")},
        {"fiberm", -3, failure_line("fiberm", " ]が入力可能状態になっていません。")},
        {"doutcl", -1, failure_line("doutcl", " ]をオープンできません。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        LogCapture log(dir.parent_path());
        std::vector<std::int32_t> ints(100, -7);
        std::vector<float> reals(100, -7.0f);
        int result = 0;
        dyn::CTL_DATA_FILE_IO(result, c.kind, ints, reals);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(log.text(), c.log);
        EXPECT_EQ(ints[0], -7);
        EXPECT_EQ(reals[1], -7.0f);
    }
}

TEST_F(ControlData, FileLargerThanTheSlotsIsRefused)
{
    LogCapture log(dir.parent_path());
    // Slot 0 takes the count, so 32 integers would need 33 slots.
    std::vector<std::int32_t> ints(20, -7);   // dcontl holds 32 integers
    std::vector<float> reals(100, -7.0f);
    int result = 0;
    dyn::CTL_DATA_FILE_IO(result, "dcontl", ints, reals);
    EXPECT_EQ(result, -1);
    // Not even the slots that would have fitted are filled: the size is checked before anything is
    // stored.
    EXPECT_EQ(ints, std::vector<std::int32_t>(20, -7));
    EXPECT_EQ(lines_of(log.text())[2], " エラー：ファイル[ dcontl ]の内容に誤りがあります。");

    // A bound reader's image has 99 slots; a file of 120 integers must not reach past it.
    std::vector<std::int32_t> many(120, 1);
    write_control_data(dir / "deigen.dat", many, {1.0f, 2.0f});
    Deigen d;
    d.read();
    EXPECT_EQ(d.error, 1);
    EXPECT_EQ(d.I1, -1);
}

TEST_F(ControlData, DcontlHandsOutBreakpointsAndRemovesThoseBeyondT1)
{
    LogCapture log(dir.parent_path());
    Dcontl d;
    d.read();
    ASSERT_EQ(d.error, 0);
    EXPECT_EQ(d.I1, 1);
    EXPECT_EQ(d.R1, 0.5);
    EXPECT_EQ(d.R2, 2.0);
    EXPECT_EQ(d.I32, 3);
    EXPECT_EQ(d.R63, 0.25);
    // Direction 3's only code sits beyond t1: the switch stays 1.
    EXPECT_EQ(d.switches, (std::vector<std::int32_t>{1, 1, 1}));
    EXPECT_EQ(d.codes[0], 1);
    EXPECT_EQ(d.times[0], 1.0);
    EXPECT_EQ(d.values[0], 1.0);
    EXPECT_EQ(d.codes[10], 2);
    EXPECT_EQ(d.times[10], 1.0);
    EXPECT_EQ(d.values[10], 0.5);
    // Index 11 is (2 - 1) * 10 + 2 - 1 and index 22 is (3 - 1) * 10 + 3 - 1. Their times, 3.0 and
    // 5.0, lie beyond t1 = 2.0, so code, time and value are all cleared.
    for (int e : {11, 22}) {   // direction 2 breakpoint 2, direction 3 breakpoint 3
        EXPECT_EQ(d.codes[e], 0);
        EXPECT_EQ(d.times[e], 0.0);
        EXPECT_EQ(d.values[e], 0.0);
    }
    // Each removed breakpoint is logged with direction, number, time, value and code as they were
    // before being cleared.
    EXPECT_EQ(log.text(), " static load errer    2   2     3.000     0.800   1\n"
                          " static load errer    3   3     5.000     0.300   2\n");
}

TEST_F(ControlData, DcontlWithT1ZeroChecksNothing)
{
    // 32 integers are I(1), thirty codes and I(32), the full layout, so no slot keeps a value from
    // an earlier read.
    std::vector<std::int32_t> ints(32, 0);
    std::vector<float> reals(63, 0.0f);
    ints[1] = 1;          // I(2): direction 1 has a code
    reals[2] = 4.0f;      // R(3): its time, beyond a t1 of 0
    reals[12] = 1.0f;
    write_control_data(dir / "dcontl.dat", ints, reals);
    LogCapture log(dir.parent_path());
    Dcontl d;
    d.read();
    ASSERT_EQ(d.error, 0);
    // The switches stay 0 although direction 1 has a code, and the time 4.0 survives, where a t1
    // of 2 would have had it cleared and logged.
    EXPECT_EQ(d.switches, (std::vector<std::int32_t>{0, 0, 0}));
    EXPECT_EQ(d.times[0], 4.0);
    EXPECT_EQ(d.codes[0], 1);
    EXPECT_EQ(log.text(), "");
}

TEST_F(ControlData, DcalclStepTimeAndMethod)
{
    Dcalcl d;
    d.read();
    ASSERT_EQ(d.error, 0);
    EXPECT_EQ(d.dt, w(0.01f));
    EXPECT_EQ(d.t2, 10.0);
    // 10 divided by the widened 0.01f is about 1000.00002, and the step count comes out as the
    // whole number 1000.
    EXPECT_EQ(d.n_steps, 1000);
    // xeathf permitted, yeathf "*", zeathf absent: only X keeps its switch.
    EXPECT_EQ(d.ground, (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_EQ(d.factors, (std::vector<double>{1.5, 2.0, 0.5}));
    EXPECT_EQ(d.method, 2);
    EXPECT_EQ(d.beta, 0.25);
    EXPECT_EQ(d.I5, 10);
    EXPECT_EQ(d.R6, 1.0);
    EXPECT_EQ(d.R7, w(1e-4f));
    EXPECT_EQ(d.I6, 1);
    EXPECT_EQ(d.filter, (std::vector<double>{w(0.1f), w(0.2f), w(0.3f), w(0.4f)}));
    EXPECT_EQ(d.I7, 0);
    EXPECT_EQ(d.R12, 30.0);

    struct Case { float t2, dt; int method; int n_steps; double dt_out, beta; };
    // A dt of 0 or below is replaced by 0.005, so the first two cases give the same steps as the
    // third, which asks for it. beta depends on the method alone. A t2 of 0 is accepted and gives
    // no steps, unlike a negative one.
    const Case cases[] = {
        {10.0f, 0.0f, 2, 2000, 0.004999999888241291, 0.25},   // 10 / dt = 2000.0000447
        {10.0f, -1.0f, 1, 2000, 0.004999999888241291, 0.0},
        {10.0f, 0.005f, 3, 2000, 0.004999999888241291, 1.0 / 6.0},
        {1.0f, 0.01f, 4, 100, w(0.01f), 0.3025},
        {0.0f, 0.01f, 2, 0, w(0.01f), 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " method " << c.method);
        write_control_data(dir / "dcalcl.dat", {0, 0, 0, c.method, 1, 0, 0},
                           {c.t2, c.dt, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
        Dcalcl e;
        e.read();
        ASSERT_EQ(e.error, 0);
        EXPECT_EQ(e.dt, c.dt_out);
        EXPECT_EQ(e.n_steps, c.n_steps);
        // A tolerance of a few units in the last place is used because 1/6 has no exact binary
        // form; dt and the step count are compared exactly.
        EXPECT_DOUBLE_EQ(e.beta, c.beta);
    }
}

TEST_F(ControlData, DcalclWithElevenRealsGivesAngleZero)
{
    // The first read leaves an angle of 30 behind. The 0 after the shorter file therefore shows
    // that this value is reset and not carried over, as other unreached slots are in the last
    // test.
    Dcalcl d;
    d.read();
    ASSERT_EQ(d.R12, 30.0);
    write_control_data(dir / "dcalcl.dat", {0, 0, 0, 2, 1, 0, 0}, {10, 0.01f, 1, 1, 1, 1, 1, 0, 0, 0, 0});
    Dcalcl e;
    e.read();
    ASSERT_EQ(e.error, 0);
    EXPECT_EQ(e.R12, 0.0);
}

TEST_F(ControlData, DcalclRefusesWhatDefinesNoIntegration)
{
    struct Case { int method; float t2; std::string line; };
    // 5 and 0 are the neighbours of the valid method numbers 1 to 4. With dt = 0.01, a t2 of 1e30
    // would ask for about 1e32 steps, far beyond a 32-bit count.
    const Case cases[] = {
        {5, 10.0f, " エラー：ファイル[ dcalcl ]の積分法の番号が不正です。       5"},
        {0, 10.0f, " エラー：ファイル[ dcalcl ]の積分法の番号が不正です。       0"},
        {2, -1.0f, " エラー：ファイル[ dcalcl ]の解析時間が不正です。 t2 =   -0.100000E+01"},
        {2, 1.0e30f, " エラー：ファイル[ dcalcl ]の解析時間が不正です。 t2 =    0.100000E+31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write_control_data(dir / "dcalcl.dat", {0, 0, 0, c.method, 1, 0, 0},
                           {c.t2, 0.01f, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
        LogCapture log(dir.parent_path());
        Dcalcl d;
        d.read();
        EXPECT_EQ(d.error, 1);
        // Method 2 is valid in the last two cases, yet beta stays -1: the time is checked before
        // anything is handed out.
        EXPECT_EQ(d.beta, -1.0);
        EXPECT_EQ(d.n_steps, -1);
        EXPECT_EQ(log.text(), "\n\n" + c.line + "\n");
    }
}

// The whole run, dcontl's static stage of 2 s and dcalcl's t2, is at most
// a million steps: a time step that asks for more is refused at the read,
// before the load tables are sized from t1 / dt.
TEST_F(ControlData, DcalclRefusesATimeStepPastTheRunsNeed)
{
    const std::string head = " エラー：ファイル[ dcalcl ]の時間刻みが解析時間に対して小さすぎます。 dt =";
    struct Case { float t2, dt; int error; int n_steps; std::string line; };
    // The sum of both stages is what counts. 2 + 10 s at 1e-7 is 1.2e8 steps and 2 + 98 s at 5e-5
    // is 2 000 000, both over the limit; the last case adds 20 000 static steps to its 480 000 and
    // passes.
    const Case cases[] = {
        {10.0f, 1e-7f, 1, -1, head + "    0.100000E-06  t1 =    0.200000E+01  t2 =    0.100000E+02"},
        // t2 / dt fits 32 bits; only the static stage makes it 2e12 steps.
        {1e-3f, 1e-12f, 1, -1, head + "    0.100000E-11  t1 =    0.200000E+01  t2 =    0.100000E-02"},
        {98.0f, 5e-5f, 1, -1, head + "    0.500000E-04  t1 =    0.200000E+01  t2 =    0.980000E+02"},
        {48.0f, 1e-4f, 0, 480000, ""},   // 500 000 steps in all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t2 " << c.t2 << " dt " << c.dt);
        write_control_data(dir / "dcalcl.dat", {0, 0, 0, 2, 1, 0, 0}, {c.t2, c.dt, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
        // The static time comes from dcontl, so that file has to be read before dcalcl; its 2 s
        // then enter the check and appear as t1 in the log line.
        Dcontl t1;
        t1.read();
        ASSERT_EQ(t1.R2, 2.0);
        LogCapture log(dir.parent_path());
        Dcalcl d;
        d.read();
        EXPECT_EQ(d.error, c.error);
        EXPECT_EQ(d.n_steps, c.n_steps);
        EXPECT_EQ(log.text(), c.line.empty() ? std::string() : "\n\n" + c.line + "\n");
    }
}

// The layout fixes the records: a repeated integer line would put the
// integers where the reals belong (dt = 2e-6 s). Refused, nothing handed out.
TEST_F(ControlData, DcalclWhoseRecordsDoNotMatchItsCountsIsRefused)
{
    write_control_data(dir / "dcalcl.dat", {0, 0, 0, 2, 1, 0, 0}, {10, 0.01f, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0});
    std::string text = read_file(dir / "dcalcl.dat");
    // The first line holds the counts and the second the seven integers, which fit into one
    // record. The copy goes in right behind that record, so the counts stay correct and only the
    // number of lines is off.
    const std::size_t line = text.find('\n') + 1;
    const std::size_t end = text.find('\n', line) + 1;
    text.insert(end, text.substr(line, end - line));
    write_file(dir / "dcalcl.dat", text);
    LogCapture log(dir.parent_path());
    Dcalcl d;
    d.read();
    EXPECT_EQ(d.error, 1);
    EXPECT_EQ(d.dt, -1.0);
    EXPECT_EQ(d.n_steps, -1);
    EXPECT_NE(log.text().find("does not match the layout"), std::string::npos) << log.text();
}

TEST_F(ControlData, DoutclCompactsTheSelectionAndClearsShortFiles)
{
    Doutcl d;
    d.read();
    ASSERT_EQ(d.error, 0);
    EXPECT_EQ(d.I1, 2);
    EXPECT_EQ(d.R1, 1.5);
    EXPECT_EQ(d.R2, 50.0);
    // The first entry is the number of selected items and the items follow without gaps: two
    // items, 5 and 7.
    EXPECT_EQ(std::vector<std::int32_t>(d.list.begin(), d.list.begin() + 3), (std::vector<std::int32_t>{2, 5, 7}));
    EXPECT_EQ(d.I13, 113);
    EXPECT_EQ(d.I14, 114);
    EXPECT_EQ(d.I15, 115);
    EXPECT_EQ(d.I16, 116);
    EXPECT_EQ(d.I17, 117);
    EXPECT_EQ(d.I18, 118);
    EXPECT_EQ(d.I19, 119);
    EXPECT_EQ(d.I20, 120);
    EXPECT_EQ(d.I21, 121);
    EXPECT_EQ(d.I22, 122);
    EXPECT_EQ(d.strain, 0);

    // A file of 17 integers after a full one: I(18)..I(22) are 0, not left over.
    write_control_data(dir / "doutcl.dat", {1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 1, 1, 1, 1, 1}, {0, 10});
    Doutcl e;
    e.read();
    ASSERT_EQ(e.error, 0);
    // I(2) = 3 and I(12) = 4 are separated by nine zeros. The zeros are dropped, leaving the count
    // 2 followed by 3 and 4.
    EXPECT_EQ(std::vector<std::int32_t>(e.list.begin(), e.list.begin() + 3), (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_EQ(e.I17, 1);
    for (int v : {e.I18, e.I19, e.I20, e.I21, e.I22}) EXPECT_EQ(v, 0);
}

TEST_F(ControlData, DoutclRefusesAnIntervalBelowOne)
{
    for (int interval : {0, -3}) {
        SCOPED_TRACE(interval);
        // The limit of 10 is valid, so only the interval can cause the refusal.
        write_control_data(dir / "doutcl.dat", {interval, 5}, {0, 10});
        LogCapture log(dir.parent_path());
        Doutcl d;
        d.read();
        EXPECT_EQ(d.error, 1);
        EXPECT_EQ(d.I1, -1);
        EXPECT_EQ(d.list[0], -1);
        // Eight columns and the terminating zero; the log prints the number right-aligned in the
        // same width.
        char value[9];
        std::snprintf(value, sizeof value, "%8d", interval);
        EXPECT_EQ(log.text(), std::string("\n\n エラー：ファイル[ doutcl ]の出力間隔が不正です。") + value + "\n");
    }
}

// A collapse limit of 0 or below (or none: a file of one real) would end
// every run at its first moving step.
TEST_F(ControlData, DoutclRefusesACollapseLimitNotAboveZero)
{
    // The limit is the second real. The file with the single real 1.5 has none, which is refused
    // just like 0 and -5.
    const std::vector<std::vector<float>> reals = {{0, 0}, {0, -5}, {1.5f}};
    for (const auto& r : reals) {
        SCOPED_TRACE(r.size() == 1 ? "no limit" : std::to_string(r[1]));
        // The interval of 1 is valid, which leaves the limit as the only reason to refuse.
        write_control_data(dir / "doutcl.dat", {1, 5}, r);
        LogCapture log(dir.parent_path());
        Doutcl d;
        d.read();
        EXPECT_EQ(d.error, 1);
        EXPECT_EQ(d.I1, -1);   // nothing handed out
        EXPECT_NE(log.text().find(" エラー：ファイル[ doutcl ]の崩壊判定変位が 0 以下か、ありません。"), std::string::npos)
            << log.text();
    }
}

TEST_F(ControlData, DampCoefficientsByType)
{
    Damp d;
    d.read();
    ASSERT_EQ(d.error, 0);
    EXPECT_EQ(d.eigen, 1);   // mode_d and omeg_d permitted for input
    EXPECT_EQ(d.type, 3);
    EXPECT_EQ(d.mode1, 1);
    EXPECT_EQ(d.mode2, 2);
    EXPECT_EQ(d.count, 2);
    EXPECT_EQ(d.first[0], w(0.02f));
    EXPECT_EQ(d.first[1], w(0.03f));
    EXPECT_EQ(d.second[0], w(0.05f));
    EXPECT_EQ(d.second[1], w(0.06f));

    // Each real equals its own slot number, so the expected arrays show where a value came from:
    // first takes R(1) to R(5), second R(6) to R(10).
    const std::vector<float> r = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case { int type, n, mode1, mode2; int count; std::vector<double> first, second; };
    // Types 1 and 2 hand out one pair with a 0 behind it. Type 4 hands out as many pairs as the
    // file says, and 0 there means 2. Type 7 leaves count and arrays alone, but it is no error,
    // and type and modes are still set.
    const Case cases[] = {
        {1, 0, 3, 4, 1, {1, 0, -1, -1, -1}, {6, 0, -1, -1, -1}},
        {2, 0, -2, 0, 1, {1, 0, -1, -1, -1}, {6, 0, -1, -1, -1}},
        {4, 0, 1, 2, 2, {1, 2, -1, -1, -1}, {6, 7, -1, -1, -1}},
        {4, 3, 1, 2, 3, {1, 2, 3, -1, -1}, {6, 7, 8, -1, -1}},
        {4, 5, 1, 2, 5, {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}},
        {7, 0, 1, 2, -1, {-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}},   // untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " n " << c.n);
        write_control_data(dir / "damp.dat", {0, c.type, c.n, c.mode1, c.mode2}, r);
        Damp e;
        e.read();
        ASSERT_EQ(e.error, 0);
        EXPECT_EQ(e.type, c.type);
        // Modes below 1 fall back to 1 and 2: in the second case -2 becomes 1 and 0 becomes 2.
        EXPECT_EQ(e.mode1, std::max(c.mode1, 1));
        EXPECT_EQ(e.mode2, c.mode2 < 1 ? 2 : c.mode2);
        EXPECT_EQ(e.count, c.count);
        EXPECT_EQ(e.first, c.first);
        EXPECT_EQ(e.second, c.second);
    }
}

TEST_F(ControlData, DampCountPastTheCoefficientsIsRefused)
{
    dyn::CaseFileTable.input_flag(43) = 0;   // omeg_d not readable: eigen switch would be 0
    write_control_data(dir / "damp.dat", {0, 4, 6, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    LogCapture log(dir.parent_path());
    // Six pairs are asked for where the file's layout has room for five.
    Damp d;
    d.read();
    EXPECT_EQ(d.error, 1);
    EXPECT_EQ(d.count, -1);
    EXPECT_EQ(d.eigen, -1);
    EXPECT_EQ(d.first, std::vector<double>(5, -1.0));
    EXPECT_EQ(log.text(), "\n\n エラー：ファイル[ damp   ]の減衰係数の数が多すぎます。       6\n");

    // Arrays of the caller shorter than the count are refused alike.
    write_control_data(dir / "damp.dat", {0, 4, 3, 1, 2}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    int error = -1, eigen = 0, type = 0, m1 = 0, m2 = 0, count = -1;
    // Three pairs fit the file's layout, but these arrays hold two each. The refusal shows that
    // the length of the caller's arrays is checked too, so nothing is written past them.
    std::vector<double> first(2, -1.0), second(2, -1.0);
    dyn::READ_DAMP(error, eigen, type, m1, m2, count, Vec1<double>(first), Vec1<double>(second));
    EXPECT_EQ(error, 1);
    EXPECT_EQ(count, -1);
}

TEST_F(ControlData, DeigenDefaultsTheLanczosMultiplier)
{
    Deigen d;
    d.read();
    ASSERT_EQ(d.error, 0);
    EXPECT_EQ(d.I1, 10);
    EXPECT_EQ(d.I2, 50);
    EXPECT_EQ(d.R1, w(1e-6f));
    EXPECT_EQ(d.I3, 1);
    EXPECT_EQ(d.I4, 0);
    EXPECT_EQ(d.I5, 1);
    EXPECT_EQ(d.I6, 2);
    EXPECT_EQ(d.R2, 8.0);
    write_control_data(dir / "deigen.dat", {1, 2, 3, 4, 5, 6}, {0.5f, 3.0f});
    Deigen e;
    e.read();
    // The case's own file gave 8.0; a second real in the file is handed out as it stands.
    EXPECT_EQ(e.R2, 3.0);
}

TEST_F(ControlData, EveryBoundReaderFailsWithItsLogLineAndHandsOutNothing)
{
    // number is the kind's index in the table of input flags, and run returns the error together
    // with one value that must stay -1.
    struct Reader { const char* kind; int number; std::function<std::pair<int, int>()> run; };
    const Reader readers[] = {
        {"dcontl", 11, [] { Dcontl d; d.read(); return std::pair{d.error, d.I1}; }},
        {"dcalcl", 12, [] { Dcalcl d; d.read(); return std::pair{d.error, d.method}; }},
        {"doutcl", 15, [] { Doutcl d; d.read(); return std::pair{d.error, d.I1}; }},
        {"damp  ", 13, [] { Damp d; d.read(); return std::pair{d.error, d.type}; }},
        {"deigen", 14, [] { Deigen d; d.read(); return std::pair{d.error, d.I1}; }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.kind);
        // The log prints the kind at its full width of six, as in "damp  ", while the file name
        // has no blanks.
        const std::string file = std::string(text::rtrim(r.kind)) + ".dat";
        struct Fault { std::function<void()> make; const char* tail; };
        // An input flag of 0 means not enabled and -1 means missing. The other two leave the flag
        // alone: one takes the file away so that the open fails, the other announces 13 integers
        // and supplies two.
        const Fault faults[] = {
            {[&] { dyn::CaseFileTable.input_flag(r.number) = 0; }, " ]が入力可能状態になっていません。"},
            {[&] { dyn::CaseFileTable.input_flag(r.number) = -1; }, " ]が存在しません。"},
            {[&] { fs::rename(dir / file, dir / "moved"); }, " ]をオープンできません。"},
            {[&] { write_file(dir / file, "        13         0\n       1       2\n"); }, " ]の内容に誤りがあります。"},
        };
        for (const Fault& f : faults) {
            // Loading the case again restores the flags that an earlier fault has changed.
            ASSERT_EQ(load_case(dir), 0);
            f.make();
            LogCapture log(dir.parent_path());
            const auto [error, value] = r.run();
            EXPECT_EQ(error, 1);
            EXPECT_EQ(value, -1);
            // at() throws when the log has fewer than three lines, so a missing message is a test
            // failure and not a read past the end.
            EXPECT_EQ(lines_of(log.text()).at(2), std::string(" エラー：ファイル[ ") + r.kind + f.tail);
            // The moved file has to go back first. The copy after it then replaces whatever
            // content a fault left, so the next fault starts from the original data.
            if (fs::exists(dir / "moved")) fs::rename(dir / "moved", dir / file);
            fs::copy_file(fs::path(VARDO_TEST_DATA) / "input1/case1" / file, dir / file,
                          fs::copy_options::overwrite_existing);
        }
    }
    // No failure path may leave the control unit open, since the readers share it.
    EXPECT_FALSE(recio::opened(dyn::CONTROL_UNIT));
}

TEST_F(ControlData, ImageKeepsSlotsTheFileDoesNotReach)
{
    Dcontl d;
    d.read();
    ASSERT_EQ(d.I32, 3);
    // One integer and two reals reach neither I(32) nor R(63), the two values checked below.
    write_control_data(dir / "dcontl.dat", {0}, {0.0f, 0.0f});
    Dcontl e;
    e.read();
    ASSERT_EQ(e.error, 0);
    EXPECT_EQ(e.I1, 0);
    EXPECT_EQ(e.I32, 3);       // from the earlier read in this process
    EXPECT_EQ(e.R63, 0.25);
    // A refused file leaves the image as the last good read left it.
    write_file(dir / "dcontl.dat", "        40         0\n");
    Dcontl f;
    f.read();
    EXPECT_EQ(f.error, 1);
    // The image is looked at directly, because the refused read hands out nothing and f.I32 is
    // still -1.
    EXPECT_EQ(dyn::Control_data_images.dcontl.I(32), 3);
}
