// The arbitrary members' chain: numbering of a model's freedom pattern
// (kept once per model, checked before anything is kept), the isolator
// elastic matrix, and the binary128 condensation against exact rational
// arithmetic.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "structure/arbitrary/arbitrary_member.h"
#include "structure/members/subelement_matrices.h"
#include "structure/tests/members/members_fixture.h"
#include "platform/testkit/testkit.h"

namespace {

using members_fixture::Mat12;
using members_fixture::at;
using members_fixture::m12;

using Row = std::array<int32_t, 6>;

// The first row is the i-end face and the last the j-end face, so R rows give R - 1 internal
// elements and R - 2 inner nodes: three rows make two elements around one node. Fractions must
// hold at least one entry per element.
dyn::SCompModel model_of(const std::vector<Row>& rows, const std::vector<double>& fractions,
                         int32_t kind = dyn::INTERNAL_ELASTIC)
{
    dyn::SCompModel s;
    s.n_internal = static_cast<int32_t>(rows.size()) - 1;
    for (int k = 1; k <= s.n_internal; ++k) {
        s.internal_kind(k) = kind;
        s.fraction(k) = fractions[static_cast<std::size_t>(k - 1)];
    }
    for (int j = 0; j <= s.n_internal; ++j)
        for (int f = 1; f <= 6; ++f) s.dof_map(f, j) = rows[static_cast<std::size_t>(j)][static_cast<std::size_t>(f - 1)];
    return s;
}

// A face entry -k stands for end freedom k, 1 to 6 at the i-end and 7 to 12 at the j-end. A 1 in
// an inner row asks for a fresh unknown, so NEW adds six.
const Row END_I{-1, -2, -3, -4, -5, -6}, END_J{-7, -8, -9, -10, -11, -12}, NEW{1, 1, 1, 1, 1, 1};

// The -1 defaults lie outside every expected result, so an output the call leaves unset fails the
// comparison.
struct Divided {
    std::vector<int32_t> map, kinds;
    std::vector<double> lengths;
    int N = -1, MU = -1, status = -1;
};

// The model goes in by reference because a successful first call writes its numbering back into
// it; calling again with the same model takes the stored path. A count n of 0 still gets one map
// row.
Divided divide(dyn::SCompModel& s, int n, double length = 10.0, double a = 0.0, double b = 0.0)
{
    Divided d;
    // Filled with 99, which no expected map contains, so an entry the division skips shows up.
    d.map.assign(6 * (static_cast<std::size_t>(std::max(n, 0)) + 1), 99);
    d.kinds.assign(static_cast<std::size_t>(std::max(n, 0)), 0);
    d.lengths.assign(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    dyn::MemberData m = members_fixture::rigid_member(length);
    dyn::MEMBER_DIVISION_T51_70(d.map, d.N, n, d.MU, dyn::ElementData{}, m, s, d.kinds, d.lengths, a, b, d.status);
    return d;
}

TEST(MemberDivisionT5170, NumbersTheMapOnceAndResolvesTies)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int N, MU;
        std::vector<int32_t> numbered;  // the inner rows after numbering
    };
    // In a tie the tens digit is the node, counted from 1 at the i-end face, and the units digit
    // the component. In the second case 22 therefore takes over unknown 2, while the three 1s of
    // that row become 7, 8 and 9, giving N = 9. A tie to a face yields that face's negative end
    // freedom: 41 becomes -7.
    const Case cases[] = {
        {"one internal node", {END_I, NEW, END_J}, 6, 5, {1, 2, 3, 4, 5, 6}},
        // Node 3 ties v, w and torsion to node 2 (entries 22, 23, 24).
        {"ties to the node before", {END_I, NEW, {1, 22, 23, 24, 1, 1}, END_J}, 9, 8,
         {1, 2, 3, 4, 5, 6, 7, 2, 3, 4, 8, 9}},
        // 11: the i-end face's ux; 41: the j-end face's ux (node 4).
        {"ties to both faces", {END_I, {11, 1, 1, 0, 1, 1}, {41, 1, 1, 0, 1, 1}, END_J}, 8, 7,
         {-1, 1, 2, 0, 3, 4, -7, 5, 6, 0, 7, 8}},
        // 7 is end freedom 7; -3 becomes internal unknown 3.
        {"other inner values are negated", {END_I, {7, 1, 1, -3, 1, 0}, END_J}, 3, 2, {-7, 1, 2, 3, 3, 0}},
        {"no internal unknown", {END_I, END_J}, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn::SCompModel s = model_of(c.rows, std::vector<double>(c.rows.size() - 1, 1.0 / double(c.rows.size() - 1)));
        const int n = s.n_internal;
        Divided d = divide(s, n);
        ASSERT_EQ(d.status, dyn::DIVISION_OK);
        EXPECT_EQ(d.N, c.N);
        EXPECT_EQ(d.MU, c.MU);
        // The six entries at each end are the face rows; with no inner node nothing remains
        // between them, matching the empty list.
        const std::vector<int32_t> inner(d.map.begin() + 6, d.map.end() - 6);
        EXPECT_EQ(inner, c.numbered);
        // Kept in the definition, and a second member with other rigid
        // zones copies exactly that.
        EXPECT_EQ(s.model_switch, 1);
        EXPECT_EQ(s.words(1), c.N);
        EXPECT_EQ(s.words(2), c.MU);
        // The inner rule must not run twice: an entry already numbered 2 would be negated to -2
        // and name an end freedom. Equal maps show that the second call reuses the result,
        // whatever the member's length.
        Divided again = divide(s, n, 7.0, 0.5, 1.5);
        EXPECT_EQ(again.status, dyn::DIVISION_OK);
        EXPECT_EQ(again.map, d.map);
        EXPECT_EQ(again.N, c.N);
        EXPECT_EQ(again.MU, c.MU);
    }
}

TEST(MemberDivisionT5170, LengthsAreFractionsOfTheFlexibleLength)
{
    dyn::SCompModel s = model_of({END_I, NEW, NEW, END_J}, {0.25, 0.0, 0.75});
    // 10 - 1 - 1 = 8, so the fractions give 0.25 x 8 = 2, 0 and 0.75 x 8 = 6, all exact in binary.
    // A fraction of 0 is accepted and gives an element of zero length.
    const Divided d = divide(s, 3, 10.0, 1.0, 1.0);  // flexible length 8
    ASSERT_EQ(d.status, dyn::DIVISION_OK);
    EXPECT_EQ(d.lengths, (std::vector<double>{2.0, 0.0, 6.0}));
    EXPECT_EQ(d.kinds, (std::vector<int32_t>{1, 1, 1}));
}

TEST(MemberDivisionT5170, FaultyDefinitionsAreRefusedAndNothingIsKept)
{
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int n;  // the element's count
        int status;
    };
    // A tie may only point at a face or an earlier inner node, since a later one has no number
    // yet. Limits on unknowns depend on the count: NEW gives N = 6, so 9 on a face is out of
    // range, and -9 beside five 1s would name unknown 9 of 5. The smallest int32_t cannot be
    // negated without overflow.
    const Case cases[] = {
        {"count differs from the model's", {END_I, NEW, END_J}, 3, dyn::DIVISION_COUNT},
        {"no internal element", {END_I, NEW, END_J}, 0, dyn::DIVISION_COUNT},
        {"tie to a later inner node", {END_I, {31, 1, 1, 1, 1, 1}, NEW, END_J}, 3, dyn::DIVISION_REFERENCE},
        {"tie to a component 7", {END_I, {17, 1, 1, 1, 1, 1}, END_J}, 2, dyn::DIVISION_REFERENCE},
        {"tie beyond the last node", {END_I, {41, 1, 1, 1, 1, 1}, END_J}, 2, dyn::DIVISION_REFERENCE},
        {"tie to itself", {END_I, {1, 22, 1, 1, 1, 1}, END_J}, 2, dyn::DIVISION_REFERENCE},
        {"end freedom 13 on a face", {END_I, NEW, {-7, -8, -9, -10, -11, -13}}, 2, dyn::DIVISION_ENTRY},
        {"unknown beyond N on a face", {{-1, -2, -3, -4, -5, 9}, NEW, END_J}, 2, dyn::DIVISION_ENTRY},
        {"inner value naming no unknown", {END_I, {1, 1, 1, 1, 1, -9}, END_J}, 2, dyn::DIVISION_ENTRY},
        {"inner value with no negative", {END_I, {1, 1, 1, 1, 1, std::numeric_limits<int32_t>::min()}, END_J}, 2,
         dyn::DIVISION_ENTRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dyn::SCompModel s = model_of(c.rows, std::vector<double>(c.rows.size() - 1, 0.5));
        // The whole definition is compared, switch included: a half-numbered model marked as done
        // would be copied by every later member that uses it.
        const dyn::SCompModel before = s;
        const Divided d = divide(s, c.n);
        EXPECT_EQ(d.status, c.status);
        // These started at -1, so a refusal has to set both to 0 itself.
        EXPECT_EQ(d.N, 0);
        EXPECT_EQ(d.MU, 0);
        EXPECT_EQ(s, before);
    }
}

TEST(IsolatorElasticMatrix, SecondMomentsAreTenThousandTimesTheirValue)
{
    dyn::ElementData iso = members_fixture::example_section();
    iso.A = 1.0;
    iso.RIX = iso.RIY = iso.RIZ = 1.0e-4;
    // Copied after A is set, so both sections differ only in their second moments, 1e-4 against 1,
    // which is the factor 10000.
    dyn::ElementData beam = iso;
    beam.RIX = beam.RIY = beam.RIZ = 1.0;
    const dyn::MemberData m = members_fixture::rigid_member(3.0);
    Mat12 K{}, R{};
    dyn::ISOLATOR_ELASTIC_MATRIX(m, iso, m12(K), 3.0);
    dyn::ELASTIC_SEGMENT_MATRIX(m, beam, m12(R), 3.0);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) EXPECT_REAL_NEAR_ABS(at(K, r, c), at(R, r, c), 1e-9, 1e-12);
    // A length of zero must leave the matrix at zero instead of dividing by it.
    Mat12 none{};
    dyn::ISOLATOR_ELASTIC_MATRIX(m, iso, m12(none), 0.0);
    EXPECT_EQ(none, Mat12{});
}

