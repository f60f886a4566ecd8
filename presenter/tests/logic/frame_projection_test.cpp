// The presenter's projection and picking kernels: the transform against the
// viewing geometry worked by hand, the print twins against the screen forms
// at print scale 1, the displaced forms against the bare projection of the
// moved nodes, and the picks' limits, ties and filters.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "presenter/frame/projection.h"

namespace {

using dynview::FrameRect;
using dynview::Point3;
using dynview::ViewTransform;

// Reads entry i as four entries per row: i = 11 is T[2][3], i = 15 is T[3][3].
float flat(const ViewTransform& T, int i) { return T[static_cast<std::size_t>(i / 4)][static_cast<std::size_t>(i % 4)]; }

// A transform that projects parallel with w = 1: screen-x = a, up = c.
ViewTransform axes_transform(const Point3& a, const Point3& b, const Point3& c)
{
    // Value-initialised to zero, so column 4 of the first three rows stays zero and adds no shift
    // to the projected point.
    ViewTransform T{};
    for (int k = 0; k < 3; ++k) T[0][k] = a[k], T[1][k] = b[k], T[2][k] = c[k];
    // With zeros before the 1, w does not depend on the point, so depth cannot change a screen
    // position and the expected values can be read off the coordinates.
    T[3] = {0.0f, 0.0f, 0.0f, 1.0f};
    return T;
}

ViewTransform oblique()
{
    // The direction is (300, 400, 150), about 522 long, and the last triple is non-zero, so no
    // axis of the view lines up with a model axis.
    ViewTransform T{};
    dynview::SET_PROJECTION({1.0f, 2.0f, 0.5f}, {301.0f, 402.0f, 150.5f}, 60.0f, T, {0.1f, -0.2f, 0.3f});
    return T;
}

// Five nodes as consecutive x, y, z triples. The tests that pass n = 5 with this array rely on
// that count.
const std::vector<float> NODES = {0, 0, 0, 1, 2, 3, -4, 5, 6, 7, -8, 9, 2.5f, 0.5f, -1};
// Two x limits, then two y limits. Points are placed about the middle, here (320, 240).
const FrameRect WINDOW{0, 640, 0, 480};

TEST(FrameProjection, TransformHoldsTheViewingAxesOfTheDirection)
{
    // d is B minus A, D its length, and a, b, c are the expected first three entries of rows 1 to
    // 3.
    struct Case { Point3 d; Point3 a, b, c; float D; };
    // In the first case the azimuth has cosine 3/5 and sine 4/5, giving a = (-sine, -cosine, 0)
    // and b = (cosine, -sine, 0). At elevation pi/2 the horizontal part of d vanishes and the
    // azimuth counts as 0.
    const Case cases[] = {
        {{3, 4, 0}, {-0.8f, -0.6f, 0}, {0.6f, -0.8f, 0}, {0, 0, 1}, 5},
        {{-3, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, 3},   // azimuth pi
        {{0, 0, 5}, {0, -1, 0}, {0, 0, -1}, {1, 0, 0}, 5},   // elevation +pi/2
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.d[0] << " " << k.d[1] << " " << k.d[2]);
        ViewTransform T{};
        const Point3 A{10, 20, 30};
        // A lies away from the model origin, so axes built from B alone, and not from the
        // difference B - A, would miss the expected values.
        const Point3 B{A[0] + k.d[0], A[1] + k.d[1], A[2] + k.d[2]};
        dynview::SET_PROJECTION(A, B, 60.0f, T, {0, 0, 0});
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(flat(T, i), k.a[i], 1e-6);
            EXPECT_NEAR(flat(T, 4 + i), k.b[i], 1e-6);
            EXPECT_NEAR(flat(T, 8 + i), k.c[i], 1e-6);
            // Row 4 holds b / D. Together with its last entry this makes w = (1 + b.q) / D + 1 /
            // 60.
            EXPECT_NEAR(flat(T, 12 + i), k.b[i] / k.D, 1e-6);
        }
        // For D = 5 this is 0.2 + 0.016667 = 0.216667.
        EXPECT_NEAR(flat(T, 15), 1.0f / k.D + 1.0f / 60.0f, 1e-6);
        // The distance 60 is stored unchanged in T[2][3], hence the exact comparison.
        EXPECT_EQ(flat(T, 11), 60.0f);
        // Starting at -1 shows that the zero roll was written and not just left over.
        float roll = -1, el = -1, az = -1, D = -1;
        // B goes in before A here, the reverse of SET_PROJECTION, and the distance must still come
        // out as D.
        dynview::EYE_ANGLES(roll, el, az, B, A, D);
        EXPECT_EQ(roll, 0.0f);
        EXPECT_NEAR(D, k.D, 1e-6);
    }
    ViewTransform T{};
    // With no distance between the points, 1 / D is replaced by 100000. Floats of that size are
    // about 0.008 apart, which is why the check allows 1e-2.
    dynview::SET_PROJECTION({1, 1, 1}, {1, 1, 1}, 60.0f, T, {0, 0, 0});   // A = B
    EXPECT_NEAR(flat(T, 15), 100000.0f + 1.0f / 60.0f, 1e-2);
}

