// The result records read back record by record with the layouts the
// presenters read, values checked against hand-worked node treatments
// (local axes, rigid floors) and the fixed text layouts of max_d and beta_d.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "structure/model/model_globals.h"
#include "structure/model/model_records.h"
#include "structure/output/maxima_files.h"
#include "structure/output/member_display.h"
#include "structure/output/member_records.h"
#include "structure/output/node_forces.h"
#include "structure/output/node_records.h"
#include "structure/output/result_slots.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace dyn;

void open_write(int unit, const std::string& path, recio::Form form)
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = form;
    o.access = recio::Access::Write;
    recio::open(unit, path, o);
}

void open_read(int unit, const std::string& path)
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Read;
    recio::open(unit, path, o);
}

struct Slots {
    std::array<int32_t, 29> flags{}, units{};
    Vec1<const int32_t> f() const { return Vec1<const int32_t>(flags.data(), 29); }
    Vec1<const int32_t> u() const { return Vec1<const int32_t>(units.data(), 29); }
    void set(int slot, int unit) { flags[slot - 1] = 1; units[slot - 1] = unit; }
};

// The result files of the tests are written by bare name: each test runs in
// a scratch folder of its own, so that nothing lands where the tests were
// started (which may not even be writable).
struct OutputRecords : testing::Test {
    std::filesystem::path started = std::filesystem::current_path();
    void SetUp() override { std::filesystem::current_path(testkit::scratch()); }
    void TearDown() override
    {
        recio::close_all();
        std::filesystem::current_path(started);
    }
};

TEST_F(OutputRecords, MaxDHoldsFourBlocksOfNodeLines)
{
    const int node = 3;
    std::vector<double> m(24 * node, 0.0);
    m[24 * 1 + 12] = 1.5;    // node 2, largest relative acceleration x
    m[24 * 2 + 3] = -2.25;   // node 3, smallest displacement x
    open_write(22, "max_d", recio::Form::Formatted);
    WRITE_MAX_D(Vec1<const double>(m), node, 1, 22);
    recio::close(22);
    const auto l = testkit::lines_of(testkit::read_file("max_d"));
    ASSERT_EQ(l.size(), 16u);
    EXPECT_EQ(l[0], "     ***** MAXIMUM RELATION ACCELERATION *****");
    EXPECT_EQ(l[2], "NODE:  2  0.1500E+01  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00");
    EXPECT_EQ(l[4], "     ***** MAXIMUM ABSOLUTE ACCELERATION *****");
    EXPECT_EQ(l[8], "     ***** MAXIMUM VELOCITY *****");
    EXPECT_EQ(l[12], "     ***** MAXIMUM DISPLACEMENT *****");
    EXPECT_EQ(l[15], "NODE:  3  0.0000E+00  0.0000E+00  0.0000E+00 -0.2250E+01  0.0000E+00  0.0000E+00");
}

TEST_F(OutputRecords, MaxDWritesNothingWhenNotOpened)
{
    std::vector<double> m(24, 1.0);
    WRITE_MAX_D(Vec1<const double>(m), 1, 0, 22);
    EXPECT_FALSE(recio::opened(22));
}

TEST_F(OutputRecords, BetaDBlocksTakeTheMemberExtremes)
{
    const int memb = 2;
    std::vector<double> m(36 * memb, 0.0);
    for (int k = 1; k <= 18; ++k) {
        m[36 + k - 1] = k;           // member 2 largest value k
        m[36 + 18 + k - 1] = -k;     // smallest -k
    }
    open_write(26, "beta_d", recio::Form::Formatted);
    WRITE_BETA_D(Vec1<const double>(m), memb, 1, 26);
    recio::close(26);
    const auto l = testkit::lines_of(testkit::read_file("beta_d"));
    ASSERT_EQ(l.size(), 3u + memb + memb + 2 * memb);
    EXPECT_EQ(l[0], "     ***** MAXIMUM fay *****");
    EXPECT_EQ(l[2], "    2  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00");
    EXPECT_EQ(l[5], "    2  0.1000E+01 -0.1000E+01");
    EXPECT_EQ(l[6], "     ***** MAXIMUM BENDING MOMENT *****");
    // Bending block of member 2: values 5, 6, 11, 12, 17, 18, then 17, 18 twice more.
    EXPECT_EQ(l[9], "    2  0.5000E+01  0.6000E+01  0.1100E+02  0.1200E+02  0.1700E+02  0.1800E+02"
                     "  0.1700E+02  0.1800E+02  0.1700E+02  0.1800E+02");
    EXPECT_EQ(l[10].substr(0, 17), "    2 -0.5000E+01");
}

