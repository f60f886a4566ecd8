// Every program's reader of the case, on the same files: the hand-off file,
// the control-data files by kind and the calculation control data. Each row
// says what each program's routine answers; where the codes differ, they
// differ in the program's own code for the same decision of the session.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "casehub/control_data.h"
#include "casehub/handoff.h"
#include "casehub/registry.h"
#include "casehub/session.h"
#include "casehub/tests/test_util.h"
#include "consolesolvers/common/casefiles.h"
#include "display/display_case.h"
#include "modelwork/store/model_case.h"
#include "platform/text/text.h"
#include "statsolve/core/case/case_access.h"
#include "structure/control/static_control_readers.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"

namespace {

namespace fs = std::filesystem;
using namespace casehub_test;

// The answers of every program to one case.
struct Answers {
    int hub = 0, console = 0, dynamic = 0, display = 0, statics = 0;
    bool operator==(const Answers&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Answers& a)
{
    return o << "{hub " << a.hub << ", console " << a.console << ", dynamic " << a.dynamic << ", display "
             << a.display << ", static " << a.statics << "}";
}

// A case folder that is also the current folder, so that the console
// programs (which take names as they stand) and the others (which join them
// to the case folder) reach the same files; TMP points at it for the
// hand-off file.
struct Variants : CaseTest {
    TempDir dir{testkit::scratch(), "variants"};
    fs::path old_cwd = fs::current_path();
    EnvGuard env{"TMP", "TEMP"};

    void SetUp() override
    {
        CaseTest::SetUp();
        fs::current_path(dir.path());
        EnvGuard::set("TMP", dir.path().string());
        EnvGuard::set("TEMP", std::nullopt);
        dyn::CaseFileTable.reset();
        dyn::Control_data_images.reset();
        statsolve::Static_control_images.reset();
        con::CaseFiles.reset();
    }
    void TearDown() override
    {
        fs::current_path(old_cwd);
        CaseTest::TearDown();
    }
    std::string ctl() const { return (dir.path() / "case.ctl").string(); }

    void write_case(const std::vector<std::string>& records)
    {
        write_file(dir.path() / "case.ctl", control_file(records));
        ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 12, ctl()));
    }

    // Every program loads the case as it does at its start.
    void load_all(dyn::disp::DisplayCase& shown)
    {
        int mode = 0;
        std::string title;
        std::array<int, 100> flags{};
        casehub::CTL_REGISTRY_LOAD(mode, ctl(), static_cast<int>(ctl().size()), title, Vec1<int>(flags), 100);
        ASSERT_EQ(mode, 0);
        int cmode = 0;
        con::CTL_REGISTRY_IO_CON(cmode, ctl(), title, Vec1<int>(flags), 100);
        ASSERT_EQ(cmode, 0);
        std::array<std::int32_t, 100> dflags{};
        int smode = 0;
        statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(dflags), title, smode);
        ASSERT_EQ(smode, 12);
        int status = -1, type = 0;
        std::string message;
        dyn::disp::LOAD_CASE_FOR_DISPLAY(title, type, shown, status, message);
        ASSERT_EQ(status, 0) << message;
    }
};

void write_control(const fs::path& file, std::vector<std::int32_t> ints, std::vector<float> reals)
{
    ints.insert(ints.begin(), static_cast<std::int32_t>(ints.size()));
    reals.insert(reals.begin(), static_cast<float>(reals.size()) + 0.1f);
    ASSERT_TRUE(casehub::write_control_data(file.string(), ints, reals));
}