TEST(FrameProjection, PointFollowsTheClosedFormAndTheOriginLandsOnTheCentre)
{
    ViewTransform T{};
    dynview::SET_PROJECTION({0, 0, 0}, {3, 4, 0}, 60.0f, T, {0, 0, 0});
    // q = (1, 0, 0): a.q = -0.8, b.q = 0.6, c.q = 0, w = 1.6 / 5 + 1 / 60.
    const double w = 1.6 / 5.0 + 1.0 / 60.0;
    struct Case { FrameRect frame; float s; Point3 origin; Point3 p; double x, y; };
    // w is about 0.33667, so the first x is 320 - 2.376 = 317.624 and the second, at print scale
    // 2, is 200.5 - 4.752 = 195.748. The frame 100 to 301 has its centre on a half unit, so a
    // centre rounded to a whole number would fail.
    const Case cases[] = {
        {WINDOW, 1.0f, {0, 0, 0}, {1, 0, 0}, 320.0 - 0.8 / w, 240.0},
        {{100, 301, 50, 150}, 2.0f, {0, 0, 0}, {1, 0, 0}, 200.5 - 1.6 / w, 100.0},
        {WINDOW, 1.0f, {7, -3, 2}, {7, -3, 2}, 320.0, 240.0},
        {{100, 301, 50, 150}, 3.5f, {7, -3, 2}, {7, -3, 2}, 200.5, 100.0},
    };
    for (const Case& k : cases) {
        std::vector<float> out(2, -1.0f);
        // When p equals the origin, q is zero, and the point must land on the centre whatever the
        // scale, 3.5 included.
        dynview::PROJECT_NODES_PRINT(std::vector<float>(k.p.begin(), k.p.end()), 1, T, out, k.frame, k.origin, k.s);
        EXPECT_NEAR(out[0], k.x, 1e-4);
        EXPECT_NEAR(out[1], k.y, 1e-4);
        // The screen form takes no print scale, so it can be compared just for the cases with s =
        // 1.
        if (k.s == 1.0f) {
            dynview::PROJECT_NODES(std::vector<float>(k.p.begin(), k.p.end()), 1, T, out, k.frame, k.origin);
            EXPECT_NEAR(out[0], k.x, 1e-4);
        }
    }
}

