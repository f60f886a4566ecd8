// The story reports from result files the test writes through the dynamic
// solver's own writers, against values worked by hand for a two-storey
// portal, and the eight table files against golden CP932 files laid out by
// hand from those values. Edge cases of the selection and the sums as
// tables over small hand-made arrays.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "reportgen/core/data_listing.h"
#include "reportgen/core/members.h"
#include "reportgen/core/report_model.h"
#include "reportgen/core/static_qd.h"
#include "reportgen/core/story.h"
#include "reportgen/core/story_steps.h"
#include "reportgen/core/story_tables.h"
#include "structure/model/member_code.h"
#include "structure/model/model_records.h"
#include "structure/output/member_records.h"
#include "structure/output/node_records.h"
#include "structure/output/result_slots.h"
#include "structure/output/result_layout.h"

namespace {

namespace fs = std::filesystem;
const fs::path GOLDEN = fs::path(VARDO_SOURCE_DIR) / "reportgen/tests/data/story";

// The portal: columns 300 cm high at x = 0 and 600, two storeys; member 1 a
// brace (end digit 0) that the story sums and the floor weights leave out;
// member 5 a story-2 column entered top first; beams of stories 2 and 3.
//   nodes  1 (0,0,0) 2 (600,0,0) 3 (0,0,300) 4 (600,0,300) 5 (0,0,600) 6 (600,0,600)
// Step k (1..3) with factors f = 0.5, −1, 0.8 (storey 1), g = 0.5, 0.6, −1
// (storey-2 shears) and h = 0.2, −1, 0.9 (storey-2 drifts):
//   ux of level 2 = 2f, of level 3 = 2f + 1.5h; velocity 10·u, relative
//   acceleration 100·u, ground acceleration 50, −20, 30.
//   Qy at the i end: columns 100f, 50f (storey 1), 60g, 30g (storey 2);
//   N 40 and 20 in the storey-2 columns.
// Hand values: shears 150 (step 2), 90 (step 3); drifts 2 and 1.5 (step 2);
// drift ratios 150 and 200; overturning 150·3 + 90·3 = 720 and 270 kNm;
// floor maxima, floor 3: |u| 3.5, |v| 35, |a| 370 (step 2); floor 2: 2, 20,
// 220 (step 2); floor 1: acceleration 50 (step 1), nothing else.
// Weights 250, 250 at level 1, 150, 150 at level 2, 100, 100 at level 3:
// FF_mass 1000, 500, 200, above the first floor 500; coefficients
// 150 / 500 = 0.3 and 90 / 200 = 0.45.
struct Portal {
    static constexpr int node = 6, memb = 7, S = 3;
    testkit::TempDir dir;
    dyn::ResultCase c;
    std::vector<int32_t> codes = std::vector<int32_t>(memb);
    std::vector<int32_t> ends{1, 4, 1, 3, 2, 4, 3, 5, 6, 4, 3, 4, 5, 6};
    std::vector<float> coords{0, 0, 0, 600, 0, 0, 0, 0, 300, 600, 0, 300, 0, 0, 600, 600, 0, 600};
    std::vector<float> rotations = std::vector<float>(9 * memb, 0.0f);
    std::vector<int32_t> member_element{2, 1, 1, 1, 1, 1, 1};
    std::vector<int32_t> point_kind{1, 1}, m_type{1, 3}, spring_flag{1, 2};
    const double f[3] = {0.5, -1.0, 0.8}, g[3] = {0.5, 0.6, -1.0}, h[3] = {0.2, -1.0, 0.9};
    const double ground[3] = {50.0, -20.0, 30.0};

    explicit Portal(int steps_written = S)
    {
        // (member, x-frame, y-frame, story, kind, end digit)
        const int parts[memb][5] = {{1, 1, 1, 4, 0}, {1, 1, 1, 1, 1}, {1, 2, 1, 1, 1}, {1, 1, 2, 1, 1},
                                    {1, 2, 2, 1, 1}, {1, 1, 2, 2, 1}, {1, 1, 3, 2, 1}};
        for (int m = 0; m < memb; ++m)
            dyn::ENCODE_MEMBER_CODE(codes[std::size_t(m)], parts[m][0], parts[m][1], parts[m][4], parts[m][2],
                                    parts[m][3]);
        // Columns bottom first: x along +Z, y along X, z along Y; member 5
        // top first: x along −Z, y along X, z along −Y. Rows are global
        // components.
        const float up[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0}, down[9] = {0, 1, 0, 0, 0, -1, -1, 0, 0};
        for (int m : {2, 3, 4}) std::copy(up, up + 9, rotations.begin() + 9 * (m - 1));
        std::copy(down, down + 9, rotations.begin() + 9 * 4);
        write(steps_written);
        testkit::write_file(dir.file("mass"), "6\n1 0.0 250.0\n2 0.0 250.0\n3 0.0 150.0\n4 0.0 150.0\n"
                                              "5 0.0 100.0\n6 0.0 100.0\n");
        c.set(2, dir.file("mass"));
    }

    void open(std::array<int32_t, 29>& flags, std::array<int32_t, 29>& units, int slot, int unit, int kind,
              const char* name)
    {
        flags[std::size_t(slot - 1)] = 1;
        units[std::size_t(slot - 1)] = unit;
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(unit, dir.file(name), o);
        c.set(kind, dir.file(name));
    }