// Two nodes: node 1 plain, node 2 with a local system turning x into y.
// One member between them with identity end axes.
struct TwoNodes {
    Array1<NodeData> nodes{2};
    Array1<MemberData> members{1};
    ParameterC p;
    std::vector<double> node_axes{0, 1, 0, -1, 0, 0, 0, 0, 1};   // columns: local x -> global y
    std::vector<double> end_axes = std::vector<double>(18, 0.0);
    TwoNodes()
    {
        p.node = 2;
        p.memb = 1;
        p.locod = 1;
        for (int k = 1; k <= 6; ++k) {
            nodes(1).dof(k) = k;
            nodes(2).dof(k) = 6 + k;
        }
        nodes(1).dof(3) = 0;   // fixed
        nodes(2).local_system = 1;
        members(1).node_i = 1;
        members(1).node_j = 2;
        for (int k = 1; k <= 12; ++k) members(1).end_unknown(k) = k <= 6 ? nodes(1).dof(k) : nodes(2).dof(k - 6);
        for (int e = 0; e < 2; ++e)
            for (int i = 0; i < 3; ++i) end_axes[9 * e + 4 * i] = 1.0;
    }
};

TEST_F(OutputRecords, NodeStepRecordsReadBackInTheirLayout)
{
    TwoNodes t;
    std::vector<double> disp(12), vel(12, 0.5), acc(12);
    for (int i = 0; i < 12; ++i) {
        disp[i] = i + 1;
        acc[i] = 0.1 * (i + 1);
    }
    Slots s;
    s.set(SLOT_DISP, 13);
    s.set(SLOT_ABSA, 23);
    s.set(SLOT_SHAR, 19);
    open_write(13, "disp_d", recio::Form::Unformatted);
    open_write(23, "absa_d", recio::Form::Unformatted);
    open_write(19, "shar_d", recio::Form::Unformatted);
    const std::array<double, 3> g{10.0, 20.0, 30.0};
    for (int K : {1, 0}) {   // a skipped step writes nothing
        WRITE_NODE_STEP_RECORDS(t.nodes, t.members, 2, 1, t.p, Vec1<const double>(disp), Vec1<const double>(vel),
                                Vec1<const double>(acc), Vec1<const double>(t.node_axes),
                                Vec1<const double>(t.end_axes), s.f(), s.u(), g, K);
    }
    recio::close_all();

    open_read(13, "disp_d");
    std::array<float, 3> r{};
    recio::read_record(13, r);
    EXPECT_EQ(r, (std::array<float, 3>{1, 2, 0}));   // fixed freedom writes 0
    recio::read_record(13, r);
    // Local (7, 8, 9) turned: x' = -8, y' = 7, z' = 9.
    EXPECT_EQ(r, (std::array<float, 3>{-8, 7, 9}));
    EXPECT_FALSE(recio::try_read_record(13, r).ok());

    open_read(23, "absa_d");
    recio::read_record(23, r);
    EXPECT_FLOAT_EQ(r[0], 0.1f + 10.0f);
    EXPECT_FLOAT_EQ(r[2], 30.0f);
    recio::read_record(23, r);
    EXPECT_FLOAT_EQ(r[0], float(-0.8 + 10.0));
    EXPECT_FLOAT_EQ(r[1], float(0.7 + 20.0));

    open_read(19, "shar_d");
    std::array<float, 12> e{};
    recio::read_record(19, e);
    EXPECT_EQ(e[0], 1.0f);
    EXPECT_EQ(e[2], 0.0f);
    EXPECT_EQ(e[11], 12.0f);
    EXPECT_FALSE(recio::try_read_record(19, e).ok());
}

