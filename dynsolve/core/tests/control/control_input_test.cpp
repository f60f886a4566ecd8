// A whole case read as the time-history set-up reads it: hand-off file, case
// control file, the four control-data files into Control and Newmark_P, the
// load history, the result files, and at the end the stamps and the rewrite.
// The log must hold exactly the lines of these steps, and the case folder
// only the log and the result files besides what it held.
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/results/result_files.h"

#include <cmath>
#include <set>

#include "casehub/handoff.h"
#include "structure/control/static_load_history.h"

using namespace fixture;

namespace {

// The records these tests fill (Control, Newmark_P, RESULT_SLOT, the case file table and
// DYN_ERROR_CODE) are globals, so they are cleared on both sides of a test. TearDown also runs
// when an ASSERT leaves the body early, and reset_all then closes units still open, such as the
// log.
struct CaseInput : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

struct Values {
    // The four statuses start at -1, so a reader that left its status unset would count as failed
    // in read_all rather than pass as 0.
    int e3 = -1, e4 = -1, e5 = -1, e6 = -1;
    int NINDIT = 0, JIKUZERO = 0;
    double GINDIS = 0, t1 = 0, G_ALPH = 0;
    // The sizes are given as vector(30) because a member initialiser cannot use plain parentheses,
    // and braces around 30 would make one element of value 30.
    std::vector<double> times = std::vector<double>(30), values = std::vector<double>(30);
    std::vector<std::int32_t> codes = std::vector<std::int32_t>(30), load_s = std::vector<std::int32_t>(3);
    int n_steps = 0, method = 0, iroop = 0, load_mass = 0, IT_ANALYS = 0;
    double t2 = 0, dt = 0, beta = 0, gumma = 0, eps_v = 0, AN_KAKUDO = 0;
    std::vector<std::int32_t> load_d = std::vector<std::int32_t>(3);
    std::vector<double> amp = std::vector<double>(3), filter = std::vector<double>(4);
    int IWSTP = 0, I13 = 0, I14 = 0, I15 = 0, I16 = 0, I17 = 0, strain = 0, I19 = 0, I20 = 0, I21 = 0, I22 = 0,
        I18 = 0;
    double SOUTSC = 0, DMAXCK = 0;
    std::vector<std::int32_t> list = std::vector<std::int32_t>(12);
    int eigen = 0, damp_type = 0, mode1 = 0, mode2 = 0, count = 0;
    std::vector<double> first = std::vector<double>(5), second = std::vector<double>(5);

    // The four readers in the set-up's order; each failure sets its code and
    // writes its text, and the next reader still runs.
    void read_all()
    {
        dyn::READ_DCONTL(e3, NINDIT, GINDIS, t1, Vec1<double>(times), Vec1<double>(values),
                         Vec1<std::int32_t>(codes), Vec1<std::int32_t>(load_s), JIKUZERO, G_ALPH);
        if (e3 != 0) fail(dyn::CODE_DCONTL);
        dyn::READ_DCALCL(e4, n_steps, t2, dt, Vec1<std::int32_t>(load_d), method, beta, gumma, Vec1<double>(amp),
                         iroop, eps_v, load_mass, Vec1<double>(filter), IT_ANALYS, AN_KAKUDO);
        if (e4 != 0) fail(dyn::CODE_DCALCL);
        dyn::READ_DOUTCL(e5, IWSTP, SOUTSC, DMAXCK, Vec1<std::int32_t>(list), I13, I14, I15, I16, I17, strain, I19,
                         I20, I21, I22, I18);
        if (e5 != 0) fail(dyn::CODE_DOUTCL);
        dyn::READ_DAMP(e6, eigen, damp_type, mode1, mode2, count, Vec1<double>(first), Vec1<double>(second));
        if (e6 != 0) fail(dyn::CODE_DAMP);
    }
    // The code is overwritten at each failure while the message goes to the log at once. After
    // several failures the log therefore holds every text, but DYN_ERROR_CODE holds the last code.
    // The log unit must be open before read_all is called.
    static void fail(int code)
    {
        dyn::DYN_ERROR_CODE = code;
        dyn::ERROR_MESSAGE_BY_CODE(code);
    }
};

// The log path is not passed in: it follows from the project folder, so SET_PROJECT_FOLDER, called
// directly or through load_case, has to come first. The tests then find the log as DOUTPUT in that
// folder. Replace drops the text of an earlier log.
void open_run_log()
{
    std::string path;
    dyn::MESSAGE_LOG_PATH(path, 7);
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(dyn::LOG_UNIT, path, o);
}

}  // namespace

