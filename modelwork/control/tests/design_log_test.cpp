// The active-control log of a design run: the two-node, two-mode frame's
// modal model logged step by step (eigenvalues and dampings, the
// normalised modes, the sensors' mode matrix, the force direction, the
// state equation's terms, the control input, the echo of the design-data
// blocks), against a log laid out by hand from the log's line formats with
// the values worked by hand (masses 1 and 3, modes x = (0.5, 0.5) and
// (-0.5, 0.5), ω 10 and 20, h 0.02 and 0.05, one AMD from node 1 to node 2
// along global x). The brace groups' listing against counts by hand, and
// the force directions against the member's axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "modelwork/control/control_design.h"
#include "modelwork/control/design_log.h"
#include "modelwork/control/tests/control_fixture.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

using namespace mw;

const std::string IDENTITY_ROWS =
    "  1      1.0000      0.0000      0.0000\n"
    "  2      0.0000      1.0000      0.0000\n"
    "  3      0.0000      0.0000      1.0000\n";

const std::string GOLDEN_LOG =
    "\n"
    "\n"
    " 制御情報：低次元化モデル 自由度=   2 センサー数=   2 制御器数=   1\n"
    "\n"
    "固有値と減衰\n"
    "\n"
    "モード番号：   1  減衰定数：      0.0200\n"
    "λ：    100.0000   C：      0.4000\n"
    "モード番号：   2  減衰定数：      0.0500\n"
    "λ：    400.0000   C：      2.0000\n"
    "\n"
    "\n"
    "振動モードの正規化   1\n"
    "   1     0.50000     0.00000     0.00000     1.00000\n"
    "   2     0.50000     0.00000     0.00000     3.00000\n"
    "\n"
    "\n"
    "振動モードの正規化   2\n"
    "   1    -0.50000     0.00000     0.00000     1.00000\n"
    "   2     0.50000     0.00000     0.00000     3.00000\n"
    "\n"
    "\n"
    " [φcs(c,s)]-1   2   2\n"
    "   1      0.5000      1.5000\n"
    "   2     -0.5000      1.5000\n"
    "\n"
    "\n"
    "回転行列:制御器番号   1\n"
    "\n"
    "軸方向回転:回転角度(度)      0.0000\n" +
    IDENTITY_ROWS +
    "\n"
    "部材回転  :\n" +
    IDENTITY_ROWS +
    "\n"
    "制御力方向:\n" +
    IDENTITY_ROWS +
    "\n"
    "\n"
    "制御力の3次元方向:制御器数   1\n"
    "  1      1.0000      0.0000      0.0000\n"
    "\n"
    "\n"
    "状態方程式の剛性項\n"
    "   1   -100.0000      0.0000\n"
    "   2      0.0000   -400.0000\n"
    "\n"
    "\n"
    "状態方程式の減衰項\n"
    "   1     -0.4000      0.0000\n"
    "   2      0.0000     -2.0000\n"
    "\n"
    "\n"
    "Rmc(m)    1\n"
    "   1      1.0000      0.0000      0.0000\n"
    "   1   1   2   1:      0.0000      0.5000      0.5000      1.0000\n"
    "   1   2   2   1:      0.0000      0.0000      0.0000      0.0000\n"
    "   1   3   2   1:      0.0000      0.0000      0.0000      0.0000\n"
    "   2   1   2   1:      1.0000      0.5000     -0.5000      1.0000\n"
    "   2   2   2   1:      1.0000      0.0000      0.0000      0.0000\n"
    "   2   3   2   1:      1.0000      0.0000      0.0000      0.0000\n"
    "B1c(c,m)    2   1\n"
    "   1      0.0000\n"
    "   2      1.0000\n"
    "\n"
    "\n"
    "制御器設計データ出力\n"
    "\n"
    "Active_control_Model_1                                      \n"
    "\n"
    "x11 c s m q x2\n"
    " 11  2  2  1  4  0\n"
    "\n"
    "採用モード番号   2\n"
    "    1    2\n"
    "\n"
    "K_B(cxm):     2     1\n"
    "      0.0000\n"
    "      1.0000\n"
    "\n"
    "K_C(qxn):     4     4\n"
    "      1.0000      0.0000      0.0000      0.0000\n"
    "      0.0000      1.0000      0.0000      0.0000\n"
    "      0.0000      0.0000      1.0000      0.0000\n"
    "      0.0000      0.0000      0.0000      1.0000\n"
    "\n"
    "d1:Kc(cxc):     2\n"
    "   -100.0000      0.0000\n"
    "      0.0000   -400.0000\n"
    "\n"
    "d2:Cc(cxc):     2\n"
    "     -0.4000      0.0000\n"
    "      0.0000     -2.0000\n"
    "\n"
    "a:Phi_s(cxs):     2     2\n"
    "      0.5000      1.5000\n"
    "     -0.5000      1.5000\n"
    "\n"
    "f:R_mc(3xm):     1\n"
    "      1.0000\n"
    "      0.0000\n"
    "      0.0000\n"
    "\n"
    "センサー情報: s     2\n"
    "   1   2\n"
    "   1   1\n"
    "   1   2\n"
    "\n"
    "制御器情報: m     1\n"
    "   1\n"
    "   2\n"
    "   1\n"
    "      0.0000\n"
    "         101\n"
    "\n"
    "アクティブ制御器グループ番号: m     1\n"
    "           0\n"
    "           0\n"
    "           1\n"
    "           0\n";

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
    r.name = "Active_control_Model_1";
    r.modes = {1, 2};
    return r;
}

