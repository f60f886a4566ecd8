// Modesolve and Stepsolve run as programs on whole cases: the example frame
// and a hand-written cantilever whose period and response have closed-form
// and independently integrated references; and the bad-input paths, which
// must end with an error status, a message on standard error naming the log,
// and the case's result files left as they were.
#include <gtest/gtest.h>


#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <numbers>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

#include "platform/testkit/ordinary_user.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace fs = std::filesystem;

namespace {

using testkit::read_file;
using testkit::replace_in;
using testkit::write_file;

const fs::path EXAMPLE = fs::path(VARDO_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
const fs::path CANTILEVER = fs::path(VARDO_TEST_DATA) / "cantilever";

struct Outcome {
    int status = -1;
    std::string err, out;
};

// A case copied into a fresh folder of the running test; the programs start
// there with TMP pointing at it.
class CaseFolder {
public:
    CaseFolder(const fs::path& source, const std::string& name, const std::string& ctl)
        : folder_(testkit::scratch() / name), ctl_(folder_ / ctl)
    {
        fs::create_directories(folder_);
        for (const auto& entry : fs::directory_iterator(source))
            fs::copy_file(entry.path(), folder_ / entry.path().filename());
    }
    const fs::path& folder() const { return folder_; }
    fs::path operator/(const std::string& name) const { return folder_ / name; }

    void handoff(int code) const
    {
        std::string path = ctl_.string();
        path.resize(550, ' ');
        char head[16];
        std::snprintf(head, sizeof head, "%8d\n", code);
        write_file(folder_ / "vardosys.xxx", head + path + "\n");
    }

    // ordinary_user: the program runs as user and group 65534 (77 when the
    // process cannot become them or reach the folder then). env: variables
    // set (or, without a value, unset) for the program.
    Outcome run(const char* program, bool ordinary_user = false,
                const std::vector<std::pair<std::string, std::optional<std::string>>>& env = {}) const
    {
        const testkit::ProgramRun r =
            testkit::run_in_case(fs::path(VARDO_BIN_DIR) / program, program, folder_, ordinary_user, env);
        return Outcome{r.status, r.err, r.out};
    }

private:
    fs::path folder_, ctl_;
};

// The circular frequencies of the two tables of an omeg_d file.
std::vector<std::vector<double>> omeg_tables(const fs::path& p)
{
    std::istringstream in(read_file(p));
    std::vector<std::vector<double>> tables;
    std::string line;
    while (std::getline(in, line)) {
        const int count = std::stoi(line);
        std::getline(in, line);
        std::vector<double> omega;
        for (int k = 0; k < count && std::getline(in, line); ++k) {
            std::istringstream fields(line);
            int mode = 0;
            double w = 0.0;
            fields >> mode >> w;
            omega.push_back(w);
        }
        tables.push_back(omega);
    }
    return tables;
}

std::vector<double> omeg_column(const fs::path& p, int table, int column)
{
    std::istringstream in(read_file(p));
    std::string line;
    std::vector<double> values;
    for (int t = 1; t <= table; ++t) {
        std::getline(in, line);
        const int count = std::stoi(line);
        std::getline(in, line);
        for (int k = 0; k < count && std::getline(in, line); ++k) {
            if (t != table) continue;
            std::istringstream fields(line);
            double v[7];
            for (double& x : v) fields >> x;
            values.push_back(v[column]);
        }
    }
    return values;
}

}  // namespace

TEST(EndToEnd, ExampleFrameRunsModesolveThenStepsolve)
{
    CaseFolder c(EXAMPLE, "example", "frame3.ctl");
    c.handoff(6);
    const Outcome modes = c.run("Modesolve");
    ASSERT_EQ(modes.status, 0) << modes.err;
    EXPECT_TRUE(modes.err.empty());
    const auto tables = omeg_tables(c / "omeg_d.out");
    ASSERT_EQ(tables.size(), 2u);
    ASSERT_EQ(tables[0].size(), 6u);
    // Rayleigh damping through modes 1 and 2: 2 % in pass 1, 3 % in pass 2.
    for (int table : {1, 2}) {
        const std::vector<double> h = omeg_column(c / "omeg_d.out", table, 3);
        const double target = table == 1 ? 0.02 : 0.03;
        EXPECT_NEAR(h[0], target, 1e-7);
        EXPECT_NEAR(h[1], target, 1e-7);
    }
    // Every pass-2 mass is 1.2 times its pass-1 value (node masses only), so
    // every frequency of pass 2 is that of pass 1 over sqrt(1.2).
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(tables[1][k], tables[0][k] / std::sqrt(1.2), 2e-6 * tables[0][k]);
    EXPECT_NE(read_file(c / "frame3.ctl").find("||omeg_d||omeg_d.out"), std::string::npos);

    c.handoff(7);
    const Outcome steps = c.run("Stepsolve");
    ASSERT_EQ(steps.status, 0) << steps.err;
    // 500 steps written every 10th: 50 steps of 24 node records of 20 bytes.
    EXPECT_EQ(fs::file_size(c / "disp_d.out"), 50u * 24u * 20u);
    EXPECT_EQ(fs::file_size(c / "absa_d.out"), 50u * 24u * 20u);
    const std::string maxima = read_file(c / "max_d.out");
    EXPECT_NE(maxima.find("***** MAXIMUM DISPLACEMENT *****"), std::string::npos);
    const std::string log = read_file(c / "DOUTPUT");
    EXPECT_NE(log.find(" Dynamic analysis start :"), std::string::npos);
    // The last report line (step 500) gives the largest displacement and
    // its node of the state the step reached: that of the last output step
    // on disp_d, its 24 node records of three reals.
    const std::string disp = read_file(c / "disp_d.out");
    float largest = 0.0f;
    int node = 0;
    for (std::size_t k = 0; k < 24; ++k)
        for (std::size_t q = 0; q < 3; ++q) {
            float x = 0.0f;
            std::memcpy(&x, disp.data() + disp.size() - 24 * 20 + 20 * k + 4 + 4 * q, 4);
            if (std::abs(x) > largest) {
                largest = std::abs(x);
                node = static_cast<int>(k) + 1;
            }
        }
    const std::string head = "sec.    Max. Disp.：", tail = "    Node Number：";
    const std::size_t at = log.rfind(head);
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(log.rfind(" Step No,:   500", at), std::string::npos);
    EXPECT_NEAR(std::stod(log.substr(at + head.size(), 12)), largest, 5e-5 + 1e-6 * largest);
    EXPECT_EQ(std::stoi(log.substr(at + head.size() + 12 + tail.size(), 4)), node);
}

// The linear console run on the frame with fibre columns: it produces no
// member deformations (dibm_d, strn_d.out), section stresses (stbm_d) or
// fibre stresses and strains (ave_d, Stra_D), so none of them is written or
// stamped, an older file of such a kind stays as it was, and the log names
// each; what it produces (disp_d) is written and stamped.
TEST(EndToEnd, StepsolveWritesAndStampsNoKindItDoesNotProduce)
{
    const fs::path fibre = EXAMPLE.parent_path() / "frame3-fibre";
    CaseFolder c(fibre, "fibre", "frame3-fibre.ctl");
    write_file(c / "stbm_d.out", "an older run's section stresses\n");
    c.handoff(6);
    const Outcome modes = c.run("Modesolve");
    ASSERT_EQ(modes.status, 0) << modes.err;
    c.handoff(7);
    const Outcome steps = c.run("Stepsolve");
    ASSERT_EQ(steps.status, 0) << steps.err;
    EXPECT_GT(fs::file_size(c / "disp_d.out"), 0u);
    for (const char* name : {"strn_d.out", "strf_d.out", "Stra_D.out"}) EXPECT_FALSE(fs::exists(c / name)) << name;
    EXPECT_EQ(read_file(c / "stbm_d.out"), "an older run's section stresses\n");
    const std::string ctl = read_file(c / "frame3-fibre.ctl");
    for (const char* kept : {"strn_d.out                                        || Member deformations",
                             "stbm_d.out                                        || Section stresses"})
        EXPECT_NE(ctl.find(kept), std::string::npos) << kept;
    EXPECT_EQ(ctl.find("disp_d.out                                        || Displacements"), std::string::npos);
    const std::string log = read_file(c / "DOUTPUT");
    for (const char* name : {"strn_d.out", "stbm_d.out"})
        EXPECT_NE(log.find(std::string(" この解析はこの結果を出力しないため、書かず、タイムスタンプも付けない: ") + name),
                  std::string::npos)
            << name;
}

// A run's stamp replaces the first 18 of a description's 20 characters
// (columns 67-84) of the kinds it wrote and keeps the last two; a kind it
// wrote but does not stamp (Modesolve's mode_d), and every other column of
// the file, stay as they were.
// A case whose model has rigid floors and rigid end zones: both console
// solvers say, before they run, on their log and on the terminal, how many
// of each they leave out and that Dynsolve models them; on a case without
// them they say nothing of the kind.
TEST(EndToEnd, ConsoleSolversNameTheRigidFloorsAndZonesTheyLeaveOut)
{
    struct Case { const char* name; bool rigid; };
    for (const Case& k : {Case{"rigid floors and zones", true}, Case{"plain", false}}) {
        SCOPED_TRACE(k.name);
        CaseFolder c(EXAMPLE, std::string("left_out_") + (k.rigid ? "rigid" : "plain"), "frame3.ctl");
        if (k.rigid) {
            // Every floor a rigid floor (levels 350, 700, 1050: nodes 7-12,
            // 13-18, 19-24), every member end a 15 or 20 cm rigid zone.
            std::istringstream in(read_file(c / "struct.dat"));
            std::string text, line;
            int record = 0;
            while (std::getline(in, line)) {
                ++record;
                // Records 4-27 are the nodes 1-24: "n x y z 0".
                if (record >= 4 + 6 && record <= 27 && line.size() > 2 && line.substr(line.size() - 2) == " 0")
                    line = line.substr(0, line.size() - 1) + std::to_string((record - 4) / 6);
                const std::string plain = " 1 1 0. 0. 0. 0.";
                if (line.size() > plain.size() && line.substr(line.size() - plain.size()) == plain)
                    line = line.substr(0, line.size() - plain.size()) + " 1 1 15. 20. 0. 0.";
                text += line + "\n";
            }
            write_file(c / "struct.dat", text);
        }
        // The notice speaks the environment's language.
        struct Language { const char* locale; const char* floors; const char* zones; const char* word; };
        const Language languages[] = {{"ja_JP.UTF-8", "剛床     3 組", "剛域    78 箇所", "剛床"},
                                      {"C.UTF-8", "    3 rigid floors", "   78 rigid zones", "rigid floors"}};
        const char* const saved = std::getenv("LC_ALL");
        const std::string before = saved ? saved : "";
        for (const Language& l : languages) {
            SCOPED_TRACE(l.locale);
            setenv("LC_ALL", l.locale, 1);
            struct Run { int code; const char* program; const char* log; };
            for (const Run& run : {Run{6, "Modesolve", "EOUTPUT"}, Run{7, "Stepsolve", "DOUTPUT"}}) {
                SCOPED_TRACE(run.program);
                c.handoff(run.code);
                const Outcome r = c.run(run.program);
                ASSERT_EQ(r.status, 0) << r.err;
                const std::string log = read_file(c / run.log);
                const std::size_t at = log.find(l.floors);
                if (!k.rigid) {
                    EXPECT_EQ(log.find(l.word), std::string::npos);
                    EXPECT_EQ(r.out.find(text::to_utf8(l.word)), std::string::npos);
                    continue;
                }
                ASSERT_NE(at, std::string::npos) << run.log;
                const std::size_t line_end = log.find('\n', at);
                const std::string line = log.substr(at, line_end - at);
                EXPECT_NE(line.find(l.zones), std::string::npos) << text::to_utf8(line);
                EXPECT_NE(line.find("Dynsolve"), std::string::npos);
                // Before the result files are opened, the run's first step.
                const std::size_t opened = log.find(" flcheck 0k");
                ASSERT_NE(opened, std::string::npos);
                EXPECT_LT(at, opened) << "said before the run";
                EXPECT_NE(r.out.find(text::to_utf8(line)), std::string::npos) << "the terminal shows the same line";
            }
        }
        if (saved) setenv("LC_ALL", before.c_str(), 1);
        else unsetenv("LC_ALL");
    }
}

// Section records whose capacities are 1e-21 (slips for 0): the members'
// plasticity values would pass the 4-byte reals of stsp_d. The structure
// reader refuses them with the element's code, naming the file, its record
// and the value; the old results keep their stamps.
TEST(EndToEnd, ATinyCapacityIsRefusedBeforeAnyResultIsWritten)
{
    CaseFolder c(EXAMPLE, "tiny_capacity", "frame3.ctl");
    c.handoff(6);
    ASSERT_EQ(c.run("Modesolve").status, 0);
    c.handoff(7);
    ASSERT_EQ(c.run("Stepsolve").status, 0);
    // Values 11 to 13 of both element records: ANP, AMPY, AMPZ.
    replace_in(c / "struct.dat", "0.0171 0.0171 0. 0. 0. 0", "0.0171 0.0171 1e-21 1e-21 1e-21 0");
    replace_in(c / "struct.dat", "0.0088 0.0088 0. 0. 0. 0", "0.0088 0.0088 1e-21 1e-21 1e-21 0");
    const std::string stsp = read_file(c / "stsp_d.out"), ctl = read_file(c / "frame3.ctl");
    const Outcome r = c.run("Stepsolve");
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(read_file(c / "stsp_d.out"), stsp);
    EXPECT_EQ(read_file(c / "frame3.ctl"), ctl);
    // The first element record is record 34 of the file.
    EXPECT_NE(read_file(c / "DOUTPUT").find(" の塑性耐力：0 でない値が 1.0E-09 より小さい：" + (c / "struct.dat").string() +
                                           " レコード：      34 値：  1.0000E-21"),
              std::string::npos);
}

TEST(EndToEnd, StampsReplaceEighteenColumnsOfAFullDescription)
{
    CaseFolder c(EXAMPLE, "stamp_width", "frame3.ctl");
    const std::string comment = "ABCDEFGHIJKLMNOPQRST";   // 20 characters, none blank
    std::vector<std::string> before = testkit::lines_of(read_file(c / "frame3.ctl"));
    const auto kind_of = [](const std::string& line) { return line.size() >= 11 ? line.substr(5, 6) : std::string(); };
    for (std::string& line : before)
        if (kind_of(line) == "mode_d" || kind_of(line) == "omeg_d" || kind_of(line) == "disp_d") {
            ASSERT_GE(line.size(), 86u);
            line.replace(66, 20, comment);
        }
    std::string text;
    for (const std::string& line : before) text += line + "\n";
    write_file(c / "frame3.ctl", text);

    const std::regex stamp(R"(\d\d-[A-Z]{3}-\d\d/\d\d:\d\d:\d\d)");
    struct Run { int code; const char* program; const char* stamped; };
    for (const Run& run : {Run{6, "Modesolve", "omeg_d"}, Run{7, "Stepsolve", "disp_d"}}) {
        SCOPED_TRACE(run.program);
        c.handoff(run.code);
        ASSERT_EQ(c.run(run.program).status, 0);
        const std::vector<std::string> after = testkit::lines_of(read_file(c / "frame3.ctl"));
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Other result kinds of the run take stamps too; nothing but
            // columns 67-84 may change anywhere.
            std::string want = before[i];
            if (want.size() >= 84) want.replace(66, 18, after[i].substr(66, 18));
            EXPECT_EQ(after[i], want) << i;
            if (kind_of(before[i]) == "mode_d") {
                EXPECT_EQ(after[i], before[i]);
            }
            if (kind_of(before[i]) != run.stamped) continue;
            EXPECT_TRUE(std::regex_match(after[i].substr(66, 18), stamp)) << after[i];
            EXPECT_EQ(after[i].substr(84, 2), "ST") << after[i];
        }
        before = after;   // the next run starts from these stamps
    }
}