    void write(int steps)
    {
        std::array<int32_t, 29> flags{}, units{};
        open(flags, units, dyn::SLOT_DISP, 31, dyn::RESULT_DISP_D, "disp_d");
        open(flags, units, dyn::SLOT_VEL, 32, dyn::RESULT_VEL_D, "vel_d");
        open(flags, units, dyn::SLOT_ABSA, 33, dyn::RESULT_ABSA_D, "absa_d");
        open(flags, units, dyn::SLOT_STSP, 34, dyn::RESULT_STSP_D, "stsp_d");
        const Vec1<const int32_t> fl(flags.data(), 29), un(units.data(), 29);
        Array1<dyn::NodeData> nodes(node);
        Array1<dyn::MemberData> members(memb);
        Array1<dyn::ElementData> elements(2);
        Array1<dyn::SCompModel> models;
        dyn::ParameterC p;
        p.node = node;
        p.memb = memb;
        for (int i = 1; i <= node; ++i)
            for (int k = 1; k <= 6; ++k) nodes(i).dof(k) = 6 * (i - 1) + k;
        for (int m = 1; m <= memb; ++m) {
            members(m).node_i = ends[std::size_t(2 * (m - 1))];
            members(m).node_j = ends[std::size_t(2 * m - 1)];
            members(m).nm_element = member_element[std::size_t(m - 1)];
            members(m).element_type = m == 1 ? 3 : 1;
        }
        elements(1).M_TYPE = 1;
        elements(2).M_TYPE = 3;
        for (int k = 0; k < steps; ++k) {
            std::vector<double> d(6 * node, 0.0), v(d.size()), a(d.size());
            for (int i : {3, 4}) d[std::size_t(6 * (i - 1))] = 2.0 * f[k];
            for (int i : {5, 6}) d[std::size_t(6 * (i - 1))] = 2.0 * f[k] + 1.5 * h[k];
            for (std::size_t q = 0; q < d.size(); ++q) {
                v[q] = 10.0 * d[q];
                a[q] = 100.0 * d[q];
            }
            dyn::WRITE_NODE_STEP_RECORDS(nodes, members, node, memb, p, Vec1<const double>(d),
                                         Vec1<const double>(v), Vec1<const double>(a), Vec1<const double>(),
                                         Vec1<const double>(), fl, un, {ground[k], 0.0, 0.0}, 0);
            for (int m = 1; m <= memb; ++m) members(m).state_block.fill(0.0);
            members(1).state_block(2) = 999.0;   // the brace: never summed
            members(2).state_block(2) = 100.0 * f[k];
            members(3).state_block(2) = 50.0 * f[k];
            members(4).state_block(2) = 60.0 * g[k];
            members(5).state_block(2) = 30.0 * g[k];
            members(4).state_block(1) = 40.0;
            members(5).state_block(1) = 20.0;
            members(6).state_block(2) = 777.0;   // a beam: never summed
            dyn::WRITE_MEMBER_STEP_RECORDS(members, elements, memb, fl, un, 0, models);
        }
        recio::close_all();
    }
};

struct StoryResults {
    rg::StoryMemberTable table;
    rg::StorySteps steps;
    std::vector<float> m_shear;
    std::array<float, rg::STORY_ROOM> q{}, qs{}, d{}, ds{}, ratio{}, heights{}, h_m{}, moment{}, coef{};
    std::array<float, rg::STORY_ROOM + 1> ff{}, disp{}, vel{}, acc{}, level{};
    std::array<int32_t, rg::STORY_ROOM + 1> disp_s{}, vel_s{}, acc_s{};
    float q_all = -1, d_all = -1, w_above = -1;
    int status = -1;
    static Vec1<float> v(auto& a) { return Vec1<float>(a.data(), a.size()); }
    static Vec1<int32_t> vi(auto& a) { return Vec1<int32_t>(a.data(), a.size()); }
};

// The report's computation in the dialogs' order, for one direction.
StoryResults compute(const Portal& p, int direction)
{
    StoryResults r;
    const int N = 2;
    int status = -1, missing = -1;
    // Along X-frame 1, which holds every member; Z has no lines.
    const int per_line = direction == 2 ? 0 : 1;
    rg::BUILD_STORY_MEMBER_TABLE(r.table, N, p.memb, p.codes, 1, 0, 0, direction, per_line, 1, status);
    EXPECT_EQ(status, 0);
    rg::read_story_steps(p.c, Portal::S, p.node, p.memb, Vec1<const int32_t>(p.point_kind),
                         Vec1<const int32_t>(p.member_element), Vec1<const int32_t>(p.m_type), true, r.steps, status,
                         missing);
    EXPECT_EQ(status, 0);
    r.m_shear.assign(std::size_t(2 * N * Portal::S), -1.0f);
    rg::CAL_STORY_SHEAR_DRIFT(r.m_shear, Portal::S, p.memb, p.node, r.table.n_story_q, p.coords, p.ends,
                              r.steps.F_n_spring, r.steps.F_my_spring, r.steps.F_mz_spring, r.steps.F_disp,
                              p.rotations, r.table.m_shear_story, r.table.m_shear_mem, r.table.n_story_sel,
                              direction, p.spring_flag, r.d_all, r.q_all, r.v(r.d), r.v(r.q), r.v(r.ds), r.v(r.qs),
                              p.member_element, r.steps.F_qy_spring, r.steps.F_qz_spring, r.status);
    EXPECT_EQ(r.status, 0);
    r.heights[0] = r.heights[1] = 300.0f;
    rg::RATIO_OR_ZERO(r.v(r.d), r.v(r.ratio), N, r.v(r.heights));
    rg::overturning_moments(r.v(r.q), r.v(r.heights), N, r.v(r.h_m), r.v(r.moment));
    std::vector<int32_t> kinds(p.memb), stories(p.memb);
    for (int m = 0; m < p.memb; ++m) {
        int x = 0, y = 0, e = 0;
        rg::SPLIT_PACKED_NUMBER_REPORT(p.codes[std::size_t(m)], x, y, e, stories[std::size_t(m)],
                                       kinds[std::size_t(m)]);
    }
    r.level[0] = 0.0f;
    r.level[1] = 300.0f;
    r.level[2] = 600.0f;
    rg::CAL_STORY_RESPONSE_MAX(p.node, p.memb, r.v(r.disp), r.v(r.vel), r.v(r.acc), N + 1, direction, p.coords,
                               p.ends, kinds, stories, r.steps.F_disp, r.steps.F_vel, r.steps.F_accab, Portal::S,
                               r.vi(r.disp_s), r.vi(r.vel_s), r.vi(r.acc_s),
                               Vec1<const float>(r.level.data(), std::size_t(N + 1)), status);
    EXPECT_EQ(status, 0);
    rg::READ_FLOOR_WEIGHTS(p.c, r.v(r.ff), N, p.memb, p.node, r.w_above, p.ends, p.coords, p.codes, status);
    EXPECT_EQ(status, 0);
    rg::CAL_SHEAR_COEFF(r.v(r.ff), r.v(r.q), r.v(r.coef), N);
    return r;
}

TEST(StoryReports, PortalFromWrittenResultFiles)
{
    const Portal p;
    const StoryResults r = compute(p, 0);
    // Only the four columns, signed by their end digit 1.
    EXPECT_EQ(r.table.n_mem_sel, 4);
    EXPECT_EQ((std::vector<int32_t>(r.table.m_shear_mem.begin(), r.table.m_shear_mem.begin() + 4)),
              (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(r.table.m_shear_story[0], (std::array<int32_t, 2>{2, 1}));
    EXPECT_EQ(r.table.m_shear_story[1], (std::array<int32_t, 2>{4, 2}));
    struct Story { float q, qs, d, ds, ratio, moment, coef; };
    const Story want[2] = {{150, 2, 2, 2, 150, 720, 0.3f}, {90, 3, 1.5f, 2, 200, 270, 0.45f}};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s + 1);
        EXPECT_NEAR(r.q[std::size_t(s)], want[s].q, 1e-4);
        EXPECT_EQ(r.qs[std::size_t(s)], want[s].qs);
        EXPECT_NEAR(r.d[std::size_t(s)], want[s].d, 1e-5);
        EXPECT_EQ(r.ds[std::size_t(s)], want[s].ds);
        EXPECT_NEAR(r.ratio[std::size_t(s)], want[s].ratio, 1e-3);
        EXPECT_NEAR(r.moment[std::size_t(s)], want[s].moment, 1e-3);
        EXPECT_NEAR(r.coef[std::size_t(s)], want[s].coef, 1e-6);
    }
    EXPECT_NEAR(r.q_all, 150.0f, 1e-4);
    EXPECT_NEAR(r.d_all, 2.0f, 1e-5);
    // Storey 2 at step 3: shear 90 g = −90, drift 1.5 h = 1.35.
    EXPECT_NEAR(r.m_shear[std::size_t(2 * (Portal::S + 2))], -90.0f, 1e-4);
    EXPECT_NEAR(r.m_shear[std::size_t(2 * (Portal::S + 2) + 1)], 1.35f, 1e-5);
    struct Floor { float disp, vel, acc; int ds, vs, as; };
    const Floor floors[3] = {{0, 0, 50, 0, 0, 1}, {2, 20, 220, 2, 2, 2}, {3.5f, 35, 370, 2, 2, 2}};
    for (int fl = 0; fl < 3; ++fl) {
        SCOPED_TRACE(fl + 1);
        EXPECT_NEAR(r.disp[std::size_t(fl)], floors[fl].disp, 1e-5);
        EXPECT_NEAR(r.vel[std::size_t(fl)], floors[fl].vel, 1e-4);
        EXPECT_NEAR(r.acc[std::size_t(fl)], floors[fl].acc, 1e-3);
        EXPECT_EQ(r.disp_s[std::size_t(fl)], floors[fl].ds);
        EXPECT_EQ(r.vel_s[std::size_t(fl)], floors[fl].vs);
        EXPECT_EQ(r.acc_s[std::size_t(fl)], floors[fl].as);
    }
    EXPECT_NEAR(r.ff[0], 1000.0f, 1e-3);
    EXPECT_NEAR(r.ff[1], 500.0f, 1e-3);
    EXPECT_NEAR(r.ff[2], 200.0f, 1e-3);
    EXPECT_NEAR(r.w_above, 500.0f, 1e-3);
}

TEST(StoryReports, VerticalShearNegatesTheAxialForceOfAColumnEnteredTopFirst)
{
    // Z: storey 2 sums R·(N) of the bottom-first column (+40) and R·(−N) of
    // the top-first one, whose x axis points down (+20): 60 at every step.
    const Portal p;
    const StoryResults r = compute(p, 2);
    EXPECT_NEAR(r.q[1], 60.0f, 1e-4);
    EXPECT_EQ(r.qs[1], 1.0f);   // equal at every step: the first kept
    EXPECT_EQ(r.q[0], 0.0f);
    EXPECT_EQ(r.qs[0], 0.0f);
}

TEST(StoryReports, TablesMatchTheGoldenFiles)
{
    const Portal p;
    const StoryResults r = compute(p, 0);
    const int N = 2;
    const double N0 = 1.0, dt = 0.02, t0 = 0.5;   // step t at |(t − 1)·0.02 + 0.5|
    auto ro = [](const auto& a) { return Vec1<const float>(a.data(), a.size()); };
    auto ri = [](const auto& a) { return Vec1<const int32_t>(a.data(), a.size()); };
    using Writer = std::function<int(const std::string&)>;
    const std::pair<const char*, Writer> writers[] = {
        {"graph.out", [&](const std::string& f) { int s = -9; rg::WRITE_GRAPH_OUT(f, int(f.size()), ro(r.ratio), ro(r.acc), ro(r.moment), ro(r.q), N, s, 0, 1, 1); return s; }},
        {"graph.csv", [&](const std::string& f) { int s = -9; rg::WRITE_GRAPH_CSV(f, int(f.size()), ro(r.ratio), ro(r.acc), ro(r.moment), ro(r.q), N, s); return s; }},
        {"kasoku.out", [&](const std::string& f) { int s = -9; rg::WRITE_KASOKU_HYO_OUT(f, int(f.size()), ro(r.acc), ro(r.vel), ro(r.disp), 0, N, s, N0, dt, t0, ri(r.acc_s), ri(r.vel_s), ri(r.disp_s)); return s; }},
        {"kasoku.csv", [&](const std::string& f) { int s = -9; rg::WRITE_KASOKU_HYO_CSV(f, int(f.size()), ro(r.acc), ro(r.vel), ro(r.disp), 0, N, s, N0, dt, t0, ri(r.acc_s), ri(r.vel_s), ri(r.disp_s)); return s; }},
        {"souhen.out", [&](const std::string& f) { int s = -9; rg::WRITE_SOUHEN_HYO_OUT(f, int(f.size()), ro(r.ratio), ro(r.d), ro(r.ds), 0, N, N0, dt, t0, 1, 1, s); return s; }},
        {"souhen.csv", [&](const std::string& f) { int s = -9; rg::WRITE_SOUHEN_HYO_CSV(f, int(f.size()), ro(r.ratio), ro(r.d), ro(r.ds), 0, N, N0, dt, t0, 1, 1, s); return s; }},
        {"sousen.out", [&](const std::string& f) { int s = -9; rg::WRITE_SOUSEN_HYO_OUT(f, int(f.size()), ro(r.q), ro(r.coef), r.w_above, ro(r.qs), 0, N, N0, dt, t0, 1, 1, s); return s; }},
        {"sousen.csv", [&](const std::string& f) { int s = -9; rg::WRITE_SOUSEN_HYO_CSV(f, int(f.size()), ro(r.q), ro(r.coef), r.w_above, ro(r.qs), 0, N, N0, dt, t0, 1, 1, s); return s; }},
    };
    testkit::TempDir out;
    for (const auto& [name, write] : writers) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        EXPECT_EQ(write(path), 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
        // A folder that does not exist: refused, nothing written.
        const std::string nowhere = out.file("no/such/folder/") + name;
        EXPECT_NE(write(nowhere), 0);
        EXPECT_FALSE(fs::exists(nowhere));
    }
}

TEST(StoryReports, ShortAndMissingResultFilesAreReported)
{
    const Portal p(2);   // two of the three steps written
    rg::StorySteps steps;
    int status = -1, missing = 0;
    rg::read_story_steps(p.c, Portal::S, p.node, p.memb, Vec1<const int32_t>(p.point_kind),
                         Vec1<const int32_t>(p.member_element), Vec1<const int32_t>(p.m_type), true, steps, status,
                         missing);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(missing, dyn::RESULT_STSP_D);
    // The third step's slots read as zero, not as what was there before.
    for (std::size_t q = 2 * 5 * Portal::memb; q < steps.F_qy_spring.size(); ++q) EXPECT_EQ(steps.F_qy_spring[q], 0.0f);
    EXPECT_FALSE(recio::opened(dyn::STEP_READ_UNIT));

    const Portal whole;
    dyn::ResultCase no_velocity = whole.c;
    no_velocity.flag_a[dyn::RESULT_VEL_D - 1] = 0;
    rg::read_story_steps(no_velocity, Portal::S, whole.node, whole.memb, Vec1<const int32_t>(whole.point_kind),
                         Vec1<const int32_t>(whole.member_element), Vec1<const int32_t>(whole.m_type), true, steps,
                         status, missing);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(missing, dyn::RESULT_VEL_D);
    // Without the floors the velocities are not needed.
    rg::read_story_steps(no_velocity, Portal::S, whole.node, whole.memb, Vec1<const int32_t>(whole.point_kind),
                         Vec1<const int32_t>(whole.member_element), Vec1<const int32_t>(whole.m_type), false, steps,
                         status, missing);
    EXPECT_EQ(status, 0);

    // No mass file, or one naming a node outside the model: nothing set.
    std::array<float, 4> ff{-1, -1, -1, -1};
    float w = -1.0f;
    dyn::ResultCase no_mass = whole.c;
    no_mass.flag_a[1] = 0;
    rg::READ_FLOOR_WEIGHTS(no_mass, Vec1<float>(ff.data(), 4), 2, whole.memb, whole.node, w, whole.ends,
                           whole.coords, whole.codes, status);
    EXPECT_EQ(status, 1);
    testkit::write_file(whole.dir.file("mass"), "2\n1 0.0 250.0\n9 0.0 10.0\n");
    rg::READ_FLOOR_WEIGHTS(whole.c, Vec1<float>(ff.data(), 4), 2, whole.memb, whole.node, w, whole.ends,
                           whole.coords, whole.codes, status);
    EXPECT_EQ(status, 2);
    rg::READ_FLOOR_WEIGHTS(whole.c, Vec1<float>(ff.data(), 4), 102, whole.memb, whole.node, w, whole.ends,
                           whole.coords, whole.codes, status);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(ff[0], -1.0f);
    EXPECT_EQ(w, -1.0f);
}

// Step arrays beyond what can be had (here beyond what a vector can hold,
// so that nothing is allocated at all) are refused with the array's name,
// not thrown out of the report.
TEST(StoryReports, StepArraysThatCannotBeHadAreNamed)
{
    const Portal whole;
    rg::StorySteps steps;
    int status = -1, missing = -1;
    rg::read_story_steps(whole.c, INT32_MAX, whole.node, 1'000'000'000, Vec1<const int32_t>(whole.point_kind),
                         Vec1<const int32_t>(whole.member_element), Vec1<const int32_t>(whole.m_type), true, steps,
                         status, missing);
    EXPECT_EQ(status, 3);
    ASSERT_NE(steps.failed_array, nullptr);
    EXPECT_STREQ(steps.failed_array, "F_fay");
    EXPECT_TRUE(steps.F_fay.empty());
    EXPECT_TRUE(steps.F_stat_spring.empty());
    EXPECT_FALSE(recio::opened(dyn::STEP_READ_UNIT));
    EXPECT_STREQ(rg::allocation_failure_message(steps.failed_array), "Sorry! Memory allocation failure.[F_fay]");
    EXPECT_STREQ(rg::allocation_failure_message("m_shear_mem"), "Sorry! Memory allocation failure.[m_shear_mem]");
    EXPECT_STREQ(rg::allocation_failure_message(nullptr), "Sorry! Memory allocation failure.");

    rg::StaticQd qd;
    const char* failed = nullptr;
    rg::StoryModel model;
    model.member_count = 1'000'000'000;
    const std::array<int32_t, 1> stories{1};
    rg::CAL_STATIC_QD(whole.c, INT32_MAX, stories, model, 1, 1, 1, 0, 0, 0, qd, status, &failed);
    EXPECT_EQ(status, 9);
    ASSERT_NE(failed, nullptr);
    EXPECT_STREQ(failed, "F_fay");
}

int32_t code(int kind, int story, int x_frame, int y_frame, int end_digit)
{
    int32_t c = 0;
    dyn::ENCODE_MEMBER_CODE(c, x_frame, y_frame, end_digit, story, kind);
    return c;
}

// The dynamic solver's member records carry the shears; records of a code
// and four reals, as the console solver writes them, do not; an empty or
// absent file is left to the step reader to report.
TEST(StoryReports, MemberRecordsWithoutShearsAreTold)
{
    const Portal p;
    EXPECT_TRUE(rg::spring_steps_hold_shears(p.c));
    EXPECT_FALSE(recio::opened(dyn::STEP_READ_UNIT));
    struct Row {
        const char* name;
        int reals;     // a record's reals after its code; -1 no record
        bool shears;
    };
    for (const Row& row : {Row{"seven reals", 7, true}, Row{"four reals", 4, false}, Row{"empty file", -1, true}}) {
        SCOPED_TRACE(row.name);
        testkit::TempDir dir;
        const std::string path = dir.file("stsp_d");
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(41, path, o);
        const int32_t flag = 0;
        const float a = 1.0f, b = 2.0f, q = 3.0f, r = 4.0f;
        if (row.reals == 7) recio::write_record(41, flag, a, b, q, r, a, b, q);
        if (row.reals == 4) recio::write_record(41, flag, a, b, q, r);
        recio::close(41);
        dyn::ResultCase c = p.c;
        c.set(dyn::RESULT_STSP_D, path);
        EXPECT_EQ(rg::spring_steps_hold_shears(c), row.shears);
        EXPECT_FALSE(recio::opened(dyn::STEP_READ_UNIT));
    }
    dyn::ResultCase absent = p.c;
    absent.flag_a[dyn::RESULT_STSP_D - 1] = 0;
    EXPECT_TRUE(rg::spring_steps_hold_shears(absent));
}

TEST(SelectStoryMembers, SwitchesLinesAndSigns)
{
    const std::vector<int32_t> codes{code(1, 1, 1, 1, 1), code(4, 1, 1, 2, 0), code(5, 1, 2, 1, 1),
                                     code(6, 1, 1, 1, 1), code(7, 1, 1, 1, 3), code(10, 1, 2, 2, 1),
                                     code(1, 2, 1, 1, 1), 12345, code(2, 1, 1, 1, 1)};
    struct Case { int columns, braces, dampers, direction, per_line, line; std::vector<int32_t> want; };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, {1}},
        {0, 1, 0, 0, 0, 0, {-2, 3, 4, -5}},   // kinds 4 to 7 by the brace switch
        {0, 0, 1, 0, 0, 0, {6}},
        {1, 1, 1, 0, 1, 1, {1, -2, 4, -5}},   // X-frame 1
        {1, 1, 1, 1, 1, 2, {-2, 6}},          // Y-frame 2
        {1, 1, 1, 2, 1, 1, {}},               // a line in Z: nothing
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.columns << k.braces << k.dampers << " d" << k.direction << " l" << k.line);
        int count = 0;
        rg::SELECT_STORY_MEMBERS(count, int(codes.size()), codes, {}, k.columns, k.braces, k.dampers, k.direction,
                                 k.per_line, k.line, 1);
        EXPECT_EQ(count, int(k.want.size()));
        std::vector<int32_t> out(k.want.size() + 2, 0);
        count = 1;
        rg::SELECT_STORY_MEMBERS(count, int(codes.size()), codes, out, k.columns, k.braces, k.dampers, k.direction,
                                 k.per_line, k.line, 1);
        out.resize(std::size_t(count));
        EXPECT_EQ(out, k.want);
    }
    // A story without members repeats the running total; a table too large
    // for the story arrays is refused.
    rg::StoryMemberTable t;
    int status = -1;
    rg::BUILD_STORY_MEMBER_TABLE(t, 3, int(codes.size()), codes, 1, 0, 0, 0, 0, 0, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(t.m_shear_story[2], (std::array<int32_t, 2>{2, 3}));
    rg::BUILD_STORY_MEMBER_TABLE(t, 102, int(codes.size()), codes, 1, 0, 0, 0, 0, 0, status);
    EXPECT_EQ(status, 2);
    rg::BUILD_STORY_MEMBER_TABLE(t, 2, int(codes.size()), codes, 0, 0, 0, 0, 0, 0, status);
    EXPECT_EQ(status, 1);
}

