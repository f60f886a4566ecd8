// Fibre division and section constants of the converted frame's members,
// against closed forms: fibre areas add up to the section areas, fibre
// second moments approach the analytic ones, the constants match the
// textbook formulas (Bredt's for a box), and the concrete grid gives the
// same rows for any number of threads.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <sstream>

#include <omp.h>

#include "shearmodel/core/card_fibres.h"

namespace {

using namespace sm;

// Builds a steel shape from dimensions in centimetres, so H-600*200*11*17 is given as 60, 20, 1.1,
// 1.7. Both grades take the same value. The codes used below are 0 for an H, 1 for the H shapes of
// a cruciform, 2 for T shapes, 3 for a box and 4 for a pipe.
SteelShape shape(float d0, float d1, float d2, float d3, int code = 0, int grade = 3)
{
    SteelShape s;
    s.dim = {d0, d1, d2, d3, 0.0f};
    s.grade1 = s.grade2 = grade;
    s.code = code;
    return s;
}

// Sums word 1, the fibre area, over the half-open range from..to; a negative `to` means the end of
// the list. The range is not checked against the list, so callers assert the row count first or
// pass a bound they know.
double area_sum(const std::vector<FibreRow>& f, int from = 0, int to = -1)
{
    double a = 0;
    for (int k = from; k < (to < 0 ? static_cast<int>(f.size()) : to); ++k) a += f[static_cast<std::size_t>(k)][1];
    return a;
}

// Σ A z² (word 3) or Σ A y² (word 2).
double second_moment(const std::vector<FibreRow>& f, int word)
{
    double s = 0;
    // Each fibre counts as a point at its centre, so its second moment about its own axis is left
    // out. That gap shrinks as the division gets finer, which the convergence check below relies
    // on.
    for (const FibreRow& r : f) s += static_cast<double>(r[1]) * r[static_cast<std::size_t>(word)] * r[static_cast<std::size_t>(word)];
    return s;
}

const ConcreteEntry fc240{1, 240, 2.3f};

TEST(FibreDivision, HShapeAreasPositionsAndConvergence)
{
    const SteelShape h = shape(60, 20, 1.1f, 1.7f);   // H-600*200*11*17
    const double H = 60, B = 20, tw = 1.1, tf = 1.7;
    std::vector<FibreRow> f;
    // An odd count on purpose: the division writes the even count back through this argument. The
    // 14 rows are 4 web fibres, 2 x 4 flange fibres and 2 more, so they fit the raised count and
    // not the 3.
    int nf = 3;
    P1_FIBER_H(f, 14, 0, nf, 4, h, 1);
    EXPECT_EQ(nf, 4);   // raised to even for the caller
    ASSERT_EQ(f.size(), 14u);
    // 2 x 1.7 x 20 + 1.1 x 56.6 = 130.26 cm². The fibre words are floats, hence the tolerance.
    EXPECT_NEAR(area_sum(f), 2 * tf * B + tw * (H - 2 * tf), 1e-4);
    EXPECT_LT(f[2][2], 0.0f);   // fibres 3 and 4 left of the web, 5 and 6 right
    EXPECT_LT(f[3][2], 0.0f);
    EXPECT_GT(f[4][2], 0.0f);
    EXPECT_GT(f[5][2], 0.0f);
    for (const FibreRow& r : f) {
        EXPECT_EQ(r[0], 1.0f);
        EXPECT_EQ(r[4], 2100.0f);
        EXPECT_FLOAT_EQ(r[6], 3.63f);   // SM490 up to 4 cm
    }
    // The full 60 x 20 rectangle less the space beside the web: (60³ x 20 - 56.6³ x 18.9) / 12,
    // about 74 419 cm⁴.
    const double exact = (H * H * H * B - std::pow(H - 2 * tf, 3) * (B - tw)) / 12;
    // Starting at 1.0 asks only for an error under 100 % from the coarsest web; after that each
    // finer web must beat the one before it.
    double previous = 1.0;
    for (int nw : {2, 8, 64}) {
        // Declared inside the loop because the division may change it. It must already be even
        // here, since the row count on the next call is worked out from the literal 4.
        int nflange = 4;
        f.clear();
        P1_FIBER_H(f, FIBER_H_COUNT(4, nw), 0, nflange, nw, h, 1);
        const double error = std::fabs(second_moment(f, 3) - exact) / exact;
        EXPECT_LT(error, previous) << nw;
        previous = error;
    }
    // Lumping the flanges at mid-thickness loses 2 x 20 x 1.7³ / 12 = 16.4 cm⁴, about 0.02 %, and
    // no web count wins that back. The limit therefore has to stay above that share.
    EXPECT_LT(previous, 1e-3);
    // Orientation 2 lays the depth along y.
    f.clear();
    nf = 4;
    P1_FIBER_H(f, 14, 0, nf, 4, h, 2);
    // The first row sits at a flange's mid-thickness, (60 - 1.7) / 2 = 29.15 from the centre, and
    // on the web line, so its other coordinate is exactly 0.
    EXPECT_FLOAT_EQ(f[0][2], static_cast<float>((H - tf) / 2));
    EXPECT_EQ(f[0][3], 0.0f);
}

TEST(FibreDivision, BoxAndPipeRings)
{
    const double D = 50, B = 40, tw = 1.2, tf = 2.2;
    std::vector<FibreRow> f;
    P1_FIBER_BOX_AT(f, 4 + 2 * 6 + 2 * 5, 0, 6, 5, shape(50, 40, 1.2f, 2.2f, 3));
    ASSERT_EQ(f.size(), 26u);
    // 40 x 50 - 37.6 x 45.6 = 285.44 cm². A corner counted in both of its walls would make the sum
    // too large.
    EXPECT_NEAR(area_sum(f), B * D - (B - 2 * tw) * (D - 2 * tf), 1e-3);
    for (const FibreRow& r : f) {
        // A fibre must lie on the mid-line of a wall: 19.4 from the centre for the side walls or
        // 23.9 for the flanges. One match is enough, as only corner fibres satisfy both.
        EXPECT_TRUE(std::fabs(std::fabs(r[2]) - (B - tw) / 2) < 1e-5 || std::fabs(std::fabs(r[3]) - (D - tf) / 2) < 1e-5);
    }
    // The first moment vanishes only if the two sides balance, which an area sum alone cannot
    // show. The initial 0.0 keeps the running sum in double.
    EXPECT_NEAR(std::accumulate(f.begin(), f.end(), 0.0, [](double s, const FibreRow& r) { return s + r[1] * r[2]; }), 0.0, 1e-3);
    f.clear();
    // Four fibres start on the positive y axis and go round towards positive z. Their centres are
    // expected at the outer radius 20, while the area check below uses the ring between radii 20
    // and 19.
    P1_FIBER_PIPE(f, 4, 0, 4, shape(40, 1, 0, 1, 4));
    const double r = 20;
    const float expected[4][2] = {{20, 0}, {0, 20}, {-20, 0}, {0, -20}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(f[static_cast<std::size_t>(k)][2], expected[k][0], 1e-5);
        EXPECT_NEAR(f[static_cast<std::size_t>(k)][3], expected[k][1], 1e-5);
    }
    f.clear();
    P1_FIBER_PIPE(f, 48, 0, 48, shape(40, 1, 0, 1, 4));
    EXPECT_NEAR(area_sum(f), M_PI * (r * r - (r - 1) * (r - 1)), 1e-3);
}

TEST(FibreDivision, ReinforcedConcreteGirderWithBarsAndEncasedH)
{
    GirderSection g;
    g.rc[0].b = 40;
    g.rc[0].d = 70;
    g.rc[0].topTotal = 6;
    g.rc[0].bottomTotal = 3;
    g.rc[0].bar = 6;   // D25
    // Entries 6 and 7 set the concrete grid, 8 across the width by 10 over the depth, which gives
    // 80 rows. The four bar fibres follow them, so row index 80 is the first bar and 84 is the
    // total.
    std::array<int, 12> counts{4, 4, 4, 4, 4, 4, 8, 10, 4, 4, 4, 4};
    FibreHead head;
    std::vector<FibreRow> f;
    const int n = P1_FIBER_SET_G(g, head, f, 1, counts, 1, fc240);
    ASSERT_EQ(n, 84);
    EXPECT_EQ(head[2], 0.0f);   // a concrete girder
    EXPECT_NEAR(area_sum(f, 0, 80), 40.0 * 70.0, 1e-2);
    EXPECT_NEAR(area_sum(f, 80), 9 * 5.07, 1e-4);
    // Ten equal layers miss 1/10² of the exact b d³ / 12, hence the factor 1 - 1/100.
    EXPECT_NEAR(second_moment(std::vector<FibreRow>(f.begin(), f.begin() + 80), 3), 40.0 * 70 * 70 * 70 / 12 * (1 - 1.0 / 100), 1.0);
    // The cells are 40 / 8 = 5 wide and 70 / 10 = 7 deep, so the first centre is at -20 + 2.5 and
    // 35 - 3.5.
    EXPECT_FLOAT_EQ(f[0][2], -17.5f);   // fibre 1 at negative y, positive z
    EXPECT_FLOAT_EQ(f[0][3], 31.5f);
    // The first bar fibre lies 5 cm inside both faces: 20 - 5 = 15 and 35 - 5 = 30.
    EXPECT_FLOAT_EQ(f[80][2], 15.0f);
    EXPECT_FLOAT_EQ(f[80][3], 30.0f);
    const double fc = 0.24, ec = 210 * std::sqrt(240.0 / 200);
    EXPECT_FLOAT_EQ(f[0][4], static_cast<float>(ec));
    EXPECT_FLOAT_EQ(f[0][10], static_cast<float>(-300 * fc));
    g.steel[0] = shape(40, 20, 0.9f, 1.4f);
    // Odd again, and raised to 6 by the call. The encased H then takes 4 + 12 + 2 = 18 rows after
    // the 4 bar rows, and head word 5 counts both: 22 rows beyond the concrete grid.
    counts[0] = 5;
    EXPECT_EQ(P1_FIBER_SET_G(g, head, f, 1, counts, 1, fc240), 80 + 4 + 4 + 12 + 2);
    EXPECT_EQ(counts[0], 6);
    EXPECT_EQ(head[5], 22.0f);
}

TEST(FibreDivision, ReinforcedConcreteColumnBarsAndRefusedArrangement)
{
    ColumnSection c;
    c.rc[0].b = 60;
    c.rc[0].d = 60;
    // Bars on one pair of faces, on the other pair, and in total. 4-4-12 is 4 corner bars plus 2
    // intermediate bars on each of the 4 faces. Those two share one fibre, so 12 bars need only 8
    // fibres.
    c.rc[0].bars = {4, 4, 12};
    c.rc[0].bar = 6;
    std::array<int, 12> counts{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6};
    FibreHead head;
    std::vector<FibreRow> f;
    int n = 0;
    ASSERT_TRUE(P1_FIBER_SET_C(c, head, f, 1, {24, 6, 6}, counts, fc240, n));
    EXPECT_EQ(n, 36 + 8);
    EXPECT_EQ(head[5], 8.0f);
    EXPECT_NEAR(area_sum(f, 36), 12 * 5.07, 1e-4);   // every bar once
    c.rc[0].bars = {2, 2, 4};
    ASSERT_TRUE(P1_FIBER_SET_C(c, head, f, 1, {24, 6, 6}, counts, fc240, n));
    // With 2-2-4 there are corner bars alone: 36 + 4 rows. The row list is reused between the
    // calls, so it also shows that a shorter division replaces a longer one.
    EXPECT_EQ(n, 40);
    // A concrete-filled box: its fibres follow the bars.
    c.steel[0][0] = shape(60, 60, 1.9f, 1.9f, 3);
    ASSERT_TRUE(P1_FIBER_SET_C(c, head, f, 1, {24, 6, 6}, counts, fc240, n));
    // The 28 box fibres have the same make-up as in the box test: 4 + 2 x 6 + 2 x 6.
    EXPECT_EQ(n, 40 + 28);
    EXPECT_EQ(head[1], 4.0f);
    EXPECT_NEAR(area_sum(f, 40), 60.0 * 60 - 56.2 * 56.2, 1e-2);
    // More bars than the faces hold: corner fibres of negative area.
    c.rc[0].bars = {2, 2, 9};
    // Copied before the refused call, because a refusal must leave the rows of the last accepted
    // division as they were.
    const std::vector<FibreRow> before = f;
    EXPECT_FALSE(P1_FIBER_SET_C(c, head, f, 1, {24, 6, 6}, counts, fc240, n));
    EXPECT_EQ(f, before);
}

// The bar line of a concrete column for the check file: grid fibres m,
// bar fibres, corner share l, first intermediate fibre m + 4, the face
// counts and the areas of a face fibre pair and a corner fibre (D25,
// 5.07 cm² a bar); "in1"/"in2" for each face with intermediate bars. A
// steel column has no bar line.
TEST(FibreDivision, ConcreteColumnTracesItsBars)
{
    struct Case { std::array<int, 3> bars; float b; std::vector<std::string> lines; };
    // For 4-4-12 a face fibre holds two D25 bars, 2 x 5.07 = 10.14, and the areas close: 4 x 10.14
    // + 4 x 5.07 = 60.84 = 12 x 5.07. With 4-2-8 only one pair of faces has intermediate bars, so
    // there are 6 bar fibres and a single "in1".
    const Case cases[] = {
        {{4, 4, 12}, 60, {"ns,nt,NNN,nn,1,2,xA,yA,cA=   36    8    2   40    4    4    10.140    10.140     5.070",
                          "in1", "in2"}},
        {{2, 2, 4}, 60, {"ns,nt,NNN,nn,1,2,xA,yA,cA=   36    4    2   40    2    2     0.000     0.000     5.070"}},
        {{4, 2, 8}, 60, {"ns,nt,NNN,nn,1,2,xA,yA,cA=   36    6    2   40    4    2    10.140     0.000     5.070",
                          "in1"}},
        {{4, 4, 12}, 0, {}},   // no concrete: the steel division alone
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.bars[2]);
        ColumnSection c;
        c.rc[0].b = k.b;
        c.rc[0].d = k.b;
        c.rc[0].bars = k.bars;
        c.rc[0].bar = 6;
        // Present in each case, so that the last one, whose concrete width is 0, still has a
        // section to divide and succeeds without writing a line.
        c.steel[0][0] = shape(40, 20, 1.0f, 1.6f, 1);
        std::array<int, 12> counts{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 6};
        FibreHead head;
        std::vector<FibreRow> f;
        int n = 0;
        std::vector<std::string> lines;
        ASSERT_TRUE(P1_FIBER_SET_C(c, head, f, 1, {24, 6, 6}, counts, fc240, n,
                                   [&lines](const std::string& l) { lines.push_back(l); }));
        EXPECT_EQ(lines, k.lines);
    }
}

