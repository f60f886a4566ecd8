// The eigenvalue-only run: every method through the driver, against
// LAPACK on the time-history set-up's matrices of the same case, the
// closed form of a one-mass column, and its result codes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/testkit/address_limit.h"
#include "platform/testkit/full_disk.h"
#include "platform/testkit/ordinary_user.h"
#include "structure/eigen/dense_path.h"
#include "dynsolve/core/eigen/eigen_case.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"

#include <dlfcn.h>

#include <cerrno>
#include <set>

namespace {

// A run killed in its commit, as the renames see it: counting the renames
// onto the files a test watches, from the `fail_at`-th on every one of them
// fails, as a run killed just before it leaves the case (the files renamed
// before it in place, nothing after). The case control file is rewritten by
// a rename too.
std::set<std::string> watched;
int fail_at = 0, watched_renames = 0;

}  // namespace

extern "C" int rename(const char* from, const char* to) noexcept
{
    using Rename = int (*)(const char*, const char*);
    static const Rename real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    if (watched.count(std::filesystem::path(to).filename().string()) != 0 && fail_at > 0 &&
        ++watched_renames >= fail_at) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}

extern "C" void dsygv_(const int* itype, const char* jobz, const char* uplo, const int* n, double* a,
                       const int* lda, double* b, const int* ldb, double* w, double* work, const int* lwork,
                       int* info);

namespace {

using namespace drv;

struct EigenRun : testing::Test {
    void SetUp() override { reset_all(); }
    void TearDown() override { reset_all(); }
};

Controls with_deigen(int nmode, int method, int ntype, float factor = 4.0f)
{
    Controls c;
    c.analysis = 6;
    c.deigen_ints = {nmode, 200, method, 0, 0, ntype};
    c.deigen_reals = {1.0e-9f, factor};
    return c;
}

// The case with omeg_d and mode_d as result kinds of the run.
CaseFolder eigen_case(const fs::path& dir, const Frame& frame, const Controls& c)
{
    const CaseFolder f = write_case(dir, frame, c);
    std::string ctl = read_file(f.ctl);
    std::vector<std::string> records;
    for (std::size_t at = ctl.find('\n') + 1; at < ctl.size();) {
        const std::size_t end = ctl.find('\n', at);
        records.push_back(ctl.substr(at, end - at + 1));
        at = end + 1;
    }
    for (std::string& r : records)
        if (r.find("omeg_d") != std::string::npos) r = ctl_record("omeg_d", "omeg_d.dat", false, true);
    records.push_back(ctl_record("mode_d", "mode_d.dat", false, true));
    std::string out = std::to_string(records.size()) + "\n";
    out.insert(0, 8 - (out.size() - 1), ' ');
    for (const std::string& r : records) out += r;
    write_file(f.ctl, out);
    return f;
}

int32_t run_eigen(const CaseFolder& f, int32_t code = 6)
{
    dyn::SET_PROJECT_FOLDER(text::fixed(f.ctl.string(), dyn::PATH_WIDTH));
    int32_t finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
    EXPECT_EQ(finished, result == 0 ? 1 : 0);
    return result;
}

// ω of the mode records of omeg_d, block after block.
std::vector<double> omegas_of(const fs::path& omeg)
{
    std::vector<double> out;
    const std::string text = read_file(omeg);
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        if (line.size() == 5 + 6 * 16) out.push_back(std::stod(line.substr(5, 16)));
    }
    return out;
}

// The lowest ω of the case from the time-history set-up's matrices (segment
// 2 masses, which the fixture makes equal to segment 1's) by LAPACK.
std::vector<double> reference(const fs::path& dir, const Frame& frame, int count)
{
    reset_all();
    Controls c;
    fs::create_directories(dir / "reference");
    const CaseFolder f = write_case(dir / "reference", frame, c);
    Window w;
    w.setup(f, 7);
    EXPECT_EQ(w.error, 0);
    const dyn::ParameterC& p = dyn::Parameter_C;
    const int n = p.n_unknown;
    std::vector<double> K(n * n, 0.0), M(n, 0.0), Md(n * n, 0.0), lam(n), work(64 * n);
    dyn::ASSEMBLE_DENSE_STIFFNESS(Mat1<double>(K, n, n), n, dyn::Member_data, p.memb, dyn::Run.Member_tangent);
    dyn::ADD_NODE_MASS_VECTOR(2, M, dyn::Node_data, p.node, dyn::Run.NODE_MASS_COPY);
    for (int i = 0; i < n; ++i) Md[i * n + i] = M[i];
    const int itype = 1, lwork = 64 * n;
    int info = 0;
    dsygv_(&itype, "N", "U", &n, Md.data(), &n, K.data(), &n, lam.data(), work.data(), &lwork, &info);
    std::vector<double> out;
    for (int i = n - 1; i >= 0 && static_cast<int>(out.size()) < count; --i) out.push_back(1.0 / std::sqrt(lam[i]));
    w.call(99);
    reset_all();
    return out;
}

