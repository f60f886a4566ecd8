// The active-control design: sensors and actuators collected from the
// store and written back, the storey numbering of brace groups, and the
// modal reduced-order model of a two-node, two-mode frame written as the
// design-data file, against a golden file laid out by hand from the file's
// record table (the values worked by hand: masses 1 and 3, modes that are
// mass-normalised as written, ω 10 and 20, h 0.02 and 0.05).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "modelwork/control/control_design.h"
#include "modelwork/control/tests/control_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using namespace mw;

using ctlfix::two_nodes;
using ctlfix::write_eigen_files;

ReducedOrderRequest amd_request()
{
    ReducedOrderRequest r;
    r.code = 11;
    r.c = 2;
    r.s = 2;
    r.m = 1;
    r.q = 4;
    r.fifth = 4;
    r.n = 4;
    r.auxiliary = 0;
    r.name = "Active_control_Model_1";
    r.modes = {1, 2};
    return r;
}

const char* const GOLDEN =
    "Active_control_Model_1,                                     \n"
    "x11 c s m q,x2\n"
    " 11,  2,  2,  1,  4,  0\n"
    "Cmode(c),      2\n"
    "     1,     2\n"
    "K_B(cxm),     2     1\n"
    "        0.000000\n"
    "        1.000000\n"
    "K_C(qxn),       4     4\n"
    "        1.000000,        0.000000,        0.000000,        0.000000\n"
    "        0.000000,        1.000000,        0.000000,        0.000000\n"
    "        0.000000,        0.000000,        1.000000,        0.000000\n"
    "        0.000000,        0.000000,        0.000000,        1.000000\n"
    "d1:Kc(cxc),    2\n"
    "     -100.000000,        0.000000\n"
    "        0.000000,     -400.000000\n"
    "d2:Cc(cxc),     2\n"
    "       -0.400000,        0.000000\n"
    "        0.000000,       -2.000000\n"
    "a:Phi_s(cxs),   2   2\n"
    "  5.00000000E-01,  1.50000000E+00\n"
    " -5.00000000E-01,  1.50000000E+00\n"
    "f:R_mc(3xm),   1\n"
    "  1.00000000E+00\n"
    "  0.00000000E+00\n"
    "  0.00000000E+00\n"
    "m_sensor(ixs),         2\n"
    "     1,     2\n"
    "     1,     1\n"
    "     1,     2\n"
    "m_control(ixm),     1\n"
    "     1\n"
    "     2\n"
    "     1\n"
    "      0.0000\n"
    "         101\n"
    "Group number of Active Controller     1\n"
    "           0\n"
    "           0\n"
    "      1.0000\n"
    "           0\n";

struct ControlDesign : testing::Test {
    testkit::TempDir dir;
    ModelCase c;
    void SetUp() override
    {
        c = storefix::write_case(dir.path(),
                                 {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"A_Rdim", "RdimMd.act"}});
        write_eigen_files(dir.path());
    }
    void TearDown() override { recio::try_close(ACTIVE_LOG_UNIT); }
};

TEST_F(ControlDesign, TwoModeModelAgainstGoldenFile)
{
    int result = -1, modes = 0, nodes = 0;
    CHECK_EIGEN_FILE(c, 42, result, modes, nodes);
    EXPECT_EQ(result, 0);
    CHECK_EIGEN_FILE(c, 43, result, modes, nodes);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(modes, 2);
    EXPECT_EQ(nodes, 2);
    EXPECT_TRUE(recio::opened(ACTIVE_LOG_UNIT));

    const ModelStore s = two_nodes();
    ControlPoints p;
    int status = -1;
    BUILD_CONTROLLER_LISTS(s, p, status);
    ASSERT_EQ(status, 0);
    std::string message;
    WRITE_REDUCED_ORDER_MODEL(c, s, amd_request(), p, result, message);
    ASSERT_EQ(result, ROM_WRITTEN) << message;
    EXPECT_EQ(testkit::read_file(dir.path() / "RdimMd.act"), GOLDEN);
    // The log is closed and echoes the blocks.
    EXPECT_FALSE(recio::opened(ACTIVE_LOG_UNIT));
    const std::string log = testkit::read_file(dir.path() / "ACTOUTPUT");
    EXPECT_NE(log.find("制御器設計データ出力"), std::string::npos);
    // The echo: labels with their sizes, rows of F12.4 values.
    EXPECT_NE(log.find("\nd1:Kc(cxc):     2\n   -100.0000      0.0000\n      0.0000   -400.0000\n"), std::string::npos);
    EXPECT_NE(log.find("\nセンサー情報: s     2\n   1   2\n   1   1\n   1   2\n"), std::string::npos);
    EXPECT_NE(log.find("\nx11 c s m q x2\n 11  2  2  1  4  0\n"), std::string::npos);
}