TEST(FibreDivision, SteelCruciformAndBrace)
{
    ColumnSection c;
    c.steel[0][0] = shape(40, 20, 1.0f, 1.6f, 1);
    c.steel[0][1] = shape(40, 20, 1.0f, 1.6f, 1);
    // The 3 at entry 4 is the flange count of these H shapes. It is raised to 4, otherwise the two
    // shapes could not give 14 rows each.
    std::array<int, 12> counts{4, 4, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4};
    FibreHead head;
    std::vector<FibreRow> f;
    int n = 0;
    ASSERT_TRUE(P1_FIBER_SET_C(c, head, f, 1, {24, 6, 6}, counts, fc240, n));
    EXPECT_EQ(n, 2 * 14);
    // Each H counts with its whole web, so the crossing of the two webs is in this sum twice: 2 x
    // 100.8 = 201.6 cm². The section constants tested further down subtract that crossing.
    EXPECT_NEAR(area_sum(f), 2 * (2 * 1.6 * 20 + 1.0 * (40 - 3.2)), 1e-3);
    EXPECT_EQ(f[0][3], 0.0f);   // the X H first, depth along y
    EXPECT_NE(f[14][3], 0.0f);  // then the Y H, depth along z
    BraceSection b;
    b.area = 16;
    b.grade = 1;
    const int nb = P1_FIBER_BRACE(b, head, f, 4, 4);
    EXPECT_EQ(nb, 16);
    // Summed over the whole list, which held 28 column rows before this call; any row left over
    // would spoil the 16 cm².
    EXPECT_NEAR(area_sum(f), 16.0, 1e-5);
    EXPECT_EQ(head[6], 4.0f);
    EXPECT_FLOAT_EQ(f[0][6], 2.64f);
}