// Modesolve and Stepsolve started together on one case, pair after pair:
// both end normally, and every kind either wrote carries that run's stamp.
// Each load, stamp and rewrite of the case control file holds the file, so
// neither rewrite drops what the other stamped, nor leaves the stamp a
// kind had before the pair on its new file.
TEST(EndToEnd, TwoSolversStartedTogetherKeepEachOthersStamps)
{
    CaseFolder c(EXAMPLE, "side_by_side", "frame3.ctl");
    // Stepsolve damps with the modes of a run before.
    c.handoff(6);
    ASSERT_EQ(c.run("Modesolve").status, 0);
    // Each program's own temporary folder, for the hand-off of its code.
    struct Program { const char* name; int code; fs::path tmp; };
    std::vector<Program> programs{{"Modesolve", 6, c / "tmp_modes"}, {"Stepsolve", 7, c / "tmp_steps"}};
    for (const Program& p : programs) {
        fs::create_directories(p.tmp);
        std::string path = (c / "frame3.ctl").string();
        path.resize(550, ' ');
        char head[16];
        std::snprintf(head, sizeof head, "%8d\n", p.code);
        write_file(p.tmp / "vardosys.xxx", head + path + "\n");
    }
    const auto kind_of = [](const std::string& line) { return line.size() >= 11 ? line.substr(5, 6) : std::string(); };
    const std::vector<std::string> written{"omeg_d", "disp_d", "stsp_d"};   // by Modesolve, by Stepsolve
    const std::string before_pair = "before this pair  ";                   // 18 columns, no stamp
    const std::regex stamp(R"(\d\d-[A-Z]{3}-\d\d/\d\d:\d\d:\d\d)");
    const std::string outputs = testkit::scratch().string();

    constexpr int PAIRS = 40;   // 6-9 of 80 lost a stamp without the hold
    for (int pair = 1; pair <= PAIRS; ++pair) {
        SCOPED_TRACE(testing::Message() << "pair " << pair);
        std::vector<std::string> lines = testkit::lines_of(read_file(c / "frame3.ctl"));
        for (std::string& line : lines)
            if (std::find(written.begin(), written.end(), kind_of(line)) != written.end()) line.replace(66, 18, before_pair);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        write_file(c / "frame3.ctl", text);

        std::vector<pid_t> started;
        for (const Program& p : programs) {
            const pid_t pid = fork();
            if (pid == 0) {
                if (chdir(c.folder().c_str()) != 0) _exit(126);
                setenv("TMP", p.tmp.c_str(), 1);
                unsetenv("TEMP");
                if (!std::freopen("/dev/null", "w", stdout)) _exit(126);
                if (!std::freopen((outputs + "/" + p.name + ".err").c_str(), "w", stderr)) _exit(126);
                execl((fs::path(VARDO_BIN_DIR) / p.name).c_str(), p.name, static_cast<char*>(nullptr));
                _exit(127);
            }
            started.push_back(pid);
        }
        for (std::size_t i = 0; i < started.size(); ++i) {
            int status = -1;
            ASSERT_EQ(waitpid(started[i], &status, 0), started[i]);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << programs[i].name << ": " << read_file(outputs + "/" + programs[i].name + ".err");
        }
        for (const std::string& line : testkit::lines_of(read_file(c / "frame3.ctl"))) {
            if (std::find(written.begin(), written.end(), kind_of(line)) == written.end()) continue;
            ASSERT_TRUE(std::regex_match(line.substr(66, 18), stamp)) << line;
        }
    }
}

