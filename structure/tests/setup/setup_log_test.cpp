// The echo lines of the set-up and of the decomposition on the message log,
// byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/skyline/skyline.h"
#include "structure/setup/numbering.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

// Node 1 is the centre of floor 1 and node 2 is tied to it, so node 2 shares unknowns 1, 2 and 6
// and adds only 7, 8 and 9. Its offsets are 50 - 0 = 50 and 0 - 100 = -100.
TEST(SetupLog, RigidFloorsNumberingAndProfile)
{
    fixture::LogCapture log(testkit::scratch());
    dyn::ParameterC P;
    Array1<dyn::NodeData> nodes(2);
    nodes(1).x = 100; nodes(1).y = 50;
    nodes(1).floor_group = -1;
    nodes(2).floor_group = 1;
    P.node = 2;
    // Has to run before the numbering, which resolves the tied codes -11, -12 and -16 written
    // here.
    dyn::SET_RIGID_FLOORS(P, nodes);
    dyn::NUMBER_NODE_UNKNOWNS(P, nodes, 0);
    Array1<dyn::MemberData> members(1);
    members(1).node_i = 1;
    members(1).node_j = 2;
    P.memb = 1;
    dyn::SET_MEMBER_CONSTRAINTS(P, members, nodes);
    std::vector<int32_t> diag(P.n_unknown + 2);
    dyn::SKYLINE_STATISTICS(diag, P, members);
    // The one member couples all nine unknowns, so column k is k entries high: 1 + 2 + ... + 9 =
    // 45, and the mean is 45 / 9 = 5.
    const std::string expected =
        "\n\n  剛床グループ数   1\n"
        " グループ:      1     2   -11   -12   -16       50.00     -100.00\n"
        "\n\n 節点未知番号表　未知数：    9 解析状況：    0\n"
        "       1       1       2       3       4       5       6\n"
        "       2       1       2       7       8       9       6\n"
        "\n 部材拘束表    1\n"
        "   1       1       2       3       4       5       6           1       2       7       8       9       6\n"
        "\n\nスカイライン行列未知数：       9\n"
        "スカイライン行列要素数：      45\n"
        "スカイライン行列平均半バンド幅：       5\n";
    EXPECT_EQ(log.text(), expected);
}

TEST(SetupLog, DecompositionCountsAndNearSingularColumn)
{
    fixture::LogCapture log(testkit::scratch());
    // Columns are stored from the top down with the diagonal last. The second pivot is 1 - 2 * 2 =
    // -3, which gives the count of one.
    std::vector<double> a{1.0, 2.0, 1.0}, rpiv(2), work(2);
    std::vector<int32_t> diag{0, 1, 3}, first(2);
    int ierr = -1;
    dyn::Decomp_sky(3, 2, 2, diag, a, rpiv, first, work, ierr);
    // Here the second pivot is 1 - 1 * 1 = 0, hence column 2 in the log and ierr 1.
    std::vector<double> z{1.0, 1.0, 1.0};
    dyn::Decomp_sky(3, 2, 2, diag, z, rpiv, first, work, ierr);
    EXPECT_EQ(ierr, 1);
    EXPECT_EQ(log.text(), " -----------Unstable number:   1\n -----------Near singular:   2\n");
}

TEST(SetupLog, EveryFreedomFixedNamesTheReason)
{
    fixture::LogCapture log(testkit::scratch());
    dyn::ParameterC P;
    int status = -1;
    dyn::CHECK_UNKNOWN_COUNT(P, status);
    EXPECT_EQ(status, dyn::CODE_NO_UNKNOWNS);
    EXPECT_NE(log.text().find(" エラー："), std::string::npos);
}

}  // namespace
