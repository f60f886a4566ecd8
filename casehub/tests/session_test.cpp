// The case session: loading the case control file, paths and opens by kind,
// control data by kind, stamps and the rewrite; and the calculation control
// data's stage in both precisions.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "casehub/control_data.h"
#include "casehub/dcalcl.h"
#include "casehub/handoff.h"
#include "casehub/session.h"
#include "casehub/tests/test_util.h"
#include "platform/text/text.h"

namespace {

using namespace casehub_test;

struct SessionTest : CaseTest {
    TempDir dir{testkit::scratch(), "session"};
    std::string ctl() const { return (dir.path() / "case.ctl").string(); }
};

TEST_F(SessionTest, LoadTakesEntriesAndRefusesAShortFile)
{
    write_file(dir.path() / "case.ctl",
               control_file({title_record("Frame A"), kind_record("struct", "s.dat"), kind_record("mass", "m.dat", '*', ' ', "20261216 /21:30:05  "),
                             kind_record("dmm", "first"), kind_record("dmm", "second"), kind_record("sload1", "")}));
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);
    EXPECT_TRUE(s.loaded);
    EXPECT_EQ(s.folder, dir.path().string() + "/");
    EXPECT_EQ(text::rtrim(s.title), "Frame A");
    EXPECT_EQ(s.title_record, 1);
    EXPECT_EQ(s.entry(1).flag_a, 1);
    EXPECT_EQ(s.entry(1).record, 2);
    EXPECT_EQ(s.entry(2).flag_a, 0);
    EXPECT_EQ(s.entry(2).description, "20261216 /21:30:05  ");
    EXPECT_EQ(s.entry(3).flag_a, -1);   // a blank name gives no entry
    EXPECT_EQ(text::rtrim(s.entry(61).name), "second");   // the last record of a repeated kind text
    EXPECT_EQ(s.path(1), dir.path().string() + "/s.dat");
    EXPECT_EQ(s.path(3), "");

    casehub::Session console(casehub::FileKindTable, casehub::NameBase::current_folder);
    ASSERT_TRUE(console.load(ctl()).result);
    EXPECT_EQ(console.path(1), "s.dat");

    // A count line that promises more records than the file holds.
    std::string text = control_file({title_record("Frame A"), kind_record("struct", "s.dat")});
    text.replace(0, 8, "       5");
    write_file(dir.path() / "case.ctl", text);
    const casehub::CaseLoad short_load = s.load(ctl());
    EXPECT_FALSE(short_load.result);
    EXPECT_FALSE(short_load.missing);
    EXPECT_FALSE(s.loaded);
    EXPECT_EQ(s.entry(1).flag_a, -1);

    // A record written twice after a count that was not raised: refused as
    // the short file is, and nothing is rewritten.
    text = control_file({title_record("Frame A"), kind_record("struct", "s.dat")});
    text += kind_record("struct", "s.dat") + "\n";
    write_file(dir.path() / "case.ctl", text);
    const casehub::CaseLoad long_load = s.load(ctl());
    EXPECT_FALSE(long_load.result);
    EXPECT_FALSE(long_load.missing);
    EXPECT_NE(long_load.result.message.find("case.ctl"), std::string::npos) << long_load.result.message;
    EXPECT_FALSE(s.loaded);
    EXPECT_FALSE(s.rewrite());
    EXPECT_EQ(read_file(dir.path() / "case.ctl"), text);

    const casehub::CaseLoad missing = s.load((dir.path() / "none.ctl").string());
    EXPECT_FALSE(missing.result);
    EXPECT_TRUE(missing.missing);
}