// The displacement limit passed before the first output step (every 10th):
// the run ends normally at the limit, and the step that passed it is on
// file, one output step of each kind, whose largest displacement is above
// the limit and stamped in the case control file.
TEST(EndToEnd, StepPassingTheDisplacementLimitIsWrittenOffTheOutputInterval)
{
    CaseFolder c(EXAMPLE, "limit_before_first_output", "frame3.ctl");
    c.handoff(6);
    ASSERT_EQ(c.run("Modesolve").status, 0);
    const std::string ctl_before = read_file(c / "frame3.ctl");
    c.handoff(7);
    ASSERT_EQ(c.run("Stepsolve").status, 0);
    // 500 steps written every 10th: a 50th of each file is one output step.
    const char* const files[] = {"disp_d.out", "vel_d.out", "acc_d.out", "absa_d.out", "stsp_d.out"};
    std::map<std::string, std::uintmax_t> one_step;
    for (const char* f : files) {
        ASSERT_EQ(fs::file_size(c / f) % 50u, 0u) << f;
        one_step[f] = fs::file_size(c / f) / 50u;
    }

    const double limit = 1e-4;   // cm: passed within the first few steps of the example's ground motion
    replace_in(c / "doutcl.dat", "    0.000000E+00    0.100000E+03", "    0.000000E+00    0.100000E-03");
    write_file(c / "frame3.ctl", ctl_before);   // without the stamps of the full run
    const Outcome r = c.run("Stepsolve");
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = read_file(c / "DOUTPUT");
    const auto line = log.find(" DMAXCK ");
    ASSERT_NE(line, std::string::npos);
    const auto step_at = log.find("Step No,:", line);
    ASSERT_NE(step_at, std::string::npos);
    const int step = std::stoi(log.substr(step_at + 9, 8));
    EXPECT_GE(step, 1);
    EXPECT_LT(step, 10);
    for (const char* f : files) EXPECT_EQ(fs::file_size(c / f), one_step[f]) << f;

    // disp_d: 24 node records of three 4-byte reals framed by their lengths.
    const std::string disp = read_file(c / "disp_d.out");
    ASSERT_EQ(disp.size(), 24u * 20u);
    float largest = 0.0f;
    for (std::size_t k = 0; k < 24; ++k) {
        for (std::size_t q = 0; q < 3; ++q) {
            float x = 0.0f;
            std::memcpy(&x, disp.data() + 20 * k + 4 + 4 * q, 4);
            largest = std::max(largest, std::abs(x));
        }
    }
    EXPECT_GT(largest, limit);

    const std::string ctl = read_file(c / "frame3.ctl");
    const auto disp_line = [](const std::string& text) { return text.substr(text.find("||disp_d||"), 118); };
    EXPECT_NE(disp_line(ctl), disp_line(ctl_before));
    EXPECT_EQ(disp_line(ctl).find("Displacements"), std::string::npos);
}