TEST_F(OutputRecords, RigidFloorSlaveTakesTheFloorMotion)
{
    Array1<NodeData> nodes(1);
    nodes(1).dof(1) = 1;
    nodes(1).dof(2) = 2;
    nodes(1).dof(3) = 3;
    nodes(1).dof(6) = 4;
    nodes(1).floor_group = 1;
    nodes(1).floor_offset(1) = 2.0;
    nodes(1).floor_offset(2) = -3.0;
    const std::vector<double> x{1.0, 1.0, 5.0, 0.5};
    const auto d = node_translation(nodes(1), Vec1<const double>(x), Vec1<const double>());
    EXPECT_DOUBLE_EQ(d[0], 1.0 + 2.0 * 0.5);
    EXPECT_DOUBLE_EQ(d[1], 1.0 - 3.0 * 0.5);
    EXPECT_DOUBLE_EQ(d[2], 5.0);
}

TEST_F(OutputRecords, NodeMaximaFoldAndKeepTheEarlierNode)
{
    TwoNodes t;
    t.p.locod = 0;
    t.nodes(2).local_system = 0;
    std::vector<double> m(48, 0.0), zero(12, 0.0), d(12, 0.0);
    d[0] = -3.0;   // node 1 x
    d[7] = 2.0;    // node 2 y
    double dmax = -1;
    int32_t node = 7;
    const std::array<double, 3> g{1.0, 0.0, 0.0};
    UPDATE_NODE_MAXIMA(Vec1<double>(m), 2, t.nodes, Vec1<const double>(zero), Vec1<const double>(zero),
                       Vec1<const double>(zero), dmax, node, g, Vec1<const double>());
    EXPECT_EQ(dmax, 0.0);
    EXPECT_EQ(node, 7);   // every translation 0: the earlier node stays
    EXPECT_EQ(m[18], 1.0);   // absolute acceleration = ground
    UPDATE_NODE_MAXIMA(Vec1<double>(m), 2, t.nodes, Vec1<const double>(d), Vec1<const double>(zero),
                       Vec1<const double>(zero), dmax, node, g, Vec1<const double>());
    EXPECT_EQ(dmax, 3.0);
    EXPECT_EQ(node, 1);
    EXPECT_EQ(m[3], -3.0);       // node 1 smallest x
    EXPECT_EQ(m[0], 0.0);        // node 1 largest x stays 0
    EXPECT_EQ(m[24 + 1], 2.0);   // node 2 largest y
}

// Writes the members' stsp_d records and opens the file on unit 15 for
// reading them back.
void stsp_records(const Array1<MemberData>& members, const Array1<ElementData>& elements, int32_t memb,
                  const Array1<SCompModel>& models)
{
    Slots s;
    s.set(SLOT_STSP, 15);
    open_write(15, "stsp_d", recio::Form::Unformatted);
    WRITE_MEMBER_STEP_RECORDS(members, elements, memb, s.f(), s.u(), 0, models);
    recio::close(15);
    open_read(15, "stsp_d");
}

// An arbitrary member writes as many section records as its model's
// display count: the two ends, the centre, then zeros for sections no
// routine keeps forces of.
TEST_F(OutputRecords, ArbitraryMemberWritesItsModelsSectionCount)
{
    Array1<MemberData> members(1);
    Array1<ElementData> elements(1);
    members(1).nm_element = 1;
    members(1).element_type = 52;
    for (int k = 1; k <= 18; ++k) members(1).state_block(k) = k;
    Array1<SCompModel> models(2);
    models(2).max_internal_number = 4;
    stsp_records(members, elements, 1, models);
    int32_t state = -1;
    std::array<float, 7> r{};
    recio::read_record(15, state, r);
    EXPECT_EQ(r[0], 1.0f);
    recio::read_record(15, state, r);
    EXPECT_EQ(r[0], 7.0f);
    recio::read_record(15, state, r);
    EXPECT_EQ(r[0], 13.0f);
    recio::read_record(15, state, r);
    EXPECT_EQ(r, (std::array<float, 7>{}));
    EXPECT_FALSE(recio::try_read_record(15, state, r).ok());
}