TEST_F(CaseInput, CaseFolderIsReadIntoTheRecordsWithItsLog)
{
    const fs::path dir = case_copy();
    // The temporary folder lies beside the case copy, not inside it, so nothing written there can
    // appear when files_in(dir) is compared at the end.
    const fs::path tmp = dir.parent_path() / "tmp";
    fs::create_directories(tmp);
    testkit::EnvGuard env{"TMP", "TEMP"};
    testkit::EnvGuard::set("TMP", tmp.string());
    testkit::EnvGuard::set("TEMP", std::nullopt);
    int status = -1;
    const std::string ctl = (dir / "case1.ctl").string();
    casehub::WRITE_HANDOFF_FILE(ctl, static_cast<int>(ctl.size()), 9, status);
    ASSERT_EQ(status, 0);
    // Both snapshots must be taken before the set-up starts, since the log, the result files and
    // the rewritten control file are judged against them.
    const std::set<std::string> before = files_in(dir);
    const std::vector<std::string> ctl_before = lines_of(read_file(dir / "case1.ctl"));

    // Start-up: hand-off file, project folder, table.
    std::string ctl_path;
    int analysis_type = 0;
    dyn::READ_HANDOFF_FILE(ctl_path, analysis_type);
    ASSERT_EQ(analysis_type, 9);
    dyn::SET_PROJECT_FOLDER(ctl_path);

    // Set-up.
    open_run_log();
    // mode is both request and answer: 0 loads the control file into the table and 1 writes it
    // back. Success returns the request unchanged and a missing file gives -1, so mode is set anew
    // before each call.
    int mode = 0;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(100);
    dyn::CTL_REGISTRY_IO(mode, ctl_path, title, Vec1<std::int32_t>(flags), 100);
    ASSERT_EQ(mode, 0);
    Values v;
    v.read_all();
    // The code stays 0 although the log will show two refused load breakpoints: those are reported
    // and dropped without making the reader fail.
    ASSERT_EQ(dyn::DYN_ERROR_CODE, 0);
    // The arguments are a long run of plain integers, so a swapped pair would still compile. I15
    // and I16 are not passed on, and I18 comes last, after AN_KAKUDO. The log lines with 113, 114,
    // 117 and 118 to 122 are what pins this order.
    dyn::SET_CONTROL(dyn::Control, analysis_type, v.NINDIT, v.GINDIS, v.IWSTP, v.SOUTSC, v.DMAXCK, 0, 0,
                     v.IT_ANALYS, v.JIKUZERO, v.G_ALPH, v.I13, v.I14, v.I17, v.strain, v.I19, v.I20, v.I21, v.I22,
                     v.AN_KAKUDO, v.I18);
    dyn::SET_NEWMARK_P(dyn::Newmark_P, v.t1, v.t2, v.first[0], v.first[1], v.second[0], v.second[1], v.dt, v.beta,
                       v.eps_v, v.iroop, v.gumma, v.damp_type, v.mode1, v.mode2);
    // With t1 = 2 s and dt = 0.01 s this is 2 / 0.01 + 1 = 201, so the static part has 200 steps
    // and the table gets 201 columns of three directions. The fill of -1 makes an entry that was
    // never written stand out from a computed 0.
    const int steps = dyn::Newmark_P.first_dynamic_step;
    std::vector<double> history(static_cast<std::size_t>(3 * steps), -1.0);
    for (int d = 1; d <= 3; ++d) {
        if (v.load_s[static_cast<std::size_t>(d - 1)] != 1) continue;
        int st = -1;
        // The history is stored by columns, one per step, with the three directions together. Step
        // k of direction d is therefore history[3 * (k - 1) + d - 1]; step 50, at 0.5 s, is
        // history[3 * 49] for direction 1.
        dyn::STATIC_LOAD_HISTORY(dyn::Newmark_P.dt, steps - 1, dyn::Newmark_P.t1, Vec1<const double>(v.times),
                                 Vec1<const double>(v.values), Vec1<const std::int32_t>(v.codes),
                                 Mat1<double>(history.data(), 3, static_cast<std::size_t>(steps)), steps, d, st);
        EXPECT_EQ(st, 0) << d;
    }
    int error = -1;
    dyn::flcheck(dyn::RESULT_SLOT.opened.view(), dyn::RESULT_SLOT.kind.view(), dyn::RESULT_SLOT.unit.view(), error,
                 analysis_type, 0);
    EXPECT_EQ(error, 0);

    // The records.
    const auto& c = dyn::Control;
    EXPECT_EQ(c.IANAL, 9);
    EXPECT_EQ(c.NINDIT, 1);
    EXPECT_EQ(c.IWSTP, 2);
    EXPECT_EQ(c.collapse_maxdisp, 50.0);
    EXPECT_EQ(c.IRC_SHEAR_BANE, 118);
    EXPECT_NEAR(c.AN_KAKUDO_COS, std::sqrt(3.0) / 2.0, 1e-7);
    const auto& n = dyn::Newmark_P;
    // The input reals are single precision and are widened on reading. The exact comparison needs
    // 0.01f widened the same way, because the double 0.01 is a different number; 0.25 and 0.5 are
    // exact in both.
    EXPECT_EQ(n.dt, static_cast<double>(0.01f));
    EXPECT_EQ(n.beta, 0.25);
    EXPECT_EQ(n.delta, 0.5);
    EXPECT_EQ(n.first_dynamic_step, 201);
    EXPECT_EQ(n.nn_step, 1200);   // 12 s of 0.01 s steps, the last at 12 s
    EXPECT_EQ(n.alf1_1, static_cast<double>(0.02f));
    EXPECT_EQ(n.alf2_2, static_cast<double>(0.06f));
    EXPECT_EQ(n.iroop, 10);
    EXPECT_EQ(v.n_steps, 1000);
    EXPECT_EQ(v.load_s, (std::vector<std::int32_t>{1, 1, 1}));
    // Direction 1 rises in a straight line to 1.0 at 1 s (step 100) and holds.
    EXPECT_NEAR(history[3 * 49], 0.5, 1e-6);
    EXPECT_NEAR(history[3 * 99], 1.0, 1e-6);
    EXPECT_NEAR(history[3 * 200], 1.0, 1e-6);
    // Direction 3 lost its only breakpoint to t1: it stays 0.
    EXPECT_EQ(history[3 * 200 + 2], 0.0);

    // End of the run: results closed, table loaded again, stamps, rewrite.
    for (int s = 1; s <= dyn::RESULT_SLOTS; ++s)
        if (dyn::RESULT_SLOT.opened(s) == 1) recio::close(dyn::RESULT_SLOT.unit(s));
    // The table is loaded before the stamps are set, and the stamps reach the file through the
    // later call with mode 1. Closing the units above leaves RESULT_SLOT.opened as it was, which
    // STAMP_OUTPUT_KINDS still needs.
    mode = 0;
    dyn::CTL_REGISTRY_IO(mode, ctl_path, title, Vec1<std::int32_t>(flags), 100);
    ASSERT_EQ(mode, 0);
    int stamped = 0;
    dyn::STAMP_OUTPUT_KINDS(dyn::RESULT_SLOT.opened.view(), dyn::RESULT_SLOT.kind.view(), analysis_type, stamped, 0);
    // This is a flag, not a count: it is 1 although two records, nofc_d and disp_d, receive a
    // stamp.
    ASSERT_EQ(stamped, 1);
    mode = 1;
    dyn::CTL_REGISTRY_IO(mode, ctl_path, title, Vec1<std::int32_t>(flags), 100);
    ASSERT_EQ(mode, 1);
    recio::close(dyn::LOG_UNIT);

    // Only the log and the result kinds were added; of the control file only
    // the stamps of nofc_d and disp_d changed (T_Eign's slot 19 is never stamped).
    std::set<std::string> after = before;
    after.insert({"DOUTPUT", "nofc_d.dat", "disp_d.dat", "T_Eign.dat"});
    EXPECT_EQ(files_in(dir), after);
    const std::vector<std::string> ctl_after = lines_of(read_file(dir / "case1.ctl"));
    ASSERT_EQ(ctl_after.size(), ctl_before.size());
    for (std::size_t i = 0; i < ctl_after.size(); ++i) {
        // The kind sits in the six characters from offset 5. A line too short to hold it gets an
        // empty kind, which keeps substr within range and sends the line to the full comparison
        // below.
        const std::string kind = ctl_before[i].size() > 11 ? ctl_before[i].substr(5, 6) : "";
        if (kind == "nofc_d" || kind == "disp_d") {
            EXPECT_EQ(ctl_after[i].substr(0, 66), ctl_before[i].substr(0, 66));
            // The stamp fills the 18 characters at offsets 66 to 83, so the text before 66 and
            // from 84 on must come back unchanged. Slots 36 and 38 are the table entries of nofc_d
            // and disp_d.
            EXPECT_EQ(ctl_after[i].substr(66, 18), dyn::CaseFileTable.description(kind == "nofc_d" ? 36 : 38).substr(0, 18));
            EXPECT_EQ(ctl_after[i].substr(84), ctl_before[i].substr(84));
        } else if (kind != "inidis") {
            EXPECT_EQ(ctl_after[i], ctl_before[i]) << kind;
        }
    }

    // The log, line by line.
    std::string want = " static load errer    2   2     3.000     0.800   1\n"
                       " static load errer    3   3     5.000     0.300   2\n";
    // The sections stand in call order: the reader's refused breakpoints at 3 s and 5 s, both
    // later than t1 = 2 s, then SET_CONTROL, then SET_NEWMARK_P. The load history, flcheck and the
    // stamping must add no text.
    want += "\n\n 構造体：Control: \n";
    // Numbers go through the same list-directed formatting as the log, so no column widths are
    // typed here. Values taken from c check the label and format; the literals also check the
    // value.
    want += list_line(9, "       =  IANAL") + list_line(0, "       =  in_disp") + list_line(0, "       =  in_stres") +
            list_line(1, "       =  NINDIT") + list_line(c.GINDIS, "       =  GINDIS") +
            list_line(50.0, "       =  DMAXCK") + list_line(1.5, "       =  SOUTSC") + list_line(2, "       =  IWSTP") +
            list_line(0, "       =  IT_ANALYS") + list_line(3, "       =  JIKUZERO") +
            list_line(0.25, "       =  G_JIKUZERO_ALPH") + list_line(113, "       =  IRC_NANKA") +
            list_line(114, "       =  IRC_SENDAN") + list_line(117, "       =  IRC_CONC_OUT_ST") +
            list_line(0, "       =  IRC_STRAIN_OUT") + list_line(119, "       =  IRC_BANE_OUT") +
            list_line(120, "       =  IRC_RCC_OUT") + list_line(121, "       =  IRC_RCW_OUT") +
            list_line(122, "       =  IRC_NANKA_CL") + list_line(30.0, "              =  AN_KAKUDO") +
            list_line(118, "              =  IRC_SHEAR_BANE") + list_line(c.AN_KAKUDO_COS, "           =  AN_KAKUDO_COS") +
            list_line(c.AN_KAKUDO_SIN, "           =  AN_KAKUDO_SIN");
    want += "\n\n 構造体：Newmark_P \n";
    // The labels are part of the expected text and need not match the member names: alf1_1, for
    // example, is logged as bet1_1. The step counts are 2 / 0.01 + 1 = 201 and (2 + 10) / 0.01 =
    // 1200.
    want += list_line(n.t1, "=  t1") + list_line(n.t2, "=  t2") + list_line(n.t_total, "=  t1 + t2") +
            list_line(201, "=  t1/dt + 1") + list_line(1200, "=  (t1 + t2)/dt") + list_line(3, "=  n_damp_type") +
            list_line(1, "=  n_damp_1") + list_line(2, "=  n_damp_2") + list_line(n.alf1_1, "=  bet1_1") +
            list_line(n.alf1_2, "=  bet1_2") + list_line(n.alf2_1, "=  bet2_1") + list_line(n.alf2_2, "=  bet2_2") +
            list_line(n.dt, "=  dt") + list_line(0.25, "=  beta") + list_line(0.5, "=  delta") +
            list_line(n.eps_v, "=  eps_v") + list_line(10, "=  iroop") + list_line(1.0, "=  gumma") +
            list_line(n.dt2, "=  dt*dt") + list_line(n.delta_dt, "=  delta*dt") + list_line(n.beta_dt2, "=  beta*dt*dt") +
            list_line(n.one_minus_delta_dt, "=  (1. - delta)*dt") +
            list_line(n.half_minus_beta_dt2, "=  (0.5- beta )*dt*dt") + list_line(n.half_dt2, "=  0.5*dt*dt");
    EXPECT_EQ(read_file(dir / "DOUTPUT"), want);
}