// Hand-written cantilever: three beam parts of 100 cm, a tip mass of 1 (pass
// 1) and 2 (pass 2), shear areas 20 (y) and 50 (z).
TEST(EndToEnd, CantileverPeriodAndPulseResponseMatchTheirReferences)
{
    CaseFolder c(CANTILEVER, "cantilever", "cantilever.ctl");
    c.handoff(6);
    const Outcome modes = c.run("Modesolve");
    ASSERT_EQ(modes.status, 0) << modes.err;
    const double L = 300.0, E = 20500.0, G = 7900.0, RIZ = 2000.0, ASY = 20.0;
    const double flex = L * L * L / (3.0 * E * RIZ) + L / (G * ASY);   // sway along y
    const auto tables = omeg_tables(c / "omeg_d.out");
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_NEAR(tables[0][0], std::sqrt(1.0 / (1.0 * flex)), 1e-6);
    EXPECT_NEAR(tables[1][0], std::sqrt(1.0 / (2.0 * flex)), 1e-6);

    c.handoff(7);
    const Outcome steps = c.run("Stepsolve");
    ASSERT_EQ(steps.status, 0) << steps.err;

    // Reference: the tip as one oscillator u'' + 2 zeta w u' + w² u = -ag(t),
    // period-2 mass and 5 % damping, integrated by fourth-order Runge-Kutta
    // on a fine grid, ag the pulse scaled to 200 and interpolated as the
    // program's input defines it.
    const double w = std::sqrt(1.0 / (2.0 * flex)), zeta = 0.05;
    std::vector<double> pulse(50);
    for (int k = 1; k <= 50; ++k) pulse[k - 1] = std::sin(std::numbers::pi * k / 50.0);
    pulse[49] = 0.0;
    double peak = 0.0;
    for (double v : pulse) peak = std::max(peak, std::abs(v));
    auto ag = [&](double t) {
        const double h = 0.02;
        const int k = static_cast<int>(t / h);
        double v;
        if (k == 0) v = pulse[0] * t / h;
        else if (k >= 50) v = pulse[49];
        else v = pulse[k - 1] + (pulse[k] - pulse[k - 1]) * (t - k * h) / h;
        return 200.0 / peak * v;
    };
    auto f = [&](double t, double u, double v, double& du, double& dv) {
        du = v;
        dv = -ag(t) - 2.0 * zeta * w * v - w * w * u;
    };
    double u = 0.0, v = 0.0, t = 0.0, umax = 0.0, umin = 0.0;
    const double h = 1e-4;
    const int steps_total = 601;   // states at 0 .. 5.99 s start the 601 steps... see below
    for (int i = 0; i < steps_total - 1; ++i) {
        for (int s = 0; s < 100; ++s) {
            double k1u, k1v, k2u, k2v, k3u, k3v, k4u, k4v;
            f(t, u, v, k1u, k1v);
            f(t + h / 2, u + h / 2 * k1u, v + h / 2 * k1v, k2u, k2v);
            f(t + h / 2, u + h / 2 * k2u, v + h / 2 * k2v, k3u, k3v);
            f(t + h, u + h * k3u, v + h * k3v, k4u, k4v);
            u += h / 6 * (k1u + 2 * k2u + 2 * k3u + k4u);
            v += h / 6 * (k1v + 2 * k2v + 2 * k3v + k4v);
            t += h;
        }
        umax = std::max(umax, u);
        umin = std::min(umin, u);
    }
    // max_d, displacement block, node 4: maxima x y z, minima x y z.
    const std::string maxima = read_file(c / "max_d.out");
    const auto block = maxima.find("***** MAXIMUM DISPLACEMENT *****");
    ASSERT_NE(block, std::string::npos);
    const auto line = maxima.find("NODE:  4", block);
    ASSERT_NE(line, std::string::npos);
    std::istringstream fields(maxima.substr(line + 8, 72));
    double x[6];
    for (double& value : x) fields >> value;
    EXPECT_NEAR(x[1], umax, 0.005 * (umax - umin));
    EXPECT_NEAR(x[4], umin, 0.005 * (umax - umin));
    EXPECT_EQ(x[0], 0.0);
}

// Bad input: an error status, a line on standard error naming the log, and
// the result files of the case exactly as they were.
TEST(EndToEnd, BadInputStopsWithAnErrorAndLeavesResultFilesAlone)
{
    struct Case {
        const char* name;
        const char* program;
        int code;
        const char* file;   // file to change ("" none, "-" remove the hand-off file)
        const char* from;
        const char* to;
        const char* log_text;   // expected in the log (UTF-8 here, CP932 there: ASCII only)
    };
    const Case cases[] = {
        {"no_handoff", "Modesolve", 6, "-", "", "", "vardosys.xxx"},
        {"no_case_file", "Modesolve", 6, "frame3.ctl", "", "", "NFILE: open err"},
        {"short_case_file", "Stepsolve", 7, "frame3.ctl", "|| ||dcontl", "", ""},
        {"malformed_number", "Modesolve", 6, "struct.dat", "600.0 0.0 350.0", "6OO.0 0.0 350.0", ""},
        {"malformed_wave", "Stepsolve", 7, "groundx.wav", "400 0.010", "400 0.0x0", ""},
        {"wrong_code_modes", "Modesolve", 7, "", "", "", ""},
        {"wrong_code_steps", "Stepsolve", 6, "", "", "", ""},
        {"mass_node_out_of_range", "Modesolve", 6, "mass.dat", "\n7 ", "\n99 ", "data err"},
        {"member_node_out_of_range", "Modesolve", 6, "struct.dat", "\n1 1 7 1 ", "\n1 1 70 1 ", "data err"},
        {"tie_out_of_range", "Modesolve", 6, "struct.dat", "1 -1 -1 -1 -1 -1 -1", "1 -993 -1 -1 -1 -1 -1", "data err"},
        {"damping_mode_out_of_range", "Modesolve", 6, "damp.dat", "       0       3       0       1       2",
         "       0       3       0       1       9", "NMODE"},
        {"no_modes", "Modesolve", 6, "deigen.dat", "       6      50", "       0      50", "nroot:"},
        {"far_too_many_modes", "Modesolve", 6, "deigen.dat", "       6      50", "99999999      50", "nroot:"},
        {"not_positive_definite", "Modesolve", 6, "struct.dat", "1 20500. 7900.", "1 -20500. 7900.", "Unstable number:"},
        {"not_positive_definite_steps", "Stepsolve", 7, "struct.dat", "1 20500. 7900.", "1 -20500. 7900.", "decomp_sky err"},
        {"too_many_steps", "Stepsolve", 7, "dcalcl.dat", "    0.400000E+01    0.100000E-01",
         "    0.400000E+21    0.100000E-01", "時間刻み dt に対して長すぎる。"},
        {"negative_t1", "Stepsolve", 7, "dcontl.dat", "    0.000000E+00    0.100000E+01",
         "    0.000000E+00   -0.100000E+01", "t1, t2, dt:"},
        // The count line says more records than the file holds: kinds lost.
        {"case_file_shorter_than_its_count", "Modesolve", 6, "frame3.ctl", "     100\n", "     105\n",
         "frame3.ctl: the count line says 105"},
        // Cut after 54 of its 100 records, the ground motion among the lost
        // ones: refused with what is missing, not run without it.
        {"case_file_cut_after_54_records", "Stepsolve", 7, "frame3.ctl", "-", "",
         "frame3.ctl: the count line says 100 records, the file holds 54: records 55 to 100 are missing"},
        // A record beyond the count (one written twice) would be dropped by
        // the rewrite: refused as the short file is.
        {"case_file_longer_than_its_count", "Modesolve", 6, "frame3.ctl", "     100\n", "      99\n",
         "frame3.ctl: the count line says 99"},
        // Blank counts read as zeros: a control file of no data.
        {"deigen_counts_blank", "Modesolve", 6, "deigen.dat", "         6         2\n", "                    \n",
         "deigen.dat"},
        // Counts no file of this size can hold are refused before memory is
        // reserved for them (99,999,999 nodes would take gigabytes).
        {"far_too_many_nodes_modes", "Modesolve", 6, "struct.dat", "\n24 2 39 6 0 1\n", "\n99999999 2 39 6 0 1\n",
         "records present:"},
        {"far_too_many_nodes_steps", "Stepsolve", 7, "struct.dat", "\n24 2 39 6 0 1\n", "\n99999999 2 39 6 0 1\n",
         "records present:"},
        {"far_too_many_samples", "Stepsolve", 7, "groundx.wav", "400 0.010", "99999999 0.010", "values present:"},
        {"wave_one_sample_short", "Stepsolve", 7, "groundx.wav", "400 0.010", "401 0.010", "values present:"},
        // A load no structure carries, whose response no 4-byte real of the
        // result files could follow: refused where it is read.
        {"response_beyond_result_reals", "Stepsolve", 7, "dload1.dat", "20 10.0 0.0 0.0 0.0 0.0 0.0",
         "20 1e300 0.0 0.0 0.0 0.0 0.0", "節点荷重：値が 1.0E+15 より大きい："},
        // The one integer whose negation an int cannot hold, as the count
        // of nodal loads and as a loaded node: refused where it is read.
        {"nodal_load_count_most_negative", "Stepsolve", 7, "dload1.dat", "6\n19 10.0", "-2147483648\n19 10.0",
         "節点荷重ファイルにエラーがある: dload1.dat"},
        {"nodal_load_node_most_negative", "Stepsolve", 7, "dload1.dat", "\n20 10.0 0.0", "\n-2147483648 10.0 0.0",
         "節点荷重ファイルにエラーがある: dload1.dat"},
        // A time step longer than the run: no output step would be written.
        {"shorter_than_one_output_interval", "Stepsolve", 7, "dcalcl.dat", "    0.400000E+01    0.100000E-01",
         "    0.400000E+01   90.100000E-01", "t1, t2, dt, IWSTP:"},
        // A displacement limit of 0 would end the run after its first step.
        {"collapse_limit_zero", "Stepsolve", 7, "doutcl.dat", "    0.000000E+00    0.100000E+03",
         "    0.000000E+00    0.000000E+00", "DMAXCK:"},
        {"collapse_limit_negative", "Stepsolve", 7, "doutcl.dat", "    0.000000E+00    0.100000E+03",
         "    0.000000E+00   -0.100000E+03", "DMAXCK:"},
        // A repeated integer line would read as the reals (dt = 2e-6 s).
        {"repeated_dcalcl_line", "Stepsolve", 7, "dcalcl.dat", "       1       0       0       2      10       0       0\n",
         "       1       0       0       2      10       0       0\n       1       0       0       2      10       0       0\n",
         "does not match the layout"},
        // The headline says what is wrong with a file that is there.
        {"repeated_dcalcl_line_headline", "Stepsolve", 7, "dcalcl.dat",
         "       1       0       0       2      10       0       0\n",
         "       1       0       0       2      10       0       0\n       1       0       0       2      10       0       0\n",
         "ファイルの内容に誤りがあります。"},
        // A hand-off path longer than its field is never cut to it.
        {"handoff_path_too_long", "Modesolve", 6, "vardosys.xxx", "", "", "too long"},
    };
    const char* const results[] = {"mode_d.out", "omeg_d.out", "disp_d.out", "max_d.out", "beta_d.out"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CaseFolder c(EXAMPLE, std::string("bad_") + k.name, "frame3.ctl");
        if (std::string(k.program) == "Stepsolve") {   // Stepsolve needs the frequencies of a mode run
            c.handoff(6);
            ASSERT_EQ(c.run("Modesolve").status, 0);
        }
        // Old result files; Stepsolve reads the frequencies of the mode run.
        std::map<std::string, std::string> before;
        for (const char* r : results) {
            const bool input = std::string(k.program) == "Stepsolve" && std::string(r) == "omeg_d.out";
            if (!input) write_file(c / r, std::string("old ") + r + "\n");
            before[r] = read_file(c / r);
        }
        c.handoff(k.code);
        if (std::string(k.file) == "-") {
            fs::remove(c / "vardosys.xxx");
        } else if (std::string(k.file) == "frame3.ctl" && std::string(k.from).empty()) {
            fs::remove(c / "frame3.ctl");
        } else if (*k.file) {
            if (std::string(k.file) == "vardosys.xxx") {
                write_file(c / "vardosys.xxx", "       6\n" + (c / std::string(600, 'p')).string() + "\n");
            } else if (std::string(k.name) == "case_file_cut_after_54_records") {
                std::string text = read_file(c / "frame3.ctl");
                std::size_t end = 0;
                for (int line = 0; line <= 54; ++line) end = text.find('\n', end) + 1;
                write_file(c / "frame3.ctl", text.substr(0, end));
            } else if (std::string(k.name) == "short_case_file") {
                // The count says 19, the file ends before the control data.
                std::string text = read_file(c / "frame3.ctl");
                write_file(c / "frame3.ctl", text.substr(0, text.find("|| ||dcontl")));
            } else {
                replace_in(c / k.file, k.from, k.to);
            }
        }
        const std::string ctl_before = fs::exists(c / "frame3.ctl") ? read_file(c / "frame3.ctl") : "";
        const Outcome r = c.run(k.program);
        EXPECT_EQ(r.status, 1);
        const std::string log_name = std::string(k.program) == "Modesolve" ? "EOUTPUT" : "DOUTPUT";
        EXPECT_NE(r.err.find((c.folder() / log_name).string()), std::string::npos) << r.err;
        for (const char* name : results) EXPECT_EQ(read_file(c / name), before[name]) << name;
        if (fs::exists(c / "frame3.ctl")) {
            EXPECT_EQ(read_file(c / "frame3.ctl"), ctl_before);
        }
        if (*k.log_text) {
            EXPECT_NE(read_file(c / log_name).find(k.log_text), std::string::npos) << k.log_text;
        }
    }
}