TEST(FibreDivision, RowsIdenticalForAnyThreadCount)
{
    GirderSection g;
    g.rc[0].b = 50;
    g.rc[0].d = 90;
    g.rc[0].topTotal = 5;
    g.rc[0].bottomTotal = 4;
    g.rc[0].bar = 7;
    std::vector<std::vector<FibreRow>> rows;
    // The thread count set in the loop outlasts this test, so it is put back before the
    // comparisons.
    const int saved = omp_get_max_threads();
    for (int threads : {1, 2, 8}) {
        omp_set_num_threads(threads);
        // A 13 x 29 grid has 377 cells, which neither 2 nor 8 threads can share evenly. The counts
        // are rebuilt on each pass because the division may change them.
        std::array<int, 12> counts{4, 4, 4, 4, 4, 4, 13, 29, 4, 4, 4, 4};
        FibreHead head;
        std::vector<FibreRow> f;
        P1_FIBER_SET_G(g, head, f, 1, counts, 1, fc240);
        rows.push_back(f);
    }
    omp_set_num_threads(saved);
    // Exact float equality is intended: a row's value may not depend on which thread computed it.
    EXPECT_EQ(rows[0], rows[1]);
    EXPECT_EQ(rows[0], rows[2]);
}

TEST(SectionConstants, SteelShapesAgainstTextbookFormulas)
{
    SectionConstants c;
    GirderSection g;
    // Only position 1 of the girder is filled, so the constants have to come from that position.
    g.steel[1] = shape(60, 20, 1.1f, 1.7f);
    P1_SECTION_G(c, g, fc240);
    // The shape stores floats. Widening 1.1f gives about 1.100000024, and a plain 1.1 here would
    // miss the 1e-9 tolerance on the area.
    const double H = 60, B = 20, tw = static_cast<double>(1.1f), tf = static_cast<double>(1.7f);
    EXPECT_NEAR(c.A, 2 * B * tf + (H - 2 * tf) * tw, 1e-9);
    // Flanges by the parallel-axis rule plus the web.
    const double iy = 2 * (B * tf * tf * tf / 12 + B * tf * std::pow((H - tf) / 2, 2)) + tw * std::pow(H - 2 * tf, 3) / 12;
    EXPECT_NEAR(c.Iy, iy, 1e-6 * iy);
    // The web counts with the full depth 60, not the clear 56.6: (2 x 20 x 1.7³ + 60 x 1.1³) / 3,
    // about 92.1 cm⁴.
    EXPECT_NEAR(c.J, (2 * B * tf * tf * tf + H * tw * tw * tw) / 3, 1e-9);
    EXPECT_EQ(c.material, 1);
    // Compared to within a few units in the last place. Writing it as 2100 / 2.6 gives 807.692308
    // and would fail.
    EXPECT_DOUBLE_EQ(c.G, 807.692337318286);

    // Box by Bredt: J = 4 Am² / ∮ ds / t over the mid-line.
    ColumnSection col;
    col.steel[0][0] = shape(50, 40, 1.2f, 2.2f, 3);
    P1_SECTION_C(c, col, fc240);
    const double D = 50, Bb = 40, bw = static_cast<double>(1.2f), bf = static_cast<double>(2.2f);
    // am is the area inside the wall mid-lines, 38.8 x 47.8 = 1854.64, and perimeter is the sum of
    // length over thickness, about 114.94. J comes to about 119 700 cm⁴.
    const double am = (Bb - bw) * (D - bf), perimeter = 2 * (Bb - bw) / bf + 2 * (D - bf) / bw;
    EXPECT_NEAR(c.J, 4 * am * am / perimeter, 1e-9 * c.J);
    EXPECT_NEAR(c.A, Bb * D - (Bb - 2 * bw) * (D - 2 * bf), 1e-9);

    // Pipe: J = π (r⁴ - (r - t)⁴) / 2, I = J / 2.
    col.steel[0][0] = shape(40, 1, 0, 1, 4);
    P1_SECTION_C(c, col, fc240);
    EXPECT_NEAR(c.A, M_PI * (400 - 361), 1e-9);
    EXPECT_NEAR(c.J, M_PI * (std::pow(20.0, 4) - std::pow(19.0, 4)) / 2, 1e-6);
    EXPECT_DOUBLE_EQ(c.Iy, c.J / 2);

    // Cruciform: the Y steel's own web in its area.
    col.steel[0][0] = shape(40, 20, 1.0f, 1.6f, 1);
    col.steel[0][1] = shape(30, 20, 0.8f, 1.2f, 1);
    P1_SECTION_C(c, col, fc240);
    const double a1 = 2 * 20 * 1.6 + 1.0 * (40 - 3.2), a2 = 2 * 20 * static_cast<double>(1.2f) +
                                                              static_cast<double>(0.8f) * (30 - 2 * static_cast<double>(1.2f));
    // The webs cross in a 1.0 x 0.8 patch that both areas include, so it is taken off once: 100.8
    // + 70.08 - 0.8 = 170.08.
    EXPECT_NEAR(c.A, a1 + a2 - 1.0 * static_cast<double>(0.8f), 1e-5);
    // Two T shapes: an area of their own, not the previous member's.
    col.steel[0][0].code = 2;
    col.steel[0][1].code = 2;
    // A value no section can have, so that a result left over from the cruciform cannot pass the
    // check below.
    c.A = -1;
    P1_SECTION_C(c, col, fc240);
    EXPECT_GT(c.A, 0.0);
    EXPECT_GT(c.Np, 0.0);
}