TEST_F(OutputRecords, MemberStressGroupsAndMaxima)
{
    Array1<MemberData> members(2);
    Array1<ElementData> elements(1);
    elements(1).ANP = 10.0;
    elements(1).AMPY = 0.0;   // capacity 0: term left out
    elements(1).AMPZ = 4.0;
    for (int m = 1; m <= 2; ++m) {
        members(m).nm_element = 1;
        members(m).element_type = m == 1 ? 1 : 12;
        for (int k = 1; k <= 18; ++k) members(m).state_block(k) = k;
    }
    stsp_records(members, elements, 2, S_COMP_MODEL);
    int32_t state = -1;
    std::array<float, 7> r{};
    recio::read_record(15, state, r);
    EXPECT_EQ(state, 0);
    const double ratio_i = (1.0 / 10) * (1.0 / 10) + std::sqrt((6.0 / 4) * (6.0 / 4));
    EXPECT_EQ(r, (std::array<float, 7>{1, 5, -6, float(ratio_i), 2, 3, 4}));
    recio::read_record(15, state, r);
    EXPECT_EQ(r[0], 7.0f);
    // Type 12: two end records, then the centre section.
    recio::read_record(15, state, r);
    recio::read_record(15, state, r);
    recio::read_record(15, state, r);
    EXPECT_EQ(r[0], 13.0f);
    EXPECT_EQ(r[1], 17.0f);
    EXPECT_EQ(r[2], -18.0f);
    EXPECT_FALSE(recio::try_read_record(15, state, r).ok());

    std::vector<double> mx(72, 0.0);
    UPDATE_MEMBER_MAXIMA(members, 2, Vec1<double>(mx));
    members(1).state_block(1) = -5.0;
    UPDATE_MEMBER_MAXIMA(members, 2, Vec1<double>(mx));
    EXPECT_EQ(mx[0], 1.0);
    EXPECT_EQ(mx[18], -5.0);
    EXPECT_EQ(mx[36 + 17], 18.0);
}

TEST_F(OutputRecords, DibmHeaderCodesAndFactors)
{
    struct Case { int type; double A, E, ANP; double code, f1; };
    const Case cases[] = {
        {1, 2.0, 3.0, 12.0, 0.0, 0.0},          // no step records: all zero
        {11, 2.0, 3.0, 12.0, 2.1, 0.5},         // 1 / (12 / (2 * 3))
        {11, 0.0, 3.0, 12.0, 2.1, 0.0},         // divisor 0: factor 0, no division
        {12, 2.0, 3.0, 0.0, 3.1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " A " << c.A);
        MemberData md;
        md.element_type = c.type;
        ElementData ed;
        ed.E = c.E;
        ed.A = c.A;
        ed.ANP = c.ANP;
        const auto h = dibm_header_record(md, ed, S_COMP_MODEL);
        EXPECT_DOUBLE_EQ(h[0], c.code);
        EXPECT_DOUBLE_EQ(h[1], c.f1);
    }
}

TEST_F(OutputRecords, StbmHeaderListsOnlySectionMembersInRange)
{
    Array1<MemberData> members(50);
    Array1<ElementData> elements(2);
    for (int m = 1; m <= 50; ++m) {
        members(m).element_type = 1;
        members(m).nm_element = 1;
    }
    members(3).element_type = 11;
    members(3).nm_element = 2;
    members(4).element_type = 16;
    elements(2).N_SECTION(1) = 7;
    elements(2).N_SECTION(2) = 8;
    elements(2).section_fibre_count(1) = 12;
    elements(2).section_fibre_count(2) = 10;
    const std::array<int32_t, 12> list{4, 3, 0, 99, 4};
    StbmHeader header{};
    Slots s;
    s.set(SLOT_STBM, 16);
    open_write(16, "stbm_d", recio::Form::Unformatted);
    WRITE_STBM_D_HEADER(members, elements, 50, Vec1<const int32_t>(list.data(), 12), header, s.f(), s.u());
    recio::close(16);
    EXPECT_EQ(header[0], 1);
    EXPECT_EQ(header[1], 2);
    open_read(16, "stbm_d");
    int32_t n = 0, m = 0, one = 0, two[2] = {};
    recio::read_record(16, n);
    recio::read_record(16, one);
    EXPECT_EQ(one, 3);
    recio::read_record(16, one);
    EXPECT_EQ(one, 2);
    recio::read_record(16, m);
    std::array<int32_t, 2> sec{}, fib{};
    recio::read_record(16, sec);
    recio::read_record(16, fib);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(m, 2);
    EXPECT_EQ(sec, (std::array<int32_t, 2>{7, 8}));
    EXPECT_EQ(fib, (std::array<int32_t, 2>{12, 10}));
    (void)two;
}