TEST_F(CaseInput, EveryFailingReaderLeavesItsLinesAndTheLastCodeStands)
{
    const fs::path dir = case_copy();
    // Removing the files of the first and last readers puts two good reads between two failures,
    // which shows that reading goes on after an error. The control file still loads, as it does
    // not require the files it names to exist.
    fs::remove(dir / "dcontl.dat");
    fs::remove(dir / "damp.dat");
    ASSERT_EQ(load_case(dir), 0);
    open_run_log();
    Values v;
    v.read_all();
    recio::close(dyn::LOG_UNIT);
    EXPECT_EQ(dyn::DYN_ERROR_CODE, dyn::CODE_DAMP);
    EXPECT_EQ(v.e3, 1);
    EXPECT_EQ(v.e4, 0);
    EXPECT_EQ(v.e5, 0);
    EXPECT_EQ(v.e6, 1);
    const std::string heading = "\n\n ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊\n";
    // Each failure leaves two parts: the reader's own line naming the kind, padded to six
    // characters, and then the heading and text written by fail.
    EXPECT_EQ(read_file(dir / "DOUTPUT"),
              "\n\n エラー：ファイル[ dcontl ]をオープンできません。\n" + heading +
                  " 動的解析コントロールダイアログその１ファイルが存在しません。\n\n"
                  "\n\n エラー：ファイル[ damp   ]をオープンできません。\n" + heading +
                  " 減衰データダイアログファイルが存在しません。\n\n");
}