TEST_F(SessionTest, ControlDataAndOpensByKind)
{
    write_file(dir.path() / "case.ctl",
               control_file({title_record("T"), kind_record("dcalcl", "dcalcl.dat"), kind_record("doutcl", "doutcl.dat", '*'),
                             kind_record("deigen", "deigen.dat"), kind_record("damp", "damp.dat")}));
    write_file(dir.path() / "dcalcl.dat", "         1         1\n       4\n    0.150000E+01\n");
    write_file(dir.path() / "doutcl.dat", "         1         0\n       4\n");
    write_file(dir.path() / "damp.dat", "         1         0\n      4x\n");
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);

    struct Case { int kind; casehub::ControlStatus status; };
    const Case cases[] = {
        {12, casehub::ControlStatus::read},          {15, casehub::ControlStatus::not_permitted},
        {14, casehub::ControlStatus::not_opened},    {13, casehub::ControlStatus::malformed},
        {11, casehub::ControlStatus::no_entry},      {0, casehub::ControlStatus::no_entry},
        {101, casehub::ControlStatus::no_entry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        std::array<std::int32_t, 4> I{9, 9, 9, 9};
        std::array<float, 4> R{9, 9, 9, 9};
        const casehub::ControlRead r = s.read_control(c.kind, I, R);
        EXPECT_EQ(r.status, c.status);
        if (c.status == casehub::ControlStatus::read) {
            EXPECT_TRUE(r.message.empty());
            EXPECT_EQ(I[1], 4);
            EXPECT_EQ(R[1], 1.5f);
            continue;
        }
        EXPECT_EQ(I, (std::array<std::int32_t, 4>{9, 9, 9, 9}));   // untouched
        if (c.status == casehub::ControlStatus::malformed || c.status == casehub::ControlStatus::not_opened) {
            EXPECT_NE(r.message.find(c.kind == 13 ? "damp.dat" : "deigen.dat"), std::string::npos) << r.message;
        }
    }

    EXPECT_EQ(s.open_kind(12, 5), casehub::KindOpen::opened);
    recio::close(5);
    EXPECT_EQ(s.open_kind(15, 5), casehub::KindOpen::not_permitted);
    EXPECT_EQ(s.open_kind(14, 5), casehub::KindOpen::failed);
    EXPECT_EQ(s.open_kind(0, 5), casehub::KindOpen::not_permitted);
}

TEST_F(SessionTest, RewriteGivesEachEntryBackToItsRecord)
{
    const std::string other = kind_record("zzzzzz", "kept.dat", '*', '*', "as it was          X");
    const std::string blank = kind_record("sload1", "", ' ', ' ', "blank name stays   Y");
    const std::string second = kind_record("dmm", "second", ' ', ' ', "second record      Z");
    write_file(dir.path() / "case.ctl",
               control_file({title_record("Old"), kind_record("disp_d", "disp_d.dat"), other, blank,
                             kind_record("dmm", "first"), second}));
    casehub::Session s;
    EXPECT_FALSE(s.rewrite(ctl()));   // nothing loaded: the file is never written over
    ASSERT_TRUE(s.load(ctl()).result);
    s.stamp(38, "20261217 /10:00:00  ");
    s.title = text::fixed("New", casehub::NAME_WIDTH);
    ASSERT_TRUE(s.rewrite());

    const std::vector<std::string> lines = lines_of(read_file(dir.path() / "case.ctl"));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "       6");
    EXPECT_EQ(text::rtrim(casehub::record_name(lines[1])), "New");
    EXPECT_EQ(casehub::record_description(lines[2]).substr(0, 18), "20261217 /10:00:00");
    EXPECT_EQ(lines[3], other);
    // A known kind passed over at load comes back refused, its description as read.
    EXPECT_EQ(lines[4], kind_record("sload1", "", '*', '*', "blank name stays   Y"));
    EXPECT_EQ(lines[5], kind_record("dmm", "first"));   // a record that gave no entry stays
    EXPECT_EQ(lines[6], second);                        // the entry written back unchanged
}

TEST_F(SessionTest, HandOffThenCase)
{
    write_file(dir.path() / "case.ctl", control_file({title_record("T"), kind_record("struct", "s.dat")}));
    const std::string handoff = (dir.path() / "vardosys.xxx").string();
    ASSERT_TRUE(casehub::write_handoff_file(handoff, 6, ctl()));
    casehub::Session s;
    ASSERT_TRUE(s.load_from_handoff(handoff).result);
    EXPECT_EQ(s.analysis_type, 6);
    EXPECT_EQ(s.control_path, ctl());
    EXPECT_EQ(s.entry(1).flag_a, 1);

    casehub::Session none;
    EXPECT_FALSE(none.load_from_handoff((dir.path() / "missing.xxx").string()).result);
    EXPECT_FALSE(none.loaded);
    EXPECT_EQ(none.analysis_type, 0);
}