TEST(SectionConstants, ConcreteTorsionTableAndBraces)
{
    EXPECT_DOUBLE_EQ(TORSION_BETA(1.0), 0.1406);
    EXPECT_DOUBLE_EQ(TORSION_BETA(10.0), 0.3123);
    // Past the ratio 10 the result is one third in single precision, widened to double, hence the
    // odd digits.
    EXPECT_DOUBLE_EQ(TORSION_BETA(12.0), 0.3333333432674408);
    // Between table entries the value is interpolated linearly: 1.05 lies halfway between 1.0 and
    // 1.1, which gives 0.1473.
    EXPECT_NEAR(TORSION_BETA(1.05), (0.1406 + 0.154) / 2, 1e-12);
    EXPECT_NEAR(TORSION_BETA(4.5), (0.2808 + 0.2913) / 2, 1e-12);

    ColumnSection col;
    col.rc[0].b = col.rc[1].b = 40;
    col.rc[0].d = col.rc[1].d = 80;
    col.rc[1].bars = {3, 3, 8};
    col.rc[1].bar = 6;
    SectionConstants c;
    P1_SECTION_C(c, col, fc240);
    // The ratio 80 / 40 = 2 has the coefficient 0.2287, and the short side enters cubed.
    EXPECT_NEAR(c.J, 0.2287 * 80 * 40 * 40 * 40, 1e-6);
    EXPECT_NEAR(c.A, 3200.0, 1e-9);
    EXPECT_NEAR(c.Np, 8 * 5.07 * 3.85, 1e-4);
    EXPECT_EQ(c.material, 3);

    BraceSection b;
    b.area = 12;
    b.slenderness = 100;
    b.grade = 1;
    P1_SECTION_B(c, b, 500.0);
    // The radius of gyration follows from length over slenderness, 500 / 100 = 5, so the second
    // moment is 5² x 12 = 300.
    EXPECT_NEAR(c.Iy, std::pow(500.0 / 100, 2) * 12, 1e-9);
    EXPECT_DOUBLE_EQ(c.J, 2 * c.Iy);
    P1_SECTION_B(c, b, 0.0);   // length 0 taken as 1
    EXPECT_NEAR(c.Iy, std::pow(1.0 / 100, 2) * 12, 1e-12);
}