TEST_F(EigenRun, EveryIterativeMethodMatchesLapack)
{
    const fs::path top = scratch();
    const std::vector<double> ref = reference(top, portal(), 3);
    struct Case { const char* what; int method, ntype; float factor; };
    const Case cases[] = {
        {"block iteration, pseudo-random", 0, 0, 0.0f}, {"block iteration, mass and ratios", 0, 1, 0.0f},
        {"block iteration, block units", 0, 2, 0.0f},   {"Lanczos", 1, 0, 4.0f},
        {"code 5 runs Lanczos with its own settings", 5, 0, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = top / c.what;
        fs::create_directories(dir);
        const CaseFolder f = eigen_case(dir, portal(), with_deigen(3, c.method, c.ntype, c.factor));
        ASSERT_EQ(run_eigen(f), 0) << read_file(dir / "EOUTPUT").size();
        const std::vector<double> w = omegas_of(dir / "omeg_d.dat");
        ASSERT_EQ(w.size(), 6u);   // two segments of three modes
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(w[k], ref[k % 3], 1e-7 * ref[k % 3]) << k;
        // mode_d: per segment three modes of a title and six node records.
        const std::string modes = read_file(dir / "mode_d.dat");
        EXPECT_EQ(std::count(modes.begin(), modes.end(), '\n'), 2 * 3 * 7);
        const std::string log = read_file(dir / "EOUTPUT");
        EXPECT_NE(log.find(" ファイルのタイムスタンプ ok"), std::string::npos);
        EXPECT_NE(read_file(f.ctl).find("20"), std::string::npos);   // a date stamp in the descriptions
    }
}

// One mass on a cantilever column: ω² = (12 E I / L³) / (W / 980); the dense
// path and Lanczos with one vector give it.
TEST_F(EigenRun, DensePathMatchesTheOneMassColumn)
{
    const double E = 20500.0, I = 5000.0, L = 300.0, W = 98.0;
    const double omega = std::sqrt(12.0 * E * I / (L * L * L) / (W / 980.0));
    for (int method : {2, 1}) {
        SCOPED_TRACE(method);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = eigen_case(dir, column(E, I, L, W), with_deigen(1, method, 0, 1.0f));
        ASSERT_EQ(run_eigen(f), 0);
        const std::vector<double> w = omegas_of(dir / "omeg_d.dat");
        ASSERT_EQ(w.size(), 2u);
        for (double x : w) EXPECT_NEAR(x, omega, 1e-7 * omega);
    }
}

// Members of every family enter with their initial matrices: a storey on a
// type-2 shear spring (k1, m = 1: ω = √k1), a cantilever of one type-11
// fibre member whose fibres give E I of the beam (ω² = 12 E I / L³ / m), both
// closed forms; and the portal whose ground-storey columns are arbitrary
// members of elastic internal elements has the frequencies of the portal of
// elastic beams (the uncondensed model), and so has the portal whose
// arbitrary columns end in elastic fibre elements.
TEST_F(EigenRun, EveryMemberFamilyGivesTheElasticModelsFrequencies)
{
    using namespace drv::spring_storey;
    using namespace drv::fibre_square;
    const double spring_omega = std::sqrt(k1 / (W / 980.0));
    const double fibre_omega = std::sqrt(12.0 * Ecol * Icol / (Lcol * Lcol * Lcol) / (Wcol / 980.0));
    for (int method : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "method " << method);
        reset_all();
        const fs::path spring_dir = scratch() / "spring";
        fs::create_directories(spring_dir);
        ASSERT_EQ(run_eigen(eigen_case(spring_dir, storey(2), with_deigen(1, method, 0, 1.0f))), 0);
        for (double w : omegas_of(spring_dir / "omeg_d.dat")) EXPECT_NEAR(w, spring_omega, 1e-7 * spring_omega);

        reset_all();
        const fs::path fibre_dir = scratch() / "fibre";
        fs::create_directories(fibre_dir);
        const CaseFolder f = eigen_case(fibre_dir, fibre_column(11), with_deigen(1, method, 0, 1.0f));
        add_case_file(f, "fiberm", "fiberm.dat", square_section(1.0e6));
        ASSERT_EQ(run_eigen(f), 0) << read_file(fibre_dir / "EOUTPUT");
        const std::vector<double> w = omegas_of(fibre_dir / "omeg_d.dat");
        ASSERT_EQ(w.size(), 2u);
        for (double x : w) EXPECT_NEAR(x, fibre_omega, 1e-6 * fibre_omega);
    }

    const fs::path top = scratch();
    const std::vector<double> ref = reference(top, portal(), 3);
    for (int method : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "arbitrary portal, method " << method);
        reset_all();
        const fs::path dir = top / ("arbitrary" + std::to_string(method));
        fs::create_directories(dir);
        const CaseFolder f = eigen_case(dir, arbitrary_portal(portal()), with_deigen(3, method, 1));
        add_model_file(f, kElasticModel);
        if (method == 2) {
            // The dense path refuses the massless rotations of the portal.
            EXPECT_EQ(run_eigen(f), 1001);
            continue;
        }
        ASSERT_EQ(run_eigen(f), 0) << read_file(dir / "EOUTPUT");
        const std::vector<double> w = omegas_of(dir / "omeg_d.dat");
        ASSERT_EQ(w.size(), 6u);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(w[k], ref[k % 3], 1e-7 * ref[k % 3]) << k;
    }
    // Fibre elements at the column ends whose four fibres give the
    // column's A, Iy and Iz: their sections come from the section file,
    // and the frequencies stay the elastic portal's.
    for (int method : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "fibre-ended portal, method " << method);
        reset_all();
        const fs::path dir = top / ("fibre" + std::to_string(method));
        fs::create_directories(dir);
        const CaseFolder f = eigen_case(dir, arbitrary_portal(portal(), "3 1 0 1"), with_deigen(3, method, 1));
        add_model_file(f, kFibreModel);
        add_case_file(f, "fiberm", "fiberm.dat", fibre_section(1.0e6));
        ASSERT_EQ(run_eigen(f), 0) << read_file(dir / "EOUTPUT");
        const std::vector<double> w = omegas_of(dir / "omeg_d.dat");
        ASSERT_EQ(w.size(), 6u);
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(w[k], ref[k % 3], 1e-5 * ref[k % 3]) << k;
    }
}