TEST_F(Variants, HandOffFileReadByEveryProgram)
{
    struct Case {
        const char* what;
        std::string bytes;   // "" writes no hand-off file
        Answers codes;       // 0 read; the program's own failure code otherwise
        int analysis_type;   // as every program that read it reports it
    };
    const std::string path = ctl();
    const Case cases[] = {
        {"both records", "       7\n" + path + "\n", {0, 0, 0, 0, 7}, 7},
        {"no file", "", {1, 1, 1, 1, 0}, 0},
        {"no second record", "       7\n", {1, 1, 1, 1, 0}, 0},
        {"path past 550 bytes", "       7\n/" + std::string(560, 'a') + "\n", {1, 1, 1, 1, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_file(dir.path() / "case.ctl", control_file({title_record("Same case")}));
        fs::remove(dir.path() / "vardosys.xxx");
        if (!c.bytes.empty()) write_file(dir.path() / "vardosys.xxx", c.bytes);

        Answers got;
        int type = 0;
        casehub::Session hub;
        got.hub = hub.read_handoff() ? 0 : 1;
        std::string cpath;
        int ccode = 0;
        con::READ_HANDOFF_FILE_CON(cpath, ccode, got.console);
        std::string dpath;
        int dtype = 0;
        try {
            dyn::READ_HANDOFF_FILE(dpath, dtype);
        } catch (const recio::Error&) {
            got.dynamic = 1;
        }
        std::string title, message;
        dyn::disp::DisplayCase shown;
        int status = -1;
        dyn::disp::LOAD_CASE_FOR_DISPLAY(title, type, shown, status, message);
        got.display = status;
        std::array<std::int32_t, 100> flags{};
        int smode = 0;
        statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(flags), title, smode);
        got.statics = smode;   // the analysis type, 0 without a case
        EXPECT_EQ(got, c.codes);
        if (c.analysis_type == 0) continue;
        EXPECT_EQ(hub.analysis_type, c.analysis_type);
        EXPECT_EQ(ccode, c.analysis_type);
        EXPECT_EQ(dtype, c.analysis_type);
        EXPECT_EQ(type, c.analysis_type);
        EXPECT_EQ(hub.control_path, path);
        EXPECT_EQ(text::rtrim(cpath), path);
        EXPECT_EQ(text::rtrim(dpath), path);
    }
}

// The example's case control file cut after 54 of its 100 records, its
// ground motion (xeathf, record 57) among the lost ones: every program
// refuses it with the file and what is missing, and none writes it back,
// the case editor, its lock marks and the model builder's stamps included.
TEST_F(Variants, ACutCaseFileIsRefusedByEveryProgram)
{
    const fs::path example = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples" / "frame3";
    const std::vector<std::string> lines = lines_of(read_file(example / "frame3.ctl"));
    ASSERT_EQ(lines.size(), 101u);
    ASSERT_EQ(lines[57].substr(5, 6), "xeathf");
    std::string cut;
    for (std::size_t i = 0; i <= 54; ++i) cut += lines[i] + "\n";
    write_file(dir.path() / "case.ctl", cut);
    ASSERT_TRUE(casehub::write_handoff_file(casehub::handoff_file_path(), 7, ctl()));
    const std::string says = ": the count line says 100 records, the file holds 54: records 55 to 100 are missing";

    std::string title;
    std::array<int, 100> flags{};
    const int length = static_cast<int>(ctl().size());
    for (int op : {0, 10}) {
        casehub::CTL_REGISTRY_OP(op, ctl(), length, title, Vec1<int>(flags), 100);
        EXPECT_EQ(op, casehub::REGISTRY_UNREADABLE);
        EXPECT_EQ(casehub::CaseFileTable.error, ctl() + says);
        op = 3;   // the hold mark: nothing loaded, nothing written
        casehub::CTL_REGISTRY_OP(op, ctl(), length, title, Vec1<int>(flags), 100);
        EXPECT_EQ(op, casehub::REGISTRY_WRITE_FAILED);
    }
    int mode = 0;
    casehub::CTL_REGISTRY_LOAD(mode, ctl(), length, title, Vec1<int>(flags), 100);
    EXPECT_EQ(mode, casehub::REGISTRY_UNREADABLE);
    mode = 0;
    casehub::CTL_REGISTRY_LOAD_C(mode, ctl(), length, title, Vec1<int>(flags), 100);
    EXPECT_EQ(mode, casehub::REGISTRY_UNREADABLE);
    EXPECT_FALSE(casehub::release_program_start(ctl(), "Dynsolve"));

    int cmode = 0;
    con::CTL_REGISTRY_IO_CON(cmode, ctl(), title, Vec1<int>(flags), 100);
    EXPECT_EQ(cmode, -1);
    EXPECT_FALSE(dyn::LOAD_CASE_FILE_TABLE(ctl()));
    std::array<std::int32_t, 100> sflags{};
    int smode = 0;
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(sflags), title, smode);
    smode = 2;   // the shut-down's write-back
    statsolve::READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t>(sflags), title, smode);
    int status = -1, type = 0;
    std::string message;
    dyn::disp::DisplayCase shown;
    dyn::disp::LOAD_CASE_FOR_DISPLAY(title, type, shown, status, message);
    EXPECT_EQ(status, 2);
    EXPECT_NE(message.find(ctl() + says), std::string::npos) << message;

    mw::ModelCase model;
    const recio::Result builder = mw::load_model_case(ctl(), model);
    EXPECT_FALSE(builder.ok());
    EXPECT_EQ(builder.message, ctl() + says);
    model.ctl_path = ctl();
    EXPECT_FALSE(mw::UPDATE_CTL_FILE(model, 1).ok());

    EXPECT_EQ(read_file(dir.path() / "case.ctl"), cut);
}

