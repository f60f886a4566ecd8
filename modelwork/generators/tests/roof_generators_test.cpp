/*
 * Generates paraboloid shells, single-layer vaults and double-layer roofs, and compares their
 * nodes, members and supports with hand-worked figures or with the equation of the surface. Each
 * case starts from its own store, because a generator fills the store it is given. Nodes and
 * members are numbered from 1, row by row for nodes and group by group for members, and the
 * expected numbers rest on that order. Roofs placed on a lower structure take their base point
 * from grid nodes that a helper writes beforehand.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "modelwork/generators/roof_generators.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/record_setters.h"

namespace {

using genfix::expect_sound_lattice;
using genfix::fresh_store;
using genfix::supported_nodes;

// ---- paraboloid shells ----

TEST(ParaboloidShell, SurfaceHeightsAtCentreMidSidesAndCorners)
{
    // C 300, S 100 over 1000 x 800: z = 300 - 400 x^2/10^6 - 800 y^2/640000.
    struct Case { float x, y, z; };
    const Case cases[] = {{0, 0, 300}, {500, 0, 200}, {-500, 0, 200}, {0, 400, 100}, {0, -400, 100},
                          {500, 400, 0}, {-500, -400, 0}, {250, 200, 300 - 25 - 50}};
    // The function takes S before C, while ParaboloidInput lists C before S. S is the drop along x
    // and C - S the drop along y: at (250, 200), half way to both sides, a quarter of each is
    // lost, 25 and 50.
    for (const Case& c : cases) EXPECT_NEAR(mw::paraboloid_z(c.x, c.y, 100, 300, 1000, 800), c.z, 1e-3) << c.x << "," << c.y;

    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_paraboloid(s, {0, 4, 2, 300, 100, 1000, 800}).ok);
    // Node (2, 5): the middle of the side x = 500; (3, 3) the middle of y = 400.
    EXPECT_NEAR(s.node(10).x, 500, 1e-3);
    // A row has nx + 1 = 5 nodes, so node (row, column) is (row - 1) * 5 + column: (2, 5) is 10
    // and (3, 3) is 13.
    EXPECT_NEAR(s.node(10).z, 200, 1e-3);
    EXPECT_NEAR(s.node(13).y, 400, 1e-3);
    EXPECT_NEAR(s.node(13).z, 100, 1e-3);
    for (int k : {1, 5, 11, 15}) EXPECT_NEAR(s.node(k).z, 0, 1e-3);
}

TEST(ParaboloidShell, CountsDiagonalsAndCornerPins)
{
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_paraboloid(s, {0, 4, 2, 300, 100, 1000, 800}).ok);
    EXPECT_EQ(s.counts.n_node, 15);
    // 4 * 3 members along x, 5 * 2 along y and one diagonal in each of the 8 cells make 30.
    EXPECT_EQ(s.counts.n_member, 30);
    expect_sound_lattice(s);
    // The diagonals: (1,1)-(2,2), (2,2)-(1,3), ... then (3,1)-(2,2), ...
    const int expected[8][2] = {{1, 7}, {7, 3}, {3, 9}, {9, 5}, {11, 7}, {7, 13}, {13, 9}, {9, 15}};
    // The 12 + 10 members along the two directions come first, so the diagonals begin at member
    // 23. Exchanged end nodes would fail too, since i and j are compared separately.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(s.member(23 + k).i_node, expected[k][0]);
        EXPECT_EQ(s.member(23 + k).j_node, expected[k][1]);
        EXPECT_EQ(s.member(23 + k).group, 3);
        EXPECT_EQ(s.member(23 + k).code, -100001);
    }
    EXPECT_EQ(supported_nodes(s), (std::vector<int>{1, 5, 11, 15}));
    EXPECT_EQ(s.node(1).boundary_flag, 2);
    // Each node carries the unit weight it was given, not a denormal.
    EXPECT_FLOAT_EQ(s.node(8).mass[0], 1.f);
    EXPECT_FLOAT_EQ(s.node(8).load[0][2], -1.f);
}

TEST(ParaboloidShell, OddCountsAndDiagonalGrid)
{
    // The rectangular grid rounds nx down to an even number but takes ny as given; the diagonal
    // grid rounds nx as well, so 3 gives the 9 nodes of 2, and it accepts ny 0. The 43 members of
    // the 4 x 3 case are 16 along x, 15 along y and 12 diagonals.
    struct Case { int diagonal, nx, ny; int nodes, members; std::vector<int> supports; };
    const Case cases[] = {
        {0, 5, 2, 15, 30, {1, 5, 11, 15}},            // nx 5 is used as 4
        {0, 4, 3, 20, 4 * 7 + 3 * 5, {1, 5, 16, 20}}, // odd ny: every band gets its diagonals
        {1, 2, 0, 9, 12, {1, 3, 7, 9}},
        {1, 3, 0, 9, 12, {1, 3, 7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nx * 10 + c.ny);
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_paraboloid(s, {c.diagonal, c.nx, c.ny, 300, 100, 1000, 800}).ok);
        EXPECT_EQ(s.counts.n_node, c.nodes);
        EXPECT_EQ(s.counts.n_member, c.members);
        expect_sound_lattice(s);
        EXPECT_EQ(supported_nodes(s), c.supports);
        // The shell keeps its origin at the centre, so node coordinates go into the surface
        // equation unshifted. This holds for both grids and catches a node that is well connected
        // but misplaced.
        for (int k = 1; k <= s.counts.n_node; ++k) {
            const mw::NodeRecord& n = s.node(k);
            EXPECT_NEAR(n.z, mw::paraboloid_z(n.x, n.y, 100, 300, 1000, 800), 1e-2);
        }
    }
    // The rhombus corners lie on the mid-sides.
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_paraboloid(s, {1, 2, 0, 300, 100, 1000, 800}).ok);
    // Numbering starts on the side y = -400 and the first row ends on the side x = 500, so a row
    // runs obliquely to the axes.
    EXPECT_NEAR(s.node(1).y, -400, 1e-3);
    EXPECT_NEAR(s.node(3).x, 500, 1e-3);
    EXPECT_NEAR(s.node(7).x, -500, 1e-3);
    EXPECT_NEAR(s.node(9).y, 400, 1e-3);
}

TEST(ParaboloidShell, BoundaryRadiosChooseTheSupportsAndTheirCondition)
{
    // nx 4, ny 2: rows of 5 nodes (1-5, 6-10, 11-15); the diagonal grid n 2:
    // rows of 3 (1-3, 4-6, 7-9).
    struct Case { int diagonal, position, condition; std::vector<int> supports; int u, v, w; };
    // Position 0 supports the first and last rows, 1 both ends of each row, and 2 the four
    // corners. In the fixity fields -1 is held and 0 free, so condition 1 frees u, condition 2
    // frees v, and w stays held in all these cases.
    const Case cases[] = {
        {0, 0, 0, {1, 2, 3, 4, 5, 11, 12, 13, 14, 15}, -1, -1, -1},
        {0, 1, 1, {1, 5, 6, 10, 11, 15}, 0, -1, -1},     // roller free in X
        {0, 2, 2, {1, 5, 11, 15}, -1, 0, -1},            // roller free in Y
        {1, 0, 0, {1, 2, 3, 7, 8, 9}, -1, -1, -1},
        {1, 1, 2, {1, 3, 4, 6, 7, 9}, -1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.diagonal << " " << c.position << " " << c.condition);
        mw::ParaboloidInput in{c.diagonal, c.diagonal != 0 ? 2 : 4, 2, 300, 100, 1000, 800};
        in.support_position = c.position;
        in.support_condition = c.condition;
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_paraboloid(s, in).ok);
        EXPECT_EQ(supported_nodes(s), c.supports);
        EXPECT_EQ(s.counts.n_boundary, int(c.supports.size()));
        const mw::NodeRecord& n = s.node(c.supports.front());
        EXPECT_EQ(n.fixity[0], c.u);
        EXPECT_EQ(n.fixity[1], c.v);
        EXPECT_EQ(n.fixity[2], c.w);
    }
}

TEST(ParaboloidShell, SizesThatWouldDivideByZeroAreRefused)
{
    // A count of 1 is refused because rounding down to even leaves 0 divisions. The last entry
    // shows that a negative length is refused like a zero one.
    const mw::ParaboloidInput bad[] = {
        {0, 1, 2, 300, 100, 1000, 800}, {0, 4, 0, 300, 100, 1000, 800}, {0, 4, 2, 300, 100, 0, 800},
        {1, 1, 0, 300, 100, 1000, 800}, {1, 2, 0, 300, 100, 1000, -5},
    };
    for (const mw::ParaboloidInput& in : bad) {
        mw::ModelStore s = fresh_store();
        const mw::GeneratorResult r = mw::generate_paraboloid(s, in);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(s.counts.n_node, 0);
    }
}

// ---- single-layer barrel vaults ----

mw::VaultInput vault(int nx, int ny, float H = 250, float Lx = 1000, float Ly = 600)
{
    mw::VaultInput in;
    in.nx = nx;
    in.ny = ny;
    in.H = H;
    in.Lx = Lx;
    in.Ly = Ly;
    in.w_dyn = 2;
    in.w_st1 = 3;
    in.w_st2 = 4;
    return in;
}

TEST(SingleLayerVault, NodesLieOnTheArcThroughSpringingsAndCrown)
{
    // Lx 1000, H 250: R = 625, centre 375 below the springings.
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_single_vault(s, vault(4, 2), 0).ok);
    EXPECT_EQ(s.counts.n_node, 15);
    EXPECT_EQ(s.counts.n_member, 4 * 3 + 5 * 2);
    expect_sound_lattice(s);
    // Node 1 is moved to the origin: the springings at x 0 and 1000.
    const double cx = 500, cz = -375;
    // The rows differ only in y, so a single centre in the x-z plane serves all 15 nodes.
    for (int k = 1; k <= s.counts.n_node; ++k)
        EXPECT_NEAR(std::hypot(s.node(k).x - cx, s.node(k).z - cz), 625.0, 1e-2) << k;
    // Quarter points at +-R sin(26.57 deg), crown at H.
    EXPECT_NEAR(s.node(2).x - cx, -279.5, 0.1);
    // The half angle is asin(500 / 625) = 53.13 degrees, and nx 4 halves it to 26.57. The height
    // is then 625 * cos(26.57) - 375 = 184.0.
    EXPECT_NEAR(s.node(2).z, 184.0, 0.1);
    EXPECT_NEAR(s.node(4).x - cx, 279.5, 0.1);
    EXPECT_NEAR(s.node(3).z, 250, 1e-3);
    EXPECT_NEAR(s.node(5).x, 1000, 1e-3);
    EXPECT_NEAR(s.node(15).y, 600, 1e-3);
    // The roof's grid: one "Rfl" level of height H and two lines each way.
    EXPECT_STREQ(s.storey_table[0].level_label, "Rfl");
    EXPECT_FLOAT_EQ(s.storey_table[0].height, 250);
    EXPECT_STREQ(s.grid_x_lines[0].label, "  1x");
    EXPECT_FLOAT_EQ(s.grid_x_lines[0].span, 1000);
    EXPECT_FLOAT_EQ(s.grid_y_lines[0].span, 600);
    // A line's span leads to the next line, so the last line has 0.
    EXPECT_FLOAT_EQ(s.grid_y_lines[1].span, 0);
    // The 4 * 3 members along the arcs are numbered first, which makes 13 the first member along
    // Y.
    EXPECT_EQ(s.member(1).kind, 2);
    EXPECT_EQ(s.member(13).kind, 3);
}

TEST(SingleLayerVault, SupportsByPosition)
{
    // With ny 3 there are four rows of 5 nodes, so nodes 1, 6, 11 and 16 form one springing and 5,
    // 10, 15 and 20 the other. Condition 2 leaves u held, as it frees the Y direction instead.
    struct Case { int position, condition; std::vector<int> nodes; int fixity_u; };
    const Case cases[] = {
        {0, 0, {1, 2, 3, 4, 5, 16, 17, 18, 19, 20}, -1},
        {1, 1, {1, 5, 6, 10, 11, 15, 16, 20}, 0},     // eight supports with ny 3
        {2, 2, {1, 5, 16, 20}, -1},
    };
    for (const Case& c : cases) {
        mw::VaultInput in = vault(4, 3);
        in.support_position = c.position;
        in.support_condition = c.condition;
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_single_vault(s, in, 0).ok);
        EXPECT_EQ(supported_nodes(s), c.nodes);
        EXPECT_EQ(s.counts.n_boundary, static_cast<int>(c.nodes.size()));
        EXPECT_EQ(s.node(1).fixity[0], c.fixity_u);
    }
}

TEST(SingleLayerVault, TrussGridRowsAndMembers)
{
    // first_band lists the end nodes of the first zigzag of diagonals. With nx 4 it leaves from
    // node 1 and touches the first row at odd nodes; with nx 6 it starts at node 8, just after
    // that row's seven, and touches it at even nodes. nx 5 must give the same result as 4.
    struct Case { int nx, ny, nodes, members; std::vector<std::array<int, 2>> first_band; };
    const Case cases[] = {
        {4, 2, 17, 36, {{{1, 6}}, {{6, 3}}, {{3, 7}}, {{7, 5}}}},
        {6, 2, 25, 54, {{{8, 2}}, {{2, 9}}, {{9, 4}}, {{4, 10}}, {{10, 6}}, {{6, 11}}}},
        {5, 2, 17, 36, {{{1, 6}}, {{6, 3}}, {{3, 7}}, {{7, 5}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nx);
        mw::ModelStore s = fresh_store();
        ASSERT_TRUE(mw::generate_single_vault(s, vault(c.nx, c.ny), 1).ok);
        EXPECT_EQ(s.counts.n_node, c.nodes);
        EXPECT_EQ(s.counts.n_member, c.members);
        expect_sound_lattice(s);
        // Member numbers start at 1, so 0 can stand for not found yet.
        int first_diagonal = 0;
        for (int m = 1; m <= s.counts.n_member; ++m)
            if (s.member(m).group == 3 && first_diagonal == 0) first_diagonal = m;
        // Every member record is written: the last one too.
        EXPECT_EQ(s.member(s.counts.n_member).group, 3);
        for (std::size_t k = 0; k < c.first_band.size(); ++k) {
            EXPECT_EQ(s.member(first_diagonal + int(k)).i_node, c.first_band[k][0]);
            EXPECT_EQ(s.member(first_diagonal + int(k)).j_node, c.first_band[k][1]);
        }
        const int nx = 2 * (c.nx / 2);
        // The radius is (500^2 + 250^2) / (2 * 250) = 625, and the centre lies that far below the
        // crown.
        const mw::Arc arc = mw::arc_through(1000, 250);
        for (int k = 1; k <= s.counts.n_node; ++k)
            EXPECT_NEAR(std::hypot(s.node(k).x - 500, s.node(k).z - (250 - arc.radius)), arc.radius, 1e-2);
        EXPECT_EQ(static_cast<int>(supported_nodes(s).size()), 2 * (nx + 1));
    }
}

TEST(SingleLayerVault, RefusedInputLeavesTheStore)
{
    // Each entry spoils one value: nx 1, which rounds to 0 divisions, then ny, the rise and the
    // span along x.
    mw::VaultInput bad[] = {vault(1, 2), vault(4, 0), vault(4, 2, 0), vault(4, 2, 250, 0)};
    mw::VaultInput no_grid = vault(4, 2);
    no_grid.place.lower = 1;
    no_grid.place.storeys = 2;
    no_grid.place.x_spans = no_grid.place.y_spans = 1;
    for (const mw::VaultInput& in : bad) {
        mw::ModelStore s = fresh_store();
        EXPECT_EQ(mw::generate_single_vault(s, in, 0).message, mw::MSG_BAD_BASIC_DATA);
        EXPECT_EQ(s.counts.n_node, 0);
    }
    // On a lower structure whose grid was never built there is no base point.
    mw::ModelStore s = fresh_store();
    // The sizes are valid here, so the refusal can come only from the placement, and it has its
    // own message.
    EXPECT_EQ(mw::generate_single_vault(s, no_grid, 1).message, mw::MSG_NO_LOWER_GRID);
    EXPECT_EQ(s.counts.n_node, 0);
}

// A store with the grid of a lower structure: 2 storeys of 300, 2 x 1
// spans of 500 and 600; grid nodes at the intersections.
mw::ModelStore with_lower_grid()
{
    mw::ModelStore s = fresh_store();
    s.counts.n_storey = 2;
    s.counts.n_level = 3;
    s.counts.n_x_span = 2;
    s.counts.n_x_line = 3;
    s.counts.n_y_span = 1;
    s.counts.n_y_line = 2;
    // The counts must be in the store before its grid arrays are allocated. EXPECT is used because
    // ASSERT needs a function returning void.
    EXPECT_EQ(mw::alloc_grid_arrays(s, 0), 0);
    // X runs fastest, then Y, then the level, giving 18 records. Level 3, Y 1, X 2 is therefore
    // index 2 * 6 + 0 * 3 + 1 = 13, at (500, 0, 600).
    int k = 0;
    for (int level = 0; level < 3; ++level)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                mw::GridNodeRecord& g = s.grid_nodes[std::size_t(k++)];
                g.base[0] = 500.f * float(x);
                g.base[1] = 600.f * float(y);
                g.base[2] = 300.f * float(level);
            }
    s.counts.grid_node_state = k;
    return s;
}

TEST(SingleLayerVault, PlacedOnALowerStructureWithExchangedAxes)
{
    mw::VaultInput in = vault(4, 2);
    in.place.lower = 1;
    in.place.storeys = 2;
    in.place.x_spans = 2;
    in.place.y_spans = 1;
    in.place.floor = 3;
    in.place.x_line = 2;
    in.place.y_line = 1;
    in.place.offset[0] = 10;
    in.place.offset[1] = 20;
    in.place.offset[2] = 30;
    for (int orientation : {0, 1}) {
        in.place.orientation = orientation;
        mw::ModelStore s = with_lower_grid();
        ASSERT_TRUE(mw::generate_single_vault(s, in, 0).ok);
        // Grid node (level 3, Y 1, X 2) lies at (500, 0, 600).
        EXPECT_NEAR(s.node(1).x, orientation == 0 ? 510 : 20, 1e-3);
        // The exchange is applied after the base point and offsets are added: (500 + 10, 0 + 20)
        // becomes (20, 510), so the whole placed roof is mirrored, not just its shape.
        EXPECT_NEAR(s.node(1).y, orientation == 0 ? 20 : 510, 1e-3);
        EXPECT_NEAR(s.node(1).z, 630, 1e-3);
        // The far springing of the first row: 1000 along x, or along y.
        EXPECT_NEAR(s.node(5).x, orientation == 0 ? 1510 : 20, 1e-2);
        EXPECT_NEAR(s.node(5).y, orientation == 0 ? 20 : 1510, 1e-2);
        EXPECT_EQ(s.node(5).storey, 3);
        EXPECT_EQ(s.node(5).x_line, orientation == 0 ? 3 : 1);
        EXPECT_EQ(s.node(5).y_line, orientation == 0 ? 1 : 3);
        EXPECT_EQ(s.node(8).x_line, 0);   // an inner node names no line
        EXPECT_EQ(s.node(8).y_line, 0);
        EXPECT_TRUE(supported_nodes(s).empty());
        EXPECT_EQ(s.counts.n_storey, 2);   // the lower structure's grid stays
    }
}

// ---- double-layer flat grid and barrel vault ----

mw::DoubleLayerInput flat(int nx, int ny)
{
    mw::DoubleLayerInput in;
    in.nx = nx;
    in.ny = ny;
    in.d = 100;
    in.Lx = 400;
    in.Ly = 200;
    in.upper_w[0] = 5;
    in.lower_w[0] = 7;
    return in;
}

TEST(DoubleLayerFlat, TheSmallExample)
{
    mw::DoubleLayerInput in = flat(2, 1);
    in.support_position = 2;
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_double_layer(s, in).ok);
    EXPECT_EQ(s.counts.n_node, 8);
    // Upper layer 4 + 3 members, lower layer 1 + 0, and 4 diagonals for each of the 2 lower nodes:
    // 16.
    EXPECT_EQ(s.counts.n_member, 16);
    expect_sound_lattice(s);
    int per_group[6] = {};
    for (int m = 1; m <= 16; ++m) ++per_group[s.member(m).group];
    EXPECT_EQ(per_group[1], 4);
    EXPECT_EQ(per_group[2], 3);
    EXPECT_EQ(per_group[3], 1);
    EXPECT_EQ(per_group[4], 0);
    EXPECT_EQ(per_group[5], 8);
    const int diagonals[8][2] = {{1, 7}, {7, 2}, {2, 8}, {8, 3}, {4, 7}, {7, 5}, {5, 8}, {8, 6}};
    // Lower node 7 is tied to the corners 1, 2, 4 and 5 of its cell and node 8 to 2, 3, 5 and 6.
    // The diagonals follow upper row by upper row, not cell by cell.
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(s.member(9 + k).i_node, diagonals[k][0]);
        EXPECT_EQ(s.member(9 + k).j_node, diagonals[k][1]);
        EXPECT_EQ(s.member(9 + k).kind, 4);
    }
    EXPECT_NEAR(s.node(1).x, 0, 1e-4);
    EXPECT_NEAR(s.node(1).z, 0, 1e-4);
    // The lower layer 100 below the centres of the upper cells.
    EXPECT_NEAR(s.node(7).x, 100, 1e-4);
    EXPECT_NEAR(s.node(7).y, 100, 1e-4);
    EXPECT_NEAR(s.node(7).z, -100, 1e-4);
    EXPECT_EQ(supported_nodes(s), (std::vector<int>{1, 3, 4, 6}));
    // Pin-jointed roof: rotations held everywhere, supports keep theirs.
    EXPECT_EQ(s.node(7).fixity[3], -1);
    EXPECT_EQ(s.node(7).boundary_flag, mw::PIN_JOINTED_LATTICE_NODE);
    EXPECT_EQ(s.node(1).fixity[0], -1);
    // The two layers are given different weights, 5 and 7, so a mix-up would show.
    EXPECT_FLOAT_EQ(s.node(7).mass[0], 7);
    EXPECT_FLOAT_EQ(s.node(2).mass[0], 5);
    EXPECT_EQ(s.member(1).kind, 2);
    EXPECT_EQ(s.member(5).kind, 3);
}

TEST(DoubleLayerFlat, PlacementOnALowerStructure)
{
    mw::DoubleLayerInput in = flat(2, 1);
    // With this value the rotations stay free, as node 7 shows below, whereas the default holds
    // them.
    in.roof_joints = 1;
    in.place.lower = 1;
    in.place.storeys = 2;
    in.place.x_spans = 2;
    in.place.y_spans = 1;
    in.place.floor = 1;
    in.place.offset[0] = 10;
    in.place.offset[1] = 20;
    in.place.offset[2] = 30;
    mw::ModelStore s = with_lower_grid();
    // Base point (1000, 2000, 300): the grid node moved by its offsets.
    s.grid_nodes[0].base[0] = 1000;
    s.grid_nodes[0].base[1] = 2000;
    s.grid_nodes[0].base[2] = 300;
    struct Case { int orientation; float n1[3], n3[3]; };
    const Case cases[] = {{0, {1010, 2020, 330}, {1410, 2020, 330}}, {1, {2020, 1010, 330}, {2020, 1410, 330}}};
    for (const Case& c : cases) {
        in.place.orientation = c.orientation;
        mw::ModelStore t = s;
        ASSERT_TRUE(mw::generate_double_layer(t, in).ok);
        // Indexing from x relies on x, y and z standing one after another in NodeRecord.
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR((&t.node(1).x)[k], c.n1[k], 1e-3);
            EXPECT_NEAR((&t.node(3).x)[k], c.n3[k], 1e-3);
        }
        EXPECT_NEAR(t.node(7).z, 230, 1e-3);
        EXPECT_EQ(t.node(7).fixity[3], 0);
        EXPECT_TRUE(supported_nodes(t).empty());
        // The flat grid keeps its line numbers under either orientation.
        EXPECT_EQ(t.node(3).x_line, 3);
        // Unlike the vault's, these numbers are not exchanged with the axes.
        EXPECT_EQ(t.node(3).y_line, 1);
        EXPECT_EQ(t.node(7).x_line, 0);
    }
}

TEST(DoubleLayerVault, ArcsOfBothJointLayers)
{
    mw::DoubleLayerInput in = flat(5, 2);
    in.vault = 1;
    in.H = 200;
    in.d = 50;
    in.Lx = 1000;
    mw::ModelStore s = fresh_store();
    ASSERT_TRUE(mw::generate_double_layer(s, in).ok);
    // nx 5 is used as 4.
    EXPECT_EQ(s.counts.n_node, 23);
    // Upper layer 12 + 10, lower layer 6 + 4, and 4 diagonals for each of the 8 lower nodes: 64.
    EXPECT_EQ(s.counts.n_member, 64);
    expect_sound_lattice(s);
    // Upper arc R = 725 through the springings (node 1 at the origin), the
    // lower arc 50 inside it, the crown upper node at H.
    for (int k = 1; k <= 23; ++k) {
        const double r = std::hypot(s.node(k).x - 500, s.node(k).z - (200 - 725));
        EXPECT_NEAR(r, k <= 15 ? 725 : 675, 1e-2) << k;
    }
    EXPECT_NEAR(s.node(3).z, 200, 1e-3);
    EXPECT_NEAR(s.node(5).x, 1000, 1e-2);
    EXPECT_NEAR(s.node(5).z, 0, 1e-2);
    EXPECT_EQ(static_cast<int>(supported_nodes(s).size()), 10);
    EXPECT_EQ(s.member(s.counts.n_member).element, 2);

    // Lower-chord joints: rise 150, R = 908.33; the outer lower nodes at the
    // springings, the outer upper nodes at x -672.08, z -75.17.
    in.joint_layer = 1;
    in.nx = 4;
    mw::ModelStore t = fresh_store();
    ASSERT_TRUE(mw::generate_double_layer(t, in).ok);
    const mw::NodeRecord& first_lower = t.node(16);
    EXPECT_NEAR(first_lower.x, 0, 1e-3);
    EXPECT_NEAR(t.node(19).x, 1000, 1e-2);
    EXPECT_NEAR(t.node(19).z, 0, 1e-2);
    // The lower nodes span 2 * asin(500 / 908.33) = 66.8 degrees in three steps of 22.27. The
    // outer upper nodes lie half a step further out, two steps from the crown, on the radius
    // 958.33: 958.33 * sin(44.53) = 672.08, and 500 - 672.08 = -172.08.
    EXPECT_NEAR(t.node(1).x, -172.08, 0.05);
    EXPECT_NEAR(t.node(1).z, -75.17, 0.05);
    EXPECT_NEAR(t.node(3).z, 200, 1e-2);
    // The lower rows stand at the middle of two cells of 100, so they are 100 apart and not Ly =
    // 200.
    EXPECT_NEAR(t.grid_y_lines[0].span, 100, 1e-3);
}

}  // namespace