// A dibm_d step holds, member by member, the records the header's code
// announces: the sections' values where the family gives them, zeros where
// it gives fewer, nothing for a member whose code is below 1.
TEST_F(OutputRecords, DibmStepHoldsTheRecordsItsHeaderAnnounces)
{
    Array1<MemberData> members(4);
    Array1<ElementData> elements(1);
    Array1<NodeData> nodes(1);
    Array1<SCompModel> models(1);
    const std::array<int, 4> types{1, 11, 12, 14};
    for (int m = 1; m <= 4; ++m) {
        members(m).element_type = types[std::size_t(m - 1)];
        members(m).nm_element = 1;
    }
    // Member 2 gives its two sections, member 3 one of its three, member 4
    // none.
    const SectionDeformations sections = [](int32_t m) {
        std::vector<std::array<double, 3>> d;
        if (m == 2) d = {{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}};
        if (m == 3) d = {{7.0, 8.0, 9.0}};
        return d;
    };
    Slots s;
    s.set(SLOT_DIBM, 14);
    open_write(14, "dibm_d", recio::Form::Unformatted);
    const std::vector<double> none(18 * 4, 0.0);
    for (const int mode : {0, 1, 1})
        WRITE_DIBM_D(mode, members, elements, nodes, 4, s.f(), s.u(), 0, models, Vec1<const double>(),
                     Vec1<const double>(none), sections);
    const int skipped = 1;   // a step off the output interval writes nothing
    WRITE_DIBM_D(1, members, elements, nodes, 4, s.f(), s.u(), skipped, models, Vec1<const double>(),
                 Vec1<const double>(none), sections);
    recio::close(14);

    open_read(14, "dibm_d");
    int announced = 0;
    for (int m = 1; m <= 4; ++m) {
        std::array<float, 4> h{};
        recio::read_record(14, h);
        announced += int(h[0]);
    }
    EXPECT_EQ(announced, 2 + 3 + 3);
    const std::vector<std::array<float, 3>> step{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {0, 0, 0}, {0, 0, 0},
                                                 {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    for (int k = 0; k < 2; ++k)
        for (const auto& want : step) {
            std::array<float, 3> r{-1, -1, -1};
            ASSERT_TRUE(recio::try_read_record(14, r).ok());
            EXPECT_EQ(r, want);
        }
    std::array<float, 3> r{};
    EXPECT_FALSE(recio::try_read_record(14, r).ok());
}

// The dibm_d header factors as the reporter reads them back: for a shear
// spring 1/Uyp and 1/Uzp, Uyp = AQPV / AK_1 (the elastic displacement at
// the display shear force), for a section member 1/εy = A E / ANP and
// 1/Φyp = RIY E / AMPY; a capacity of 0 gives 0, a member without step
// records all zeros. Values worked by hand.
TEST_F(OutputRecords, DibmHeaderHoldsTheReciprocalYieldValues)
{
    struct Row {
        int type;
        std::array<double, 13> places;   // places 1..13 of the element entry
        std::array<float, 4> header;
    };
    const Row rows[] = {
        // AK_1 4 kN/cm, AQPV 1 kN, AQPW 2 kN: Uyp 0.25 cm, Uzp 0.5 cm.
        {2, {4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}, {1.1f, 0.0f, 4.0f, 2.0f}},
        {2, {4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {1.1f, 0.0f, 4.0f, 0.0f}},
        // E 20500, A 100, RIY 1000, RIZ 4000; ANP 2050 (εy 0.001), AMPY
        // 41000 (Φyp 0.002), AMPZ 0.
        {11, {20500, 7880, 100, 0, 1000, 4000, 0, 0, 0, 0, 2050, 41000, 0}, {2.1f, 1000.0f, 500.0f, 0.0f}},
        {12, {20500, 7880, 100, 0, 1000, 4000, 0, 0, 0, 0, 2050, 41000, 82000}, {3.1f, 1000.0f, 500.0f, 1000.0f}},
        {1, {20500, 7880, 100, 0, 1000, 4000, 0, 0, 0, 0, 2050, 41000, 0}, {0.0f, 0.0f, 0.0f, 0.0f}},
    };
    const int n = int(std::size(rows));
    Array1<MemberData> members(static_cast<std::size_t>(n));
    Array1<ElementData> elements(static_cast<std::size_t>(n));
    const Array1<NodeData> nodes(1);
    const Array1<SCompModel> models(1);
    for (int m = 1; m <= n; ++m) {
        const Row& r = rows[m - 1];
        members(m).element_type = r.type;
        members(m).nm_element = m;
        for (int k = 1; k <= 13; ++k) elements(m).place(k) = r.places[std::size_t(k - 1)];
    }
    Slots s;
    s.set(SLOT_DIBM, 14);
    open_write(14, "dibm_d", recio::Form::Unformatted);
    WRITE_DIBM_D(0, members, elements, nodes, n, s.f(), s.u(), 0, models, Vec1<const double>(), Vec1<const double>());
    recio::close(14);
    open_read(14, "dibm_d");
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "type " << r.type);
        std::array<float, 4> h{-1, -1, -1, -1};
        ASSERT_EQ(READ_DIBM_D_HEADER(14, h), 0);
        for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(h[k], r.header[k], 1e-6 * (1.0 + r.header[k])) << k;
    }
    recio::close(14);
}

TEST_F(OutputRecords, StbmHeaderOfAnEmptyListIsOneRecord)
{
    Array1<MemberData> members(1);
    Array1<ElementData> elements(1);
    const std::array<int32_t, 12> list{};
    StbmHeader header{};
    Slots s;
    s.set(SLOT_STBM, 16);
    open_write(16, "stbm_e", recio::Form::Unformatted);
    WRITE_STBM_D_HEADER(members, elements, 1, Vec1<const int32_t>(list.data(), 12), header, s.f(), s.u());
    recio::close(16);
    open_read(16, "stbm_e");
    int32_t n = -1;
    recio::read_record(16, n);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(recio::try_read_record(16, n).ok());
}

TEST_F(OutputRecords, FibreHeadersAndInitialStresses)
{
    Slots s;
    s.set(SLOT_AVE, 25);
    s.set(SLOT_STRA, 27);
    open_write(25, "ave_d", recio::Form::Unformatted);
    open_write(27, "Stra_D", recio::Form::Unformatted);
    WRITE_FIBRE_HEADERS(s.f(), s.u(), 1, 0, 1);
    recio::close_all();
    for (const char* name : {"ave_d", "Stra_D"}) {
        open_read(25, name);
        int32_t v = 0;
        recio::read_record(25, v);
        EXPECT_EQ(v, 11) << name;
        recio::close(25);
    }

    {
        std::ofstream f("inistr");
        f << "2\n7 1.5 0 0 0 0 0 0 0 0 0 0 0\n0 9 9 9 9 9 9 9 9 9 9 9 9\n";
    }
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    recio::open(5, "inistr", o);
    Array1<MemberData> members(8);
    READ_INISTR(52, 5, members, 8);
    EXPECT_EQ(members(7).state_block(1), 1.5);
    EXPECT_EQ(members(7).state_block(9), 1.5);
    EXPECT_EQ(members(7).state_block(2), 0.0);
    EXPECT_EQ(members(1).state_block(1), 0.0);
}

TEST_F(OutputRecords, NodeForcesSumMemberEndsAndUnbalancedTerms)
{
    TwoNodes t;
    t.p.locod = 0;
    t.nodes(2).local_system = 0;
    for (int k = 1; k <= 12; ++k) t.members(1).end_values(k) = k;
    std::vector<double> W(6, 99.0);
    SUM_NODE_RESTORING_FORCES(Vec1<double>(W), t.members, 1, t.nodes, 2);
    EXPECT_EQ(W, (std::vector<double>{1, 2, 3, 7, 8, 9}));
    // No damping, no loads: unbalanced = restoring + m (a + a_g).
    std::vector<double> mass{2.0, 0.0, 3.0, 0.0}, vel(12, 1.0), acc(12, 0.5);
    NewmarkRecord nm;
    const std::array<double, 3> g{1.0, 0.0, 0.0};
    ADD_GROUND_INERTIA_NODES(1, g, Vec1<double>(W), t.nodes, 2, Vec1<const double>(mass), Vec1<const double>(), t.p);
    ADD_NODE_INERTIA_DAMPING(1, Vec1<double>(W), t.nodes, 2, Vec1<const double>(vel), Vec1<const double>(acc),
                             Vec1<const double>(mass), nm, t.p, Vec1<const double>());
    EXPECT_DOUBLE_EQ(W[0], 1 + 2.0 * (0.5 + 1.0));
    EXPECT_DOUBLE_EQ(W[2], 3 + 0.0);   // node 1 z fixed: no inertia
    EXPECT_DOUBLE_EQ(W[4], 8 + 3.0 * 0.5);
}

TEST_F(OutputRecords, MemberDisplaySlotsRunFromTheIEndToTheJEnd)
{
    Array1<MemberData> members(3);
    Array1<ElementData> elements(2);
    elements(2).ANP = 2.0;
    elements(2).AMPY = 4.0;
    for (int m = 1; m <= 3; ++m) {
        members(m).nm_element = m == 1 ? 1 : 2;
        for (int k = 1; k <= 18; ++k) members(m).state_block(k) = 100 * m + k;
    }
    members(1).element_type = 12;   // three sections, zero capacities
    members(2).element_type = 3;    // truss
    members(3).element_type = 1;
    std::vector<float> n(15, -9.0f), my(15), mz(15), ratio(15);
    std::vector<int32_t> state(15), layout(2);
    const MemberDisplayArrays out{Vec1<float>(n), Vec1<float>(my), Vec1<float>(mz), Vec1<int32_t>(state),
                                  Vec1<float>(ratio), Vec1<int32_t>(layout)};
    COPY_MEMBER_DISPLAY_ARRAYS(members, elements, 3, out);
    // Type 12: slot 1 i end (1), slot 2 centre (13), slot 3 j end (7).
    EXPECT_EQ(n[0], 101.0f);
    EXPECT_EQ(n[1], 113.0f);
    EXPECT_EQ(n[2], 107.0f);
    EXPECT_EQ(mz[2], -112.0f);
    EXPECT_EQ(ratio[0], 0.0f);
    EXPECT_EQ(n[3], -9.0f);   // slots beyond the sections keep their values
    // Truss: axial force in slots 1 and 2, the transverse words as moments.
    EXPECT_EQ(n[5], 201.0f);
    EXPECT_EQ(n[6], 201.0f);
    EXPECT_EQ(my[5], 203.0f);
    EXPECT_EQ(mz[5], 202.0f);
    // Beam: ratio (N/ANP)² + |My/AMPY| with AMPZ 0 left out.
    EXPECT_FLOAT_EQ(ratio[10], float((301.0 / 2) * (301.0 / 2) + 305.0 / 4));
    EXPECT_EQ(n[11], 307.0f);

    struct Code { int n, code; };
    for (const Code c : {Code{2, 1}, Code{3, 3}, Code{4, 2}, Code{5, 4}, Code{0, -1}})
        EXPECT_EQ(section_layout_code(c.n), c.code) << c.n;
}

TEST_F(OutputRecords, NodeViewClearsAndFills)
{
    TwoNodes t;
    std::vector<float> view(6, 5.0f);
    std::vector<double> disp(12, 0.0);
    disp[6] = 1.0;   // node 2 local x -> global y
    EXPORT_NODE_VIEW(0, 2, Vec1<const double>(disp), Vec1<float>(view), t.nodes, Vec1<const double>(t.node_axes), t.p);
    EXPECT_EQ(view, std::vector<float>(6, 0.0f));
    EXPORT_NODE_VIEW(1, 2, Vec1<const double>(disp), Vec1<float>(view), t.nodes, Vec1<const double>(t.node_axes), t.p);
    EXPECT_EQ(view, (std::vector<float>{0, 0, 0, 0, 1, 0}));
}

}  // namespace