// Condensation of an integer internal matrix K (N = 3, full band) against
// exact rational arithmetic: E - Cᵀ adj(K) C / det(K), every numerator and
// the determinant small enough for a double, so that one IEEE division
// gives the correctly rounded reference and the quad quotient the reference
// to 113 bits.
TEST(TypicalMemberModel16R, MatchesExactRationalCondensation)
{
    const int64_t K[3][3] = {{7, 2, 1}, {2, 5, 3}, {1, 3, 9}};
    // adj(K) by cofactors, det(K) along the first row.
    int64_t adj[3][3];
    // The cyclic indices carry the cofactor's sign, so no (-1)^(r+c) is needed: adj[1][0] = 3 x 1
    // - 2 x 9 = -15.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int r1 = (c + 1) % 3, r2 = (c + 2) % 3, c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            adj[r][c] = K[r1][c1] * K[r2][c2] - K[r1][c2] * K[r2][c1];
        }
    const int64_t det = K[0][0] * adj[0][0] + K[0][1] * adj[1][0] + K[0][2] * adj[2][0];
    ASSERT_EQ(det, 7 * 36 - 2 * 15 + 1 * 1);
    int64_t C[3][12] = {};
    const int64_t E0[12] = {11, -3, 5, 2, 0, 7, -1, 4, 9, 6, -8, 3};
    // The end block is symmetric, as every assembly leaves it.
    auto e0 = [&](int i, int j) { return i == j ? 3 * E0[i] : E0[i] + E0[j]; };
    // The remainder less 5 keeps the couplings within -5 to 5, and the numerators below small:
    // C[0][0] = 42 % 11 - 5 = 4.
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < 12; ++e) C[k][e] = ((k + 2) * (e + 3) * 7) % 11 - 5;

    // B holds the upper band by columns: offset j from the diagonal in row r sits at j + 3 (r -
    // 1), so K(2,3) = 3 is B[4]. Places past the matrix edge stay zero.
    std::vector<quad> B(3 * 3, quad(0)), Cq(36), Eq(144), work(3);
    for (int r = 1; r <= 3; ++r)
        for (int j = 0; r + j <= 3; ++j) B[static_cast<std::size_t>(j + 3 * (r - 1))] = quad(double(K[r - 1][r - 1 + j]));
    for (int k = 0; k < 3; ++k)
        for (int e = 0; e < 12; ++e) Cq[static_cast<std::size_t>(k + 3 * e)] = quad(double(C[k][e]));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) Eq[static_cast<std::size_t>(i + 12 * j)] = quad(double(e0(i, j)));
    int error = -1;
    const int N = 3, MU = 2;
    // Eq is both the end block going in and the condensed result coming out.
    dyn::TYPICAL_MEMBER_MODEL_16R(B, Mat1<const quad>(Cq.data(), 3, 12), Mat1<quad>(Eq.data(), 12, 12), N, N, MU, MU,
                                  Vec1<quad>(work), error);
    ASSERT_EQ(error, 0);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            int64_t s = 0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b) s += C[a][i] * adj[a][b] * C[b][j];
            // Both terms over the common denominator det = 223. Below 2^53 the numerator converts
            // to double without rounding.
            const int64_t num = e0(i, j) * det - s;
            ASSERT_LT(std::abs(num), int64_t(1) << 53);
            const quad exact = quad(double(num)) / quad(double(det));
            const quad got = Eq[static_cast<std::size_t>(i + 12 * j)];
            SCOPED_TRACE(testing::Message() << "E(" << i + 1 << "," << j + 1 << ")");
            // The 1e-300 keeps the bound above zero where the exact value is 0.
            EXPECT_LE(num::to_double(fabs(got - exact)), num::to_double(64 * num::epsilon_quad() * fabs(exact)) + 1e-300);
            // Equality is fair here: a quotient by 223 that is not itself a rounding midpoint lies
            // at least 1/446 of a double's spacing from one, far more than the quad error, so both
            // sides round alike.
            EXPECT_EQ(num::to_double(got), double(num) / double(det));
        }
    }
}