// One story between z = 0 and z = 100: node pairs (1, 2), (3, 4), (5, 6),
// each member m from node 2m − 1 up to node 2m, drift 2 in X; lateral
// value Qy = 10 per member.
struct OneStory {
    int memb;
    std::vector<float> coords, disp, forces, zero, rotations;
    std::vector<int32_t> ends, element, flag{1};
    explicit OneStory(int m) : memb(m)
    {
        for (int i = 0; i < m; ++i) {
            coords.insert(coords.end(), {0, 0, 0, 0, 0, 100});
            disp.insert(disp.end(), {0, 0, 0, 2, 0, 0});
            ends.insert(ends.end(), {2 * i + 1, 2 * i + 2});
            element.push_back(1);
            // x along +Z, y along X: global X takes Qy.
            rotations.insert(rotations.end(), {0, 1, 0, 0, 0, 1, 1, 0, 0});
        }
        forces.assign(5 * std::size_t(m), 0.0f);
        for (int i = 0; i < m; ++i) forces[5 * std::size_t(i)] = 10.0f;
        zero.assign(forces.size(), 0.0f);
    }
    std::array<float, 2> run(const std::vector<int32_t>& entries, int direction, int& status) const
    {
        std::vector<float> shear(2);
        const std::array<std::array<int32_t, 2>, 1> story{{{int32_t(entries.size()), 1}}};
        std::array<float, 1> dm{}, qm{}, ds{}, qs{};
        float d_all = 0, q_all = 0;
        rg::CAL_STORY_SHEAR_DRIFT(shear, 1, memb, 2 * memb, 1, coords, ends, zero, zero, zero, disp, rotations, story,
                                  entries, 1, direction, flag, d_all, q_all, Vec1<float>(dm.data(), 1),
                                  Vec1<float>(qm.data(), 1), Vec1<float>(ds.data(), 1), Vec1<float>(qs.data(), 1),
                                  element, forces, zero, status);
        return {shear[0], shear[1]};
    }
};