TEST_F(EigenRun, ResultCodes)
{
    Controls no_deigen;
    no_deigen.analysis = 6;
    Controls rayleigh = with_deigen(3, 0, 1);
    rayleigh.damp_type = 3;   // reference modes 1 and 2 of the fixture's damp data
    Controls too_far = with_deigen(1, 0, 1);
    too_far.damp_type = 3;    // mode 2 is not computed
    Controls tiny_step = with_deigen(3, 0, 1);
    tiny_step.dt = 1e-7f;     // 1 s in ten million steps: dcalcl is there but refused
    tiny_step.steps = 10000001;
    // The portal's node weights, first and second stage.
    const auto weights = [](Frame f, const char* first, const char* second) {
        f.mass = "4\n";
        for (int node = 3; node <= 6; ++node) f.mass += std::to_string(node) + " " + first + " " + second + "\n";
        return f;
    };
    Controls member_mass = with_deigen(3, 0, 1);
    member_mass.load_mass = 1;
    struct Case {
        const char* what; Frame frame; Controls c; int32_t code; int32_t result; bool omeg_written;
        bool mode_d_blocked = false;   // a folder where mode_d should be: its open fails
        std::string section_file = {};  // written as the case's fiberm when not empty
        std::string deigen_text = {};   // written over the case's deigen when not empty
        const char* log_line = nullptr; // a line the log must hold
        const char* removed = nullptr;  // a case file removed before the run
    };
    const Case cases[] = {
        {"analysis code", portal(), with_deigen(3, 0, 1), 7, 999, false},
        {"no deigen", portal(), no_deigen, 6, 4, false},
        {"no modes", portal(), with_deigen(0, 0, 1), 6, 1000, false, false, {}, {}, "NMODE"},
        // Blanks read as zeros: refused as a file without counts, not run
        // as a request for no modes.
        {"a deigen of blanks", portal(), with_deigen(3, 0, 1), 6, 4, false, false, {}, std::string(20, ' ') + "\n",
         "deigen.dat"},
        {"dense path with massless rotations", portal(), with_deigen(3, 2, 0), 6, 1001, false},
        // The log says why once, and what to change.
        {"too many vectors for the masses", portal(), with_deigen(7, 0, 1), 6, 998, false, false, {}, {},
         "求めるモード数（deigen の NMODE）を減らすか、ヤコビ法（解法 2）で解析してください。"},
        // The headline of a control file says whether it is missing or
        // there but refused.
        {"a dcalcl that is refused", portal(), tiny_step, 6, 3, false, false, {}, {},
         " 動的解析ダイアログその２ファイルの内容に誤りがあります。"},
        {"no damp file", portal(), with_deigen(3, 0, 1), 6, 5, false, false, {}, {},
         " 減衰データダイアログファイルが存在しません。", "damp.dat"},
        {"Rayleigh reference modes computed", portal(), rayleigh, 6, 0, true},
        {"Rayleigh reference mode not computed", portal(), too_far, 6, 1003, false},
        {"result file not opened", portal(), with_deigen(3, 0, 1), 6, 11, false, true},
        {"fibre members without a section file", fibre_square::fibre_column(11), with_deigen(1, 1, 0, 1.0f), 6,
         dyn::CODE_FIBERM_OPEN, false},
        {"arbitrary members without their model file", arbitrary_portal(portal()), with_deigen(3, 0, 1), 6,
         dyn::EIGEN_SCOM_FILE, false},
        {"a fibre member whose section is not in the file", fibre_square::fibre_column(11),
         with_deigen(1, 1, 0, 1.0f), 6, dyn::EIGEN_ELEMENT_SETUP, false, false, "SECTION2"},
        // A mass set without any mass is refused before the run, naming the
        // set, the file and where its weights are entered.
        {"the second-stage weights all 0", weights(portal(), "490", "0"), with_deigen(3, 0, 1), 6,
         dyn::EIGEN_NO_MASS_SEGMENT_2, false, false, {}, {}, "Modelwork の質量の入力で第2段階節点重量を入れてください。"},
        {"the second-stage weights all 0, in the dense path", weights(portal(), "490", "0"), with_deigen(3, 2, 0), 6,
         dyn::EIGEN_NO_MASS_SEGMENT_2, false, false, {}, {}, "mass.dat"},
        {"the first-stage weights all 0", weights(portal(), "0", "490"), with_deigen(3, 0, 1), 6,
         dyn::EIGEN_NO_MASS_SEGMENT_1, false, false, {}, {}, "第1段階節点重量"},
        // The members' masses are a mass set of their own.
        {"the second-stage weights all 0, members with mass", weights(portal(0.002), "490", "0"), member_mass, 6, 0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = eigen_case(dir, c.frame, c.c);
        if (c.mode_d_blocked) fs::create_directories(dir / "mode_d.dat");
        if (!c.section_file.empty()) {
            std::string text = fibre_square::square_section(1.0e6);
            text.replace(0, 4, "1\n2 ");   // the section is number 2; the member asks for 1
            add_case_file(f, "fiberm", "fiberm.dat", text);
        }
        if (!c.deigen_text.empty()) write_file(dir / "deigen.dat", c.deigen_text);
        if (c.removed) fs::remove(dir / c.removed);
        // A run that fails keeps the modes of the run before it.
        write_file(dir / "omeg_d.dat", "earlier modes\n");
        const std::string ctl_before = read_file(f.ctl);
        EXPECT_EQ(run_eigen(f, c.code), c.result);
        EXPECT_FALSE(recio::opened(76));
        EXPECT_FALSE(recio::opened(17));
        EXPECT_FALSE(recio::opened(18));
        if (c.omeg_written) {
            EXPECT_EQ(omegas_of(dir / "omeg_d.dat").size(), 6u);
        } else {
            EXPECT_EQ(read_file(dir / "omeg_d.dat"), "earlier modes\n");
            EXPECT_EQ(read_file(f.ctl), ctl_before);   // no stamp for a failed run
        }
        if (c.log_line) {
            EXPECT_NE(read_file(dir / "EOUTPUT").find(c.log_line), std::string::npos) << c.log_line;
        }
        if (c.result == 998) {   // a failed solver: one line " エラー" after its own
            const std::vector<std::string> lines = testkit::lines_of(read_file(dir / "EOUTPUT"));
            EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(" エラー")), 1);
        }
    }
}