TEST(FrameProjection, EyePlanePointTakesTheUnscaledFarFactor)
{
    // Point on the eye plane: b.q = -(1 + D / p), one unit along the screen-x axis.
    ViewTransform T = axes_transform({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    // Without a constant term, w shrinks to zero as qy does, which brings the point as close to
    // the eye plane as wanted.
    T[3] = {0.0f, 0.2f, 0.0f, 0.0f};   // w = 0.2 qy
    // The x of 1 makes the shift from the centre equal to the factor itself.
    const std::vector<float> p = {1.0f, 0.00004f, 0.0f};   // w = 0.000008
    std::vector<float> screen(2), paper(2);
    dynview::PROJECT_NODES(p, 1, T, screen, WINDOW, {0, 0, 0});
    dynview::PROJECT_NODES_PRINT(p, 1, T, paper, WINDOW, {0, 0, 0}, 3.0f);
    // Plain division would give 1 / 0.000008 = 125000. The factor is 100000 instead, so a w this
    // close to zero is not divided by.
    EXPECT_FLOAT_EQ(screen[0], 320.0f + 100000.0f);
    // A factor multiplied by the print scale 3 would give 300000 here. The replacement factor must
    // stay the same on paper as on screen.
    EXPECT_FLOAT_EQ(paper[0], 320.0f + 100000.0f);
}

TEST(FrameProjection, PrintTwinsEqualScreenFormsAtScaleOne)
{
    const ViewTransform T = oblique();
    const Point3 O{0.5f, -1, 2};
    const int n = 5;
    // steps holds two displacement steps of 3 * n values one after the other, and the calls below
    // ask for step 2.
    std::vector<float> steps(2 * 3 * n), A(3 * n), B(3 * n), offsets(3 * n);
    // The values run from -0.3 to 0.3 with period 7. As 15 is no multiple of 7, step 2 differs
    // from step 1 and a wrong step offset changes the result.
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = 0.1f * static_cast<float>(i % 7) - 0.3f;
    for (std::size_t i = 0; i < A.size(); ++i) {
        A[i] = std::sin(static_cast<float>(i));
        B[i] = std::cos(static_cast<float>(i));
        // i % 3 is the component, so the offset is (0, 0.5, 1) at every node.
        offsets[i] = 0.5f * static_cast<float>(i % 3);
    }
    // Two mode shapes are laid end to end, A then B, and two modes over two steps need four
    // factors.
    std::vector<float> shapes(A), factors = {0.3f, -0.2f, 0.7f, 1.1f};
    shapes.insert(shapes.end(), B.begin(), B.end());
    // The first entry switches the actual displacement on. The others belong to the modes: 1 adds
    // and 2 subtracts, so this is actual + mode 1 - mode 2.
    const std::vector<std::int32_t> selection = {1, 1, 2};
    for (int dir : {0, 1, 2, 3, 4, 7}) {
        SCOPED_TRACE(dir);
        std::vector<float> a(2 * n), b(2 * n);
        // The display's screen kernels add the displacement before taking
        // the origin away, the print twins after: equal to rounding.
        auto same = [&] {
            // The tolerance grows with the coordinate: near x = 320 it is about 0.03. Both vectors
            // are captured by reference, so a call compares whatever the last two kernels wrote.
            for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], 1e-4f * (1.0f + std::fabs(a[i]))) << i;
        };
        dynview::PROJECT_DISPLACED_NODES(2, steps, NODES, n, T, a, WINDOW, 3.0f, O, dir);
        dynview::PROJECT_DISPLACED_NODES_PRINT(2, steps, NODES, n, T, b, WINDOW, 3.0f, O, dir, 1.0f);
        same();
        dynview::PROJECT_VECTOR_NODES(A, NODES, n, T, a, WINDOW, 2.0f, O, dir);
        // The print scale stands before dir here and in the complex mode form, but after dir in
        // the displaced and decomposed forms. Numbers convert silently between int and float, so a
        // swapped pair could still compile.
        dynview::PROJECT_VECTOR_NODES_PRINT(A, NODES, n, T, b, WINDOW, 2.0f, O, 1.0f, dir);
        same();
        dynview::PROJECT_COMPLEX_MODE_NODES(A, B, NODES, n, T, a, WINDOW, 2.0f, 0.5f, O, dir);
        dynview::PROJECT_COMPLEX_MODE_NODES_PRINT(A, B, NODES, n, T, b, WINDOW, 2.0f, 0.5f, O, 1.0f, dir);
        same();
        dynview::PROJECT_DECOMPOSED_NODES(2, steps, NODES, n, T, a, WINDOW, 4.0f, O, dir, shapes, factors, 2,
                                          selection);
        dynview::PROJECT_DECOMPOSED_NODES_PRINT(2, steps, NODES, n, T, b, WINDOW, 4.0f, O, dir, shapes, factors,
                                                2, selection, 1.0f);
        same();
    }
    std::vector<float> a(2 * n), b(2 * n);
    // The three pairs from here on are held to EXPECT_FLOAT_EQ, which allows four units in the
    // last place, much tighter than same().
    dynview::PROJECT_STRESS_DIAGRAM(offsets, NODES, n, T, a, WINDOW, 0.7f, O);
    dynview::PROJECT_STRESS_DIAGRAM_PRINT(offsets, NODES, n, T, b, WINDOW, 0.7f, O, 1.0f);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_FLOAT_EQ(a[i], b[i]);
    dynview::PROJECT_POLYLINE(NODES, n, T, a, WINDOW, O);
    dynview::PROJECT_POLYLINE_PRINT(NODES, n, T, b, WINDOW, O, 1.0f);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_FLOAT_EQ(a[i], b[i]);
    std::array<float, 8> qa{}, qb{};
    // The fixed-size span takes exactly 12 floats, the first four nodes, and gives four x, y
    // pairs.
    dynview::PROJECT_QUAD(std::span<const float, 12>(NODES.data(), 12), qa, T, WINDOW, O);
    dynview::PROJECT_QUAD_PRINT(std::span<const float, 12>(NODES.data(), 12), qb, T, WINDOW, O, 1.0f);
    for (std::size_t i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(qa[i], qb[i]);
}

// Reference: the bare projection of the nodes moved by hand.
std::vector<float> moved_reference(const ViewTransform& T, const Point3& O, const std::vector<float>& delta,
                                   float s = 1.0f)
{
    // delta is in model units with any amplification already applied, and must be as long as NODES
    // because it is indexed without a check. Going through the bare projection keeps the reference
    // independent of the displaced kernels.
    std::vector<float> p(NODES), out(NODES.size() / 3 * 2);
    for (std::size_t i = 0; i < p.size(); ++i) p[i] += delta[i];
    dynview::PROJECT_NODES_PRINT(p, static_cast<int>(p.size() / 3), T, out, WINDOW, O, s);
    return out;
}

TEST(FrameProjection, DisplacedFormsMoveTheKeptComponents)
{
    const ViewTransform T = oblique();
    const Point3 O{1, 1, 1};
    const int n = 5;
    // Three steps with just the middle one filled: reading step 1 or 3 by mistake would show no
    // movement.
    std::vector<float> steps(3 * 3 * n, 0.0f);
    for (int i = 0; i < n; ++i) {   // step 2: node i moves by (1, 2, 3) + i
        // Steps are numbered from 1, so step 2 begins at 3 * n. Node i = 1 moves by (2, 3, 4).
        for (int c = 0; c < 3; ++c) steps[static_cast<std::size_t>(3 * n + 3 * i + c)] = static_cast<float>(1 + c + i);
    }
    struct Case { int dir; Point3 keep; };
    // Codes 1, 2 and 3 keep x, y or z alone and 4 keeps nothing. The values outside that range, 0,
    // 5 and -1, keep all three components.
    const Case cases[] = {{0, {1, 1, 1}}, {5, {1, 1, 1}}, {-1, {1, 1, 1}}, {1, {1, 0, 0}},
                          {2, {0, 1, 0}}, {3, {0, 0, 1}}, {4, {0, 0, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dir);
        // The 10 is the amplification passed to the kernel below. For dir = 2 the node i = 1 gets
        // (0, 30, 0).
        std::vector<float> delta(NODES.size());
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 3; ++c)
                delta[static_cast<std::size_t>(3 * i + c)] = k.keep[c] * 10.0f * static_cast<float>(1 + c + i);
        const std::vector<float> ref = moved_reference(T, O, delta, 2.0f);
        std::vector<float> out(2 * n, -1.0f);
        // The print scale 2 must match the one given to moved_reference, while the 10 acts on the
        // displacement alone.
        dynview::PROJECT_DISPLACED_NODES_PRINT(2, steps, NODES, n, T, out, WINDOW, 10.0f, O, k.dir, 2.0f);
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], ref[i], 1e-3) << i;
    }
    // The undeformed frame reads no step: an empty step array is fine.
    std::vector<float> out(2 * n), ref = moved_reference(T, O, std::vector<float>(NODES.size(), 0.0f));
    // Code 4 is what makes the empty array acceptable, since the other codes need displacement
    // values.
    dynview::PROJECT_DISPLACED_NODES(1, {}, NODES, n, T, out, WINDOW, 10.0f, O, 4);
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], ref[i]);
    // n = 0 leaves the output alone.
    std::vector<float> untouched(4, -7.0f);
    dynview::PROJECT_DISPLACED_NODES(2, steps, NODES, 0, T, untouched, WINDOW, 10.0f, O, 0);
    EXPECT_EQ(untouched, std::vector<float>(4, -7.0f));
}

