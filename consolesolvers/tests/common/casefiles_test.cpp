// The console case-file layer and the run-wide records: kind table, case
// control file, control-data readers, result files and stamps, Newmark
// constants.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/tests/test_support.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace fs = std::filesystem;

namespace {

using testkit::read_file;
using testkit::write_file;

using contest::case_record;

// Control-data file: counts, integers ten to a record (I8), reals five to a
// record (E16.6 as 0.ddddddE+xx).
void control_file(const fs::path& p, const std::vector<int>& I, const std::vector<std::string>& R)
{
    std::ostringstream out;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%10zu%10zu\n", I.size(), R.size());
    out << buf;
    for (std::size_t i = 0; i < I.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%8d", I[i]);
        out << buf << ((i % 10 == 9 || i + 1 == I.size()) ? "\n" : "");
    }
    for (std::size_t i = 0; i < R.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%16s", R[i].c_str());
        out << buf << ((i % 5 == 4 || i + 1 == R.size()) ? "\n" : "");
    }
    write_file(p, out.str());
}

class CaseFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The case lies in a folder of the test's own, which the test runs
        // in, so that the case control file can name it relatively.
        before_ = fs::current_path();
        fs::current_path(testkit::scratch());
        case_ = std::make_unique<testkit::TempDir>(fs::current_path(), "case");
        folder_ = case_->path();
        con::reset_globals();
    }
    void TearDown() override
    {
        recio::close_all();
        fs::current_path(before_);
    }
    // The case control file's path relative to the current folder; the
    // names it holds are relative to its own folder.
    std::string path(const std::string& name) const { return folder_.filename().string() + "/" + name; }

    // Loads a case control file of these records.
    int load(const std::vector<std::string>& records, int stated = -1)
    {
        std::string text;
        char head[16];
        std::snprintf(head, sizeof head, "%8d\n", stated < 0 ? static_cast<int>(records.size()) : stated);
        text = head;
        for (const auto& r : records) text += r + "\n";
        write_file(folder_ / "case.ctl", text);
        int mode = 0;
        std::string title;
        std::vector<int> flags(100);
        con::CTL_REGISTRY_IO_CON(mode, path("case.ctl"), title, flags, 100);
        return mode;
    }

    fs::path before_;
    std::unique_ptr<testkit::TempDir> case_;
    fs::path folder_;
};

}  // namespace

TEST(ConsoleKinds, DiffersFromTheSystemTableInItsOwnKinds)
{
    const auto& k = con::console_kinds();
    EXPECT_EQ(k.kind(19), "bound2");
    EXPECT_EQ(k.kind(20), "elemnt");
    for (int kind : {61, 64, 66, 70, 74, 83, 100}) EXPECT_EQ(k.kind(kind), "dmm") << kind;
    EXPECT_EQ(k.kind(65), "Scom_M");
    EXPECT_EQ(k.kind(43), "omeg_d");
    EXPECT_EQ(k.find("dmm"), 61);
}

TEST_F(CaseFilesTest, ReadsKindsFlagsAndTitleAndTheLaterRecordWins)
{
    ASSERT_EQ(load({"||T||      ||My case" + std::string(43, ' ') + "||",
                    case_record(' ', "dcontl", "first.dat", '*'), case_record(' ', "dcontl", "second.dat", '*'),
                    case_record('*', "mode_d", "mode.out", ' '), case_record(' ', "mass", "", ' '),
                    case_record(' ', "nosuch", "x.dat", ' ')}),
              0);
    EXPECT_EQ(con::trimmed(con::CaseFiles.title), "My case");
    const auto& dcontl = con::CaseFiles.kind(11);
    EXPECT_EQ(con::trimmed(dcontl.name), "second.dat");
    EXPECT_EQ(dcontl.input_flag, 1);
    EXPECT_EQ(dcontl.output_flag, 0);
    EXPECT_EQ(con::CaseFiles.kind(42).input_flag, 0);
    EXPECT_EQ(con::CaseFiles.kind(42).output_flag, 1);
    EXPECT_EQ(con::CaseFiles.kind(2).input_flag, -1);   // blank name: no entry
    EXPECT_EQ(con::CaseFiles.records.size(), 6u);
}

TEST_F(CaseFilesTest, MissingOrUnreadableCaseFileGivesModeMinusOne)
{
    int mode = 0;
    std::string title;
    std::vector<int> flags(100);
    con::CTL_REGISTRY_IO_CON(mode, path("missing.ctl"), title, flags, 100);
    EXPECT_EQ(mode, -1);
    write_file(folder_ / "bad.ctl", "  x12\n");
    mode = 0;
    con::CTL_REGISTRY_IO_CON(mode, path("bad.ctl"), title, flags, 100);
    EXPECT_EQ(mode, -1);
}