TEST(TypicalMemberModel16R, DiagonalCaseAndSingularInternalMatrices)
{
    // MU = 0, one unknown: every term loses C(1,i) C(1,j) / B(0,1).
    {
        // E starts at zero, so only the subtracted term remains: E(2,3) = -(2 x 3) / 3 = -2.
        std::vector<quad> B{quad(3.0)}, C(12), E(144, quad(0)), work(1);
        for (int e = 1; e <= 12; ++e) C[static_cast<std::size_t>(e - 1)] = quad(double(e));
        int error = -1;
        dyn::TYPICAL_MEMBER_MODEL_16R(B, Mat1<const quad>(C.data(), 1, 12), Mat1<quad>(E.data(), 12, 12), 1, 1, 0, 0,
                                      Vec1<quad>(work), error);
        ASSERT_EQ(error, 0);
        for (int i = 1; i <= 12; ++i)
            for (int j = 1; j <= 12; ++j)
                EXPECT_EQ(num::to_double(E[static_cast<std::size_t>((i - 1) + 12 * (j - 1))]), -double(i * j) / 3.0);
    }
    struct Case { const char* what; std::vector<quad> B; int N, MU, row; };
    // The row is the one the message must name. 1e-13 counts as singular although it is not zero.
    // In the last case eliminating row 1 leaves 1 - 1 x 1 / 1 = 0 in row 2; its fourth B entry
    // lies outside the matrix.
    const Case cases[] = {
        {"zero diagonal term", {quad(2.0), quad(0.0)}, 2, 0, 2},
        {"tiny diagonal term", {quad(1e-13), quad(2.0)}, 2, 0, 1},
        {"two unknowns moving together", {quad(1.0), quad(1.0), quad(1.0), quad(0.0)}, 2, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        members_fixture::Log log;
        // With C all ones, even one good row would alter E. Two cases fail only at row 2, so an
        // unchanged E shows that no partial condensation is left behind.
        std::vector<quad> B = c.B, C(12 * std::size_t(c.N), quad(1.0)), E(144, quad(5.0)), work(std::size_t(c.N));
        int error = -1;
        dyn::TYPICAL_MEMBER_MODEL_16R(B, Mat1<const quad>(C.data(), std::size_t(c.N), 12), Mat1<quad>(E.data(), 12, 12),
                                      c.N, c.N, c.MU, c.MU, Vec1<quad>(work), error);
        EXPECT_EQ(error, 1);
        EXPECT_EQ(E, std::vector<quad>(144, quad(5.0)));
        EXPECT_EQ(log.text(), fixture::list_line(" Stiffness matrix of beams is singular at K =", c.row));
    }
    // With no internal unknowns there is nothing to condense: empty arrays are accepted, no error
    // is raised and E stays as it is.
    std::vector<quad> none, E(144, quad(5.0)), work;
    int error = -1;
    dyn::TYPICAL_MEMBER_MODEL_16R(none, Mat1<const quad>(), Mat1<quad>(E.data(), 12, 12), 0, 0, 0, 0, Vec1<quad>(work),
                                  error);
    EXPECT_EQ(error, 0);
    EXPECT_EQ(E, std::vector<quad>(144, quad(5.0)));
}

TEST(SubelementsT5170, KindsChooseTheirMatrix)
{
    const dyn::ElementData e = members_fixture::example_section();
    const dyn::MemberData m = members_fixture::rigid_member(4.0);
    // The element's length of 2 differs from the member's 4, so a matrix built from the member's
    // length would not match.
    const std::vector<double> lengths{2.0};
    Mat12 elastic{}, iso{};
    dyn::ELASTIC_SEGMENT_MATRIX(m, e, m12(elastic), 2.0);
    dyn::ISOLATOR_ELASTIC_MATRIX(m, e, m12(iso), 2.0);
    struct Case { int32_t kind; const Mat12* expected; bool built; };
    const Mat12 zero{};
    // Kinds outside the named range, here 0, 11 and -2, fall back to the elastic matrix. Kind 10
    // counts as built yet contributes nothing.
    const Case cases[] = {
        {1, &elastic, true}, {0, &elastic, true}, {11, &elastic, true}, {-2, &elastic, true},
        {7, &iso, true}, {10, &zero, true},
        // The sectioned kinds without their records have nothing to build.
        {2, &zero, true}, {3, &zero, true}, {4, &zero, true}, {5, &zero, true},
        {6, &zero, true}, {8, &zero, true}, {9, &zero, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        EXPECT_EQ(dyn::internal_kind_built(c.kind), c.built);
        Mat12 K;
        K.fill(7.0);  // the dispatch clears what it is given
        dyn::INIT_SUBELEMENTS_T51_70(1, c.kind, m12(K), m, lengths, e);
        EXPECT_EQ(K, *c.expected);
        // Filled again so that the tangent call cannot pass on what the initial call left in K.
        K.fill(7.0);
        dyn::TANGENT_SUBELEMENTS_T51_70(1, c.kind, m12(K), m, lengths, e, 1);
        EXPECT_EQ(K, *c.expected);
    }
}

}  // namespace