// The control-data reader of each program on one kind ("doutcl", kind 15),
// its entry and its file varied.
TEST_F(Variants, ControlDataReaderCodes)
{
    struct Case {
        const char* what;
        std::vector<std::string> records;
        std::string file;   // "" no file
        Answers codes;
    };
    const std::string good = "         2         1\n       5       6\n    0.150000E+01\n";
    const std::string bad = "         2         1\n       5      6x\n    0.150000E+01\n";
    const std::string title = title_record("Same case");
    const Case cases[] = {
        {"read", {title, kind_record("doutcl", "doutcl.dat")}, good, {0, 0, 0, 0, 0}},
        // Missing: the case manager's editor still reads zeros of its counts.
        {"missing file", {title, kind_record("doutcl", "doutcl.dat")}, "", {-1, -1, -1, -1, -1}},
        {"read not permitted", {title, kind_record("doutcl", "doutcl.dat", '*')}, good, {-3, -3, -3, -3, -3}},
        {"no record", {title}, good, {-2, -2, -2, -2, -2}},
        {"blank name", {title, kind_record("doutcl", "")}, good, {-2, -2, -2, -2, -2}},
        // Malformed: the solvers and the display fold it into their one
        // "cannot be read" code; the case manager and the console keep -4.
        {"malformed", {title, kind_record("doutcl", "doutcl.dat")}, bad, {-4, -4, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_case(c.records);
        fs::remove(dir.path() / "doutcl.dat");
        if (!c.file.empty()) write_file(dir.path() / "doutcl.dat", c.file);
        dyn::disp::DisplayCase shown;
        load_all(shown);

        std::array<std::int32_t, 30> I{};
        std::array<float, 30> R{};
        Answers got;
        auto fresh = [&] {
            I.fill(0);
            R.fill(0.0f);
            I[0] = 2;
            R[0] = 1.1f;
        };
        fresh();
        got.hub = 0;
        casehub::CTL_DATA_FILE_IO_CH(got.hub, 15, I, R);
        if (got.hub == 0) {
            EXPECT_EQ(I[2], 6);
        }
        fresh();
        con::CTL_DATA_FILE_IO_CON(got.console, "doutcl", I, R);
        if (got.console == 0) {
            EXPECT_EQ(I[2], 6);
        }
        fresh();
        dyn::CTL_DATA_FILE_IO(got.dynamic, "doutcl", I, R);
        if (got.dynamic == 0) {
            EXPECT_FLOAT_EQ(R[1], 1.5f);
        }
        fresh();
        got.display = dyn::disp::CTL_DATA_FILE_IO(shown, dyn::disp::KIND_DOUTCL, I, R);
        fresh();
        statsolve::CTL_DATA_FILE_IO_STATIC(got.statics, "doutcl", I, R);
        EXPECT_EQ(got, c.codes);
    }
}

// READ_DCALCL of the dynamic solver, of the console programs and of the
// display on the same "dcalcl": the solvers compute in double precision, the
// display in single; every one refuses what has no safe value.
TEST_F(Variants, DcalclReadByEveryProgram)
{
    struct Case {
        const char* what;
        float t2, dt;
        int method;
        int fail;                         // the same for all three: 0 or 1
        int solver_steps, display_steps;  // t2 / dt truncated in each precision
        double beta;
    };
    const Case cases[] = {
        {"dt 0 takes the default", 1.0f, 0.0f, 4, 0, 200, 200, 0.3025},   // 1 / 0.005
        {"dt negative too", 1.0f, -0.01f, 1, 0, 200, 200, 0.0},
        {"linear acceleration", 2.0f, 0.01f, 3, 0, 200, 200, 1.0 / 6.0},
        // 0.7f / 0.1f is 6.99999978: truncated in double, rounded up to 7 in float.
        {"precision shows", 0.7f, 0.1f, 2, 0, 6, 7, 0.25},
        {"unknown method", 1.0f, 0.01f, 9, 1, 0, 0, 0.0},
        {"method 0", 1.0f, 0.01f, 0, 1, 0, 0, 0.0},
        {"count past 32 bits", 1e30f, 0.001f, 2, 1, 0, 0, 0.0},
        {"negative t2", -1.0f, 0.01f, 2, 1, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_case({title_record("Same case"), kind_record("dcalcl", "dcalcl.dat"), kind_record("xeathf", "x.wav")});
        write_control(dir.path() / "dcalcl.dat", {1, 0, 0, c.method, 5, 0, 0},
                      {c.t2, c.dt, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0, 0});
        dyn::disp::DisplayCase shown;
        load_all(shown);

        int cfail = -1, csteps = -1, cmethod = -1, iroop = 0, mm = 0, it = 0;
        double ct2 = -1, cdt = -1, cbeta = -1, gumma = 0, eps = 0;
        std::array<int, 3> load_d{};
        std::array<double, 3> amp{};
        con::READ_DCALCL_CON(cfail, csteps, ct2, cdt, load_d, cmethod, cbeta, gumma, amp, iroop, eps, mm, it);

        int dfail = -1, dsteps = -1, dmethod = -1, i5 = 0, i6 = 0, i7 = 0;
        double dt2 = -1, ddt = -1, dbeta = -1, r6 = 0, r7 = 0, r12 = 0;
        std::array<std::int32_t, 3> ground{};
        std::array<double, 3> factors{};
        std::array<double, 4> filter{};
        dyn::READ_DCALCL(dfail, dsteps, dt2, ddt, Vec1<std::int32_t>(ground), dmethod, dbeta, r6,
                         Vec1<double>(factors), i5, r7, i6, Vec1<double>(filter), i7, r12);

        int sstatus = -1, ssteps = -1, smethod = -1, iterations = 0;
        float sdt = -1, sbeta = -1, sgamma = 0, bound = 0;
        std::array<int, 3> waves{};
        std::array<float, 3> acc{};
        dyn::disp::READ_DCALCL_DISPLAY(shown, sstatus, ssteps, sdt, waves, smethod, sbeta, sgamma, acc, iterations,
                                       bound);

        EXPECT_EQ((std::array<int, 3>{cfail, dfail, sstatus}), (std::array<int, 3>{c.fail, c.fail, c.fail}));
        if (c.fail != 0) {
            EXPECT_EQ(csteps, -1);   // nothing handed out
            EXPECT_EQ(dsteps, -1);
            EXPECT_EQ(ssteps, -1);
            continue;
        }
        EXPECT_EQ(csteps, c.solver_steps);
        EXPECT_EQ(dsteps, c.solver_steps);
        EXPECT_EQ(ssteps, c.display_steps);
        const float step = c.dt > 0.0f ? c.dt : 0.005f;
        EXPECT_EQ(cdt, static_cast<double>(step));
        EXPECT_EQ(ddt, static_cast<double>(step));
        EXPECT_EQ(sdt, step);
        EXPECT_EQ(cbeta, c.beta);
        EXPECT_EQ(dbeta, c.beta);
        EXPECT_EQ(sbeta, static_cast<float>(c.beta));
        // The wave switch of X: its wave file is listed for input in all.
        EXPECT_EQ(load_d[0], 1);
        EXPECT_EQ(ground[0], 1);
        EXPECT_EQ(waves[0], 1);
    }
}

// READ_DAMP of the dynamic solver and of the console programs on the same
// "damp": both refuse a type-4 ratio count above 5, which would read the
// second set's ratios as the first's.
TEST_F(Variants, DampReadByBothSolvers)
{
    struct Case {
        const char* what;
        int type, count_item;
        int fail, count;
    };
    const Case cases[] = {
        {"Rayleigh", 3, 0, 0, 2},
        {"table of five", 4, 5, 0, 5},
        {"table of six", 4, 6, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write_case({title_record("Same case"), kind_record("damp", "damp.dat")});
        write_control(dir.path() / "damp.dat", {0, c.type, c.count_item, 1, 2},
                      {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f});
        dyn::disp::DisplayCase shown;
        load_all(shown);

        int cfail = -1, files = 0, ctype = 0, d1 = 0, d2 = 0, ccount = -1;
        std::array<double, 5> s1{}, s2{};
        con::READ_DAMP_CON(cfail, files, ctype, d1, d2, ccount, s1, s2);
        int dfail = -1, eigen = 0, dtype = 0, m1 = 0, m2 = 0, dcount = -1;
        std::array<double, 5> f1{}, f2{};
        dyn::READ_DAMP(dfail, eigen, dtype, m1, m2, dcount, Vec1<double>(f1), Vec1<double>(f2));
        EXPECT_EQ((std::array<int, 2>{cfail, dfail}), (std::array<int, 2>{c.fail, c.fail}));
        EXPECT_EQ((std::array<int, 2>{ccount, dcount}), (std::array<int, 2>{c.count, c.count}));
        if (c.fail == 0) {
            EXPECT_EQ(s1[1], f1[1]);
            EXPECT_EQ(s2[c.count - 1], f2[c.count - 1]);
        }
    }
}

}  // namespace