TEST_F(CaseInput, MissingCaseControlFileIsReported)
{
    const fs::path dir = scratch();
    // The project folder is taken from the path alone, so the log can be opened there although
    // none.ctl does not exist.
    dyn::SET_PROJECT_FOLDER(text::fixed((dir / "none.ctl").string(), dyn::PATH_WIDTH));
    open_run_log();
    int mode = 0;
    std::string title(50, ' ');
    std::vector<std::int32_t> flags(100);
    dyn::CTL_REGISTRY_IO(mode, text::fixed((dir / "none.ctl").string(), dyn::PATH_WIDTH), title,
                         Vec1<std::int32_t>(flags), 100);
    EXPECT_EQ(mode, -1);
    // The load itself returned -1 and wrote the first log line. The test then plays the caller's
    // part by setting the code and asking for its message, which gives the rest of the expected
    // text.
    dyn::DYN_ERROR_CODE = dyn::CODE_CASE_CONTROL;
    dyn::ERROR_MESSAGE_BY_CODE(dyn::DYN_ERROR_CODE);
    recio::close(dyn::LOG_UNIT);
    EXPECT_EQ(read_file(dir / "DOUTPUT"),
              " エラー：コントロールファイルが存在しません。\n"
              "\n\n ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊\n"
              " コントロールファイルが存在しないので、存在するコントロールファイルを指定してください。\n\n");
    // A failed load must not create the control file it could not find.
    EXPECT_EQ(files_in(dir), (std::set<std::string>{"DOUTPUT"}));
}
