// The step readers read back what the result writers wrote in the test:
// every value where the writer put it, the step protocol (open, steps, end,
// close), short files, refused indices and the section-point rules of the
// spring layouts, against values worked out by hand from the writer's inputs.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "structure/model/model_globals.h"
#include "structure/model/model_records.h"
#include "structure/output/maxima_files.h"
#include "structure/output/member_records.h"
#include "structure/output/node_forces.h"
#include "structure/output/node_records.h"
#include "structure/casefiles/result_case.h"
#include "structure/output/result_slots.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace dyn;
namespace fs = std::filesystem;

struct Slots {
    std::array<int32_t, 29> flags{}, units{};
    Vec1<const int32_t> f() const { return Vec1<const int32_t>(flags.data(), 29); }
    Vec1<const int32_t> u() const { return Vec1<const int32_t>(units.data(), 29); }
    void open(int slot, int unit, const std::string& name)
    {
        flags[std::size_t(slot - 1)] = 1;
        units[std::size_t(slot - 1)] = unit;
        recio::OpenOptions o;
        o.status = recio::Status::Replace;
        o.form = recio::Form::Unformatted;
        o.access = recio::Access::Write;
        recio::open(unit, name, o);
    }
};

// Nodes with six unknowns each, numbered node by node, no local axes;
// members from node m to node m + 1 with identity end axes, so that a
// member's end displacements in its axes are the nodes' own.
struct Frame {
    int node, memb;
    Array1<NodeData> nodes;
    Array1<MemberData> members;
    ParameterC p;
    std::vector<double> end_axes;
    Frame(int n) : node(n), memb(n - 1), nodes(n), members(std::max(n - 1, 1)), end_axes(18 * std::size_t(n), 0.0)
    {
        p.node = node;
        p.memb = memb;
        for (int i = 1; i <= node; ++i)
            for (int k = 1; k <= 6; ++k) nodes(i).dof(k) = 6 * (i - 1) + k;
        for (int m = 1; m <= memb; ++m) {
            members(m).node_i = m;
            members(m).node_j = m + 1;
            for (int k = 1; k <= 12; ++k) members(m).end_unknown(k) = 6 * (m - 1) + k;
            for (int e = 0; e < 2; ++e)
                for (int i = 0; i < 3; ++i) end_axes[18 * std::size_t(m - 1) + 9 * std::size_t(e) + 4 * std::size_t(i)] = 1.0;
        }
    }
    // Unknown u of step s: 1000 s + u (exact in single precision).
    std::vector<double> state(int s, double scale = 1.0) const
    {
        std::vector<double> x(6 * std::size_t(node));
        for (std::size_t u = 0; u < x.size(); ++u) x[u] = scale * (1000.0 * s + double(u + 1));
        return x;
    }
    // Writes `steps` steps of disp_d, vel_d (half the displacement) and shar_d.
    void write(int steps) const
    {
        Slots s;
        s.open(SLOT_DISP, 31, "disp_d");
        s.open(SLOT_VEL, 32, "vel_d");
        s.open(SLOT_SHAR, 33, "shar_d");
        const std::vector<double> zero(6 * std::size_t(node), 0.0);
        for (int k = 0; k < steps; ++k) {
            const auto d = state(k), v = state(k, 0.5);
            WRITE_NODE_STEP_RECORDS(nodes, members, node, memb, p, Vec1<const double>(d), Vec1<const double>(v),
                                    Vec1<const double>(zero), Vec1<const double>(), Vec1<const double>(end_axes),
                                    s.f(), s.u(), {0.0, 0.0, 0.0}, 0);
        }
        recio::close_all();
    }
};

ResultCase case_of(std::initializer_list<std::pair<int, const char*>> files)
{
    ResultCase c;
    for (const auto& [kind, name] : files) c.set(kind, (fs::current_path() / name).string());
    return c;
}

struct ResultReaders : testing::Test {
    fs::path started = fs::current_path();
    void SetUp() override { fs::current_path(testkit::scratch()); }
    void TearDown() override
    {
        recio::close_all();
        fs::current_path(started);
    }
};