TEST(CalStoryShearDrift, SignedEntriesAndRefusals)
{
    const OneStory s(2);
    struct Case { std::vector<int32_t> entries; float shear, drift; };
    const Case cases[] = {
        {{1, -2}, 10.0f, 4.0f},   // a negative brace: its drift added, not counted
        {{-1, -2}, 0.0f, 4.0f},   // all negative: the plain sum, no shear
        {{1, 2}, 20.0f, 2.0f},
    };
    for (const Case& k : cases) {
        int status = -1;
        const auto got = s.run(k.entries, 0, status);
        ASSERT_EQ(status, 0);
        EXPECT_EQ(got[0], k.shear);
        EXPECT_EQ(got[1], k.drift);
    }
    // Member 3 does not exist, a direction 3 has no component: refused, zeros.
    for (const auto& [entries, direction] : {std::pair{std::vector<int32_t>{1, 3}, 0},
                                             std::pair{std::vector<int32_t>{1}, 3}}) {
        int status = -1;
        const auto got = s.run(entries, direction, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(got[0], 0.0f);
    }
}

TEST(StoryHelpers, RatiosNegativesAndOverturning)
{
    const std::array<float, 3> drift{1.0f, 0.0f, 5e-11f}, height{300.0f, 300.0f, 300.0f};
    std::array<float, 3> ratio{-1, -1, -1};
    rg::RATIO_OR_ZERO(Vec1<const float>(drift.data(), 3), Vec1<float>(ratio.data(), 3), 3,
                      Vec1<const float>(height.data(), 3));
    EXPECT_EQ(ratio, (std::array<float, 3>{300.0f, 0.0f, 0.0f}));
    // Only the first value of each pair counts.
    int flag = 0;
    rg::ANY_NEGATIVE(flag, 2, 2, std::vector<float>{1, -1, 2, -2, 3, -3, 4, -4});
    EXPECT_EQ(flag, 0);
    rg::ANY_NEGATIVE(flag, 2, 2, std::vector<float>{1, 1, 2, 2, 3, 3, -4, 4});
    EXPECT_EQ(flag, 1);
    // Three stories of 4 m with shears 30, 20, 10: 240, 120, 40 kNm.
    const std::array<float, 3> q{30, 20, 10}, h{400, 400, 400};
    std::array<float, 3> hm{}, mo{};
    rg::overturning_moments(Vec1<const float>(q.data(), 3), Vec1<const float>(h.data(), 3), 3,
                            Vec1<float>(hm.data(), 3), Vec1<float>(mo.data(), 3));
    EXPECT_NEAR(mo[0], 240.0f, 1e-4);
    EXPECT_NEAR(mo[1], 120.0f, 1e-4);
    EXPECT_NEAR(mo[2], 40.0f, 1e-4);
}

TEST(CalStoryResponseMax, LowerEndsOnALevelAndSplitColumns)
{
    // Story-1 columns up to level 300 (levels 0, 300, 600): the lower end
    // 5e-6 off level 0 counts on it (floor 1), 2e-5 off does not (floor 2).
    // Displacements: node n moves n cm in X.
    const std::vector<float> coords{0, 0, 0.000005f, 0, 0, 300, 1, 0, 0.00002f, 1, 0, 300};
    const std::vector<int32_t> ends{1, 2, 3, 4}, kinds{1, 1}, stories{1, 1};
    const std::vector<float> d{1, 0, 0, 2, 0, 0, 3, 0, 0, 4, 0, 0};
    const std::array<float, 3> level{0, 300, 600};
    std::array<float, 3> dm{}, vm{}, am{};
    std::array<int32_t, 3> ds{}, vs{}, as{};
    int status = -1;
    rg::CAL_STORY_RESPONSE_MAX(4, 2, Vec1<float>(dm.data(), 3), Vec1<float>(vm.data(), 3), Vec1<float>(am.data(), 3),
                               3, 0, coords, ends, kinds, stories, d, d, d, 1, Vec1<int32_t>(ds.data(), 3),
                               Vec1<int32_t>(vs.data(), 3), Vec1<int32_t>(as.data(), 3),
                               Vec1<const float>(level.data(), 3), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(dm, (std::array<float, 3>{1, 4, 0}));
    EXPECT_EQ(ds, (std::array<int32_t, 3>{1, 1, 0}));
}

TEST(CalStoryResponseMax, TiesKeepTheEarlierMemberAndWithinOneTheEarlierStep)
{
    // Floor 1 beams, scanned member by member over every step: beam 1
    // reaches 5 at step 2 (node 1); beam 2 reaches 5 already at step 1 (node
    // 3) but only equals it, so step 2 stays. Floor 2: one beam whose j end
    // reaches 7 at step 2 and i end at step 3: step 2.
    const std::vector<float> coords(18, 0.0f);
    const std::vector<int32_t> ends{1, 2, 3, 4, 5, 6}, kinds{2, 2, 3}, stories{1, 1, 2};
    std::vector<float> d(3 * 6 * 3, 0.0f);
    auto set = [&](int step, int node, float v) { d[std::size_t(3 * ((step - 1) * 6 + node - 1))] = v; };
    set(2, 1, 5.0f);
    set(1, 3, -5.0f);
    set(3, 5, 7.0f);
    set(2, 6, -7.0f);
    const std::array<float, 2> level{0, 300};
    std::array<float, 2> dm{}, vm{}, am{};
    std::array<int32_t, 2> ds{}, vs{}, as{};
    int status = -1;
    rg::CAL_STORY_RESPONSE_MAX(6, 3, Vec1<float>(dm.data(), 2), Vec1<float>(vm.data(), 2), Vec1<float>(am.data(), 2),
                               2, 0, coords, ends, kinds, stories, d, d, d, 3, Vec1<int32_t>(ds.data(), 2),
                               Vec1<int32_t>(vs.data(), 2), Vec1<int32_t>(as.data(), 2),
                               Vec1<const float>(level.data(), 2), status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(dm, (std::array<float, 2>{5, 7}));
    EXPECT_EQ(ds, (std::array<int32_t, 2>{2, 2}));
    EXPECT_EQ(as, (std::array<int32_t, 2>{2, 2}));
}

TEST(ReadFloorWeights, SmallHeightDifferencesAndBraces)
{
    // A column whose ends differ by 0.05 cm puts both on level 1; a brace
    // reaching node 3 places nothing, so node 3 counts only in the total.
    testkit::TempDir dir;
    testkit::write_file(dir.file("mass"), "3\n1 0.0 10.0\n2 0.0 20.0\n3 0.0 40.0\n");
    dyn::ResultCase c;
    c.set(2, dir.file("mass"));
    const std::vector<float> coords{0, 0, 0, 0, 0, 0.05f, 5, 0, 300};
    const std::vector<int32_t> ends{1, 2, 1, 3}, codes{code(1, 1, 1, 1, 1), code(4, 1, 1, 1, 0)};
    std::array<float, 2> ff{};
    float w = 0;
    int status = -1;
    rg::READ_FLOOR_WEIGHTS(c, Vec1<float>(ff.data(), 2), 1, 2, 3, w, ends, coords, codes, status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(ff[0], 30.0f, 1e-4);
    EXPECT_EQ(ff[1], 0.0f);
    EXPECT_NEAR(w, 40.0f, 1e-4);
    std::array<float, 1> q{12}, coef{-1};
    rg::CAL_SHEAR_COEFF(Vec1<const float>(ff.data(), 2), Vec1<const float>(q.data(), 1), Vec1<float>(coef.data(), 1), 1);
    EXPECT_EQ(coef[0], 0.0f);   // nothing above level 1
}

// The portal under a static load in three load steps k: Qy of the columns
// 30k, 20k (storey 1) and 20k, 10k (storey 2); ux 0.5k at level 2 and 0.75k
// at level 3. Hand values: storey 1 Q 50k, δ 0.5k; storey 2 Q 30k, δ 0.25k.
struct StaticPortal {
    Portal p;
    std::vector<int32_t> element_type{3, 1, 1, 1, 1, 1, 1}, sections = std::vector<int32_t>(7, 2);
    explicit StaticPortal(int steps = 3)
    {
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(41, p.dir.file("stsp_s"), o);
        recio::open(42, p.dir.file("disp_s"), o);
        const float qy[7] = {0, 30, 20, 20, 10, 0, 0};
        for (int k = 1; k <= steps; ++k) {
            std::vector<statsolve::MemberSectionForces> members(7);
            for (std::size_t m = 0; m < 7; ++m) {
                auto& f = members[m];
                f.element_type = element_type[m];
                f.sections = sections[m];
                f.records.resize(std::size_t(statsolve::STSP_RECORD_COUNT(f.element_type, f.sections)));
                f.records[0].v[4] = qy[m] * float(k);
            }
            int status = -1;
            statsolve::WRITE_SECTION_FORCES_STATIC(41, members, status);
            EXPECT_EQ(status, 0);
            std::vector<double> d(3 * Portal::node, 0.0);
            for (int i : {3, 4}) d[std::size_t(3 * (i - 1))] = 0.5 * k;
            for (int i : {5, 6}) d[std::size_t(3 * (i - 1))] = 0.75 * k;
            statsolve::WRITE_REAL_GROUP_STATIC(42, Vec1<const double>(d), 3);
        }
        recio::close_all();
        p.c.set(rg::RESULT_STSP_S, p.dir.file("stsp_s"));
        p.c.set(rg::RESULT_DISP_S, p.dir.file("disp_s"));
    }
    rg::StoryModel model() const
    {
        rg::StoryModel m;
        m.node_count = Portal::node;
        m.member_count = Portal::memb;
        m.codes = p.codes;
        m.ends = p.ends;
        m.member_element = p.member_element;
        m.spring_flag = p.spring_flag;
        m.coords = p.coords;
        m.rotations = p.rotations;
        m.element_type = Vec1<const int32_t>(element_type);
        m.sections = Vec1<const int32_t>(sections);
        return m;
    }
};

TEST(StaticQd, CurvesOfChosenStoriesAndTheirFiles)
{
    const StaticPortal s;
    const std::vector<int32_t> stories{2, 1};
    rg::StaticQd qd;
    int status = -1;
    rg::CAL_STATIC_QD(s.p.c, 3, stories, s.model(), 1, 0, 0, 0, 0, 0, qd, status);
    ASSERT_EQ(status, 0);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        const std::size_t row1 = 2 * std::size_t(k - 1), row2 = 2 * std::size_t(3 + k - 1);
        EXPECT_NEAR(qd.m_shear[row1], 30.0f * float(k), 1e-4);
        EXPECT_NEAR(qd.m_shear[row1 + 1], 0.25f * float(k), 1e-6);
        EXPECT_NEAR(qd.m_shear[row2], 50.0f * float(k), 1e-4);
        EXPECT_NEAR(qd.m_shear[row2 + 1], 0.5f * float(k), 1e-6);
    }
    EXPECT_NEAR(qd.q_max_all, 150.0f, 1e-4);
    EXPECT_NEAR(qd.d_max_all, 1.5f, 1e-6);
    testkit::TempDir out;
    for (const char* name : {"qd.out", "qd.csv"}) {
        SCOPED_TRACE(name);
        const std::string path = out.file(name);
        int written = -1;
        if (std::string(name) == "qd.out")
            rg::WRITE_QD_OUT(path, int(path.size()), qd.m_shear, 3, 2, stories, 0, written, 0, 0);
        else
            rg::WRITE_QD_CSV(path, int(path.size()), qd.m_shear, 3, 2, stories, 0, written, 0, 0);
        EXPECT_EQ(written, 0);
        EXPECT_EQ(testkit::read_file(path), testkit::read_file(GOLDEN / name));
    }
}

TEST(StaticQd, RefusalsKeepThePreviousCurves)
{
    const StaticPortal whole;
    rg::StaticQd qd;
    int status = -1;
    const std::vector<int32_t> one{1};
    rg::CAL_STATIC_QD(whole.p.c, 3, one, whole.model(), 1, 0, 0, 0, 0, 0, qd, status);
    ASSERT_EQ(status, 0);
    const std::vector<float> before = qd.m_shear;
    const StaticPortal short_files(2);
    dyn::ResultCase no_disp = whole.p.c;
    no_disp.flag_a[rg::RESULT_DISP_S - 1] = 0;
    dyn::ResultCase no_stsp = whole.p.c;
    no_stsp.flag_a[rg::RESULT_STSP_S - 1] = 0;
    struct Case { const dyn::ResultCase* c; std::vector<int32_t> stories; int columns, status; };
    const Case cases[] = {
        {&whole.p.c, {}, 1, 1},
        {&whole.p.c, std::vector<int32_t>(21, 1), 1, 2},
        {&no_stsp, {1}, 1, 3},
        {&whole.p.c, {1}, 0, 4},            // no switch on: nothing selected
        {&no_disp, {1}, 1, 5},
        {&short_files.p.c, {1}, 1, 6},      // two load steps of three
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.status);
        rg::CAL_STATIC_QD(*k.c, 3, k.stories, whole.model(), k.columns, 0, 0, 0, 0, 0, qd, status);
        EXPECT_EQ(status, k.status);
        EXPECT_EQ(qd.m_shear, before);
    }
}

}  // namespace

// The shipped example case (three storeys, 2 x 1 bays): its mass file puts
// 6 x 240 kN of second-stage weight on each of levels 2 and 3 and 6 x 180 kN
// on the roof, none on the supports; storey-1 columns rise from level 1 to
// 2 and the beams of story s lie on level s. The input-data listing sums
// each level's own weight (roof 1080, 3F 1440, 2F 1440, 1F 0, all 3960);
// the shear coefficient divides by what a story carries, the weights
// accumulated from the top (3960, 3960, 2520, 1080) with 3960 above the
// first floor.
TEST(FloorWeights, ExampleCaseByTheListingsRuleAndTheShearCoefficientsRule)
{
    const fs::path example = fs::path(VARDO_SOURCE_DIR) / "examples/frame3-story";
    casehub::Session session;
    ASSERT_TRUE(session.load((example / "frame3-story.ctl").string()).result.ok());
    dyn::ResultCase c;
    for (int k = 1; k <= casehub::KIND_COUNT; ++k)
        if (session.flag_a(k) == 1) c.set(k, session.path(k));
    rg::ReportInfo info;
    int status = -1;
    std::string why;
    rg::READ_INFO_FILE(c, info, status, why);
    ASSERT_EQ(status, 0) << why;
    ASSERT_EQ(info.n_story, 3);
    ASSERT_EQ(info.n_floor, 4);
    std::vector<float> levels = info.floor_level;
    rg::ReportModel m;
    rg::READ_INITIAL_DATA(session, c, {1, 1, 1}, 0, 0.0f, levels, m, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(m.member_count(), 39);

    // The listing's rule.
    testkit::TempDir dir;
    const std::string list = dir.file("list.out");
    rg::OPEN_DATA_LIST(list, int(list.size()), 0, status);
    ASSERT_EQ(status, 0);
    recio::open(52, session.path(2), {.status = recio::Status::Old, .access = recio::Access::Read});
    rg::LIST_LUMPED_MASSES(52, status, m.node_count(), m.member_count(), info.n_floor, m.coords(), m.ends(),
                           m.memb_kind, m.memb_story);
    EXPECT_EQ(status, 0);
    rg::OPEN_DATA_LIST(list, int(list.size()), 1, status);
    std::vector<std::pair<std::string, double>> sums;
    for (const std::string& line : testkit::lines_of(testkit::read_file(list)))
        if (line.find("重量(kN)＝") != std::string::npos)
            sums.emplace_back(line.substr(0, line.find("重量")), std::stod(line.substr(line.size() - 15)));
    const std::vector<std::pair<std::string, double>> expected{
        {"    RF", 1080.0}, {"    3F", 1440.0}, {"    2F", 1440.0}, {"    1F", 0.0}, {"    全", 3960.0}};
    ASSERT_EQ(sums.size(), expected.size());
    for (std::size_t k = 0; k < sums.size(); ++k) {
        EXPECT_EQ(sums[k].first, expected[k].first) << k;
        EXPECT_NEAR(sums[k].second, expected[k].second, 0.005) << k;
    }

    // The shear coefficient's rule.
    std::array<float, 4> ff{};
    float above = 0.0f;
    rg::READ_FLOOR_WEIGHTS(c, Vec1<float>(ff.data(), 4), 3, m.member_count(), m.node_count(), above, m.ends(),
                           m.coords(), m.codes(), status);
    ASSERT_EQ(status, 0);
    const std::array<double, 4> carried{3960.0, 3960.0, 2520.0, 1080.0};
    for (std::size_t f = 0; f < 4; ++f) EXPECT_NEAR(ff[f], carried[f], 0.01) << f + 1;
    EXPECT_NEAR(above, 3960.0, 0.01);
    // Story shears of 792, 504 and 216 kN give 0.2 for every story.
    const std::array<float, 3> q{792.0f, 504.0f, 216.0f};
    std::array<float, 3> coef{};
    rg::CAL_SHEAR_COEFF(Vec1<const float>(ff.data(), 4), Vec1<const float>(q.data(), 3), Vec1<float>(coef.data(), 3), 3);
    for (float k : coef) EXPECT_NEAR(k, 0.2f, 1e-6f);
}

namespace {

// Members on an elastic beam (M_TYPE 1: its two ends), a beam with a
// centre section (12: three), a spring (2: two ends) and an element the
// model lacks: the records the static solver writes per step.
TEST(StaticQd, RecordShapesOfTheMembersElements)
{
    rg::ReportModel m;
    dyn::disp::StaticDisplayModel& d = m.display;
    d.node_count = 2;
    d.member_count = 4;
    d.element_count = 3;
    d.allocate();
    const int32_t m_types[] = {1, 12, 2};
    for (std::size_t e = 1; e <= 3; ++e) {
        d.element_model_type(e) = m_types[e - 1];
        d.element_layout_kind(e) = dyn::disp::point_pattern_of(m_types[e - 1]);
    }
    for (std::size_t i = 1; i <= 4; ++i) d.member_element(i) = int32_t(i == 4 ? 9 : i);
    std::vector<int32_t> types, sections;
    rg::STSP_S_RECORD_SHAPES(m, types, sections);
    EXPECT_EQ(types, (std::vector<int32_t>{1, 12, 2, 0}));
    EXPECT_EQ(sections, (std::vector<int32_t>{2, 3, 2, 2}));
    const int records[] = {2, 3, 2};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(statsolve::STSP_RECORD_COUNT(types[i], sections[i]), records[i]) << i;
}

}  // namespace
