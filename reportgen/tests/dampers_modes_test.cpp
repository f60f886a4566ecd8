// The damper report and the eigenvalue reports against values worked by
// hand and golden CP932 files laid out by hand. The damper records are laid
// out in the file's own record shape (a state code and seven reals), and
// also written by the dynamic solver's own writer from damper states; the
// mode files are written by the eigenvalue run's own table writer from
// given modes.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "reportgen/core/dampers.h"
#include "reportgen/core/modes.h"
#include "reportgen/core/response_steps.h"
#include "structure/output/result_layout.h"
#include "structure/control/newmark_record.h"
#include "structure/eigen/eigen_record.h"
#include "structure/eigen/mode_tables.h"
#include "structure/model/member_code.h"
#include "structure/output/member_records.h"
#include "structure/output/result_slots.h"

namespace {

namespace fs = std::filesystem;
const fs::path GOLDEN = fs::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/story";

int32_t code(int kind, int story)
{
    int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, 1, 1, 1, story, kind);
    return c;
}

// Five storeys (levels 1..6): a column in storey 1, dampers 2 (storey 2),
// 3 and 4 (storey 3), a column in storey 4; three steps, the dampers'
// second records holding (velocity, displacement):
//   damper 2  (0.1, 1e-5) (−0.3, 2e-5) (0.2, −4e-5)  →  300 kine step 2, 4 cm step 3
//   damper 3  (0.25, 0)   (0, 3e-5)    (0, 0)        \  level 3: 500 kine step 3
//   damper 4  (0, 1e-5)   (0, 0)       (−0.5, 0)     /           3 cm step 2
struct DamperFile {
    static constexpr int memb = 4 + 1, steps = 3;
    testkit::TempDir dir;
    dyn::ResultCase c;
    std::vector<int32_t> codes{code(1, 1), code(10, 2), code(10, 3), code(10, 3), code(1, 4)};
    std::vector<int32_t> member_element{1, 1, 1, 1, 1}, point_kind{1}, m_type{1};
    explicit DamperFile(int written = steps)
    {
        const float v[3][5] = {{0, 0.1f, 0.25f, 0, 0}, {0, -0.3f, 0, 0, 0}, {0, 0.2f, 0, -0.5f, 0}};
        const float d[3][5] = {{0, 1e-5f, 0, 1e-5f, 0}, {0, 2e-5f, 3e-5f, 0, 0}, {0, -4e-5f, 0, 0, 0}};
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(40, dir.file("stsp_d"), o);
        for (int k = 0; k < written; ++k)
            for (int m = 0; m < memb; ++m) {
                recio::write_record(40, int32_t(0), std::array<float, 7>{});
                // N (the displacement), My, Mz, the capacity place (the velocity), Qy, Qz, Mt.
                recio::write_record(40, int32_t(0), std::array<float, 7>{d[k][m], 0, 0, v[k][m], 0, 0, 0});
            }
        recio::close(40);
        c.set(dyn::RESULT_STSP_D, dir.file("stsp_d"));
    }
};