// The active brace's storey tables go into block 12 whichever brace type:
// A and B of group 1 on layers 1 and 2 (the lowest), C without a group,
// all on member 1. By hand: the order C, A, B; S = 1, 1, 0; A's j end B.
// They are logged ahead of the heading, and unnumbered layers refused.
TEST_F(ControlDesign, ActiveBraceTablesReachBlock12WhicheverBraceType)
{
    const ModelStore s = two_nodes();
    ControlPoints p;
    int status = -1;
    BUILD_CONTROLLER_LISTS(s, p, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(p.controllers.size(), 1u);
    const ControllerEntry brace = p.controllers[0];
    p.controllers.assign(3, brace);
    p.controllers[0].group = p.controllers[1].group = 1;
    p.controllers[0].layer = 1;
    p.controllers[1].layer = 2;
    p.angles.assign(3, p.angles[0]);
    p.member_codes.assign(3, p.member_codes[0]);
    const std::string block12 =
        "Group number of Active Controller     3\n"
        "           1,           1,           0\n"
        "           1,           2,           0\n"
        "      3.0000,      1.0000,      2.0000\n"
        "           1,           1,           0\n";
    const std::string tables =
        "全グループにおける最下層の最大同層数   1\n"
        "グループ番号=   0  最下層の同一層数=   0:\n"
        "グループ番号=   1  最下層の同一層数=   1:   2\n"
        "  グループ別各層の同一層数\n"
        "   1   1   0\n"
        "制御器番号：      1   2   3\n"
        "j端制御器番号：   3   1   2\n"
        "各制御器のj端情報 \n"
        "制御器番号   j端数 ：j端制御器番号\n"
        "         1         1:   2\n"
        "         2         0:\n"
        "         3         0:\n"
        "\n\n 制御情報：低次元化モデル";
    // One run of the three braces with the log opened as the dialog opens it.
    const auto run = [&](int auxiliary, std::string& message) {
        ReducedOrderRequest r = amd_request();
        r.code = 13;
        r.m = 3;
        r.auxiliary = auxiliary;
        int result = -1, modes = 0, nodes = 0;
        CHECK_EIGEN_FILE(c, 43, result, modes, nodes);
        EXPECT_EQ(result, 0);
        WRITE_REDUCED_ORDER_MODEL(c, s, r, p, result, message);
        return result;
    };
    for (int auxiliary : {0, 1}) {
        SCOPED_TRACE(auxiliary);
        std::string message;
        ASSERT_EQ(run(auxiliary, message), ROM_WRITTEN) << message;
        const std::string file = testkit::read_file(dir.path() / "RdimMd.act");
        ASSERT_GE(file.size(), block12.size());
        EXPECT_EQ(file.substr(file.size() - block12.size()), block12);
        EXPECT_NE(testkit::read_file(dir.path() / "ACTOUTPUT").find(tables), std::string::npos);
    }
    // A layer beyond its group's two braces: refused for either type.
    p.controllers[1].layer = 3;
    for (int auxiliary : {0, 1}) {
        std::string message;
        EXPECT_EQ(run(auxiliary, message), ROM_REFUSED) << auxiliary;
        recio::try_close(ACTIVE_LOG_UNIT);
    }
}

TEST_F(ControlDesign, RefusalsWriteNothing)
{
    const ModelStore s = two_nodes();
    ControlPoints p;
    int status = -1;
    BUILD_CONTROLLER_LISTS(s, p, status);
    testkit::write_file(dir.path() / "RdimMd.act", "old\n");
    struct Case { const char* what; void (*spoil)(ReducedOrderRequest&, ControlPoints&); int result; };
    const Case cases[] = {
        {"a third mode", [](ReducedOrderRequest& r, ControlPoints&) { r.c = 3; r.modes = {1, 2, 3}; }, ROM_MODE_FILE},
        {"modes not ascending", [](ReducedOrderRequest& r, ControlPoints&) { r.modes = {2, 1}; }, ROM_REFUSED},
        {"s not the sensors", [](ReducedOrderRequest& r, ControlPoints&) { r.s = 3; }, ROM_REFUSED},
        {"q above n", [](ReducedOrderRequest& r, ControlPoints&) { r.q = 5; }, ROM_REFUSED},
        {"a sensor beyond the nodes", [](ReducedOrderRequest&, ControlPoints& q) { q.sensors[0].node = 3; }, ROM_REFUSED},
        {"an actuator end beyond them", [](ReducedOrderRequest&, ControlPoints& q) { q.controllers[0].j_node = 5; }, ROM_REFUSED},
        {"an unknown model", [](ReducedOrderRequest& r, ControlPoints&) { r.code = 31; }, ROM_REFUSED},
        {"virtual nodes other than the modes", [](ReducedOrderRequest& r, ControlPoints&) { r.code = 21; r.c = 1; r.modes = {1}; }, ROM_REFUSED},
        {"a virtual node at rest", [](ReducedOrderRequest& r, ControlPoints& q) { r.code = 21; q.sensors[1].direction = 2; }, ROM_ZERO_AMPLITUDE},
        {"a negative group", [](ReducedOrderRequest&, ControlPoints& q) { q.controllers[0].group = -1; }, ROM_REFUSED},
        {"layers not numbered for the independent brace",
         [](ReducedOrderRequest& r, ControlPoints& q) { r.code = 13; r.auxiliary = 1; q.controllers[0].group = 1; }, ROM_REFUSED},
    };
    for (const Case& k : cases) {
        ReducedOrderRequest r = amd_request();
        ControlPoints q = p;
        k.spoil(r, q);
        int result = -1;
        std::string message;
        WRITE_REDUCED_ORDER_MODEL(c, s, r, q, result, message);
        EXPECT_EQ(result, k.result) << k.what;
        EXPECT_EQ(message.empty(), k.result == ROM_MODE_FILE) << k.what;
        EXPECT_EQ(testkit::read_file(dir.path() / "RdimMd.act"), "old\n") << k.what;
    }
}

// The virtual-node model of the two nodes: its stiffness term -M⁻¹K has
// the eigenvalues -ω² of the modes, its damping term is β times it with
// β = 2h/ω of the longest-period mode (0.004), and the AMD between the two
// virtual nodes pushes them apart: -1/m1 and +1/m2.
TEST_F(ControlDesign, VirtualNodeModel)
{
    const ModelStore s = two_nodes();
    ControlPoints p;
    int status = -1;
    BUILD_CONTROLLER_LISTS(s, p, status);
    ReducedOrderRequest r = amd_request();
    r.code = 21;
    int result = -1;
    std::string message;
    WRITE_REDUCED_ORDER_MODEL(c, s, r, p, result, message);
    ASSERT_EQ(result, ROM_WRITTEN) << message;
    const std::string text = testkit::read_file(dir.path() / "RdimMd.act");
    std::vector<std::string> lines;
    for (std::size_t at = 0, next; at < text.size(); at = next + 1) {
        next = text.find('\n', at);
        lines.push_back(text.substr(at, next - at));
    }
    ASSERT_EQ(lines[13], "d1:Kc(cxc),    2");
    const auto values = [&](std::size_t i) {
        std::vector<double> v;
        std::string cur;
        for (char ch : lines[i] + ",")
            if (ch == ',') v.push_back(std::stod(cur)), cur.clear();
            else cur += ch;
        return v;
    };
    const std::vector<double> k1 = values(14), k2 = values(15), c1 = values(17), c2 = values(18);
    const double tr = k1[0] + k2[1], det = k1[0] * k2[1] - k1[1] * k2[0];
    const double disc = std::sqrt(tr * tr / 4 - det);
    EXPECT_NEAR(tr / 2 + disc, -100.0, 1e-3);
    EXPECT_NEAR(tr / 2 - disc, -400.0, 1e-3);
    EXPECT_NEAR(c1[0], 0.004 * k1[0], 1e-5);
    EXPECT_NEAR(c1[1], 0.004 * k1[1], 1e-5);
    EXPECT_NEAR(c2[1], 0.004 * k2[1], 1e-5);
    const std::vector<double> b1 = values(6), b2 = values(7);
    EXPECT_LT(b1[0], 0.0);
    EXPECT_GT(b2[0], 0.0);
    // The modes at the virtual nodes, without a mass factor: row l the
    // virtual node, column k the mode.
    EXPECT_EQ(lines[20], "  5.00000000E-01, -5.00000000E-01");
    EXPECT_EQ(lines[21], "  5.00000000E-01,  5.00000000E-01");
}

TEST_F(ControlDesign, EigenFileChecks)
{
    struct Case { int kind; bool listed, present; int result; };
    const Case cases[] = {{43, true, true, 0}, {43, true, false, 2}, {42, true, false, 2}, {43, false, true, 1}};
    for (const Case& k : cases) {
        testkit::TempDir d;
        const ModelCase cc = k.listed ? storefix::write_case(d.path(), {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}})
                                      : storefix::write_case(d.path(), {{"mode_d", "mode_d.dat"}});
        if (k.present) write_eigen_files(d.path());
        int result = -1, a = -1, b = -1;
        CHECK_EIGEN_FILE(cc, k.kind, result, a, b);
        EXPECT_EQ(result, k.result) << k.kind << k.listed << k.present;
        EXPECT_EQ(a, k.result == 0 ? 2 : -1);
        recio::try_close(ACTIVE_LOG_UNIT);
    }
}