// A file that holds fewer records than its count line says has lost some:
// the run would go on without the kinds they named.
TEST_F(CaseFilesTest, CaseFileShorterThanItsCountIsRefusedByName)
{
    recio::open(con::LOG_UNIT, (folder_ / "log.txt").string(),
                {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    EXPECT_EQ(load({"||T||      ||My case" + std::string(43, ' ') + "||", case_record(' ', "mass", "m.dat", ' ')},
                   30),
              -1);
    recio::close(con::LOG_UNIT);
    const std::string log = read_file(folder_ / "log.txt");
    EXPECT_NE(log.find("case.ctl"), std::string::npos) << log;
    EXPECT_NE(log.find("30"), std::string::npos) << log;
    EXPECT_EQ(con::CaseFiles.kind(2).input_flag, -1);   // nothing of it is taken
}

TEST_F(CaseFilesTest, ControlDataReadersTakeTheirValues)
{
    ASSERT_EQ(load({case_record(' ', "dcalcl", "dcalcl.dat", '*'),
                    case_record(' ', "damp", "damp.dat", '*'),
                    case_record(' ', "deigen", "deigen.dat", '*'), case_record(' ', "yeathf", "y.wav", '*'),
                    case_record('*', "doutcl", "doutcl.dat", '*')}),
              0);
    // dcalcl: time step 0 takes the single-precision 0.005; method 4 beta 0.3025.
    control_file(folder_ / "dcalcl.dat", {1, 1, 0, 4, 7, 1, 3},
                 {"0.500000E+01", "0.000000E+00", "0.100000E+03", "0.200000E+03", "0.0", "0.0", "0.100000E-02"});
    int fail = -1, steps = 0, method = 0, iroop = 0, mm = 0, it = 0;
    double t2 = 0, dt = 0, beta = 0, gumma = 0, eps = 0;
    std::array<int, 3> load_d{};
    std::array<double, 3> amp{};
    con::READ_DCALCL_CON(fail, steps, t2, dt, load_d, method, beta, gumma, amp, iroop, eps, mm, it);
    ASSERT_EQ(fail, 0);
    EXPECT_EQ(dt, 0.004999999888241291);
    EXPECT_EQ(beta, 0.3025);
    EXPECT_EQ(steps, static_cast<int>(5.0 / 0.004999999888241291));
    EXPECT_EQ(load_d, (std::array<int, 3>{0, 1, 0}));   // x has no wave file in the case
    EXPECT_EQ(iroop, 7);
    EXPECT_EQ(it, 3);

    // dt 1e-7 s over 5 s: fifty million steps, refused with its line.
    control_file(folder_ / "dcalcl.dat", {1, 1, 0, 4, 7, 1, 3},
                 {"0.500000E+01", "0.100000E-06", "0.100000E+03", "0.200000E+03", "0.0", "0.0", "0.100000E-02"});
    steps = -5;
    recio::open(con::LOG_UNIT, (folder_ / "log.txt").string(),
                {recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false});
    con::READ_DCALCL_CON(fail, steps, t2, dt, load_d, method, beta, gumma, amp, iroop, eps, mm, it);
    recio::close(con::LOG_UNIT);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(steps, -5);
    const std::string dcalcl_log = read_file(folder_ / "log.txt");
    EXPECT_NE(dcalcl_log.find(" err: 時間刻み dt が解析時間に対して小さすぎる。"), std::string::npos) << dcalcl_log;

    // damp type 4 with a ratio count of 0: two ratios per set.
    control_file(folder_ / "damp.dat", {0, 4, 0, 0, -1},
                 {"0.100000E-01", "0.200000E-01", "0.0", "0.0", "0.0", "0.300000E-01", "0.400000E-01", "0.0", "0.0", "0.0"});
    int files = 0, type = 0, d1 = 0, d2 = 0, count = 0;
    std::array<double, 5> s1{}, s2{};
    con::READ_DAMP_CON(fail, files, type, d1, d2, count, s1, s2);
    ASSERT_EQ(fail, 0);
    EXPECT_EQ(type, 4);
    EXPECT_EQ(d1, 1);
    EXPECT_EQ(d2, 2);
    EXPECT_EQ(count, 2);
    EXPECT_FLOAT_EQ(static_cast<float>(s1[1]), 0.02f);
    EXPECT_FLOAT_EQ(static_cast<float>(s2[0]), 0.03f);

    // doutcl has input flag 0: not read, outputs untouched.
    int first = 99;
    double r1 = 5.0, r2 = 6.0;
    con::READ_DOUTCL_CON(fail, first, r1, r2);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(first, 99);

    // A malformed control-data file fails its reader.
    write_file(folder_ / "deigen.dat", "         3         1\n       6      5x       0\n    0.100000E-05\n");
    int nmode = -1, iter = -1, solver = -1;
    double epsj = -1;
    con::READ_DEIGEN_CON(fail, nmode, iter, epsj, solver);
    EXPECT_EQ(fail, 1);
    EXPECT_EQ(nmode, -1);

    // Kinds searched are 1..60 only.
    int status = 0;
    std::array<int32_t, 10> I{};
    std::array<float, 10> R{};
    con::CTL_DATA_FILE_IO_CON(status, "Scom_M", I, R);
    EXPECT_EQ(status, -1);
}

TEST_F(CaseFilesTest, EigenRunOpensOnlyTheModeFilesAndStampsOmegD)
{
    ASSERT_EQ(load({case_record(' ', "mode_d", "mode.out", ' ', "modes"),
                    case_record(' ', "omeg_d", "omeg.out", ' ', "freq"),
                    case_record('*', "disp_d", "disp.out", ' ', "disp")}),
              0);
    write_file(folder_ / "disp.out", "old\n");
    con::ControlRecord control;
    control.IANAL = 6;
    con::ResultUnits units;
    int fail = -1;
    con::flcheck(units, fail, control);
    EXPECT_EQ(units.open[6], 1);
    EXPECT_EQ(units.unit[6], 17);
    EXPECT_EQ(units.open[7], 1);
    EXPECT_EQ(units.unit[7], 18);
    EXPECT_EQ(units.open[2], 0);
    EXPECT_EQ(read_file(folder_ / "disp.out"), "old\n");
    recio::write(18, "(A)", "frequencies");
    con::close_result_files(units, true);
    EXPECT_EQ(read_file(folder_ / "omeg.out"), "frequencies\n");

    int changed = 0;
    con::STAMP_OUTPUT_KINDS_CON(units, 6, changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(con::CaseFiles.kind(43).description.substr(2, 1), "-");   // "DD-MON-YY/..."
    EXPECT_EQ(con::trimmed(con::CaseFiles.kind(42).description), "modes");
    int mode = 1;
    std::string title;
    std::vector<int> flags(100);
    con::CTL_REGISTRY_IO_CON(mode, path("case.ctl"), title, flags, 100);
    ASSERT_EQ(mode, 1);
    const std::string text = read_file(folder_ / "case.ctl");
    EXPECT_NE(text.find(con::CaseFiles.kind(43).description.substr(0, 18)), std::string::npos);
}

TEST_F(CaseFilesTest, DiscardedResultFilesLeaveTheOldOnes)
{
    ASSERT_EQ(load({case_record(' ', "omeg_d", "omeg.out", ' ')}), 0);
    write_file(folder_ / "omeg.out", "old\n");
    con::ControlRecord control;
    control.IANAL = 14;
    con::ResultUnits units;
    int fail = 0;
    con::flcheck(units, fail, control);
    recio::write(18, "(A)", "half-written");
    con::close_result_files(units, false);
    EXPECT_EQ(read_file(folder_ / "omeg.out"), "old\n");
}

TEST(StampText, DayMonthYearAndTime)
{
    EXPECT_EQ(con::stamp_text(2026, 12, 6, 9, 5, 7), "06-DEC-26/09:05:07  ");
    EXPECT_EQ(con::stamp_text(2031, 1, 31, 23, 59, 59).size(), 20u);
}

TEST(NewmarkRecord, DerivedConstantsAndStepCounts)
{
    struct Case { double t1, t2, dt, beta, delta; int n1, total; };
    const Case cases[] = {
        // The last step reaches t1 + t2: 15 s of 0.5 s steps are 30 steps.
        {10.0, 5.0, 0.5, 0.25, 0.5, 21, 30},
        {0.0, 1.0, 0.01, 0.3025, static_cast<double>(0.6f), 1, 100},
        {1.0, 1.0, 0.1, 0.3, 0.5, 11, 20},   // 0.3 is not above the single-precision 0.3
        // 0.001f lies above 0.001: 10 s divide to 9999.9995, still 10 000 steps.
        {0.0, 10.0, static_cast<double>(0.001f), 0.25, 0.5, 1, 10000},
        {0.0, 1e21, 0.01, 0.25, 0.5, 1, 2147483647},   // far too many steps: held at the largest int
    };
    for (const Case& c : cases) {
        con::NewmarkRecord p;
        con::SET_NEWMARK_P_CON(p, c.t1, c.t2, 0.0, 0.0, 0.0, 0.0, c.dt, c.beta, 0.0, 0, 0.0, 0, 1, 2);
        EXPECT_EQ(p.delta, c.delta);
        EXPECT_EQ(p.n_step_1, c.n1);
        EXPECT_EQ(p.n_step_total, c.total);
        EXPECT_DOUBLE_EQ(p.beta_dt2, c.beta * c.dt * c.dt);
        EXPECT_DOUBLE_EQ(p.one_minus_delta_dt, (1.0 - c.delta) * c.dt);
    }
}