TEST(NodeGeneration, RestraintCodesAndClasses)
{
    struct Case {
        std::array<int, 6> words;
        int mode;
        bool fix;
        std::array<int, 6> codes;
        int cls;
    };
    // In words and codes -1 holds a direction and 0 leaves it free. The class is 0 when nothing is
    // held, 1 when all six are, and 5 in between. Plane mode 1 adds its own three holds to those
    // of the words, which is why the last case ends up fully held.
    for (const Case& c : {Case{{0, 0, 0, 0, 0, 0}, 3, false, {0, 0, 0, 0, 0, 0}, 0},
                          Case{{0, 0, 0, 0, 0, 0}, 3, true, {-1, -1, -1, -1, -1, -1}, 1},
                          Case{{-1, -1, 0, -1, -1, 0}, 3, false, {-1, -1, -1, 0, 0, -1}, 5},   // pinned foot
                          Case{{0, -1, 0, 0, 0, 0}, 3, false, {0, 0, -1, 0, 0, -1}, 5},        // roller on an X line
                          Case{{0, 0, 0, 0, 0, 0}, 1, false, {0, -1, 0, -1, 0, -1}, 5},        // X frame
                          Case{{-1, -1, -1, 0, 0, -1}, 1, false, {-1, -1, -1, -1, -1, -1}, 1}}) {
        std::array<int, 6> codes{};
        // Not a valid class, so a call that failed to set it would show.
        int cls = -1;
        SET_NODE_RESTRAINT(codes, cls, c.words, c.mode, c.fix);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(cls, c.cls);
    }
    std::vector<std::array<float, 3>> p;
    // Gives the start of each piece and leaves out the end of the segment: steps of (200, 100, 10)
    // from the origin, with (600, 300, 30) missing from the list.
    DIVIDE_SEGMENT(p, {0, 0, 0}, {600, 300, 30}, 3);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(p[2], (std::array<float, 3>{400, 200, 20}));
    // Zero pieces must also clear the three points left from the call above.
    DIVIDE_SEGMENT(p, {0, 0, 0}, {1, 1, 1}, 0);
    EXPECT_TRUE(p.empty());
}