// Loads steps through the protocol until the reader reports the end; returns
// the calls that read a step.
template <class Read> int load(Read read, int& status, int most)
{
    status = 0;
    read(0);
    if (status != 0) return -1;
    int k = 0;
    for (status = 1; k < most; ++k) {
        read(k);
        if (status == -1) break;
    }
    const int loaded = k;
    int close = -1;
    std::swap(status, close);
    read(0);
    std::swap(status, close);
    return loaded;
}

TEST_F(ResultReaders, NodeAndMemberStepsReadBackWhereTheWriterPutThem)
{
    const Frame f(4);
    f.write(6);
    const ResultCase c = case_of({{RESULT_DISP_D, "disp_d"}, {RESULT_VEL_D, "vel_d"}, {RESULT_SHAR_D, "shar_d"}});
    struct Case { int selector; double scale; };
    for (const Case& k : {Case{1, 1.0}, Case{2, 0.5}}) {
        SCOPED_TRACE(k.selector);
        int steps = 8, status = 0;   // the caller sized for 8 stored steps
        std::vector<float> a(8 * 4 * 3, -1.0f);
        const int read = load([&](int step) { READ_STEP_RECORD(c, k.selector, a, status, step, f.node, steps); },
                              status, 8);
        EXPECT_EQ(read, 6);
        EXPECT_EQ(steps, 6);   // the end of the file at step 6 counts six
        EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
        for (int s = 0; s < 6; ++s)
            for (int i = 1; i <= 4; ++i)
                for (int x = 1; x <= 3; ++x)
                    EXPECT_EQ(a[std::size_t((s * 4 + i - 1) * 3 + x - 1)], float(k.scale * (1000.0 * s + 6 * (i - 1) + x)));
        for (std::size_t q = 6 * 12; q < a.size(); ++q) EXPECT_EQ(a[q], 0.0f);   // cleared by the open
    }
    int steps = 6, status = 0;
    std::vector<float> m(6 * 3 * 12);
    EXPECT_EQ(load([&](int step) { READ_SHAR_D(c, m, status, step, f.memb, steps); }, status, 6), 6);
    // Member 2, step 4: the twelve unknowns of nodes 2 and 3.
    for (int q = 1; q <= 12; ++q) EXPECT_EQ(m[std::size_t((4 * 3 + 1) * 12 + q - 1)], float(4000 + 6 + q));
}

TEST_F(ResultReaders, DibmDReadsBackItsHeadersAndShearSpringRecords)
{
    // Two shear springs along the frame: header c = 1.1 and reciprocal yield
    // deformations of 1 (stiffness and yield places equal, 1/0 left 0);
    // a step record is the j-end minus i-end translation, 6 per component
    // between neighbouring nodes of Frame::state.
    Frame f(3);
    Array1<ElementData> elements(1);
    elements(1).place(1) = 2.0;
    elements(1).place(12) = 2.0;
    elements(1).place(13) = 2.0;
    for (int m = 1; m <= f.memb; ++m) {
        f.members(m).element_type = 2;
        f.members(m).nm_element = 1;
    }
    const Array1<SCompModel> models;
    Slots s;
    s.open(SLOT_DIBM, 34, "dibm_d");
    const std::vector<double> d = f.state(1);
    for (int mode : {0, 1})
        WRITE_DIBM_D(mode, f.members, elements, f.nodes, f.memb, s.f(), s.u(), 0, models, Vec1<const double>(d),
                     Vec1<const double>(f.end_axes));
    recio::close_all();

    ASSERT_TRUE(open_result_file(case_of({{RESULT_DIBM_D, "dibm_d"}}), RESULT_DIBM_D, STEP_READ_UNIT, true));
    for (int m = 1; m <= f.memb; ++m) {
        std::array<float, 4> h{};
        ASSERT_EQ(READ_DIBM_D_HEADER(STEP_READ_UNIT, h), 0);
        EXPECT_EQ(h, (std::array<float, 4>{1.1f, 0.0f, 1.0f, 1.0f}));
    }
    for (int m = 1; m <= f.memb; ++m) {
        std::array<float, 3> v{};
        ASSERT_EQ(READ_DIBM_D_RECORD(STEP_READ_UNIT, v), 0);
        EXPECT_EQ(v, (std::array<float, 3>{6.0f, 6.0f, 6.0f}));
    }
    std::array<float, 3> v{};
    EXPECT_EQ(READ_DIBM_D_RECORD(STEP_READ_UNIT, v), -1);
}