// A case control file the run could not stamp at its end: refused before
// any result file is opened, so the modes of the run before stay. The
// superuser writes read-only files, so the run goes as another user.
TEST_F(EigenRun, ACaseFileThatCannotBeRewrittenKeepsTheOldModes)
{
    const fs::path dir = scratch();
    const CaseFolder f = eigen_case(dir, portal(), with_deigen(3, 0, 1));
    write_file(dir / "omeg_d.dat", "earlier modes\n");
    const std::string ctl_before = read_file(f.ctl);
    fs::permissions(f.ctl, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (!testkit::hand_to_ordinary_user(dir)) GTEST_SKIP();
    const int code = testkit::as_ordinary_user([&] {
        if (access(dir.c_str(), W_OK | X_OK) != 0) return 77;
        const int32_t result = run_eigen(f);
        recio::close_all();   // the child ends without the normal program end
        return static_cast<int>(result);
    });
    if (code == 77) GTEST_SKIP() << "the case folder cannot be reached as an ordinary user";
    EXPECT_EQ(code, dyn::EIGEN_CASE_CONTROL);
    EXPECT_EQ(read_file(dir / "omeg_d.dat"), "earlier modes\n");
    EXPECT_FALSE(fs::exists(dir / "mode_d.dat"));
    EXPECT_EQ(read_file(f.ctl), ctl_before);
    EXPECT_NE(read_file(dir / "EOUTPUT").find("cannot be rewritten"), std::string::npos);
}

// The commit of a run killed at each of its renames: the case control file
// losing the modes' stamps, mode_d, omeg_d, the case control file taking
// the new stamps. Whatever the moment, each kind holds its old file under
// its old stamp, or a file without a stamp, or the new file under a new
// stamp: never new modes under the old run's stamp.
TEST_F(EigenRun, AKillAtAnyRenameOfTheCommitLeavesNoNewModesUnderAnOldStamp)
{
    const std::string OLD_STAMP = "01-JAN-20/00:00:00";
    for (int kill_at = 1; kill_at <= 5; ++kill_at) {   // 5: no rename fails
        SCOPED_TRACE(kill_at);
        reset_all();
        const fs::path dir = scratch();
        const CaseFolder f = eigen_case(dir, portal(), with_deigen(3, 0, 1));
        ASSERT_EQ(run_eigen(f), 0);
        // The earlier run's results and stamps, marked as such.
        std::string ctl = read_file(f.ctl);
        for (const char* kind : {"||mode_d||", "||omeg_d||"}) {
            const std::size_t at = ctl.find(kind);
            ASSERT_NE(at, std::string::npos);
            ctl.replace(at + 63, OLD_STAMP.size(), OLD_STAMP);
        }
        write_file(f.ctl, ctl);
        write_file(dir / "mode_d.dat", "old modes\n");
        write_file(dir / "omeg_d.dat", "old frequencies\n");

        reset_all();
        watched = {"case.ctl", "mode_d.dat", "omeg_d.dat"};
        watched_renames = 0;
        fail_at = kill_at;
        const int32_t result = run_eigen(f);
        fail_at = 0;
        watched.clear();
        EXPECT_EQ(result, kill_at == 5 ? 0 : dyn::EIGEN_RECORD_IO);
        const std::string after = read_file(f.ctl);
        for (const auto& [kind, file, old] : {std::tuple{"||mode_d||", "mode_d.dat", "old modes\n"},
                                              std::tuple{"||omeg_d||", "omeg_d.dat", "old frequencies\n"}}) {
            SCOPED_TRACE(kind);
            const std::string stamp = after.substr(after.find(kind) + 63, OLD_STAMP.size());
            const bool is_old = read_file(dir / file) == old;
            if (stamp == OLD_STAMP) {
                EXPECT_TRUE(is_old) << "new modes under the old stamp";
            } else if (stamp != std::string(OLD_STAMP.size(), ' ')) {
                EXPECT_FALSE(is_old) << "old modes under a new stamp";
            }
            // The first rename refused: the run before stays whole. A whole
            // run: new files, new stamps.
            if (kill_at == 1) {
                EXPECT_TRUE(is_old);
                EXPECT_EQ(stamp, OLD_STAMP);
            }
            if (kill_at == 5) {
                EXPECT_FALSE(is_old);
                EXPECT_NE(stamp, OLD_STAMP);
            }
        }
        // A file that could not be put in place, or stamps that could not
        // be written, are said on the log.
        if (kill_at > 1 && kill_at < 5) {
            EXPECT_NE(read_file(dir / "EOUTPUT").find(" エラー："), std::string::npos);
        }
        if (kill_at == 4) {
            EXPECT_NE(read_file(dir / "EOUTPUT").find("the new modes stand unstamped"), std::string::npos);
        }
    }
}

// A full disk under omeg_d (a small file system of its own, named by a
// full path): the run fails, the old file stays and keeps its stamp.
TEST_F(EigenRun, AFullDiskFailsTheRunAndKeepsTheOldModes)
{
    const fs::path dir = scratch();
    const testkit::FullDisk full_disk("omeg_d.dat", "earlier modes\n");
    if (!full_disk.mounted()) GTEST_SKIP() << "no small file system can be mounted here";
    const fs::path disk = full_disk.path();
    const CaseFolder f = eigen_case(dir, portal(), with_deigen(3, 0, 1));
    std::string ctl = read_file(f.ctl);
    std::string full = (disk / "omeg_d.dat").string();
    full.resize(50, ' ');
    const std::size_t at = ctl.find("omeg_d.dat" + std::string(40, ' '));
    ASSERT_NE(at, std::string::npos);
    ctl.replace(at, 50, full);
    write_file(f.ctl, ctl);
    auto omeg_record = [&] {
        const std::string text = read_file(f.ctl);
        const std::size_t line = text.rfind('\n', text.find(full));
        return text.substr(line + 1, text.find('\n', line + 1) - line - 1);
    };
    const std::string record_before = omeg_record();
    EXPECT_EQ(run_eigen(f), dyn::EIGEN_RECORD_IO);
    EXPECT_EQ(read_file(disk / "omeg_d.dat"), "earlier modes\n");
    EXPECT_EQ(omeg_record(), record_before);
    EXPECT_NE(read_file(dir / "EOUTPUT").find("omeg_d.dat"), std::string::npos);
}

// What no routine handles itself, here memory that cannot be had, ends the
// run with a code and the fault on the log, the old modes kept: the dense
// path of 6000 unknowns asks for two matrices of 288 MB each with room for
// 128 MB more than the process holds.
TEST_F(EigenRun, MemoryThatCannotBeHadEndsTheRunWithASystemFault)
{
    if (!testkit::ADDRESS_LIMIT_WORKS) GTEST_SKIP() << "no address-space limit under the address sanitizer";
    const int nodes = 1001;   // node 1 held, 1000 free nodes: 6000 unknowns
    std::ostringstream s;
    s << "1\nloose nodes\n" << nodes << " 1 1 " << nodes << " 0 0\n";
    for (int k = 1; k <= nodes; ++k) s << k << " " << 10 * (k - 1) << " 0 0 0\n";
    s << "1 -1 -1 -1 -1 -1 -1\n";
    for (int k = 2; k <= nodes; ++k) s << k << " 0 0 0 0 0 0\n";
    s << "1 20500 7880 100 0 1000 1000 0 0 0 0 0 0 0 0\n1 1 2 1 0 0 0 0 0 0 0 0 0\n";
    const fs::path dir = scratch();
    const CaseFolder f = eigen_case(dir, Frame{s.str(), "1\n2 490 490\n"}, with_deigen(3, 2, 0));
    write_file(dir / "omeg_d.dat", "earlier modes\n");
    const std::string ctl_before = read_file(f.ctl);
    const int code = testkit::with_address_room(std::size_t(128) << 20, [&] {
        dyn::SET_PROJECT_FOLDER(text::fixed(f.ctl.string(), dyn::PATH_WIDTH));
        int32_t analysis = 6, finished = 0, mode = 2, result = -1;
        dyn::SUBMAIN_DYNAMIC_EIGEN(analysis, finished, mode, result);
        return result == dyn::EIGEN_SYSTEM_FAULT && finished == 0 ? 0 : 1;
    });
    if (code == 77) GTEST_SKIP() << "no address-space limit can be set here";
    EXPECT_EQ(code, 0);
    EXPECT_NE(read_file(dir / "EOUTPUT").find("bad_alloc"), std::string::npos);
    EXPECT_EQ(read_file(dir / "omeg_d.dat"), "earlier modes\n");
    EXPECT_FALSE(fs::exists(dir / "mode_d.dat"));
    EXPECT_EQ(read_file(f.ctl), ctl_before);
}

}  // namespace