// A number that is not finite, or a magnitude no structure has, is refused
// by the reader of its file with that reader's code, and the log names the
// file and the record; the old results and the case control file stay.
TEST(EndToEnd, NonFiniteAndOversizedInputNumbersAreRefusedWhereTheyAreRead)
{
    struct Case {
        const char* name;
        const char* program;
        const char* file;
        const char* from;
        const char* to;
        int code;                // the reader's code, in the log's stop line
        const char* log_text;    // in the log
    };
    const char* const NON_FINITE = "有限でない実数：";
    const Case cases[] = {
        {"coordinate_nan", "Modesolve", "struct.dat", "\n7 0.0 0.0 350.0 0", "\n7 nan 0.0 350.0 0", 12, NON_FINITE},
        {"coordinate_inf_steps", "Stepsolve", "struct.dat", "\n7 0.0 0.0 350.0 0", "\n7 0.0 inf 350.0 0", 12,
         NON_FINITE},
        {"coordinate_beyond_a_structure", "Modesolve", "struct.dat", "\n7 0.0 0.0 350.0 0", "\n7 0.0 0.0 1e30 0", 12,
         "節点座標が大きすぎる。節点：       7"},
        {"coordinate_exponent_overflow", "Stepsolve", "struct.dat", "\n7 0.0 0.0 350.0 0", "\n7 0.0 0.0 1.0E+400 0",
         12, "節点データ、局所座標データ、境界条件にエラーがある。"},
        {"modulus_minus_inf", "Modesolve", "struct.dat", "1 20500. 7900. 218.7", "1 20500. -inf 218.7", 13, NON_FINITE},
        {"stiffness_beyond_a_structure", "Stepsolve", "struct.dat", "1 20500. 7900. 218.7", "1 1e30 7900. 218.7", 13,
         "要素データの数値が大きすぎる。要素：       1"},
        {"member_real_nan", "Modesolve", "struct.dat", "\n7 7 8 2 1 0 0 1 1 0. 0. 0. 0.",
         "\n7 7 8 2 1 0 0 1 1 0. nan 0. 0.", 15, "部材データにエラーがある。"},
        {"rotation_inf", "Modesolve", "struct.dat", "\n1 90.0", "\n1 inf", 17, "主軸回転データにエラーがある。"},
        {"node_weight_inf", "Modesolve", "mass.dat", "\n7 200.0 240.0", "\n7 inf 240.0", 30, NON_FINITE},
        {"node_weight_nan_steps", "Stepsolve", "mass.dat", "\n7 200.0 240.0", "\n7 200.0 NaN", 28, NON_FINITE},
        {"nodal_load_minus_inf", "Stepsolve", "dload1.dat", "20 10.0 0.0 0.0 0.0 0.0 0.0",
         "20 10.0 0.0 0.0 0.0 0.0 -inf", 22, NON_FINITE},
        {"nodal_load_nan", "Stepsolve", "dload1.dat", "20 10.0 0.0", "20 nan 0.0", 22, "dload1.dat"},
        {"wave_value_nan", "Stepsolve", "groundx.wav", "    0.000     0.946", "    0.000     nan", 21, NON_FINITE},
        {"wave_step_inf", "Stepsolve", "groundx.wav", "400 0.010", "400 inf", 21, NON_FINITE},
        {"frequency_inf", "Stepsolve", "omeg_d.out", "", "", 30, NON_FINITE},
        // Magnitudes no structure has: each refused by its reader with the
        // file, the record and the value.
        {"capacity_tiny_modes", "Modesolve", "struct.dat", "0.0171 0.0171 0. 0. 0. 0",
         "0.0171 0.0171 1e-20 0. 0. 0", 13, "struct.dat レコード：      34 値：  1.0000E-20"},
        {"wave_scale_beyond_any_earthquake", "Stepsolve", "dcalcl.dat", "    0.300000E+03", "    0.100000E+31", 6,
         "dcalcl.dat, record 3: the peak ground acceleration of direction 1 (real 3), 1.0000E+30 gal"},
        {"nodal_force_beyond_any_structure", "Stepsolve", "dload1.dat", "20 10.0 0.0", "20 1e30 0.0", 22,
         "dload1.dat レコード：       3 値：  1.0000E+30"},
        {"nodal_force_tiny", "Stepsolve", "dload1.dat", "20 10.0 0.0", "20 1e-30 0.0", 22,
         "0 でない値が 1.0E-09 より小さい："},
        {"node_weight_beyond_any_structure", "Modesolve", "mass.dat", "\n7 200.0 240.0", "\n7 1e30 240.0", 30,
         "節点 7 の重量：値が 1.0E+15 より大きい："},
        // The first element record as a two-node spring (model type 8).
        {"spring_stiffness_tiny", "Stepsolve", "struct.dat", "1 20500. 7900. 218.7", "8 1e-30 7900. 218.7", 13,
         "struct.dat, record 34: element 1 (a spring, model type 8): its stiffness (value 1) 1.0000E-30 is not"},
        {"spring_rule_code_unknown", "Modesolve", "struct.dat", "1 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 "
         "0.0171 0.0171 0. 0. 0. 0\n", "8 20500. 7900. 218.7 400. 66600. 22400. 60.0 130.0 0.0171 0.0171 0. 0. 0. 99\n", 13,
         "struct.dat, record 34: element 1 (a spring, model type 8): its rule code (the last value) 99 names no rule"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CaseFolder c(EXAMPLE, std::string("not_finite_") + k.name, "frame3.ctl");
        c.handoff(6);
        ASSERT_EQ(c.run("Modesolve").status, 0);
        const bool steps = std::string(k.program) == "Stepsolve";
        if (steps) {
            c.handoff(7);
            ASSERT_EQ(c.run("Stepsolve").status, 0);
        } else {
            c.handoff(6);
        }
        if (std::string(k.file) == "omeg_d.out") {
            // The first frequency of the first table: the second field of its
            // third line.
            std::string text = read_file(c / k.file);
            std::size_t at = 0;
            for (int line = 0; line < 2; ++line) at = text.find('\n', at) + 1;
            const std::size_t b = text.find_first_not_of(' ', text.find(' ', text.find_first_not_of(' ', at)));
            const std::size_t e = text.find(' ', b);
            text.replace(b, e - b, "Infinity");
            write_file(c / k.file, text);
        } else {
            ASSERT_NE(read_file(c / k.file).find(k.from), std::string::npos) << k.from;
            replace_in(c / k.file, k.from, k.to);
        }
        const char* const results[] = {"mode_d.out", "omeg_d.out", "disp_d.out", "max_d.out"};
        std::map<std::string, std::string> before;
        for (const char* r : results) before[r] = read_file(c / r);
        const std::string ctl_before = read_file(c / "frame3.ctl");
        c.handoff(steps ? 7 : 6);
        const Outcome r = c.run(k.program);
        EXPECT_EQ(r.status, 1);
        const std::string log = read_file(c / (steps ? "DOUTPUT" : "EOUTPUT"));
        char stop_line[64];
        std::snprintf(stop_line, sizeof stop_line, "%6d", k.code);
        EXPECT_NE(log.find(std::string("計算を中止しました。エラーコード:") + stop_line), std::string::npos) << k.code;
        EXPECT_NE(log.find(k.log_text), std::string::npos) << k.log_text;
        if (std::string(k.log_text) == NON_FINITE) {
            EXPECT_NE(log.find(k.file), std::string::npos) << "file named";
        }
        for (const char* name : results) EXPECT_EQ(read_file(c / name), before[name]) << name;
        EXPECT_EQ(read_file(c / "frame3.ctl"), ctl_before);
    }
}

// A free node without mass on the dense path stops the run with a code of
// its own: reported as an error stop, never as code 0.
TEST(EndToEnd, FreeNodeWithoutMassStopsTheDenseModeRun)
{
    CaseFolder c(EXAMPLE, "zero_mass", "frame3.ctl");
    c.handoff(6);
    replace_in(c / "deigen.dat", "       6      50       0", "       6      50       1");
    replace_in(c / "mass.dat", "\n7 200.0 240.0", "\n7 0.0 0.0");
    const Outcome r = c.run("Modesolve");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("1001"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(c / "mode_d.out"));
}

// A case whose result kinds are all switched off (as a new case leaves
// them) would compute for nothing: the run says so in its log and on
// standard error and stops, the old results and the case file untouched.
TEST(EndToEnd, RunWithoutAResultFileToWriteSaysSoAndStops)
{
    // Column 66 of a kind's record: "*" takes the writing away.
    auto switch_off = [](const fs::path& ctl, std::initializer_list<const char*> kinds) {
        std::istringstream in(read_file(ctl));
        std::string out, line;
        while (std::getline(in, line)) {
            for (const char* k : kinds)
                if (line.size() > 65 && line.compare(5, 6, k) == 0) line[65] = '*';
            out += line + "\n";
        }
        write_file(ctl, out);
    };
    const std::string reason = "書き込み可能な結果ファイルがありません。";
    struct Case { const char* program; int code; std::initializer_list<const char*> kinds; const char* log; };
    const Case cases[] = {
        {"Modesolve", 6, {"mode_d", "omeg_d"}, "EOUTPUT"},
        {"Stepsolve", 7, {"disp_d", "stsp_d", "acc_d ", "vel_d ", "max_d ", "absa_d", "beta_d"}, "DOUTPUT"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.program);
        CaseFolder c(EXAMPLE, std::string("no_results_") + k.program, "frame3.ctl");
        c.handoff(6);
        ASSERT_EQ(c.run("Modesolve").status, 0);   // Stepsolve reads its frequencies
        write_file(c / "disp_d.out", "old displacements\n");
        write_file(c / "mode_d.out", "old modes\n");
        switch_off(c / "frame3.ctl", k.kinds);
        const std::string ctl_before = read_file(c / "frame3.ctl");
        c.handoff(k.code);
        const Outcome r = c.run(k.program);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(text::to_utf8(reason)), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(std::to_string(31)), std::string::npos) << r.err;   // CODE_NO_RESULT_FILES
        EXPECT_NE(read_file(c / k.log).find(reason), std::string::npos);
        EXPECT_EQ(read_file(c / "disp_d.out"), "old displacements\n");
        EXPECT_EQ(read_file(c / "mode_d.out"), "old modes\n");
        EXPECT_EQ(read_file(c / "frame3.ctl"), ctl_before);
    }
}