struct DesignLog : testing::Test {
    testkit::TempDir dir;
    ModelCase c;
    void SetUp() override
    {
        c = storefix::write_case(dir.path(),
                                 {{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}, {"A_Rdim", "RdimMd.act"}});
        ctlfix::write_eigen_files(dir.path());
    }
    void TearDown() override { recio::try_close(ACTIVE_LOG_UNIT); }

    // Opens the log as the dialog does and runs one design.
    std::string run(const ReducedOrderRequest& r, ControlPoints p)
    {
        int result = -1, modes = 0, nodes = 0;
        CHECK_EIGEN_FILE(c, 43, result, modes, nodes);
        EXPECT_EQ(result, 0);
        std::string message;
        WRITE_REDUCED_ORDER_MODEL(c, ctlfix::two_nodes(), r, p, result, message);
        EXPECT_EQ(result, ROM_WRITTEN) << message;
        return testkit::read_file(dir.path() / "ACTOUTPUT");
    }
    ControlPoints points()
    {
        ControlPoints p;
        int status = -1;
        BUILD_CONTROLLER_LISTS(ctlfix::two_nodes(), p, status);
        EXPECT_EQ(status, 0);
        return p;
    }
};

TEST_F(DesignLog, ModalModelAgainstGoldenLog)
{
    EXPECT_EQ(run(amd_request(), points()), GOLDEN_LOG);
}

// The independent active brace: the group listing and the storey tables
// ahead of the heading, the j-end table and B1x, here one brace of group 1 on its only (lowest) layer:
// S = 1, J = 0, the plain relative displacement.
TEST_F(DesignLog, IndependentBraceListsGroupsAndJEnds)
{
    ReducedOrderRequest r = amd_request();
    r.code = 13;
    r.auxiliary = 1;
    ControlPoints p = points();
    p.controllers[0].group = 1;
    p.controllers[0].layer = 1;
    const std::string log = run(r, p);
    const std::string groups =
        "最大グループ番号=   1   1\n"
        "\n"
        "グループごとの制御器数\n"
        "グループ番号　制御器数   最下層通り番号 最下層同一層制御器数\n"
        "           1           1           1           1\n"
        "全グループにおける最下層の最大同層数   1\n"
        "グループ番号=   1  最下層の同一層数=   1:   1\n"
        "  グループ別各層の同一層数\n"
        "   1\n"
        "制御器番号：      1\n"
        "j端制御器番号：   1\n"
        "各制御器のj端情報 \n"
        "制御器番号   j端数 ：j端制御器番号\n"
        "         1         0:\n"
        "\n"
        "\n"
        " 制御情報：低次元化モデル 自由度=   2 センサー数=   2 制御器数=   1\n";
    EXPECT_EQ(log.substr(0, groups.size()), groups);
    const std::string input =
        "\n"
        "\n"
        "Rmc(m)    1\n"
        "各制御器のj端情報 \n"
        "制御器番号   j端数 ：j端制御器番号\n"
        "         1         0:\n"
        "B1x(c,m)    2   1\n"
        "   1      0.0000\n"
        "   2      1.0000\n"
        "\n"
        "\n"
        "制御器設計データ出力\n";
    EXPECT_NE(log.find("   2      0.0000     -2.0000\n" + input), std::string::npos) << log;
}

// The virtual-node model's own lines: the virtual nodes, their equivalent
// masses 1 / 0.5² = 4 (both nodes' largest amplitude is 0.5), after the
// force direction, the start of the iteration and B1 = (-1/4, +1/4) in E12.4.
TEST_F(DesignLog, VirtualNodeLines)
{
    ReducedOrderRequest r = amd_request();
    r.code = 21;
    const std::string log = run(r, points());
    const std::string nodes =
        "\n\n仮想節点の情報\n\n"
        "   1   1   1   1\n"
        "   2   2   1   2\n"
        "\n\n仮想節点の等価質量\n\n"
        "    1      4.0000\n"
        "    2      4.0000\n"
        "\n\n仮想節点系低次元化モデルの反復解放開始\n";
    EXPECT_NE(log.find("制御器数   1\n  1      1.0000      0.0000      0.0000\n" + nodes), std::string::npos) << log;
    EXPECT_NE(log.find("\n\nB1(c,m)   2   1\n\n   1 -0.2500E+00\n   2  0.2500E+00\n\n\n制御器設計データ出力\n"),
              std::string::npos)
        << log;
}