TEST(DamperReport, LevelsWithDampersAndTheirTables)
{
    const DamperFile f;
    rg::DamperMaxima r;
    int status = -1;
    rg::CAL_DAMPER_REPORT(f.c, 6, DamperFile::steps, DamperFile::memb, f.codes, Vec1<const int32_t>(f.point_kind),
                          Vec1<const int32_t>(f.member_element), Vec1<const int32_t>(f.m_type), r, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(r.D, 2);
    EXPECT_EQ(r.m_nn_mem_vd2, (std::vector<int32_t>{0, 1, 2, 0, 0, 0}));
    EXPECT_EQ(r.m_nn_mem_vd1, (std::vector<int32_t>{0, 1, 3, 0, 0, 0}));
    EXPECT_NEAR(r.vmax_vd[0], 300.0f, 1e-3);
    EXPECT_NEAR(r.dmax_vd[0], 4.0f, 1e-5);
    EXPECT_NEAR(r.vmax_vd[1], 500.0f, 1e-3);
    EXPECT_NEAR(r.dmax_vd[1], 3.0f, 1e-5);
    EXPECT_EQ(r.vmax_vd_s, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(r.dmax_vd_S, (std::vector<int32_t>{3, 2}));

    testkit::TempDir out;
    for (const char* name : {"vd.out", "vd.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        int written = -1;
        auto fn = std::string(name) == "vd.out" ? rg::WRITE_VD_OUT : rg::WRITE_VD_CSV;
        fn(path, int(path.size()), Vec1<const float>(r.vmax_vd), Vec1<const float>(r.dmax_vd), 5,
           Vec1<const int32_t>(r.m_nn_mem_vd2), written, 0.0, 0.01, 0.0, Vec1<const int32_t>(r.vmax_vd_s),
           Vec1<const int32_t>(r.dmax_vd_S));
        EXPECT_EQ(written, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        // Six levels in the ordinal table, a seventh asked for: refused.
        fn(path, int(path.size()), Vec1<const float>(r.vmax_vd), Vec1<const float>(r.dmax_vd), 6,
           Vec1<const int32_t>(r.m_nn_mem_vd2), written, 0.0, 0.01, 0.0, Vec1<const int32_t>(r.vmax_vd_s),
           Vec1<const int32_t>(r.dmax_vd_S));
        EXPECT_EQ(written, 1);
    }
}

// Damper elements (M_TYPE 6) as the solver writes them: the report takes
// each level's largest dashpot deformation (cm) and dashpot velocity (kine)
// from the damper's second record, over the steps and the level's dampers.
TEST(DamperReport, DamperElementsOfTheSolverGiveTheirDashpotMotion)
{
    // Members 1 and 5 columns; 2 in storey 2, 3 and 4 in storey 3 Maxwell
    // dampers. Per step the dampers' dashpot deformation [cm] and velocity
    // [kine], and a force that is neither.
    struct Step {
        double d[3], v[3];
    };
    const Step steps[] = {
        {{0.5, -1.25, 0.0}, {12.0, 30.5, -3.0}},
        {{-2.75, 0.5, 1.5}, {-45.5, 2.0, 8.0}},
        {{1.0, 0.25, -3.5}, {20.0, -60.25, 1.0}},
    };
    constexpr int memb = 5, S = 3;
    testkit::TempDir dir;
    std::array<int32_t, 29> flags{}, units{};
    flags[dyn::SLOT_STSP - 1] = 1;
    units[dyn::SLOT_STSP - 1] = 40;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(40, dir.file("stsp_d"), o);
    Array1<dyn::MemberData> members(memb);
    Array1<dyn::ElementData> elements(2);
    Array1<dyn::SCompModel> models;
    Array1<dyn::DamperState> dampers(3);
    for (int m = 1; m <= memb; ++m) {
        const bool damper = m >= 2 && m <= 4;
        members(m).element_type = damper ? 6 : 1;
        members(m).nm_element = damper ? 2 : 1;
        members(m).n_model_type = damper ? m - 1 : 1;
    }
    for (const Step& st : steps) {
        for (int k = 0; k < 3; ++k) {
            dampers(k + 1).dashpot_deformation = st.d[k];
            dampers(k + 1).indicator = st.v[k];
            dampers(k + 1).spring_deformation = 0.125;
            dampers(k + 1).F = 900.0;
        }
        dyn::WRITE_MEMBER_STEP_RECORDS(members, elements, memb, Vec1<const int32_t>(flags.data(), 29),
                                       Vec1<const int32_t>(units.data(), 29), 0, models, dampers);
    }
    recio::close(40);
    dyn::ResultCase c;
    c.set(dyn::RESULT_STSP_D, dir.file("stsp_d"));
    const std::vector<int32_t> codes{code(1, 1), code(10, 2), code(10, 3), code(10, 3), code(1, 4)};
    const std::vector<int32_t> member_element{1, 2, 2, 2, 1}, point_kind{1, 1}, m_type{1, 6};
    rg::DamperMaxima r;
    int status = -1;
    rg::CAL_DAMPER_REPORT(c, 6, S, memb, codes, Vec1<const int32_t>(point_kind), Vec1<const int32_t>(member_element),
                          Vec1<const int32_t>(m_type), r, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(r.D, 2);
    // Storey 2: damper 2 alone; storey 3: dampers 3 and 4 together.
    EXPECT_NEAR(r.dmax_vd[0], 2.75f, 1e-5f);
    EXPECT_EQ(r.dmax_vd_S[0], 2);
    EXPECT_NEAR(r.vmax_vd[0], 45.5f, 1e-4f);
    EXPECT_EQ(r.vmax_vd_s[0], 2);
    EXPECT_NEAR(r.dmax_vd[1], 3.5f, 1e-5f);
    EXPECT_EQ(r.dmax_vd_S[1], 3);
    EXPECT_NEAR(r.vmax_vd[1], 60.25f, 1e-4f);
    EXPECT_EQ(r.vmax_vd_s[1], 3);
}

TEST(DamperReport, RefusalsKeepTheEarlierResults)
{
    const DamperFile whole, short_file(2);
    rg::DamperMaxima r;
    int status = -1;
    rg::CAL_DAMPER_REPORT(whole.c, 6, 3, DamperFile::memb, whole.codes, Vec1<const int32_t>(whole.point_kind),
                          Vec1<const int32_t>(whole.member_element), Vec1<const int32_t>(whole.m_type), r, status);
    ASSERT_EQ(status, 0);
    const std::vector<float> before = r.vmax_vd;
    const std::vector<int32_t> no_dampers{code(1, 1), code(1, 2), code(4, 3), code(1, 3), code(1, 4)};
    dyn::ResultCase none;
    struct Case { const dyn::ResultCase* c; const std::vector<int32_t>* codes; int L, status; };
    const Case cases[] = {
        {&whole.c, &no_dampers, 6, 1}, {&none, &whole.codes, 6, 2}, {&short_file.c, &whole.codes, 6, 3},
        {&whole.c, &whole.codes, 0, 4}, {&whole.c, &whole.codes, 103, 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        rg::CAL_DAMPER_REPORT(*k.c, k.L, 3, DamperFile::memb, *k.codes, Vec1<const int32_t>(whole.point_kind),
                              Vec1<const int32_t>(whole.member_element), Vec1<const int32_t>(whole.m_type), r, status);
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(r.vmax_vd, before);
    }
}

// Two masses of 1 on the x freedoms of nodes 2 and 3, λ 100 and 900, modes
// (0.5, 1) and (−1, 0.5): periods 2π/10 and 2π/30; βx = φᵀM·1 / φᵀMφ =
// 1.5 / 1.25 = 1.2 and −0.5 / 1.25 = −0.4 with its sign; nothing in y, z.
// The iterative solvers' writer and the dense one head their tables
// differently; the reporter reads both.
TEST(EigenTable, PeriodsAndSignedFactorsFromEitherWriter)
{
    for (const bool dense : {false, true}) {
        SCOPED_TRACE(dense ? "dense" : "iterative");
        testkit::TempDir dir;
        dyn::ParameterC pc;
        pc.node = 3;
        pc.n_unknown = 2;
        Array1<dyn::NodeData> nodes(3);
        nodes(2).dof(1) = 1;
        nodes(3).dof(1) = 2;
        std::vector<double> lambda{100.0, 900.0}, vectors{0.5, 1.0, -1.0, 0.5}, omega(2), M{1.0, 1.0};
        std::vector<double> sums(27), w1(2), w2(2);
        std::vector<int32_t> diag{0, 1, 3}, table(18);
        dyn::PARTICIPATION_TABLE(pc, nodes, table);
        dyn::EigenRecord e;
        e.NMODE = 2;
        const std::vector<double> axes;
        const recio::OpenOptions o{recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false};
        recio::open(18, dir.file("omeg_d"), o);
        recio::open(19, dir.file("mode_d"), o);
        int status = -1;
        if (dense)
            dyn::MODE_TABLE_DENSE(1, 2, pc, e, nodes, dyn::NewmarkRecord{}, lambda, Mat1<double>(vectors, 2, 2), omega,
                                  M, axes, sums, w1, w2, 1, 19, 1, 18, status);
        else
            dyn::MODE_TABLE_REAL(1, 2, pc, e, nodes, dyn::NewmarkRecord{}, lambda, Mat1<double>(vectors, 2, 2), omega,
                                 M, diag, axes, sums, w1, w2, 1, 19, 1, 18, table, status);
        ASSERT_EQ(status, 0);
        recio::close_all();
        dyn::ResultCase c;
        c.set(dyn::RESULT_OMEG_D, dir.file("omeg_d"));
        std::vector<int32_t> no;
        std::vector<float> period, bx, by, bz;
        rg::READ_OMEG_D(c, no, period, bx, by, bz, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(no, (std::vector<int32_t>{1, 2}));
        const double two_pi = 2.0 * std::acos(-1.0);
        ASSERT_EQ(period.size(), 2u);
        EXPECT_NEAR(period[0], two_pi / 10.0, 1e-6);
        EXPECT_NEAR(period[1], two_pi / 30.0, 1e-6);
        ASSERT_EQ(bx.size(), 2u);
        EXPECT_NEAR(bx[0], 1.2, 1e-6);
        EXPECT_NEAR(bx[1], -0.4, 1e-6);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(by[k], 0.0f);
            EXPECT_EQ(bz[k], 0.0f);
        }
    }
}

TEST(EigenTable, RowsAndOverflowingFields)
{
    const std::vector<int32_t> no{1, 2, 3};
    const std::vector<float> period{0.5234f, 0.1745f, 1234.5f}, bx{1.2345f, -0.2345f, 0}, zero(3, 0.0f);
    testkit::TempDir out;
    for (const char* name : {"koyu.out", "koyu.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        auto fn = std::string(name) == "koyu.out" ? rg::WRITE_KOYU_HYO_OUT : rg::WRITE_KOYU_HYO_CSV;
        int status = -1;
        fn(path, int(path.size()), Vec1<const int32_t>(no), Vec1<const float>(period), Vec1<const float>(bx),
           Vec1<const float>(zero), Vec1<const float>(zero), 3, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        // More rows than modes: refused, the file as it was.
        fn(path, int(path.size()), Vec1<const int32_t>(no), Vec1<const float>(period), Vec1<const float>(bx),
           Vec1<const float>(zero), Vec1<const float>(zero), 4, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
    }
}

// A two-storey shear stick: node 1 at the base (no unknown), nodes 2 and 3
// at 300 and 600 cm with their x translation as unknowns 1 and 2. Modes
// (0.5, 1) and (1, −0.5) written to omeg_d and mode_d by the eigenvalue
// run's table writer; storey 2's member is entered top first.
struct ModeFiles {
    testkit::TempDir dir;
    dyn::ResultCase c;
    std::vector<float> xyz{0, 0, 0, 0, 0, 300, 0, 0, 600};
    std::vector<int32_t> ends{1, 2, 3, 2}, kinds{6, 6}, stories{1, 2};
    ModeFiles()
    {
        dyn::ParameterC pc;
        pc.node = 3;
        pc.n_unknown = 2;
        Array1<dyn::NodeData> nodes(3);
        nodes(2).dof(1) = 1;
        nodes(3).dof(1) = 2;
        std::vector<double> lambda{100.0, 900.0}, vectors{0.5, 1.0, 1.0, -0.5}, omega(2), M{1.0, 1.0};
        std::vector<double> sums(27), w1(2), w2(2);
        std::vector<int32_t> diag{0, 1, 3}, table(18);
        dyn::PARTICIPATION_TABLE(pc, nodes, table);
        dyn::EigenRecord e;
        e.NMODE = 2;
        const std::vector<double> axes;
        const recio::OpenOptions o{recio::Status::Replace, recio::Form::Formatted, recio::Access::Write, false};
        recio::open(18, dir.file("omeg_d"), o);
        recio::open(19, dir.file("mode_d"), o);
        int status = -1;
        dyn::MODE_TABLE_REAL(1, 2, pc, e, nodes, dyn::NewmarkRecord{}, lambda, Mat1<double>(vectors, 2, 2), omega, M,
                             diag, axes, sums, w1, w2, 1, 19, 1, 18, table, status);
        EXPECT_EQ(status, 0);
        recio::close_all();
        c.set(dyn::RESULT_OMEG_D, dir.file("omeg_d"));
        c.set(dyn::RESULT_MODE_D, dir.file("mode_d"));
    }
};

TEST(ModeFigure, LevelsOfTheChosenModeAndItsFile)
{
    const ModeFiles f;
    struct Case { int mode, status; std::array<float, 3> levels; };
    const Case cases[] = {
        {1, 0, {0.0f, 0.5f, 1.0f}},
        {2, 0, {0.0f, 1.0f, -0.5f}},
        {0, 0, {0.0f, 0.0f, 0.0f}},
        {3, 1, {0.0f, 0.0f, 0.0f}},   // not in the files: cleared, not the last mode's shape
    };
    std::array<float, 3> D{9, 9, 9};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        int status = -1;
        rg::PREPARE_MODE_ZU(f.c, 3, 2, D, 3, 1, f.xyz, f.ends, f.kinds, f.stories, status, k.mode);
        EXPECT_EQ(status, k.status);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(D[i], k.levels[i], 1e-5);
    }
    // A story whose upper level lies outside D_mode, a direction 4: refused.
    int status = -1;
    const std::vector<int32_t> high{1, 3};
    rg::PREPARE_MODE_ZU(f.c, 3, 2, D, 3, 1, f.xyz, f.ends, f.kinds, high, status, 1);
    EXPECT_EQ(status, 2);
    rg::PREPARE_MODE_ZU(f.c, 3, 2, D, 3, 4, f.xyz, f.ends, f.kinds, f.stories, status, 1);
    EXPECT_EQ(status, 2);

    rg::PREPARE_MODE_ZU(f.c, 3, 2, D, 3, 1, f.xyz, f.ends, f.kinds, f.stories, status, 1);
    ASSERT_EQ(status, 0);
    testkit::TempDir out;
    const std::string path = out.file("mode.out");
    rg::WRITE_MODE_ZU_OUT(path, int(path.size()), D, 2, 1, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / "mode.out"));
    rg::WRITE_MODE_ZU_OUT(path, int(path.size()), D, 3, 1, status);   // four levels asked of three
    EXPECT_EQ(status, 1);
}

TEST(ResponseSteps, ModeTranslationsAndStaticSteps)
{
    const ModeFiles f;
    int n_mode = -1;
    rg::READ_MODE_COUNT_REPORT(f.c, n_mode);
    EXPECT_EQ(n_mode, 2);
    rg::READ_MODE_COUNT_REPORT(dyn::ResultCase{}, n_mode);
    EXPECT_EQ(n_mode, 0);
    std::vector<float> mode(9, -1.0f);
    int error = -1;
    rg::READ_MODE_D(f.c, 3, 2, mode, error, 2);
    ASSERT_EQ(error, 0);
    EXPECT_NEAR(mode[3], 1.0f, 1e-5);    // node 2 X
    EXPECT_NEAR(mode[6], -0.5f, 1e-5);   // node 3 X
    EXPECT_EQ(mode[0], 0.0f);
    rg::READ_MODE_D(f.c, 3, 2, mode, error, 3);
    EXPECT_EQ(error, 2);
    EXPECT_EQ(mode[3], 0.0f);
    rg::READ_MODE_D(dyn::ResultCase{}, 3, 2, mode, error, 1);
    EXPECT_EQ(error, 1);

    // Three load steps of two nodes in disp_s, written by the static layout:
    // node n of step k holds (k, n, k + n); room for four steps.
    testkit::TempDir dir;
    recio::open(41, dir.file("disp_s"), {recio::Status::Replace, recio::Form::Unformatted, recio::Access::Write, false});
    for (int k = 1; k <= 3; ++k) {
        const std::vector<double> v{double(k), 1.0, k + 1.0, double(k), 2.0, k + 2.0};
        statsolve::WRITE_REAL_GROUP_STATIC(41, Vec1<const double>(v), 3);
    }
    recio::close(41);
    dyn::ResultCase c;
    c.set(22, dir.file("disp_s"));
    std::vector<float> a(4 * 2 * 3, -1.0f);
    int status = 0, steps = 4, read = 0;
    rg::READ_RESPONSE_STEPS_REPORT(c, 6, a, status, 0, 2, steps);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(a.back(), 0.0f);   // cleared by the open
    for (int slot = 0; slot < 4 && status != -1; ++slot) {
        status = 1;
        rg::READ_RESPONSE_STEPS_REPORT(c, 6, a, status, slot, 2, steps);
        if (status != -1) ++read;
    }
    EXPECT_EQ(read, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(a[2 * 6 + 5], 5.0f);   // step 3, node 2 z
    EXPECT_FALSE(recio::opened(85));
    status = 0;
    rg::READ_RESPONSE_STEPS_REPORT(c, 5, a, status, 0, 2, steps);   // nofc_s not in the case
    EXPECT_EQ(status, 1);
}

}  // namespace