// A shear chain of three storeys, one unknown each (the sway in y): fewer
// unknowns than the block iteration's usual vectors (six for three modes),
// so the block is the three unknowns themselves. Its circular frequencies
// are those of the fixed-free chain of equal springs k and masses m:
// w_j = 2 sqrt(k / m) sin((2j - 1) pi / (2 (2 N + 1))), N = 3.
TEST(EndToEnd, ModesOfAModelWithFewerUnknownsThanTheBlockAreAllFound)
{
    CaseFolder c(CANTILEVER, "shear_chain", "cantilever.ctl");
    // Each storey node moves in y only; the column segments bend about
    // their z axis as fixed-guided members with shear: k = 1 / (h³ / 12 E I + h / G A).
    replace_in(c / "struct.dat", "4, 1, 3, 1, 0, 0", "4, 1, 3, 4, 0, 0");
    replace_in(c / "struct.dat", "1 -1 -1 -1 -1 -1 -1\n",
               "1 -1 -1 -1 -1 -1 -1\n2 -1 0 -1 -1 -1 -1\n3 -1 0 -1 -1 -1 -1\n4 -1 0 -1 -1 -1 -1\n");
    write_file(c / "mass.dat", "3\n2 980.0 980.0\n3 980.0 980.0\n4 980.0 980.0\n");
    replace_in(c / "deigen.dat", "       1      60       0", "       3      60       0");   // all three modes
    c.handoff(6);
    const Outcome modes = c.run("Modesolve");
    ASSERT_EQ(modes.status, 0) << modes.err;
    const double h = 100.0, E = 20500.0, G = 7900.0, RIZ = 2000.0, ASY = 20.0;
    const double k = 1.0 / (h * h * h / (12.0 * E * RIZ) + h / (G * ASY)), m = 1.0;
    const auto tables = omeg_tables(c / "omeg_d.out");
    ASSERT_EQ(tables.size(), 2u);
    ASSERT_EQ(tables[0].size(), 3u);
    for (int j = 1; j <= 3; ++j) {
        const double w = 2.0 * std::sqrt(k / m) * std::sin((2 * j - 1) * std::numbers::pi / 14.0);
        EXPECT_NEAR(tables[0][std::size_t(j - 1)], w, 1e-6 * w) << j;
    }
}