TEST(FrameProjection, DampedModeAndDecompositionCombineTheirVectors)
{
    const ViewTransform T = oblique();
    const Point3 O{0, 0, 0};
    const int n = 5;
    std::vector<float> A(3 * n), B(3 * n), U(3 * n);
    for (std::size_t i = 0; i < A.size(); ++i) {
        A[i] = 0.1f * static_cast<float>(i) - 0.4f;
        B[i] = 0.05f * static_cast<float>(i * i % 11);
        U[i] = -0.2f * static_cast<float>(i % 4);
    }
    std::vector<float> a(2 * n), b(2 * n);
    // Compares the current contents of a and b, so both must be refilled before a call.
    auto near = [&](double tol) {
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(a[i], b[i], tol) << i;
    };
    // fB = 0: the vector form of the first part.
    dynview::PROJECT_COMPLEX_MODE_NODES(A, B, NODES, n, T, a, WINDOW, 3.0f, 0.0f, O, 0);
    dynview::PROJECT_VECTOR_NODES(A, NODES, n, T, b, WINDOW, 3.0f, O, 0);
    near(1e-4);
    // fA = 0: the second part enters with a minus sign.
    dynview::PROJECT_COMPLEX_MODE_NODES(A, B, NODES, n, T, a, WINDOW, 0.0f, 2.0f, O, 0);
    // The factor -2 in the vector form reproduces the minus sign of the second part.
    dynview::PROJECT_VECTOR_NODES(B, NODES, n, T, b, WINDOW, -2.0f, O, 0);
    near(1e-4);

    // Decomposition of step 1 (n nodes): modes phi1 = A, phi2 = B, phi3 = U
    // with factors q = (0.5, -1.5, 2); S = 4.
    std::vector<float> shapes(A);
    shapes.insert(shapes.end(), B.begin(), B.end());
    shapes.insert(shapes.end(), U.begin(), U.end());
    const std::vector<float> q = {0.5f, -1.5f, 2.0f};
    const float S = 4.0f;
    struct Case { std::vector<std::int32_t> sel; std::vector<float> coef; float actual; };
    // In sel the first entry is the actual displacement and the rest are the modes, with 0 leaving
    // out, 1 adding and 2 subtracting. coef and actual restate the same choice as plain
    // multipliers for the reference.
    const Case cases[] = {
        {{0, 1, 2, 1}, {1, -1, 1}, 0},     // phi1 q1 - phi2 q2 + phi3 q3
        {{1, 0, 0, 0}, {0, 0, 0}, 1},      // the actual displacement alone
        {{0, 0, 0, 0}, {0, 0, 0}, 0},      // undeformed
        {{1, 0, 0, 2}, {0, 0, -1}, 1},     // actual minus mode 3
    };
    for (const Case& k : cases) {
        // In the first case S = 4 gives 2 A + 6 B + 8 U: subtracting mode 2 with its factor -1.5
        // turns into an addition.
        std::vector<float> delta(3 * n);
        for (std::size_t i = 0; i < delta.size(); ++i)
            delta[i] = S * (k.actual * U[i] + k.coef[0] * q[0] * A[i] + k.coef[1] * q[1] * B[i] + k.coef[2] * q[2] * U[i]);
        b = moved_reference(T, O, delta);
        // U serves both as the displacement of step 1 and as mode 3, so the last case amounts to S
        // * (U - 2 U) = -4 U.
        dynview::PROJECT_DECOMPOSED_NODES(1, U, NODES, n, T, a, WINDOW, S, O, 0, shapes, q, 3, k.sel);
        near(1e-3);
    }
    // The same mode added and subtracted cancels.
    const std::vector<float> twice(A.begin(), A.end());
    std::vector<float> two = twice;
    two.insert(two.end(), A.begin(), A.end());
    // Both modes are A with factor 0.8, one added and one subtracted, so the nodes must come back
    // to their undeformed places.
    dynview::PROJECT_DECOMPOSED_NODES(1, U, NODES, n, T, a, WINDOW, S, O, 0, two, std::vector<float>{0.8f, 0.8f}, 2,
                                      std::vector<std::int32_t>{0, 1, 2});
    b = moved_reference(T, O, std::vector<float>(3 * n, 0.0f));
    near(1e-4);
}

