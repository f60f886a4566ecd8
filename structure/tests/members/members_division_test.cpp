// Member chain division: maps, N and MU of every type with and without end
// springs, the plane-code and section-value edits, lengths from the
// single-precision fractions, and the refusals at set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "structure/members/division.h"
#include "structure/tests/members/members_fixture.h"

namespace {

using Map = std::vector<int32_t>;

// Result of one division call. Each member starts at a value that a finished division does not
// leave there, so an output that was never set shows up as a mismatch.
struct Chain {
    // Six entries per node, row after row. A positive entry is the number of an unknown inside the
    // chain, -k stands for displacement k of the member's twelve end displacements, and 0 means
    // that the direction has no unknown. The same positive number in two rows ties those nodes
    // together in that direction.
    Map map;
    // N is the count of unknowns, n the count of sub-elements, and MU the widest spread of unknown
    // numbers within one sub-element.
    int N = -1, n = -1, MU = -1, status = -1;
    std::vector<int32_t> kinds;
    std::vector<double> lengths;
};

// L = 100, RDI = 10, RDJ = 20: Lc = 70.
Chain divide(int type, double ks_i, double ks_j, int plane = 0, double rix = 11.0, double riy = 13.0,
             double riz = 17.0)
{
    dyn::ElementData e = members_fixture::example_section();
    // The default values equal those of the example section, so only a case that passes other
    // values, such as zeros, changes the section.
    e.RIX = rix;
    e.RIY = riy;
    e.RIZ = riz;
    dyn::MemberData m = members_fixture::rigid_member(100.0);
    m.rigid_i = 10.0;
    m.rigid_j = 20.0;
    m.plane_axis = plane;
    const int nmax = dyn::chain_length_of_type(type);
    Chain c;
    // A chain of n sub-elements has n + 1 nodes, hence one row more than there are kinds. The
    // filler 777 lets a test see which entries were written.
    c.map.assign(6 * (nmax + 1), 777);
    c.kinds.assign(nmax, 777);
    c.lengths.assign(nmax, 777.0);
    // The count goes in as the full chain with both end springs. Types 11 to 17 lower it by one
    // for each spring that is absent, so type 17 goes in with 7 and comes back with 5 when it has
    // none.
    c.n = nmax;
    using Division = void (*)(std::span<int32_t>, int&, int&, int&, const dyn::ElementData&,
                              const dyn::MemberData&, std::span<int32_t>, std::span<double>,
                              const double&, const double&, const double&, const double&, int&);
    // Stays null for types 18 and 19, whose functions take no spring stiffnesses; type 19 takes no
    // rigid lengths either. The null then selects the separate calls below.
    Division f = nullptr;
    switch (type) {
    case 11: f = dyn::MEMBER_DIVISION_T11; break;
    case 12: f = dyn::MEMBER_DIVISION_T12; break;
    case 13: f = dyn::MEMBER_DIVISION_T13; break;
    case 14: f = dyn::MEMBER_DIVISION_T14; break;
    case 16: f = dyn::MEMBER_DIVISION_T16; break;
    case 17: f = dyn::MEMBER_DIVISION_T17; break;
    default: break;
    }
    if (f) {
        f(c.map, c.N, c.n, c.MU, e, m, c.kinds, c.lengths, m.rigid_i, m.rigid_j, ks_i, ks_j, c.status);
    } else if (type == 19) {
        dyn::MEMBER_DIVISION_T19(c.map, c.N, c.n, c.MU, e, m, c.kinds, c.lengths, c.status);
    } else {
        dyn::MEMBER_DIVISION_T18(c.map, c.N, c.n, c.MU, e, m, c.kinds, c.lengths, m.rigid_i, m.rigid_j,
                                 c.status);
    }
    return c;
}

// Cuts off the rows past the returned n, which still hold the filler when springs are absent.
Map rows_of(const Chain& c) { return Map(c.map.begin(), c.map.begin() + 6 * (c.n + 1)); }

TEST(MemberDivision, MapsOfTheWorkedChains)
{
    struct Case { const char* what; int type; double ks_i, ks_j; int plane; double rix, riy, riz;
                  Map map; int N, MU; };
    // A spring counts as present only for a positive stiffness, so -1.0 gives the same chain as 0.
    // MU can be checked by hand from two neighbouring rows: with both springs on type 17, the rows
    // starting 12, 7 and 15, 16 span unknowns 7 to 19, which gives 12. Plane code 1 zeroes the
    // second column at a spring and plane code 2 the third.
    const Case cases[] = {
        {"T17 both springs", 17, 5.0, 6.0, 0, 11, 13, 17,
         {0, -2, -3, 0, 0, 0, -1, 1, 2, -4, -5, -6, 3, 1, 2, -4, 4, 5, 6, 7, 8, 9, 10, 11,
          12, 7, 8, 9, 13, 14, 15, 16, 17, -10, 18, 19, -7, 16, 17, -10, -11, -12, 0, -8, -9, 0, 0, 0},
         19, 12},
        {"T17 no spring", 17, 0.0, -1.0, 0, 11, 13, 17,
         {-1, -2, -3, -4, -5, -6, 1, -2, -3, -4, 2, 3, 4, 5, 6, 7, 8, 9, 10, 5, 6, 7, 11, 12,
          13, -8, -9, -10, 14, 15, -7, -8, -9, -10, -11, -12},
         15, 10},
        {"T17 no section values", 17, 0.0, 0.0, 0, 0, 0, 0,
         {-1, -2, -3, -4, -5, -6, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0,
          4, 0, 0, 0, 0, 0, -7, -8, -9, -10, -11, -12},
         4, 1},
        {"T16 spring i, plane 2", 16, 5.0, 0.0, 2, 11, 13, 17,
         {0, -2, -3, 0, 0, 0, -1, 1, 0, -4, -5, -6, 2, 1, 0, 0, 3, 4, 5, 6, 7, 8, 9, 10,
          11, -8, 0, 0, 12, 13, -7, -8, -9, -10, -11, -12},
         13, 9},
        {"T16 spring j, plane 1", 16, 0.0, 6.0, 1, 11, 13, 17,
         {-1, -2, -3, -4, -5, -6, 1, -2, -3, -4, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 0, 12, 13,
          -7, 0, 11, -10, -11, -12, 0, -8, -9, 0, 0, 0},
         13, 9},
        {"T16 spring j, plane 2", 16, 0.0, 6.0, 2, 11, 13, 17,
         {-1, -2, -3, -4, -5, -6, 1, -2, -3, -4, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 0, 12, 13,
          -7, 11, 0, -10, -11, -12, 0, -8, -9, 0, 0, 0},
         13, 9},
        {"T18 whatever the springs and values", 18, 5.0, 6.0, 1, 0, 0, 0,
         {-1, -2, -3, 0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0, 11, 12, 0, 13, 14, 0, 0, 0},
         14, 9},
        // The hinge's far node carries the lateral translations of its near
        // node (9, 10) and nothing else.
        {"T19 whatever the springs and values", 19, 5.0, 6.0, 1, 0, 0, 0,
         {-1, -2, -3, 0, 1, 2, 3, 4, 5, 0, 6, 7, 8, 9, 10, 0, 11, 12, 0, 9, 10, 0, 0, 0},
         12, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Chain ch = divide(c.type, c.ks_i, c.ks_j, c.plane, c.rix, c.riy, c.riz);
        ASSERT_EQ(ch.status, dyn::CHAIN_OK);
        // The comparison covers the size as well, so a wrong n fails here without a check of its
        // own.
        EXPECT_EQ(rows_of(ch), c.map);
        EXPECT_EQ(ch.N, c.N);
        EXPECT_EQ(ch.MU, c.MU);
    }
}

TEST(MemberDivision, RowsFourAndFiveOfType17WithASpringAtJOnly)
{
    // One spring gives n = 6 and seven rows. Row k, counted from 0, starts at entry 6k, so entries
    // 24 to 35 are the two nodes next to the spring.
    const Chain c = divide(17, 0.0, 6.0, 1);
    const Map rows45(c.map.begin() + 24, c.map.begin() + 36);
    // Plane code 1 leaves a 0 in the second column of both rows, while 14 appears in both and ties
    // the third direction across the joint.
    EXPECT_EQ(rows45, (Map{13, 0, 14, 0, 15, 16, -7, 0, 14, -10, -11, -12}));
    EXPECT_EQ(Map(c.map.begin() + 6, c.map.begin() + 12), (Map{1, -2, -3, -4, 2, 3}));   // ties kept
    EXPECT_EQ(Map(c.map.begin() + 18, c.map.begin() + 24), (Map{10, 5, 6, 7, 11, 12}));
    EXPECT_EQ(c.N, 16);
    // The widest sub-element joins the rows starting 10, 5 and 13, 0: unknowns 5 to 16, a spread
    // of 11.
    EXPECT_EQ(c.MU, 11);
}

TEST(MemberDivision, NAndMUOfEveryTypeWithoutAndWithBothSprings)
{
    struct Case { int type; int n0, N0, MU0, n2, N2, MU2; };
    // With plane code 0 each spring adds one sub-element and two unknowns, so both together raise
    // n by 2 and N by 4, as from 18 to 22 for type 11. A plane code of 1 or 2 takes one of the two
    // unknowns away again, which is why type 17 with one spring has N = 16 above.
    const Case cases[] = {
        {11, 4, 18, 11, 6, 22, 11}, {12, 5, 24, 11, 7, 28, 11}, {13, 4, 12, 8, 6, 16, 10},
        {16, 4, 12, 8, 6, 16, 10},  {14, 5, 15, 10, 7, 19, 12}, {17, 5, 15, 10, 7, 19, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Chain none = divide(c.type, 0.0, 0.0), both = divide(c.type, 1.0, 1.0);
        EXPECT_EQ(none.n, c.n0);
        EXPECT_EQ(none.N, c.N0);
        EXPECT_EQ(none.MU, c.MU0);
        EXPECT_EQ(both.n, c.n2);
        EXPECT_EQ(both.N, c.N2);
        EXPECT_EQ(both.MU, c.MU2);
        // A plane code without springs changes nothing.
        EXPECT_EQ(rows_of(divide(c.type, 0.0, 0.0, 1)), rows_of(none));
        EXPECT_EQ(rows_of(divide(c.type, 0.0, 0.0, 2)), rows_of(none));
        // Rows beyond the chain are untouched.
        for (std::size_t k = 6 * (none.n + 1); k < none.map.size(); ++k) EXPECT_EQ(none.map[k], 777);
    }
}

TEST(MemberDivision, KindsAndLengths)
{
    struct Case { int type; double ks_i, ks_j; std::vector<int32_t> kinds; std::vector<double> lengths; };
    // These are the single-precision values of 0.03, 0.47 and 0.455 widened to double, times the
    // clear length 70. The decimal fractions in double would differ from about the eighth digit
    // and fail the comparison below.
    const double a = 0.029999999329447746 * 70, b = 0.4699999988079071 * 70;
    const double c = 0.45500001311302185 * 70;
    // Kind 3 stands at an end with a spring and takes the rigid length there, 10 at i and 20 at j.
    // The other lengths add up to the clear length 70, to half of it, 35, for type 18, and to half
    // of the whole length, 50, for type 19.
    const Case cases[] = {
        {11, 0, 0, {2, 1, 1, 2}, {2.0999999530613422, 32.8999999165535, 32.8999999165535, 2.0999999530613422}},
        {11, 1, 1, {3, 2, 1, 1, 2, 3}, {10, a, b, b, a, 20}},
        {12, 0, 1, {2, 1, 2, 1, 2, 3}, {a, c, a, c, a, 20}},
        {17, 1, 1, {3, 2, 1, 2, 1, 2, 3}, {10, 0, 35, 0, 35, 0, 20}},
        {13, 0, 0, {2, 1, 1, 2}, {0, 35, 35, 0}},
        {18, 1, 1, {1, 1, 2}, {16.799999624490738, 16.799999624490738, 1.3999999687075615}},
        {19, 1, 1, {1, 1, 2}, {25, 25, 0}},   // quarters of the whole length
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.type << " " << k.ks_i << " " << k.ks_j);
        const Chain ch = divide(k.type, k.ks_i, k.ks_j);
        // Must stop the test on a mismatch, because the loop below indexes the expected lengths up
        // to ch.n.
        ASSERT_EQ(ch.n, static_cast<int>(k.kinds.size()));
        EXPECT_EQ(std::vector<int32_t>(ch.kinds.begin(), ch.kinds.begin() + ch.n), k.kinds);
        for (int s = 0; s < ch.n; ++s) EXPECT_DOUBLE_EQ(ch.lengths[s], k.lengths[s]) << s;
    }
}

// The half-member chains take the first n of their five-entry tables; a
// count outside 1..5 would read past them and is refused without writing.
TEST(MemberDivision, HalfChainsWithinTheirFiveEntryTables)
{
    struct Case { int type, n, status; Map last_row; int32_t last_kind; };
    const Case cases[] = {
        {18, 4, dyn::CHAIN_OK, {15, 16, 17, 0, 18, 19}, 1},
        {18, 5, dyn::CHAIN_OK, {-7, -8, -9, 0, 20, 21}, 1},
        {19, 5, dyn::CHAIN_OK, {0, 0, 0, 0, 0, 0}, 1},
        {18, 1, dyn::CHAIN_OK, {3, 4, 5, 0, 6, 7}, 1},
        {18, 6, dyn::CHAIN_LENGTH_NOT_TABLED, {}, 0},
        {19, 6, dyn::CHAIN_LENGTH_NOT_TABLED, {}, 0},
        {19, 0, dyn::CHAIN_LENGTH_NOT_TABLED, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " n " << c.n);
        dyn::ElementData e = members_fixture::example_section();
        dyn::MemberData m = members_fixture::rigid_member(100.0);
        // One entry more than the five-entry tables, so a count of 6 fits the arrays and its
        // refusal can come only from the table limit.
        const int room = 6;
        Map map(6 * (room + 1), 777);
        std::vector<int32_t> kinds(room, 777);
        std::vector<double> lengths(room, 777.0);
        int N = -1, MU = -1, status = -1;
        const double z = 0.0;
        if (c.type == 18) dyn::MEMBER_DIVISION_T18(map, N, c.n, MU, e, m, kinds, lengths, z, z, status);
        else dyn::MEMBER_DIVISION_T19(map, N, c.n, MU, e, m, kinds, lengths, status);
        EXPECT_EQ(status, c.status);
        if (c.status != dyn::CHAIN_OK) {
            EXPECT_EQ(map, Map(6 * (room + 1), 777));
            // A refusal still sets N to 0, although the map keeps its filler.
            EXPECT_EQ(N, 0);
            continue;
        }
        // Row n, counted from 0, is the last node of the chain: for type 18 with n = 1 it is the
        // second row, 3, 4, 5, 0, 6, 7.
        EXPECT_EQ(Map(map.begin() + 6 * c.n, map.begin() + 6 * c.n + 6), c.last_row);
        EXPECT_EQ(kinds[static_cast<std::size_t>(c.n - 1)], c.last_kind);
        EXPECT_EQ(kinds[static_cast<std::size_t>(c.n)], 777);   // nothing past n
    }
}

TEST(MemberDivision, ChainLengthBeyondTheTablesIsRefusedWithoutWriting)
{
    for (int type : {11, 12, 13, 14, 16, 17}) {
        SCOPED_TRACE(type);
        dyn::ElementData e = members_fixture::example_section();
        dyn::MemberData m = members_fixture::rigid_member(100.0);
        // One sub-element more than the full chain of the type. The arrays are sized to match, so
        // it is the count that is refused and not the room.
        const int nmax = dyn::chain_length_of_type(type) + 1;
        Map map(6 * (nmax + 1), 777);
        std::vector<int32_t> kinds(nmax, 777);
        std::vector<double> lengths(nmax, 777.0);
        int N = -1, n = nmax, MU = -1, status = -1;
        const double z = 0.0;
        dyn::MEMBER_DIVISION_T11(map, N, n, MU, e, m, kinds, lengths, z, z, z, z, status);
        EXPECT_EQ(status, dyn::CHAIN_LENGTH_NOT_TABLED);
        EXPECT_EQ(N, 0);
        EXPECT_EQ(MU, 0);
        EXPECT_EQ(map, Map(6 * (nmax + 1), 777));
    }
    // Arrays shorter than the table: refused rather than overrun.
    dyn::ElementData e = members_fixture::example_section();
    dyn::MemberData m = members_fixture::rigid_member(100.0);
    // Room for three nodes, while three sub-elements need four rows, 24 entries against 18. The
    // kinds and lengths just fit, so the map alone causes the refusal.
    Map map(6 * 3, 0);
    std::vector<int32_t> kinds(3);
    std::vector<double> lengths(3);
    int N = -1, MU = -1, status = -1;
    const int n = 3;
    const double z = 0.0;
    dyn::MEMBER_DIVISION_T18(map, N, n, MU, e, m, kinds, lengths, z, z, status);
    EXPECT_EQ(status, dyn::CHAIN_LENGTH_NOT_TABLED);
}

TEST(CheckChainMember, RefusesWhatTheChainCannotBuildWithALogLine)
{
    struct Case { const char* what; int type, nmax; double L, rdi, rdj, G, asy; int status; const char* log; };
    // Rigid lengths of 60 and 40 use up the whole 100, so a clear length of exactly zero is
    // already refused. A zero G is refused for type 12 even without a shear area, but for type 18
    // only when ASY is set.
    const Case cases[] = {
        {"sound", 17, 7, 100, 10, 20, 8e3, 0, dyn::CHAIN_OK, nullptr},
        {"nmax beyond", 11, 8, 100, 0, 0, 8e3, 0, dyn::CHAIN_LENGTH_NOT_TABLED, "部材の分割数"},
        {"rigid zones too long", 13, 6, 100, 60, 40, 8e3, 0, dyn::CHAIN_NO_CLEAR_LENGTH, "剛域を除いた部材長さ"},
        {"zero length", 18, 3, 0, 0, 0, 8e3, 0, dyn::CHAIN_NO_CLEAR_LENGTH, "剛域を除いた部材長さ"},
        {"zero G", 12, 7, 100, 0, 0, 0, 0, dyn::CHAIN_NO_SHEAR_MODULUS, "せん断弾性係数"},
        {"zero G, type 18 with a shear area", 18, 3, 100, 0, 0, 0, 2, dyn::CHAIN_NO_SHEAR_MODULUS, "せん断弾性係数"},
        {"zero G, type 18 without", 18, 3, 100, 0, 0, 0, 0, dyn::CHAIN_OK, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members_fixture::Log log;
        dyn::ElementData e = members_fixture::example_section();
        e.G = c.G;
        e.ASY = c.asy;
        dyn::MemberData m = members_fixture::rigid_member(c.L);
        m.element_type = c.type;
        m.rigid_i = c.rdi;
        m.rigid_j = c.rdj;
        int status = -1;
        dyn::check_chain_member(42, m, e, c.nmax, status);
        EXPECT_EQ(status, c.status);
        const std::string text = log.text();
        // A null log text marks an accepted member, which must leave the log empty. Skipping the
        // rest also keeps the null pointer out of the search below.
        if (!c.log) {
            EXPECT_EQ(text, "");
            continue;
        }
        EXPECT_NE(text.find(" エラー："), std::string::npos) << text;
        EXPECT_NE(text.find(c.log), std::string::npos);
        // The member number 42 is expected right-aligned, with at least six blanks before it.
        EXPECT_NE(text.find("      42"), std::string::npos);
    }
}

}  // namespace