TEST_F(ResultReaders, FileEndingInsideAStepKeepsTheNodesReadBeforeIt)
{
    const Frame f(5);
    f.write(10);
    // Cut step 7 after its second node: 7 steps of 5 records, 2 more.
    fs::resize_file("disp_d", (7 * 5 + 2) * 20 + 7);
    const ResultCase c = case_of({{RESULT_DISP_D, "disp_d"}});
    int steps = 10, status = 0;
    std::vector<float> a(10 * 5 * 3, -1.0f);
    EXPECT_EQ(load([&](int step) { READ_STEP_RECORD(c, 1, a, status, step, f.node, steps); }, status, 10), 7);
    EXPECT_EQ(steps, 7);
    const std::size_t slot7 = 7 * 15;
    EXPECT_EQ(a[slot7 + 0], 7001.0f);   // node 1 x
    EXPECT_EQ(a[slot7 + 5], 7009.0f);   // node 2 z
    for (std::size_t q = slot7 + 6; q < slot7 + 15; ++q) EXPECT_EQ(a[q], 0.0f);
}

TEST_F(ResultReaders, CancelledLoadKeepsTheStepsReadAndClosesTheFile)
{
    const Frame f(3);
    f.write(10);
    const ResultCase c = case_of({{RESULT_DISP_D, "disp_d"}});
    int steps = 10, status = 0;
    std::vector<float> a(10 * 3 * 3, -1.0f);
    // The user stops after step 3: four steps read, the close call ends it.
    EXPECT_EQ(load([&](int step) { READ_STEP_RECORD(c, 1, a, status, step, f.node, steps); }, status, 4), 4);
    EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
    EXPECT_EQ(a[3 * 9], 3001.0f);
    EXPECT_EQ(a[4 * 9], 0.0f);
    EXPECT_EQ(steps, 10);   // untouched: the file did not end
}

// A caller that fills slots out of order (the file is read in its order,
// each call into the slot it names) still finds every slot no read wrote
// cleared once the unit is closed, and the slots it read keep their values.
TEST_F(ResultReaders, SlotsSkippedOrLeftBehindAreClearedByTheClose)
{
    const Frame f(2);
    f.write(6);
    const ResultCase c = case_of({{RESULT_DISP_D, "disp_d"}});
    int steps = 6, status = 0;
    std::vector<float> a(6 * 2 * 3, -1.0f);
    READ_STEP_RECORD(c, 1, a, status, 0, f.node, steps);
    ASSERT_EQ(status, 0);
    status = 1;
    READ_STEP_RECORD(c, 1, a, status, 3, f.node, steps);   // stored step 0 into slot 3
    READ_STEP_RECORD(c, 1, a, status, 1, f.node, steps);   // stored step 1 into slot 1
    ASSERT_EQ(status, 1);
    status = -1;
    READ_STEP_RECORD(c, 1, a, status, 0, f.node, steps);
    EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
    const float expected[6] = {0.0f, 1001.0f, 0.0f, 1.0f, 0.0f, 0.0f};   // node 1 x of each slot
    for (int s = 0; s < 6; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(a[std::size_t(s) * 6], expected[s]);
        EXPECT_EQ(a[std::size_t(s) * 6 + 5], expected[s] == 0.0f ? 0.0f : expected[s] + 8.0f);   // node 2 z
    }
}