TEST(ControlPointsOfTheStore, CollectAndStoreBack)
{
    ModelStore s = two_nodes();
    s.node_array[1].sensor[1] = 3;                 // node 2 also has a y sensor
    s.member_array[0].rigid_zone[0] = 2.9999f;     // serial number stored as a real
    s.member_array[0].elastic = 4;
    s.member_array[0].rotation = 30;
    ControlPoints p;
    int status = -1;
    BUILD_CONTROLLER_LISTS(s, p, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(p.sensors.size(), 3u);
    EXPECT_EQ(p.sensors[2].node, 2);
    EXPECT_EQ(p.sensors[2].direction, 2);
    EXPECT_EQ(p.sensors[2].kind, 3);
    ASSERT_EQ(p.controllers.size(), 1u);
    EXPECT_EQ(p.controllers[0].layer, 3);
    EXPECT_EQ(p.controllers[0].group, 4);
    EXPECT_EQ(p.member_codes[0], 101);
    EXPECT_FLOAT_EQ(p.angles[0], 30.0f);

    // Node 2's x sensor becomes a z sensor: no x left, y kept.
    p.sensors[1].direction = 3;
    p.controllers[0].layer = 3;
    p.angles[0] = 45;
    EXPECT_TRUE(STORE_CONTROL_SETUP(p, s));
    EXPECT_EQ(s.node_array[1].sensor[0], 0);
    EXPECT_EQ(s.node_array[1].sensor[1], 3);
    EXPECT_EQ(s.node_array[1].sensor[2], 2);
    EXPECT_EQ(s.node_array[0].sensor[0], 1);
    EXPECT_FLOAT_EQ(s.member_array[0].rigid_zone[0], 3.0f);
    EXPECT_FLOAT_EQ(s.member_array[0].rotation, 45.0f);
    p.controllers[0].member = 7;
    EXPECT_FALSE(STORE_CONTROL_SETUP(p, s));

    // A deleted actuator and an ordinary member are no actuators.
    s.member_array[0].state = -1;
    BUILD_CONTROLLER_LISTS(s, p, status);
    EXPECT_TRUE(p.controllers.empty());
}

TEST(ControlPointsOfTheStore, BraceLayersByStorey)
{
    // Levels 0, 300, 600, 900 at nodes 1-4; 5 and 6 beside 2 and 3.
    const ModelStore s = storefix::with_nodes({{0, 0, 0}, {0, 0, 300}, {0, 0, 600}, {0, 0, 900}, {500, 0, 300}, {500, 0, 600}});
    struct Case { const char* what; std::vector<ControllerEntry> in; std::vector<int> layers; };
    const Case cases[] = {
        {"three storeys entered bottom first",
         {{1, 2, 1, 1, 3, 1, 0}, {2, 3, 1, 2, 3, 1, 0}, {3, 4, 1, 3, 3, 1, 0}}, {3, 2, 1}},
        {"two braces side by side share a storey",
         {{2, 3, 1, 1, 3, 1, 0}, {5, 6, 1, 2, 3, 1, 0}, {1, 2, 1, 3, 3, 1, 0}}, {1, 1, 2}},
        {"no group: nothing changes", {{1, 2, 1, 1, 3, 0, 7}}, {7}},
        {"group 0 beside a group", {{1, 2, 1, 1, 3, 0, 5}, {2, 3, 1, 2, 3, 2, 0}}, {0, 1}},
        // The long brace's mid-height (300) equals the upper one's i-end height.
        {"a mid-height on an end height starts a storey", {{2, 3, 1, 1, 3, 1, 0}, {1, 3, 1, 2, 3, 1, 0}}, {1, 2}},
    };
    for (const Case& k : cases) {
        std::vector<ControllerEntry> e = k.in;
        RENUMBER_BRACE_LAYERS(e, s);
        std::vector<int> got;
        for (const ControllerEntry& x : e) got.push_back(x.layer);
        EXPECT_EQ(got, k.layers) << k.what;
    }
}

}  // namespace