// Two modes of the cantilever whose one tip mass gives three unknowns a
// mass: the block wants min(2·2, 2 + 8, 18 unknowns) = 4 vectors, more
// than the masses carry. The run stops, its log keeps the solver's line
// with both counts, and log and terminal say in the environment's
// language which field to change and to what (one mode fits: 2 vectors).
TEST(EndToEnd, ModesBeyondTheMassesStopWithTheCountsAndTheFieldToChange)
{
    struct Language { const char* locale; const char* reason; const char* stop; };
    const Language languages[] = {
        {"ja_JP.UTF-8", "質量のある自由度は 3 です。固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ (deigen) の「固有値解析で求めるﾓｰﾄﾞ数」を 1 以下に",
         "Modesolve: 計算を中止しました（エラーコード 998）。"},
        {"en_US.UTF-8", "2 modes need 4 iteration vectors, but only 3 degrees of freedom carry a mass. Set \"Required "
                        "mode number\" of the eigenvalue control data (deigen) to 1 or fewer",
         "Modesolve: the run stopped (error code 998)."},
    };
    for (const Language& l : languages) {
        SCOPED_TRACE(l.locale);
        CaseFolder c(CANTILEVER, std::string("too_many_modes_") + l.locale, "cantilever.ctl");
        replace_in(c / "deigen.dat", "       1      60       0", "       2      60       0");
        c.handoff(6);
        const Outcome r = c.run("Modesolve", false, {{"LC_ALL", l.locale}});
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("998"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(text::to_utf8(l.reason)), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(text::to_utf8(l.stop)), std::string::npos) << r.err;
        const std::string log = read_file(c / "EOUTPUT");
        EXPECT_NE(log.find(" STOP, NC IS LAGER THEN THE NUMBER "), std::string::npos);
        EXPECT_NE(log.find("OF MASS DEGREES OF FREEDOM    4   3"), std::string::npos);
        EXPECT_NE(log.find(l.reason), std::string::npos) << "the log in its own encoding";
        EXPECT_FALSE(fs::exists(c / "mode_d.out"));
    }
}

// A case control file the run may not rewrite: the stamps could not follow,
// so the new results are discarded and the old ones stay, with the case
// control file as it was.
TEST(EndToEnd, CaseFileThatCannotBeRewrittenKeepsTheOldResults)
{
    for (const char* program : {"Modesolve", "Stepsolve"}) {
        SCOPED_TRACE(program);
        CaseFolder c(EXAMPLE, std::string("read_only_ctl_") + program, "frame3.ctl");
        c.handoff(6);
        ASSERT_EQ(c.run("Modesolve").status, 0);
        const bool modes = std::string(program) == "Modesolve";
        c.handoff(modes ? 6 : 7);
        const char* result = modes ? "omeg_d.out" : "disp_d.out";
        write_file(c / result, "old results\n");
        if (!modes) write_file(c / "max_d.out", "old maxima\n");
        const std::string ctl_before = read_file(c / "frame3.ctl");
        fs::permissions(c / "frame3.ctl", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // The superuser writes read-only files: the run goes as an ordinary
        // user, who must own the case folder (and reach it).
        if (!testkit::hand_to_ordinary_user(c.folder())) GTEST_SKIP();
        const Outcome r = c.run(program, true);
        if (r.status == 77) GTEST_SKIP() << "the case folder cannot be reached as an ordinary user";
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_EQ(read_file(c / result), "old results\n");
        if (!modes) {
            EXPECT_EQ(read_file(c / "max_d.out"), "old maxima\n");
        }
        EXPECT_EQ(read_file(c / "frame3.ctl"), ctl_before);
        const std::string log = read_file(c / (modes ? "EOUTPUT" : "DOUTPUT"));
        EXPECT_NE(log.find("cannot be rewritten"), std::string::npos);
    }
}

// Natural frequencies older than the structure (its description stamped
// after the mode run, as a model builder stamps what it saves): Stepsolve
// says so with both stamps on the terminal and in the log before the run,
// and runs; a structure stamped before the frequencies, or not stamped,
// gives no such line.
TEST(EndToEnd, StepsolveNamesFrequenciesOlderThanTheStructure)
{
    struct Row { const char* name; const char* structure; bool named; };
    const Row rows[] = {
        {"structure_saved_after_the_modes", "31-DEC-99/23:59:59", true},   // later than any run of the test
        {"structure_saved_before_the_modes", "20000101 /00:00:00", false},
        {"structure_not_stamped", "Structure data", false},                // the example's note
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CaseFolder c(EXAMPLE, std::string("stale_") + row.name, "frame3.ctl");
        c.handoff(6);
        ASSERT_EQ(c.run("Modesolve").status, 0);
        std::string ctl = read_file(c / "frame3.ctl");
        const std::size_t structure = ctl.find("||struct||");   // column 4 of its record
        ASSERT_NE(structure, std::string::npos);
        ctl.replace(structure + 63, 20, (std::string(row.structure) + std::string(20, ' ')).substr(0, 20));
        write_file(c / "frame3.ctl", ctl);
        const std::size_t at = ctl.find("||omeg_d||");
        ASSERT_NE(at, std::string::npos);
        const std::string omeg_stamp = ctl.substr(at + 63, 18);
        c.handoff(7);
        const Outcome r = c.run("Stepsolve");
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string line = " 注意：omeg_d.out（" + omeg_stamp + "）は struct.dat（" +
                                 (std::string(row.structure) + std::string(18, ' ')).substr(0, 18) + "）より前に書かれている。";
        const std::string log = read_file(c / "DOUTPUT");
        EXPECT_EQ(log.find(line) != std::string::npos, row.named) << line;
        EXPECT_EQ(r.out.find(text::to_utf8(line)) != std::string::npos, row.named) << r.out;
        if (row.named) {
            EXPECT_LT(log.find(line), log.find(" Dynamic analysis start")) << "said before the run";
        }
    }
}

// A solver started in the folder of case A, the hand-off file naming case B,
// solves B: B's files are read, written and stamped, A's stay as they were.
// B's members are four times as stiff (both moduli), so its circular
// frequencies are twice A's, a reference that owes nothing to the solver.
TEST(EndToEnd, SolverStartedInAnotherCasesFolderSolvesTheCaseTheHandOffNames)
{
    CaseFolder a(EXAMPLE, "started_in_a", "frame3.ctl");
    CaseFolder b(EXAMPLE, "named_b", "frame3.ctl");
    a.handoff(6);
    ASSERT_EQ(a.run("Modesolve").status, 0);
    a.handoff(7);
    ASSERT_EQ(a.run("Stepsolve").status, 0);
    replace_in(b / "struct.dat", "1 20500. 7900. 218.7", "1 82000. 31600. 218.7");
    replace_in(b / "struct.dat", "1 20500. 7900. 112.2", "1 82000. 31600. 112.2");
    const char* const a_files[] = {"frame3.ctl", "struct.dat", "mode_d.out", "omeg_d.out", "disp_d.out", "max_d.out"};
    std::map<std::string, std::string> a_before;
    for (const char* f : a_files) a_before[f] = read_file(a / f);
    const std::vector<std::pair<std::string, std::optional<std::string>>> tmp_b{{"TMP", b.folder().string()}};
    struct Row { const char* program; int code; const char* result; };
    const Row rows[] = {{"Modesolve", 6, "omeg_d"}, {"Stepsolve", 7, "disp_d"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.program);
        b.handoff(row.code);
        const Outcome r = a.run(row.program, false, tmp_b);
        ASSERT_EQ(r.status, 0) << r.err;
        for (const char* f : a_files) EXPECT_EQ(read_file(a / f), a_before[f]) << f;
        const std::string ctl = read_file(b / "frame3.ctl");
        const std::size_t at = ctl.find(std::string("||") + row.result + "||");
        ASSERT_NE(at, std::string::npos);
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ctl[at + 63]))) << "stamped in B";
    }
    const auto a_omega = omeg_tables(a / "omeg_d.out"), b_omega = omeg_tables(b / "omeg_d.out");
    ASSERT_EQ(b_omega.size(), a_omega.size());
    for (std::size_t t = 0; t < a_omega.size(); ++t) {
        ASSERT_EQ(b_omega[t].size(), a_omega[t].size());
        for (std::size_t k = 0; k < a_omega[t].size(); ++k)
            EXPECT_NEAR(b_omega[t][k], 2.0 * a_omega[t][k], 2e-6 * b_omega[t][k]) << "table " << t << " mode " << k;
    }
    // 500 steps written every 10th, 24 node records of 20 bytes a step.
    EXPECT_EQ(fs::file_size(b / "disp_d.out"), 50u * 24u * 20u);
    EXPECT_NE(read_file(b / "disp_d.out"), a_before["disp_d.out"]);
}