TEST_F(ResultReaders, UnavailableFilesAndStepsPastTheArray)
{
    const Frame f(2);
    f.write(5);
    ResultCase c = case_of({{RESULT_DISP_D, "disp_d"}});
    std::vector<float> a(3 * 2 * 3, -1.0f);
    int steps = 3, status = 0;
    READ_STEP_RECORD(c, 2, a, status, 0, f.node, steps);   // vel_d: flag A not 1
    EXPECT_EQ(status, 1);
    EXPECT_EQ(a[0], -1.0f);   // not cleared
    status = 0;
    READ_STEP_RECORD(c, 7, a, status, 0, f.node, steps);   // no such selector
    EXPECT_EQ(status, 1);
    c.set(RESULT_VEL_D, "no_such_file");
    status = 0;
    READ_STEP_RECORD(c, 2, a, status, 0, f.node, steps);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
    // Five steps on file, room for three: the fourth is refused as an end.
    EXPECT_EQ(load([&](int step) { READ_STEP_RECORD(c, 1, a, status, step, f.node, steps); }, status, 5), 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(a.back(), 2009.0f);   // node 2 z (unknown 9) of step 2
}

TEST_F(ResultReaders, NodeForcesRaiseTheLargestValue)
{
    Array1<NodeData> nodes(2);
    Slots s;
    s.open(SLOT_NOFC, 34, "nofc_d");
    const std::vector<double> w1{1.0, 2.0, 3.0, -4.0, 5.0, 0.5}, w2{-7.5, 1.0, 0.0, 2.0, 2.0, 2.0};
    for (const auto* w : {&w1, &w2})
        WRITE_NODE_FORCE_RECORDS(Vec1<const double>(*w), nodes, Vec1<const double>(), 2, 1, 34, 0);
    recio::close_all();
    const ResultCase c = case_of({{RESULT_NOFC_D, "nofc_d"}});
    std::vector<float> a(2 * 2 * 3);
    int status = 0;
    float largest = 0.0f;
    READ_STEP_RECORD2(c, 5, a, status, 0, 2, largest);
    ASSERT_EQ(status, 0);
    status = 1;
    READ_STEP_RECORD2(c, 5, a, status, 0, 2, largest);
    EXPECT_EQ(largest, 5.0f);
    READ_STEP_RECORD2(c, 5, a, status, 1, 2, largest);
    EXPECT_EQ(largest, 7.5f);
    EXPECT_EQ(a[6], -7.5f);
    READ_STEP_RECORD2(c, 5, a, status, 2, 2, largest);
    EXPECT_EQ(status, -1);
}

// Member 1 (writer type 5, display kind 1, M_TYPE 5): two section points,
// the second's first value scaled into point 3. Member 2 (type 12, kind 3,
// M_TYPE 13): records i end, j end, centre into points 1, 3, 2, then the
// fourth values exchanged.
struct Springs {
    Array1<MemberData> members{2};
    Array1<ElementData> elements{2};
    std::array<int32_t, 2> member_element{1, 2}, point_kind{1, 3}, m_type{5, 13};
    Springs()
    {
        elements(2).ANP = 10.0;   // capacity ratio (N / 10)²
        members(1).element_type = 5;
        members(1).nm_element = 1;
        members(2).element_type = 12;
        members(2).nm_element = 2;
    }
    void write(int steps)
    {
        Slots s;
        s.open(SLOT_STSP, 35, "stsp_d");
        for (int k = 0; k < steps; ++k) {
            for (int q = 1; q <= 18; ++q) {
                members(1).state_block(q) = 2.0 + 10 * k;
                members(2).state_block(q) = 0.0;
            }
            members(2).state_block(1) = 1.0;    // i end N
            members(2).state_block(7) = 2.0;    // j end N
            members(2).state_block(13) = 3.0;   // centre N
            members(2).state_block(17) = 4.0;   // centre My
            WRITE_MEMBER_STEP_RECORDS(members, elements, 2, s.f(), s.u(), 0, S_COMP_MODEL);
        }
        recio::close_all();
    }
};

TEST_F(ResultReaders, SpringStressFollowsThePointRulesAndReportsTheEnd)
{
    Springs sp;
    sp.write(3);
    const ResultCase c = case_of({{RESULT_STSP_D, "stsp_d"}});
    const std::size_t slots = 4 * 2 * 5;   // room for four steps
    std::vector<int32_t> codes(slots, -9);
    std::array<std::vector<float>, 7> v;
    for (auto& x : v) x.assign(slots, -9.0f);
    int status = 0;
    auto read = [&](int step) {
        READ_SPRING_STRESS(c, status, step, 2, Vec1<const int32_t>(sp.point_kind.data(), 2),
                           Vec1<const int32_t>(sp.member_element.data(), 2), codes, v[3], v[0], v[1], v[2],
                           Vec1<const int32_t>(sp.m_type.data(), 2), v[6], v[4], v[5]);
    };
    EXPECT_EQ(load(read, status, 4), 3);
    auto at = [&](int value, int step, int member, int point) {
        return v[std::size_t(value - 1)][std::size_t(step * 10 + (member - 1) * 5 + point - 1)];
    };
    // Member 1, step 1: value 1 is 12 at both points, 1 200 000 at point 3.
    EXPECT_EQ(at(1, 1, 1, 1), 12.0f);
    EXPECT_EQ(at(1, 1, 1, 2), 12.0f);
    EXPECT_EQ(at(1, 1, 1, 3), 1200000.0f);
    EXPECT_EQ(at(1, 1, 1, 4), -9.0f);   // points 4 and 5 never written
    // Member 2: N at the ends and centre, ratios 0.01, 0.04, 0.09.
    EXPECT_EQ(at(1, 2, 2, 1), 1.0f);
    EXPECT_EQ(at(1, 2, 2, 2), 3.0f);
    EXPECT_NEAR(at(1, 2, 2, 3), 9000.0f, 0.01f);   // centre ratio x 100000
    EXPECT_EQ(at(2, 2, 2, 2), 4.0f);               // centre My
    EXPECT_NEAR(at(4, 2, 2, 2), 0.04f, 1e-7f);     // j-end ratio
    EXPECT_NEAR(at(4, 2, 2, 3), 0.01f, 1e-7f);     // i-end ratio
    EXPECT_EQ(codes[10], 0);
    EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
}

TEST_F(ResultReaders, SpringStressRefusesElementsOutsideTheModel)
{
    Springs sp;
    sp.write(1);
    const ResultCase c = case_of({{RESULT_STSP_D, "stsp_d"}});
    std::vector<int32_t> codes(10);
    std::vector<float> v(10);
    struct Case { std::array<int32_t, 2> element, kind; };
    const Case cases[] = {{{1, 3}, {1, 3}}, {{1, 0}, {1, 3}}, {{1, 2}, {1, 5}}};
    for (const Case& k : cases) {
        int status = 0;
        READ_SPRING_STRESS(c, status, 0, 2, Vec1<const int32_t>(k.kind.data(), 2),
                           Vec1<const int32_t>(k.element.data(), 2), codes, v, v, v, v,
                           Vec1<const int32_t>(sp.m_type.data(), 2), v, v, v);
        ASSERT_EQ(status, 0);
        status = 1;
        READ_SPRING_STRESS(c, status, 0, 2, Vec1<const int32_t>(k.kind.data(), 2),
                           Vec1<const int32_t>(k.element.data(), 2), codes, v, v, v, v,
                           Vec1<const int32_t>(sp.m_type.data(), 2), v, v, v);
        EXPECT_EQ(status, -1);
        EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
    }
}

// Two listed members: 3 (type 12, three sections) and 5 (type 11, two):
// B = {3, 2}. Section k has k + 1 fibres; fibre q of section k in step s has
// stress 100 s + 10 k + q and strain minus that.
struct FibreFile {
    StbmHeader header{};
    void write(int steps)
    {
        Array1<MemberData> members(5);
        Array1<ElementData> elements(2);
        members(3).element_type = 12;
        members(3).nm_element = 1;
        members(5).element_type = 11;
        members(5).nm_element = 2;
        for (int e = 1; e <= 2; ++e)
            for (int s = 1; s <= 3; ++s) {
                elements(e).N_SECTION(s) = 10 * e + s;
                elements(e).section_fibre_count(s) = 3 * (e - 1) + s + 1;
            }
        const std::array<int32_t, 3> list{2, 3, 5};
        Slots sl;
        sl.open(SLOT_STBM, 36, "stbm_d");
        WRITE_STBM_D_HEADER(members, elements, 5, Vec1<const int32_t>(list.data(), 3), header, sl.f(), sl.u());
        for (int s = 0; s < steps; ++s) {
            std::vector<float> stress, strain, values;
            for (int k = 1; k <= header[1]; ++k) {
                for (int q = 1; q <= header[74 + k - 1]; ++q) {
                    stress.push_back(float(100 * s + 10 * k + q));
                    strain.push_back(-float(100 * s + 10 * k + q));
                }
                for (int t = 1; t <= 3; ++t) values.push_back(float(1000 * k + 100 * s + t));
            }
            WRITE_STBM_D_STEP(header, Vec1<const float>(stress), Vec1<const float>(values), Vec1<const float>(strain),
                              sl.f(), sl.u());
        }
        recio::close_all();
    }
};

TEST_F(ResultReaders, StbmHeaderAndSectionHistories)
{
    FibreFile file;
    file.write(4);
    ASSERT_EQ(file.header[1], 5);
    const ResultCase c = case_of({{RESULT_STBM_D, "stbm_d"}});
    int status = 1, N1 = 0;
    std::array<int32_t, 10> A{}, B{};
    READ_STBM_D_HEADER(c, status, N1, A, B);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(N1, 2);
    EXPECT_EQ((std::array<int32_t, 3>{A[0], A[1], A[2]}), (std::array<int32_t, 3>{3, 5, 0}));
    EXPECT_EQ((std::array<int32_t, 3>{B[0], B[1], B[2]}), (std::array<int32_t, 3>{3, 2, 0}));
    std::array<int32_t, 1> small{};
    READ_STBM_D_HEADER(c, status, N1, small, small);   // two members, room for one
    EXPECT_EQ(status, -1);

    // Member 2, section 5: lowered to 2, T = 3 + 2 = 5, six fibres (model 22).
    int N2 = 0, r = 5, per = 0, model = 0;
    std::vector<float> stress(6 * 3), values(3 * 4, -1.0f);
    READ_STBM_D(c, 0, status, N1, N2, 2, r, per, stress, 6 * 3, model, values);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(N2, 5);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(per, 6);
    EXPECT_EQ(model, 22);
    int steps = 0;
    for (; steps < 10; ++steps) {
        READ_STBM_D(c, 1, status, N1, N2, 2, r, per, stress, 6 * 3, model, values);
        if (status == -1) break;
    }
    EXPECT_EQ(steps, 2);   // the third step completes the 18 values asked for
    for (int s = 0; s < 3; ++s)
        for (int q = 1; q <= 6; ++q) EXPECT_EQ(stress[std::size_t(6 * s + q - 1)], float(100 * s + 50 + q));
    EXPECT_EQ(values[6], 5201.0f);   // third triple: section 5, step 2
    EXPECT_EQ(values[9], -1.0f);
    EXPECT_FALSE(recio::opened(SECTION_READ_UNIT));

    // Fibre 2 of member 1, section 2 (T = 2, three fibres), every step.
    r = 2;
    std::vector<float> fs_(8, -1.0f), fe(8, -1.0f);
    float big_s = -1, big_e = -1;
    READ_STBM_D_SECTION(c, 0, status, N1, N2, 1, r, 2, per, fs_, fe, 8, model, big_s, big_e);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(per, 3);
    EXPECT_EQ(model, 12);
    for (steps = 0; steps < 10; ++steps) {
        READ_STBM_D_SECTION(c, 1, status, N1, N2, 1, r, 2, per, fs_, fe, 8, model, big_s, big_e);
        if (status == -1) break;
    }
    EXPECT_EQ(steps, 4);   // the end of the file after four steps
    EXPECT_EQ(fs_[3], 322.0f);
    EXPECT_EQ(fe[3], -322.0f);
    EXPECT_EQ(fs_[4], -1.0f);
    EXPECT_EQ(big_s, 322.0f);
    EXPECT_EQ(big_e, 322.0f);
}

TEST_F(ResultReaders, StbmRefusesMembersAndFibresOutsideTheFile)
{
    FibreFile file;
    file.write(1);
    const ResultCase c = case_of({{RESULT_STBM_D, "stbm_d"}});
    std::vector<float> h(10), e(10);
    float a = 0, b = 0;
    struct Case { int f, r, j; };
    for (const Case& k : {Case{3, 1, 1}, Case{0, 1, 1}, Case{1, 0, 1}, Case{1, 1, 3}}) {
        int status = 0, N1 = 0, N2 = 0, r = k.r, per = 0, model = 0;
        READ_STBM_D_SECTION(c, 0, status, N1, N2, k.f, r, k.j, per, h, e, 10, model, a, b);
        EXPECT_EQ(status, -1) << k.f << " " << k.r << " " << k.j;
        EXPECT_FALSE(recio::opened(SECTION_READ_UNIT));
        READ_STBM_D_SECTION(c, 1, status, N1, N2, k.f, r, k.j, per, h, e, 10, model, a, b);
        EXPECT_EQ(status, -1);
    }
}

TEST_F(ResultReaders, FibreValuesInChunksWithTheTailCleared)
{
    Slots s;
    s.open(SLOT_AVE, 37, "ave_d");
    WRITE_FIBRE_HEADERS(s.f(), s.u(), 95, 0, 0);   // 95 values per step
    std::vector<float> step(95);
    for (int k = 0; k < 2; ++k) {
        for (int i = 0; i < 95; ++i) step[std::size_t(i)] = float(1000 * k + i + 1);
        WRITE_FIBRE_STEP(SLOT_AVE, Vec1<const float>(step), s.f(), s.u());
    }
    recio::close_all();
    const ResultCase c = case_of({{RESULT_AVE_D, "ave_d"}});
    std::vector<float> a(250, -1.0f);
    int status = 0;
    READ_FIBRE_STRESS(c, status, Vec1<float>(a), 250, 1, 0);
    ASSERT_EQ(status, 0);
    status = 2;
    READ_FIBRE_STRESS(c, status, Vec1<float>(a), 250, 1, 0);
    ASSERT_EQ(status, 95);
    // Chunks of 95 values (first .. first + 94): two whole steps, then the end.
    int first = 1;
    for (; first < 250; first += 95) {
        status = 1;
        READ_FIBRE_STRESS(c, status, Vec1<float>(a), 250, first, 94);
        if (status == -1) break;
    }
    EXPECT_EQ(first, 191);
    EXPECT_EQ(a[94], 95.0f);
    EXPECT_EQ(a[95], 1001.0f);
    EXPECT_EQ(a[189], 1095.0f);
    for (std::size_t q = 190; q < 250; ++q) EXPECT_EQ(a[q], 0.0f);
    status = 10;
    READ_FIBRE_STRESS(c, status, Vec1<float>(a), 250, 1, 0);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(recio::opened(FIBRE_READ_UNIT));

    // A capacity of 100: the second chunk is read past it and stored only up to it.
    std::vector<float> small(100, -1.0f);
    status = 0;
    READ_FIBRE_STRESS(c, status, Vec1<float>(small), 100, 1, 0);
    status = 2;
    READ_FIBRE_STRESS(c, status, Vec1<float>(small), 100, 1, 0);
    for (first = 1; first <= 96; first += 95) {
        status = 1;
        READ_FIBRE_STRESS(c, status, Vec1<float>(small), 100, first, 94);
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(small[99], 1005.0f);
    // A strain file that is not listed: not available.
    status = 0;
    READ_FIBRE_STRAIN(c, status, Vec1<float>(small), 100, 1, 0);
    EXPECT_EQ(status, -1);
}

void write_text(int unit, const std::string& name)
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    recio::open(unit, name, o);
}

TEST_F(ResultReaders, MaximumResponsesLandOnTheirNodesWithSignedExtremes)
{
    const int node = 3;
    std::vector<double> m(24 * node, 0.0);
    auto at = [&](int i, int k) -> double& { return m[std::size_t(24 * (i - 1) + k - 1)]; };
    at(1, 1) = -3.0;    // displacement largest x: -3 at node 1, then 3 at node 2
    at(2, 1) = 3.0;
    at(1, 4) = -5.0;    // displacement smallest x
    at(3, 8) = 2.5;     // velocity largest y at node 3
    at(2, 15) = -1.25;  // relative acceleration largest z
    at(3, 24) = 7.0;    // absolute acceleration smallest z
    write_text(38, "max_d");
    WRITE_MAX_D(Vec1<const double>(m), node, 1, 38);
    recio::close_all();
    const ResultCase c = case_of({{RESULT_MAX_D, "max_d"}});
    std::array<std::vector<float>, 4> q;   // relative, absolute, velocity, displacement
    for (auto& a : q) a.assign(2 * node * 3, -9.0f);
    std::vector<float> ext(8, -9.0f);
    int status = 0;
    READ_MAX_RESPONSE(c, q[0], q[1], q[2], q[3], status, node, ext);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(q[3][0], -3.0f);
    EXPECT_EQ(q[3][3], 3.0f);
    EXPECT_EQ(q[3][9], -5.0f);         // half 1, node 1, x
    EXPECT_EQ(q[2][7], 2.5f);          // node 3 y
    EXPECT_EQ(q[0][5], -1.25f);        // node 2 z
    EXPECT_EQ(q[1][9 + 8], 7.0f);      // half 1, node 3, z
    const std::vector<float> want{3.0f, 2.5f, -1.25f, 0.0f, -5.0f, 0.0f, 0.0f, 7.0f};
    EXPECT_EQ(ext, want);
    // Two nodes in the model, three lines per block on file: refused.
    READ_MAX_RESPONSE(c, q[0], q[1], q[2], q[3], status, 2, ext);
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(recio::opened(STEP_READ_UNIT));
    READ_MAX_RESPONSE(ResultCase{}, q[0], q[1], q[2], q[3], status, node, ext);
    EXPECT_EQ(status, 1);
}

TEST_F(ResultReaders, MemberMaximaFillSlotsAndExtremes)
{
    std::vector<double> m(36 * 2, 0.0);
    for (int k = 1; k <= 18; ++k) {
        m[std::size_t(k - 1)] = k;              // member 1: largest k, smallest -2k
        m[std::size_t(18 + k - 1)] = -2.0 * k;
        m[std::size_t(36 + k - 1)] = 0.5;       // member 2: small values
    }
    write_text(39, "beta_d");
    WRITE_BETA_D(Vec1<const double>(m), 2, 1, 39);
    recio::close_all();
    const ResultCase c = case_of({{RESULT_BETA_D, "beta_d"}});
    std::vector<float> plastic(10, -1), axial(4, -1), bending(40, -1), ext(10, -1);
    int status = 1;
    READ_MAX_SPRING_STRESS(c, plastic, axial, bending, status, 2, ext);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(axial[0], 1.0f);
    EXPECT_EQ(axial[1], -2.0f);
    // Member 1, groups of (slot 1, 2, 3, 4): the largest and smallest of
    // values 5 and 6, 11 and 12, then 17 and 18 for groups 3 to 5.
    const float want[20] = {5, 6, -10, -12, 11, 12, -22, -24, 17, 18, -34, -36, 17, 18, -34, -36, 17, 18, -34, -36};
    for (int k = 0; k < 20; ++k) EXPECT_EQ(bending[std::size_t(k)], want[k]) << k;
    const std::vector<float> e{0, 1, 17, 34, 0, 2, 18, 36, 0, 0};
    EXPECT_EQ(ext, e);
    EXPECT_FALSE(recio::opened(BETA_READ_UNIT));
    READ_MAX_SPRING_STRESS(c, plastic, axial, bending, status, 3, ext);   // a member short
    EXPECT_EQ(status, 1);
}

}  // namespace