// A program that ends gives its case back: column 66 of the "S_Cont"
// record blank, every other byte of the file as it was, Casehub's hold
// mark in column 3 included. Programs Casehub starts without its
// exclusion test clear nothing.
TEST_F(SessionTest, AnEndedProgramClearsTheStartMarkOfItsCaseAndNothingElse)
{
    struct Case {
        const char* program;
        char held, started;   // columns 3 and 66 of the "S_Cont" record before
        char after;           // column 66 after
    };
    const Case cases[] = {
        {"Dynsolve", '*', '*', ' '},   {"Modelwork", '*', '*', ' '}, {"Reportgen", ' ', '*', ' '},
        {"Dynview", '*', ' ', ' '},    // nothing to clear: the file stays as it is
        {"Shearmodel", '*', '*', ' '}, {"Planemodel", '*', '*', ' '},   // the builders, one at a time
        {"Quakegen", '*', '*', '*'},   // started without the test: the mark is another program's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        std::string s_cont = kind_record("S_Cont", "S_Cont.ctl", c.held, c.started, "20261216 /21:30:05 kept");
        s_cont.replace(100, 10, "tail bytes");   // columns 101-110, never read
        const std::string text =
            control_file({title_record("Frame"), kind_record("struct", "struct.dat", ' ', '*', "------------------"),
                          kind_record("zzzzzz", "unknown.dat", '*', '*', "as it was"), s_cont,
                          kind_record("mass", "", '*', '*', "")});
        write_file(dir.path() / "case.ctl", text);
        ASSERT_TRUE(casehub::release_program_start(ctl() + "   ", c.program));
        std::string expected = text;
        const std::size_t record = expected.find("||S_Cont||") - 3;   // the kind stands in columns 6-11
        expected[record + 65] = c.after;                                 // column 66
        EXPECT_EQ(read_file(dir.path() / "case.ctl"), expected);
    }
}

TEST_F(SessionTest, AStartMarkIsClearedOnlyFromACaseReadWhole)
{
    // No case, or none of its records is "S_Cont": nothing to clear.
    EXPECT_TRUE(casehub::release_program_start("", "Dynsolve"));
    const std::string plain = control_file({title_record("Frame"), kind_record("struct", "struct.dat")});
    write_file(dir.path() / "case.ctl", plain);
    EXPECT_TRUE(casehub::release_program_start(ctl(), "Dynsolve"));
    EXPECT_EQ(read_file(dir.path() / "case.ctl"), plain);

    // A file that is missing, or holds fewer records than its count: the
    // mark stays, and the message names the file.
    const std::string missing = (dir.path() / "missing.ctl").string();
    const recio::Result gone = casehub::release_program_start(missing, "Dynsolve");
    EXPECT_FALSE(gone);
    EXPECT_NE(gone.message.find("missing.ctl"), std::string::npos) << gone.message;
    std::string short_file = control_file({title_record("Frame"), kind_record("S_Cont", "S_Cont.ctl", '*', '*')});
    short_file.replace(0, 8, "       3");
    write_file(dir.path() / "case.ctl", short_file);
    const recio::Result cut = casehub::release_program_start(ctl(), "Dynsolve");
    EXPECT_FALSE(cut);
    EXPECT_NE(cut.message.find("case.ctl"), std::string::npos) << cut.message;
    EXPECT_EQ(read_file(dir.path() / "case.ctl"), short_file);
}

TEST(NewmarkBeta, TheFourMethodsAndNoOther)
{
    EXPECT_EQ(casehub::newmark_beta(1), 0.0);
    EXPECT_EQ(casehub::newmark_beta(2), 0.25);
    EXPECT_EQ(casehub::newmark_beta(3), 1.0 / 6.0);
    EXPECT_EQ(casehub::newmark_beta(4), 0.3025);
    for (int m : {-1, 0, 5, 9}) EXPECT_FALSE(casehub::newmark_beta(m)) << m;
    // The single-precision betas the display always had.
    EXPECT_EQ(static_cast<float>(*casehub::newmark_beta(3)), 1.0f / 6.0f);
    EXPECT_EQ(static_cast<float>(*casehub::newmark_beta(4)), 0.3025f);
}