// The group table of the listing's worked cases.
TEST(ControllerGroupTable, CountsByHand)
{
    const auto entry = [](int group, int layer) {
        ControllerEntry e;
        e.group = group;
        e.layer = layer;
        return e;
    };
    struct Case {
        const char* what;
        std::vector<ControllerEntry> table;
        int G, K;
        std::vector<std::string> listing;
    };
    const std::string heading = "グループ番号　制御器数   最下層通り番号 最下層同一層制御器数";
    const Case cases[] = {
        {"no groups", {entry(0, 0), entry(0, 0)}, 0, 0, {"最大グループ番号=   0   2"}},
        {"no controllers", {}, 0, 0, {"最大グループ番号=   0   0"}},
        {"layers 3 and 5 of group 1, 5 of group 2",
         {entry(1, 3), entry(1, 5), entry(2, 5)},
         2,
         1,
         {"最大グループ番号=   2   3", "", "グループごとの制御器数", heading,
          "           1           2           5           1", "           2           1           5           1",
          "全グループにおける最下層の最大同層数   1"}},
        {"layers 4, 4, 2 of group 2 and an ungrouped one",
         {entry(2, 4), entry(0, 0), entry(2, 4), entry(2, 2)},
         2,
         2,
         {"最大グループ番号=   2   4", "", "グループごとの制御器数", heading,
          "           1           0           0           0", "           2           3           4           2",
          "全グループにおける最下層の最大同層数   2"}},
        {"a negative group is not counted",
         {entry(-3, 1), entry(1, 1)},
         1,
         1,
         {"最大グループ番号=   1   2", "", "グループごとの制御器数", heading,
          "           1           1           1           1", "全グループにおける最下層の最大同層数   1"}},
    };
    for (const Case& k : cases) {
        std::vector<std::string> listing;
        const GroupTable t = CONTROLLER_GROUP_TABLE(k.table, listing);
        EXPECT_EQ(t.G, k.G) << k.what;
        EXPECT_EQ(t.K, k.K) << k.what;
        EXPECT_EQ(listing, k.listing) << k.what;
        EXPECT_EQ(t.count.size(), std::size_t(k.G) + 1) << k.what;
    }
}

// The force directions of a member along global y (u = y, v = -x, w = z,
// the rotation matrix row by row with the axes as its columns): angle 0
// gives the axis of the code, 90 turns v onto -w, 30 turns w to
// sin 30 v + cos 30 w; each a unit vector.
TEST(ControlForceDirections, AxesOfTheMember)
{
    const float A[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    struct Case { float angle; int code; double x, y, z; };
    const double s30 = 0.5, c30 = std::sqrt(3.0) / 2;
    const Case cases[] = {
        {0, 1, 0, 1, 0}, {0, 2, -1, 0, 0}, {0, 3, 0, 0, 1}, {90, 2, 0, 0, -1}, {30, 3, -s30, 0, c30}, {45, 1, 0, 1, 0},
    };
    for (const Case& k : cases) {
        std::vector<std::string> log;
        const std::vector<double> R = CONTROL_FORCE_DIRECTIONS({A}, {k.angle}, {k.code}, log);
        ASSERT_EQ(R.size(), 3u);
        EXPECT_NEAR(R[0], k.x, 1e-6) << k.angle << " " << k.code;
        EXPECT_NEAR(R[1], k.y, 1e-6) << k.angle << " " << k.code;
        EXPECT_NEAR(R[2], k.z, 1e-6) << k.angle << " " << k.code;
        ASSERT_EQ(log.size(), 22u);
        EXPECT_EQ(log[18], "");
        EXPECT_EQ(log[20], "制御力の3次元方向:制御器数   1");
    }
    // The member's matrix as its rows, under its own heading.
    std::vector<std::string> log;
    CONTROL_FORCE_DIRECTIONS({A}, {90.0f}, {2}, log);
    EXPECT_EQ(log[9], "部材回転  :");
    EXPECT_EQ(log[10], "  1      0.0000     -1.0000      0.0000");
    EXPECT_EQ(log[11], "  2      1.0000      0.0000      0.0000");
    EXPECT_EQ(log[6], "  2      0.0000      0.0000      1.0000");
}

}  // namespace
