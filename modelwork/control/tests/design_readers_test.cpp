// What the design dialogs read of a case: eigen results and node masses in
// the layouts their writers use, written here for three nodes and two
// modes, with each status of the count and header forms, and the modal mass
// and participation against sums done by hand.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modelwork/control/design_readers.h"
#include "modelwork/store/tests/store_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"

namespace {

using storefix::KindEntry;

// omeg_d as the eigenvalue run writes it: the short table, then the full one
// (mode, ω, T, h, βx, βy, βz). `last_nodes` is the node count of the second.
std::string omeg_d(int modes, int last_nodes = 3)
{
    std::string s = recio::format("(2I6)", modes, 3) + "\n MODE  FREQ.\n";
    for (int m = 1; m <= modes; ++m) s += recio::format("(I5,F8.4)", m, 1.5 * m) + "\n";
    s += recio::format("(2I6)", modes, last_nodes) + "\n MODE  OMEGA  T  H  BX  BY  BZ\n";
    for (int m = 1; m <= modes; ++m)
        s += recio::format("(I5,6E14.6)", m, 10.0 * m, 0.6283185 / m, 0.0, 1.2, 0.0, 0.0) + "\n";
    return s;
}

// mode_d: per mode a title and the node lines (I5, 6F10.5), the blocks of
// the first analysis segment (the short table's) and then those of the
// second, whose frequencies are the full table's and whose masses the
// second weights: the shapes the dialogs design with.
const double shapes[2][3][3] = {
    {{1.0, 0.1, 0.0}, {0.6, 0.2, 0.0}, {0.3, 0.3, 0.0}},
    {{0.5, 0.0, 0.1}, {-1.0, 0.0, 0.2}, {0.25, 0.0, 0.3}},
};
const double first_segment = 9.0;   // segment 1's shapes are 9 times segment 2's
std::string mode_d()
{
    std::string s;
    for (int segment = 0; segment < 2; ++segment)
        for (int m = 0; m < 2; ++m) {
            const double f = segment == 0 ? first_segment : 1.0;
            s += " MODE " + std::to_string(m + 1) + "\n";
            for (int k = 0; k < 3; ++k)
                s += recio::format("(I5,6F10.5)", k + 1, f * shapes[m][k][0], f * shapes[m][k][1], f * shapes[m][k][2],
                                   0.0, 0.0, 0.0) +
                     "\n";
        }
    return s;
}

struct Fixture : testing::Test {
    testkit::TempDir dir;
    mw::ModelCase c;
    void make(std::initializer_list<KindEntry> kinds) { c = storefix::write_case(dir.path(), kinds); }
    void write(const std::string& name, const std::string& text) { testkit::write_file(dir.path() / name, text); }
};

TEST_F(Fixture, HeaderFormStatuses)
{
    struct Case {
        const char* what;
        bool omeg_listed, mode_listed, omeg_written;
        int modes, status;
    };
    const Case cases[] = {
        {"no eigen run", false, false, false, 2, 2},
        {"omeg_d listed, file missing", true, true, false, 2, 2},
        {"mode_d not listed", true, false, true, 2, 1},
        {"no modes", true, true, true, 0, 1},
        {"read", true, true, true, 2, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::filesystem::remove(dir.path() / "omeg_d.dat");
        make({{"omeg_d", "omeg_d.dat", k.omeg_listed ? 1 : 0}, {"mode_d", "mode_d.dat", k.mode_listed ? 1 : 0}});
        if (k.omeg_written) write("omeg_d.dat", omeg_d(k.modes));
        write("mode_d.dat", mode_d());
        int nodes = -1, modes = -1, status = -1;
        float omega = 0;
        mw::READ_EIGEN_MODE(c, 0, {}, nodes, omega, modes, status);
        EXPECT_EQ(status, k.status);
        if (status == 0) {
            EXPECT_EQ(modes, 2);
            EXPECT_EQ(nodes, 3);
        }
    }
}

// The frequency and the shape of one analysis segment, the last table's.
TEST_F(Fixture, FullFormReadsTheChosenModeOnly)
{
    make({{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat"}});
    write("omeg_d.dat", omeg_d(2));
    write("mode_d.dat", mode_d());
    std::vector<float> shape(3 * 3 + 100, -7.0f);
    int nodes = 0, mode = 2, status = -1;
    float omega = 0;
    mw::READ_EIGEN_MODE(c, 1, shape, nodes, omega, mode, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(nodes, 3);
    EXPECT_FLOAT_EQ(omega, 20.0f);
    for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 3; ++d) EXPECT_FLOAT_EQ(shape[std::size_t(3 * k + d)], float(shapes[1][k][d]));
    EXPECT_EQ(shape[9], -7.0f);   // nothing beyond the nodes

    mode = 3;
    mw::READ_EIGEN_MODE(c, 1, shape, nodes, omega, mode, status);
    EXPECT_EQ(status, 2);   // not in the table

    // A last table naming more nodes than the header would read past the
    // arrays the callers sized from the header.
    write("omeg_d.dat", omeg_d(2, 4));
    mode = 1;
    mw::READ_EIGEN_MODE(c, 1, shape, nodes, omega, mode, status);
    EXPECT_EQ(status, 2);

    make({{"omeg_d", "omeg_d.dat"}, {"mode_d", "mode_d.dat", 0}});
    write("omeg_d.dat", omeg_d(2));
    mw::READ_EIGEN_MODE(c, 1, shape, nodes, omega, mode, status);
    EXPECT_EQ(status, 1);
}

TEST_F(Fixture, NodeMassesAndTheirRefusals)
{
    // Second-stage weights 1960, 980 and 490 kN: masses 2, 1 and 0.5.
    struct Case {
        const char* what;
        const char* file;
        int count, status;
        std::vector<float> mass;
        float total;
    };
    const Case cases[] = {
        {"all nodes", "3\n1 100. 1960.\n2 50. 980.\n3 20. 490.\n", 3, 0, {2.0f, 1.0f, 0.5f}, 3430.0f},
        {"two records", "2\n3 20. 490.\n1 100. 1960.\n", 2, 0, {2.0f, 0.0f, 0.5f}, 2450.0f},
        {"node beyond the count", "3\n1 100. 1960.\n9 1. 1.\n3 20. 490.\n", 3, 1, {2.0f, 0.0f, 0.0f}, 1960.0f},
        {"malformed weight", "2\n1 100. 1960.\n2 5x. 980.\n", 2, 1, {2.0f, 0.0f, 0.0f}, 1960.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        make({{"mass", "mass.dat"}});
        write("mass.dat", k.file);
        int status = 0, nodes = 0;
        float total = 0;
        mw::READ_NODE_MASSES(c, status, nodes, {}, total);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(nodes, k.count);
        std::vector<float> mass(3 + 100, -1.0f);
        status = 1;
        nodes = 3;
        mw::READ_NODE_MASSES(c, status, nodes, mass, total);
        EXPECT_EQ(status, k.status);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(mass[i], k.mass[i]);
        EXPECT_EQ(mass[3], -1.0f);
        EXPECT_NEAR(total, k.total, 1e-3);
    }

    make({{"mass", "mass.dat", 0}});
    int status = 0, nodes = 0;
    float total = 0;
    mw::READ_NODE_MASSES(c, status, nodes, {}, total);
    EXPECT_EQ(status, 1);
    std::vector<float> mass(3);
    status = 1;
    nodes = 3;
    mw::READ_NODE_MASSES(c, status, nodes, mass, total);
    EXPECT_EQ(status, 1);

    make({{"mass", "none.dat"}});
    status = 1;
    mw::READ_NODE_MASSES(c, status, nodes, mass, total);
    EXPECT_EQ(status, 2);
}

TEST(ModalMassAndParticipation, AgainstHandSums)
{
    // Mode 2 in x: 0.5, -1, 0.25; masses 2, 1, 0.5. At the damper node 2 the
    // shape becomes -0.5, 1, -0.25: M = 2(0.25) + 1 + 0.5(0.0625) = 1.53125;
    // sum m s = -1 + 1 - 0.125 = -0.125.
    const std::vector<float> mode2 = {0.5f, 0.0f, 0.1f, -1.0f, 0.0f, 0.2f, 0.25f, 0.0f, 0.3f};
    const std::vector<float> mass = {2.0f, 1.0f, 0.5f};
    struct Case {
        int type, node, direction;
        int status;
        float M, beta;
    };
    const Case cases[] = {
        {0, 1, 1, 0, 1.53125f, -0.5f},    // the scaled shape at node 1 in x
        {0, 3, 3, 0, 1.53125f, -0.3f},    // node 3 in z: 0.3 / -1
        {1, 0, 0, 0, 1.53125f, -0.125f},  // any other type: sum m s; its node unread
        {0, 4, 1, 1, 0.0f, 0.0f},         // excitation node beyond the nodes
        {0, 1, 4, 1, 0.0f, 0.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.node << " " << k.direction);
        std::vector<float> shape = mode2;
        int status = -1;
        float M = 0, beta = 0;
        mw::MODAL_MASS_AND_PARTICIPATION(status, shape, 3, mass, M, 2, 1, beta, k.type, k.node, k.direction);
        ASSERT_EQ(status, k.status);
        if (status != 0) {
            EXPECT_EQ(shape, mode2);
            continue;
        }
        EXPECT_NEAR(M, k.M, 1e-6);
        EXPECT_NEAR(beta, k.beta, 1e-6);
        EXPECT_FLOAT_EQ(shape[3], 1.0f);
    }
    // A damper where the mode does not move, or outside the arrays.
    for (const auto& [node, d] : {std::pair{1, 2}, std::pair{4, 1}, std::pair{0, 1}, std::pair{2, 0}}) {
        std::vector<float> shape = mode2;
        int status = -1;
        float M = 0, beta = 0;
        mw::MODAL_MASS_AND_PARTICIPATION(status, shape, 3, mass, M, node, d, beta, 1, 0, 0);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(shape, mode2);
    }
}

}  // namespace