TEST(DcalclStage, BothPrecisions)
{
    struct Case {
        float t2, dt;
        int method;
        casehub::DcalclFault fault;
        std::int32_t steps_double, steps_float;
    };
    const Case cases[] = {
        {1.0f, 0.0f, 2, casehub::DcalclFault::none, 200, 200},      // 1 s at the default 0.005 s
        {10.0f, 0.01f, 2, casehub::DcalclFault::none, 1000, 1000},
        {0.7f, 0.1f, 2, casehub::DcalclFault::none, 6, 7},          // 6.99999978: float rounds to 7
        {0.0f, 0.01f, 1, casehub::DcalclFault::none, 0, 0},
        {3e6f, 0.001f, 2, casehub::DcalclFault::duration, 0, 0},    // 3e9 steps: past 32 bits
        {-0.5f, 0.01f, 2, casehub::DcalclFault::duration, 0, 0},
        {1.0f, 0.01f, 5, casehub::DcalclFault::method, 0, 0},
        {-1.0f, 0.01f, 5, casehub::DcalclFault::duration, 0, 0},    // the duration is checked first
        {10.0f, 1e-7f, 2, casehub::DcalclFault::time_step, 0, 0},   // 1e8 steps: past a million
        {976.5625f, 0.0009765625f, 2, casehub::DcalclFault::none, 1000000, 1000000},   // 2^-10 s: a million exactly
        {976.5634765625f, 0.0009765625f, 2, casehub::DcalclFault::time_step, 0, 0},       // one step more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t2 << " / " << c.dt << " method " << c.method);
        casehub::DcalclStage<double> d;
        casehub::DcalclStage<float> f;
        d.steps = f.steps = -7;
        EXPECT_EQ(casehub::dcalcl_stage(c.t2, c.dt, c.method, d), c.fault);
        EXPECT_EQ(casehub::dcalcl_stage(c.t2, c.dt, c.method, f), c.fault);
        if (c.fault != casehub::DcalclFault::none) {
            EXPECT_EQ(d.steps, -7);   // nothing handed out
            EXPECT_EQ(f.steps, -7);
            continue;
        }
        EXPECT_EQ(d.steps, c.steps_double);
        EXPECT_EQ(f.steps, c.steps_float);
        const float step = c.dt > 0.0f ? c.dt : 0.005f;
        EXPECT_EQ(d.dt, static_cast<double>(step));
        EXPECT_EQ(f.dt, step);
    }
}

// The whole steps of a run, its last at t1 + t2, from the reals as a
// control-data file holds them: six significant decimals, read into single
// precision.
TEST(RunStepCount, TheWholeStepsOfTheRunAndNoStepPastItsEnd)
{
    struct Case { float t1, t2, dt; std::int32_t steps; };
    const Case cases[] = {
        {0.0f, 10.0f, 0.01f, 1000},
        {2.0f, 10.0f, 0.01f, 1200},          // 12 / dt = 1200.0000268
        {0.0f, 10.0f, 0.001f, 10000},        // 0.001f lies above 0.001: 9999.9995
        {0.0f, 0.382812f, 0.0078125f, 49},   // 49 steps of 2^-7 s, written to six decimals
        {0.0f, 1.005f, 0.01f, 100},          // 100.5: the last whole step before the end
        {0.0f, 0.999f, 0.01f, 99},           // 99.9
        {0.05f, 0.05f, 0.01f, 10},
        {0.0f, 0.0f, 0.01f, 0},
        {0.0f, 1.0e12f, 0.001f, 2147483647},   // held at the largest count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " + " << c.t2 << " s at " << c.dt);
        EXPECT_EQ(casehub::run_step_count(c.t1, c.t2, c.dt), c.steps);
    }
    EXPECT_EQ(casehub::run_step_count(0.0, std::nan(""), 0.01), 0);
    EXPECT_EQ(casehub::run_step_count(0.0, -1.0, 0.01), 0);
}