namespace {

// Braces along x of one mode with x = 0.5, 1, 3 at nodes 1-3: A (group 1,
// layer 1) from 2 to 3 above B and D (layer 2, the lowest) from 1 to 2, and
// C without a group from 1 to 3. Worked by hand: B and D share their layer
// (S = 2): (1 - 0.5) / 2 each; A has J = 2 lowest braces whose i ends
// (node 1) it is held against: 3 - 0.5 / 2 - 0.5 / 2; C the plain relative
// displacement 3 - 0.5.
TEST(IndependentBraces, TablesAndInputMatrixByHand)
{
    const std::vector<mw::ControllerEntry> k = {
        {2, 3, 1, 1, 3, 1, 1}, {1, 2, 1, 2, 3, 1, 2}, {1, 3, 1, 3, 3, 0, 0}, {1, 2, 1, 4, 3, 1, 2}};
    int status = -1;
    std::vector<std::string> log;
    const mw::BraceTables t = mw::BUILD_JEND_TABLES(k, status, log);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(t.order, (std::vector<int>{3, 1, 2, 4}));   // no group first, then by layer
    EXPECT_EQ(t.same, (std::vector<int>{1, 2, 0, 2}));
    EXPECT_EQ(t.jcount, (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(t.jlist[0], (std::vector<int>{2, 4}));
    EXPECT_EQ(log, (std::vector<std::string>{"グループ番号=   0  最下層の同一層数=   0:",
                                             "グループ番号=   1  最下層の同一層数=   2:   2   4",
                                             "  グループ別各層の同一層数",
                                             "   1   2   0   2",
                                             "制御器番号：      1   2   3   4",
                                             "j端制御器番号：   3   1   2   4",
                                             "各制御器のj端情報 ",
                                             "制御器番号   j端数 ：j端制御器番号",
                                             "         1         2:   2   4",
                                             "         2         0:",
                                             "         3         0:",
                                             "         4         0:"}));

    const std::vector<double> phi = {0.5, 0, 0, 1, 0, 0, 3, 0, 0};
    std::vector<double> R_mc;
    for (int i = 0; i < 4; ++i) R_mc.insert(R_mc.end(), {1, 0, 0});
    const std::vector<double> K_B = mw::INDEPENDENT_BRACE_INPUT_MATRIX(phi, 1, 3, k, R_mc, t, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(K_B.size(), 4u);
    EXPECT_DOUBLE_EQ(K_B[0], 2.5);
    EXPECT_DOUBLE_EQ(K_B[1], 0.25);
    EXPECT_DOUBLE_EQ(K_B[2], 2.5);
    EXPECT_DOUBLE_EQ(K_B[3], 0.25);

    // A layer beyond its group's two braces is refused.
    std::vector<mw::ControllerEntry> bad = {{1, 2, 1, 1, 3, 1, 3}, {2, 3, 1, 2, 3, 1, 1}};
    log.clear();
    EXPECT_TRUE(mw::BUILD_JEND_TABLES(bad, status, log).order.empty());
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(log.empty());
}

// The name record of the design-data file: a comma after the last
// non-blank character, none for 60 of them, 59 blanks and a comma for none.
TEST(IndependentBraces, NameRecord)
{
    struct Case { std::string name, record; };
    const Case cases[] = {
        {"AB C", "AB C," + std::string(55, ' ')},
        {std::string(60, 'x'), std::string(60, 'x')},
        {"", std::string(59, ' ') + ","},
        {std::string(70, 'y'), std::string(60, 'y')},
    };
    for (const Case& c : cases) {
        mw::ReducedOrderRequest r;
        r.name = c.name;
        EXPECT_EQ(mw::design_data_records(r, {}, {}).front(), c.record) << c.name;
    }
}

}  // namespace