TEST(FramePicking, NearestMemberByMidpointWithLimitTiesAndFilters)
{
    // Parallel view: window point of node (x, y, z) is (x, -z) about (0, 0).
    const ViewTransform T = axes_transform({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    // An empty frame has its centre at (0, 0), so window coordinates equal the projected ones.
    const FrameRect frame{0, 0, 0, 0};
    const std::vector<float> X = {0, 0, 0, 10, 0, 0, 20, 0, 0, 10, 0, -10, 3000, 0, 0, 3010, 0, 0};
    // Members: 1 (1-2) midpoint (5, 0); 2 (2-3) (15, 0); 3 (2-4) (10, 5); 4 (5-6) (3005, 0).
    const std::vector<std::int32_t> ends = {1, 2, 2, 3, 2, 4, 5, 6};
    // kinds gives a kind from 1 up for each member, and kind_table holds 1 for a kind that may be
    // picked and 0 for one that may not. Member 2 is of kind 2 and drops out when the filter is
    // on.
    const std::vector<std::int32_t> kinds = {1, 2, 1, 1}, kind_table = {1, 0};
    struct Case { float mx, my; int kind_filter, mask_switch; std::vector<std::int32_t> mask; int member, node; };
    // For the cursor (4, 1) the midpoint (5, 0) is nearest, and node 1 at squared distance 17
    // beats node 2 at 37. With member 2 left out, the cursor (15, 0) is 7.07 from the midpoint of
    // member 3 and 10 from that of member 1. The limit is strict: 999.9 still picks, 1000 does
    // not.
    const Case cases[] = {
        {4, 1, 0, 0, {}, 1, 1},
        {10, 0, 0, 0, {}, 1, 2},            // members 1 and 2 equally near: the lower; node 2 nearer
        {15, 0, 1, 0, {}, 3, 2},            // member 2's kind is filtered out
        {15, 0, 0, 1, {1, 0, 1, 1}, 3, 2},  // member 2 masked
        {15, 0, 0, 0, {1, 0, 1, 1}, 2, 2},  // mask switch off: the mask is ignored
        {5, -999.9f, 0, 0, {}, 1, 1},       // just inside the limit
        {5, -1000, 0, 0, {}, 0, 0},         // 1000 units from the nearest midpoint: no pick
        {3005, 0, 0, 0, {}, 4, 5},          // ends equally near: end i
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.mx << "," << k.my);
        // Two values for each of the six nodes.
        std::vector<float> work(12);
        int member = -1, node = -1;
        dynview::PICK_NEAREST_MEMBER(X, 6, T, work, frame, ends, 4, {k.mx, k.my}, member, node, {0, 0, 0},
                                     kind_table, kinds, k.kind_filter, k.mask_switch, k.mask);
        EXPECT_EQ(member, k.member);
        EXPECT_EQ(node, k.node);
        // Index 7 is the y of node 4, whose z of -10 shows as +10. It is checked for the case
        // without a pick too.
        EXPECT_FLOAT_EQ(work[7], 10.0f);   // node 4 left projected for the caller
    }
    std::vector<float> work(12);
    int member = -1, node = -1;
    // Without members both results must be set to 0, not left at their starting value of -1.
    dynview::PICK_NEAREST_MEMBER(X, 6, T, work, frame, ends, 0, {0, 0}, member, node, {0, 0, 0}, kind_table,
                                 kinds, 0, 0, {});
    EXPECT_EQ(member, 0);
    EXPECT_EQ(node, 0);
}

TEST(FramePicking, SectionPointsInPlanAndPerspective)
{
    struct Case { std::vector<float> pts; float mx, my; int index; std::array<int, 2> pos; };
    // The plan centre is (100, 200) and the scale 2, so (10, 5) lands on (100 + 20, 200 - 10) =
    // (120, 190). If no point is taken the index is still 1, so the unchanged position is what
    // tells the two outcomes apart.
    const Case cases[] = {
        {{10, 5}, 120, 190, 1, {120, 190}},                  // the plan example
        {{10, 5, 20, 5}, 130, 190, 1, {120, 190}},           // equally near: the lower number
        {{10, 5, 20, 5, 15, 5}, 131, 190, 3, {130, 190}},
        {{10, 5}, 1120, 190, 1, {-99, -99}},                 // exactly 1000 away: not taken
        {{10, 5}, 1119, 190, 1, {120, 190}},                 // 999 away: taken
        {{-55.55f, 0}, 0, 0, 1, {-11, 200}},                 // -11.1 truncated toward zero
        {{}, 0, 0, 1, {-99, -99}},                           // no points: position unchanged
    };
    for (const Case& k : cases) {
        // The start values differ from any expected pick: index 1 must have been written, and -99
        // shows a position left alone.
        int index = -1;
        std::array<int, 2> pos{-99, -99};
        dynview::PICK_NEAREST_POINT_2D(k.pts, static_cast<int>(k.pts.size() / 2), 100, 200, 2.0f, {k.mx, k.my},
                                       index, pos);
        EXPECT_EQ(index, k.index);
        EXPECT_EQ(pos, k.pos);
    }
    // Perspective: the section frame's u along screen x, v up.
    const ViewTransform T = axes_transform({0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    int X = 0, Y = 0;
    // The fractions are cut toward zero, 10.9 to 10 and -3.7 to -3, where rounding down would give
    // -4. The last argument 2 does not scale the result.
    dynview::PROJECT_POINT_2D(10.9f, 3.7f, X, Y, T, {0, 0, 0, 0}, 2.0f);
    EXPECT_EQ(X, 10);
    EXPECT_EQ(Y, -3);
    int index = -1;
    std::array<int, 2> pos{};
    // Point 1 shows at (1, -1), far from the cursor (11, -4), so point 2 wins and its position is
    // the truncated pair found above.
    dynview::PICK_NEAREST_SECTION_POINT(std::vector<float>{1, 1, 10.9f, 3.7f}, 2, T, {0, 0, 0, 0}, {11, -4}, 2.0f,
                                        index, pos);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(pos, (std::array<int, 2>{10, -3}));
}

TEST(FrameProjection, SectionPrismFrontFaceThenBackFace)
{
    // Screen x shows the section frame's x (the member axis), up shows v.
    const ViewTransform T = axes_transform({1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    // Three u, v pairs: (1, 2), (-3, 4) and (0.5, -1).
    const std::vector<float> pts = {1, 2, -3, 4, 0.5f, -1};
    struct Case { Point3 plane; };
    for (const Case& k : {Case{{0, 0, 0}}, Case{{1, 2, 3}}}) {
        // Twelve values: x, y of the three front points, then the same for the back face from
        // index 6.
        std::vector<float> out(12, -1.0f);
        dynview::PROJECT_POINTS(pts, 3, T, out, {0, 0, 0, 0}, k.plane, 0.4f);
        for (int i = 0; i < 3; ++i) {
            const float u = pts[static_cast<std::size_t>(2 * i)], v = pts[static_cast<std::size_t>(2 * i + 1)];
            // The front face sits half the length 0.4 ahead and is shifted and tilted by plane.
            // For plane (1, 2, 3) and the point (1, 2) this gives 1 + 0.2 - 3 + 4 = 2.2.
            EXPECT_NEAR(out[static_cast<std::size_t>(2 * i)], k.plane[0] + 0.2f - k.plane[2] * u + k.plane[1] * v, 1e-5);
            EXPECT_NEAR(out[static_cast<std::size_t>(2 * i + 1)], -v, 1e-6);
            // The back face stays flat at minus half the length, whatever plane holds.
            EXPECT_NEAR(out[static_cast<std::size_t>(6 + 2 * i)], -0.2f, 1e-6);
        }
    }
}

TEST(FrameProjection, RotationsAgainstTheirClosedForms)
{
    const float t = 0.3f, c = std::cos(t), s = std::sin(t);
    // The three rotations share one signature, so a function pointer lets one loop check them all.
    struct Case { void (*rotate)(const float&, ViewTransform&); std::array<float, 9> m; };   // column by column
    const Case cases[] = {
        {dynview::ROTATION_X, {1, 0, 0, 0, c, -s, 0, s, c}},
        {dynview::ROTATION_Y, {c, 0, -s, 0, 1, 0, s, 0, c}},
        {dynview::ROTATION_Z, {c, -s, 0, s, c, 0, 0, 0, 1}},
    };
    for (const Case& k : cases) {
        ViewTransform M{};
        // The filler 9 reveals a write outside the 3 by 3 part and an entry inside it that was
        // left unset.
        for (auto& row : M) row.fill(9.0f);
        k.rotate(t, M);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(flat(M, i + 4 * j), k.m[static_cast<std::size_t>(i + 3 * j)], 1e-6);
        for (int i : {3, 7, 11, 12, 13, 14, 15}) EXPECT_EQ(flat(M, i), 9.0f);   // row and column 4 untouched
    }
    const double a1 = 0.2, a2 = -0.5, a3 = 1.1;
    std::array<float, 9> R{};
    // Read as rows of three, the reference is the product of the X, Y and Z matrices above, in
    // that order. With two angles zero it reduces to the matrix of the third.
    dynview::ROTATION_MATRIX({0.2f, -0.5f, 1.1f}, R);
    const double ref[9] = {
        std::cos(a2) * std::cos(a3), -std::cos(a2) * std::sin(a3), -std::sin(a2),
        std::cos(a1) * std::sin(a3) - std::sin(a1) * std::sin(a2) * std::cos(a3),
        std::cos(a1) * std::cos(a3) + std::sin(a1) * std::sin(a2) * std::sin(a3), -std::sin(a1) * std::cos(a2),
        std::sin(a1) * std::sin(a3) + std::cos(a1) * std::sin(a2) * std::cos(a3),
        std::sin(a1) * std::cos(a3) - std::cos(a1) * std::sin(a2) * std::sin(a3), std::cos(a1) * std::cos(a2)};
    for (std::size_t i = 0; i < 9; ++i) EXPECT_NEAR(R[i], ref[i], 1e-6) << i;
}

TEST(FrameProjection, ViewParameterChanges)
{
    std::array<float, 3> angles{0.1f, 0.2f, 0.3f};
    float scale = 0.5f;
    // Parameter 4 subtracts the value from the scale. Here 0.0000005 would remain, and so small a
    // scale is refused, leaving 0.5.
    dynview::SET_VIEW_PARAMETER(4, 0.4999995f, angles, scale);
    EXPECT_EQ(scale, 0.5f);
    dynview::SET_VIEW_PARAMETER(4, 0.4f, angles, scale);
    EXPECT_FLOAT_EQ(scale, 0.5f - 0.4f);
    // Parameter 2 replaces the second angle, unlike parameter 4, which changes the scale by a
    // difference. The checks below build on this 0.7.
    dynview::SET_VIEW_PARAMETER(2, 0.7f, angles, scale);
    EXPECT_EQ(angles[1], 0.7f);
    const auto before = angles;
    // Parameter 5 and turn mode 0 are both ignored, so the angles must match the copy exactly.
    dynview::SET_VIEW_PARAMETER(5, 9.0f, angles, scale);
    dynview::TURN_VIEW_ANGLES(0, 1.0f, 1.0f, angles);
    EXPECT_EQ(angles, before);
    // Mode 1 adds the first amount to angle 1 and subtracts the second from angle 2: 0.1 + 0.5 =
    // 0.6 and 0.7 - 0.25 = 0.45.
    dynview::TURN_VIEW_ANGLES(1, 0.5f, 0.25f, angles);
    EXPECT_FLOAT_EQ(angles[0], 0.6f);
    EXPECT_FLOAT_EQ(angles[1], 0.45f);
    // Mode 2 subtracts the first amount from angle 3, so 0.3 - 0.3 leaves 0.
    dynview::TURN_VIEW_ANGLES(2, 0.3f, 0.0f, angles);
    EXPECT_FLOAT_EQ(angles[2], 0.0f);
    Point3 out{};
    // The vector is multiplied by 1 + 0.5, not by 0.5, so a factor of 0 would leave it as it is.
    dynview::AMPLIFY_VECTOR({1, -2, 4}, 0.5f, out);
    EXPECT_EQ(out, (Point3{1.5f, -3, 6}));
}

}  // namespace