// The disk fills while the log itself is written: standard error carries
// the reason, since the log cannot.
TEST(EndToEnd, LogThatCannotBeWrittenLeavesTheReasonOnStandardError)
{
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const char* program : {"Modesolve", "Stepsolve"}) {
        SCOPED_TRACE(program);
        CaseFolder c(EXAMPLE, std::string("full_log_") + program, "frame3.ctl");
        const bool modes = std::string(program) == "Modesolve";
        if (!modes) {
            c.handoff(6);
            ASSERT_EQ(c.run("Modesolve").status, 0);
        }
        c.handoff(modes ? 6 : 7);
        fs::create_symlink("/dev/full", c / (modes ? "EOUTPUT" : "DOUTPUT"));
        const Outcome r = c.run(program);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    }
}

// Both programs sleep their threads at the barriers unless the user chose
// otherwise: started without OMP_WAIT_POLICY they start again with the
// passive policy (OpenMP reads it only as it loads, and lists an unset
// policy as passive, then spins for 0 rounds); a policy the user set stands,
// and the program starts once.
TEST(EndToEnd, ProgramsSetThePassiveWaitPolicyUnlessTheUserChoseOne)
{
    struct Row { std::optional<std::string> policy; std::vector<std::string> listed; std::string spin; };
    const Row rows[] = {
        {std::nullopt, {"PASSIVE", "PASSIVE"}, "0"},
        {"active", {"ACTIVE"}, "30000000000"},
        {"passive", {"PASSIVE"}, "0"},
    };
    CaseFolder c(EXAMPLE, "wait_policy", "frame3.ctl");
    for (const char* program : {"Modesolve", "Stepsolve"}) {
        c.handoff(std::string(program) == "Modesolve" ? 6 : 7);
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << program << ", " << row.policy.value_or("unset"));
            const Outcome r =
                c.run(program, false, {{"OMP_WAIT_POLICY", row.policy}, {"OMP_DISPLAY_ENV", "verbose"}});
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(testkit::omp_listed(r.err, "OMP_WAIT_POLICY"), row.listed);
            const std::vector<std::string> spin = testkit::omp_listed(r.err, "GOMP_SPINCOUNT");
            ASSERT_FALSE(spin.empty());
            EXPECT_EQ(spin.back(), row.spin);
        }
    }
}

// The full-matrix route and the block iteration are two independent
// solutions of one problem: on a column whose rotations are held and whose
// every node carries a mass, both give the same three modes.
TEST(EndToEnd, FullMatrixRouteAgreesWithTheBlockIteration)
{
    std::vector<std::vector<double>> results[2];
    for (int solver : {0, 1}) {
        CaseFolder c(CANTILEVER, "two_routes_" + std::to_string(solver), "cantilever.ctl");
        replace_in(c / "struct.dat", "4, 1, 3, 1, 0, 0", "4, 1, 3, 4, 0, 0");
        replace_in(c / "struct.dat", "1 -1 -1 -1 -1 -1 -1\n",
                   "1 -1 -1 -1 -1 -1 -1\n2 0 0 0 -1 -1 -1\n3 0 0 0 -1 -1 -1\n4 0 0 0 -1 -1 -1\n");
        write_file(c / "mass.dat", "3\n2 490.0 980.0\n3 490.0 980.0\n4 980.0 1960.0\n");
        replace_in(c / "deigen.dat", "       1      60       0", solver == 0 ? "       3      60       0" : "       3      60       1");
        c.handoff(6);
        const Outcome r = c.run("Modesolve");
        ASSERT_EQ(r.status, 0) << r.err;
        results[solver] = omeg_tables(c / "omeg_d.out");
        const std::string log = read_file(c / "EOUTPUT");
        EXPECT_EQ(log.find("nroot:") != std::string::npos, solver == 0);
    }
    ASSERT_EQ(results[0].size(), 2u);
    ASSERT_EQ(results[1].size(), 2u);
    for (int t = 0; t < 2; ++t) {
        ASSERT_EQ(results[0][t].size(), 3u);
        ASSERT_EQ(results[1][t].size(), 3u);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(results[1][t][k], results[0][t][k], 1e-6 * results[0][t][k]);
    }
}

// The example frame and the cantilever give the same results in either
// kernel of the matrices (the skyline in its best profile, the supernodal
// factor in its fill-reducing order, forced through VARDO_SKYLINE_ORDER):
// the frequencies of both passes and every displacement record of the time
// history. The files hold 4-byte reals and printed digits, so they agree
// to their own rounding; the kernels' own agreement in double precision is
// kernel_agreement_test's.
TEST(EndToEnd, ExampleCasesGiveTheSameResultsInEitherKernel)
{
    struct Row { const char* name; fs::path source; const char* ctl; bool steps; };
    const Row rows[] = {{"frame3", EXAMPLE, "frame3.ctl", true}, {"cantilever", CANTILEVER, "cantilever.ctl", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::vector<double>> omega[2];
        std::string disp[2];
        const char* kernels[2] = {"profile", "supernodal"};
        for (int k = 0; k < 2; ++k) {
            CaseFolder c(row.source, std::string("kernel_") + row.name + "_" + kernels[k], row.ctl);
            c.handoff(6);
            const Outcome modes = c.run("Modesolve", false, {{"VARDO_SKYLINE_ORDER", kernels[k]}});
            ASSERT_EQ(modes.status, 0) << modes.err;
            omega[k] = omeg_tables(c / "omeg_d.out");
            if (!row.steps) continue;
            c.handoff(7);
            const Outcome steps = c.run("Stepsolve", false, {{"VARDO_SKYLINE_ORDER", kernels[k]}});
            ASSERT_EQ(steps.status, 0) << steps.err;
            disp[k] = read_file(c / "disp_d.out");
        }
        ASSERT_EQ(omega[0].size(), omega[1].size());
        for (std::size_t t = 0; t < omega[0].size(); ++t) {
            ASSERT_EQ(omega[0][t].size(), omega[1][t].size());
            for (std::size_t m = 0; m < omega[0][t].size(); ++m)
                EXPECT_NEAR(omega[1][t][m], omega[0][t][m], 1e-6 * omega[0][t][m]);
        }
        ASSERT_EQ(disp[0].size(), disp[1].size());
        // Node records of 20 bytes: the node number, then four reals.
        float peak = 0.0f, worst = 0.0f;
        for (std::size_t at = 0; at + 20 <= disp[0].size(); at += 20)
            for (std::size_t q = 4; q < 20; q += 4) {
                float a = 0.0f, b = 0.0f;
                std::memcpy(&a, disp[0].data() + at + q, 4);
                std::memcpy(&b, disp[1].data() + at + q, 4);
                peak = std::max(peak, std::abs(a));
                worst = std::max(worst, std::abs(a - b));
            }
        EXPECT_LE(worst, 1e-6f * peak);
    }
}