// The sizing example again: the nodes generated are the ones the sizing
// counted, in the generation's order.
TEST(NodeGeneration, AsManyNodesAsTheSizingCounts)
{
    const NameList ax{"A   ", "B   "}, ay{"1   ", "2   "}, az{"1F  ", "2F  "};
    std::istringstream in("SHA3 X 600 Y 600 Z 300\nGME1 1F:2F G1 H-600*200*11*17\nCME1 1F:2F C1 BX-400*19\n"
                          "PLM1 A 2F G1\nPLM1 B 2F G1\nPLM1 1 2F G1\nPLM1 2 2F G1\nPLM2 A:B 1F C1 C1\n");
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    CardStore s;
    // The same stream is read a second time and nothing here rewinds it, so the counting and
    // loading calls have to see to that themselves.
    BUILDLP_LOAD_CARD_LINES(in, count, s, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    const Mat3Grades mat3{3, 3, 3, 3, 3};
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    CardError e;
    ASSERT_TRUE(READ_GIRDER_SECTIONS(gm, ax, ay, az, mat3, s, e));
    ASSERT_TRUE(READ_COLUMN_SECTIONS(cm, az, mat3, s, e));
    Placements p;
    // The placements must have their size before the placement cards are read, and the sections
    // must be read earlier still, since the placement readers are handed them.
    p.allocate(2, 2, 2);
    ASSERT_TRUE(READ_GIRDER_PLACEMENT(p, gm, ax, ay, az, s, e));
    ASSERT_TRUE(READ_COLUMN_PLACEMENT(p, cm, ax, ay, az, s, e));
    GridPoints grid;
    std::vector<float> sx, sy, sz;
    ASSERT_TRUE(READ_GRID_CARDS(grid, sx, sy, sz, ax, ay, az, 0, s, e));
    LinkSettings set;
    set.beamDivX = set.beamDivY = 2;
    for (int mode : {3, 1, 2}) {
        set.direction = mode;
        // A plane frame needs a line number, here the first; the three-dimensional model takes 0.
        set.frame = mode == 3 ? 0 : 1;
        ModelSize size;
        MODEL_SIZING(gm, cm, {}, p, 1, 2, set, size);
        FrameNodes nodes;
        GENERATE_NODES(nodes, p, grid, size, 1, 2, set);
        // In mode 3 that is 4 feet, 4 column tops and 4 girder middles, 12 nodes in all.
        EXPECT_EQ(static_cast<int>(nodes.xyz.size()), size.nn) << mode;
        if (mode == 3) {
            EXPECT_EQ(nodes.supported, size.nr);
            EXPECT_EQ(nodes.xyz[5], (std::array<float, 3>{300, 0, 300}));    // X girder's middle on line A
            EXPECT_EQ(nodes.xyz[8], (std::array<float, 3>{600, 300, 300}));  // Y girder's middle on line 2
            // Node numbers count from 1 while the coordinate list counts from 0, so node 12 is the
            // last entry, at index 11.
            EXPECT_EQ(nodes.gridNode[p.point(2, 2, 2)], 12);
            // No FIX card was given, so a column foot gets the pinned pattern of the restraint
            // test above.
            EXPECT_EQ(nodes.restraint[0], (std::array<int, 6>{-1, -1, -1, 0, 0, -1}));
        }
    }
}

// Every section the sizing registered is divided into exactly the rows it
// reserved: steel and concrete girders, a box and an RC column, a brace.
TEST(FibreGeneration, SectionsFillTheRowsTheSizingReserved)
{
    const NameList ax{"A   ", "B   "}, ay{"1   ", "2   ", "3   "}, az{"1F  ", "2F  ", "3F  "};
    std::istringstream in("GME1 2F:3F G1 H-600*200*11*17\nGME2 2F:3F G2 RC-400*700 4/2-3-D25 2-D13-100\n"
                          "CME1 1F:3F C1 BX-400*19\nCME2 1F:3F C2 RC-600*600 4-4-12-D25 2-2-D13-100\nBME1 B1 X 12-\n"
                          "PLM1 A 2F:3F G1 G2\nPLM1 B 2F:3F G2 G1\nPLM1 1 2F:3F G1\nPLM2 A 1F:2F C1 C2 C1\n"
                          "PLM2 B 1F:2F C2 C1 C2\nPLM3 B 1F B1\n");
    int count = 0;
    BUILDLP_COUNT_CARD_LINES(in, count, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    CardStore s;
    BUILDLP_LOAD_CARD_LINES(in, count, s, BUILDLP_KEYWORDS, BUILDLP_KEYWORD_COUNT);
    const Mat3Grades mat3{3, 3, 3, 3, 3};
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    std::vector<BraceSection> bm;
    CardError e;
    ASSERT_TRUE(READ_GIRDER_SECTIONS(gm, ax, ay, az, mat3, s, e));
    ASSERT_TRUE(READ_COLUMN_SECTIONS(cm, az, mat3, s, e));
    ASSERT_TRUE(READ_BRACE_SECTIONS(bm, mat3, s, e));
    Placements p;
    p.allocate(2, 3, 3);
    ASSERT_TRUE(READ_GIRDER_PLACEMENT(p, gm, ax, ay, az, s, e)) << e.message;
    ASSERT_TRUE(READ_COLUMN_PLACEMENT(p, cm, ax, ay, az, s, e)) << e.message;
    ASSERT_TRUE(READ_BRACE_PLACEMENT(p, bm, ax, ay, az, s, e)) << e.message;
    LinkSettings set;
    // Model 1 asks for fibre division, as in the conversion test; it is set for all four member
    // kinds so that each of them registers sections.
    set.modelGirderX = set.modelGirderY = set.modelColumn = set.modelBrace = 1;
    ModelSize size;
    // Must run before the division, which takes its section and row counts from this size.
    MODEL_SIZING(gm, cm, bm, p, 1, 3, set, size);
    ASSERT_GE(size.nf, 5);
    ConcreteTable concrete;
    INIT_CONCRETE_TABLE(concrete, 3);
    FrameFibres fibres;
    ASSERT_TRUE(GENERATE_FIBRE_SECTIONS(fibres, gm, cm, bm, concrete, size, set));
    ASSERT_EQ(static_cast<int>(fibres.rows.size()), size.ns);
    int total = 0;
    for (const FibreHead& h : fibres.heads) {
        EXPECT_GT(h[0], 0.0f);
        total += static_cast<int>(h[0]);
    }
    // The heads' row counts must add up to the reserved total, so that the sections neither
    // overlap nor leave gaps.
    EXPECT_EQ(total, size.ns);
    for (std::size_t k = 0; k < fibres.rows.size(); ++k) EXPECT_GT(fibres.rows[k][1], 0.0f) << k;   // every reserved row filled
}

}  // namespace