TEST(DcalclItems, EveryItemInItsPlace)
{
    const std::array<std::int32_t, 8> I{7, 1, 2, 3, 4, 11, 12, 13};
    const std::array<float, 13> R{12.5f, 2.0f, 0.01f, 100.0f, 200.0f, 300.0f, 0.5f, 1e-4f, 1, 2, 3, 4, 30.0f};
    casehub::Dcalcl<double> d;
    ASSERT_EQ(casehub::dcalcl_items<double>(I, R, {1, 0, 1}, d), casehub::DcalclFault::none);
    EXPECT_EQ(d.steps, 200);   // 2 s at 0.01 s
    EXPECT_EQ(d.beta, 0.3025);
    EXPECT_EQ(d.ground, (std::array<int, 3>{1, 0, 3}));   // Y's wave file is not read
    EXPECT_EQ(d.factors, (std::array<double, 3>{100.0, 200.0, 300.0}));
    EXPECT_EQ(d.gumma, 0.5);
    EXPECT_EQ(d.eps_v, static_cast<double>(1e-4f));
    EXPECT_EQ((std::array<int, 3>{d.iroop, d.member_mass, d.it_analys}), (std::array<int, 3>{11, 12, 13}));
    EXPECT_EQ(d.filter, (std::array<double, 4>{1, 2, 3, 4}));
    EXPECT_EQ(d.an_kakudo, 30.0);

    std::array<std::int32_t, 8> bad = I;
    bad[4] = 7;
    casehub::Dcalcl<float> f;
    f.iroop = -3;
    EXPECT_EQ(casehub::dcalcl_items<float>(bad, R, {1, 1, 1}, f), casehub::DcalclFault::method);
    EXPECT_EQ(f.iroop, -3);
}

TEST(DampItems, TypesAndTheirRatios)
{
    struct Case {
        int type, count_item, mode1_item, mode2_item;
        bool taken;
        int count, mode1, mode2;
        std::array<double, 5> first;
    };
    const Case cases[] = {
        {1, 0, 0, 0, true, 1, 1, 2, {0.5, 0, 0, 0, 0}},      // modes below 1 take 1 and 2
        {2, 9, 3, 4, true, 1, 3, 4, {0.5, 0, 0, 0, 0}},
        {3, 0, 1, 2, true, 2, 1, 2, {0.5, 1, 0, 0, 0}},
        {4, 0, 1, 2, true, 2, 1, 2, {0.5, 1, 0, 0, 0}},      // count below 1: two ratios
        {4, 5, 1, 2, true, 5, 1, 2, {0.5, 1, 2, 3, 4}},
        {4, 6, 1, 2, false, 0, 0, 0, {}},                    // the sixth would be the second set's first
        {7, 3, 1, 2, true, 0, 1, 2, {0, 0, 0, 0, 0}},        // no ratios for an unknown type
    };
    const std::array<float, 11> R{10.1f, 0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " count " << c.count_item);
        const std::array<std::int32_t, 6> I{5, 0, c.type, c.count_item, c.mode1_item, c.mode2_item};
        casehub::Damp d;
        d.mode1 = -9;
        EXPECT_EQ(casehub::damp_items(I, R, d), c.taken);
        if (!c.taken) {
            EXPECT_EQ(d.mode1, -9);
            continue;
        }
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.count, c.count);
        EXPECT_EQ((std::array<int, 2>{d.mode1, d.mode2}), (std::array<int, 2>{c.mode1, c.mode2}));
        EXPECT_EQ(d.first, c.first);
        for (int j = 0; j < c.count; ++j) EXPECT_EQ(d.second[static_cast<std::size_t>(j)], 5.0 + j);   // R(j + 6)
    }
}

}  // namespace

TEST_F(SessionTest, RewriteOfAnUntouchedCaseGivesTheFileBackByteForByte)
{
    // Casehub's filler records: blank names, refused, their descriptions
    // dashes; no record of those kinds gives an entry.
    const std::string text =
        control_file({title_record("Frame"), kind_record("struct", "struct.dat", ' ', ' ', "Structure data"),
                      kind_record("dmm", "", '*', '*', "------------------"),
                      kind_record("dmm", "", '*', '*', "------------------"),
                      kind_record("sload1", "", '*', '*', "------------------")});
    write_file(dir.path() / "case.ctl", text);
    casehub::Session s;
    ASSERT_TRUE(s.load(ctl()).result);
    ASSERT_TRUE(s.rewrite());
    EXPECT_EQ(read_file(dir.path() / "case.ctl"), text);
}
