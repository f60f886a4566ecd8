// Arc-length routines of the static driver against their algebra written
// out here: the constraint roots satisfy the arc equation, the root choice
// follows the control direction, and a control DOF without an equation is
// refused.
#include "statsolve/core/solver/arc_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

Array1<dyn::NodeData> nodes_with_control()
{
    Array1<dyn::NodeData> nodes(2);
    // Equation 1 belongs to no freedom here, so a result of 1 can be told from the control
    // freedom's own equation 2.
    nodes(2).dof(1) = 2;   // node 2: u is equation 2, the rest restrained
    return nodes;
}

TEST(ArcLength, CoefficientsGiveRootsOnTheArc)
{
    // Multiplying out the arc equation gives A x² + 2B x + C = 0 with A = t·t + ψ², B = t·(d + r)
    // + ψ²Δλ, C = |d + r|² + ψ²Δλ² - Δl² and D = B² - AC. Here A = 0.63, B = 0.216, C = -0.1537
    // and D is about 0.1435, so the roots are near 0.258 and -0.944.
    const std::vector<double> t = {0.3, -0.1, 0.2}, r = {0.01, 0.02, -0.03}, d = {0.1, 0.05, 0.0};
    const double dlambda = 0.4, psi = 0.7, dl = 0.5;
    double A, B, C, D;
    statsolve::ARC_LENGTH_COEFFICIENTS(3, Vec1<const double>(t), Vec1<const double>(r), Vec1<const double>(d), dlambda,
                                       psi, dl, A, B, C, D);
    // With a negative D the square root would be NaN, so the test stops before taking the roots.
    ASSERT_GT(D, 0.0);
    for (const double root : {(std::sqrt(D) - B) / A, -(std::sqrt(D) + B) / A}) {
        // |d + r + root t|² + ψ² (Δλ + root)² = Δl².
        double s = 0.0;
        for (int i = 0; i < 3; ++i) s += std::pow(d[i] + r[i] + root * t[i], 2);
        EXPECT_NEAR(s + psi * psi * std::pow(dlambda + root, 2), dl * dl, 1e-14);
    }
    // With no equations the vector sums vanish and only the load terms are left.
    statsolve::ARC_LENGTH_COEFFICIENTS(0, Vec1<const double>(t), Vec1<const double>(r), Vec1<const double>(d), dlambda,
                                       psi, dl, A, B, C, D);
    EXPECT_EQ(A, psi * psi);
    EXPECT_EQ(B, dlambda * psi * psi);
    // The comparison is exact, so the order of the products matters: another grouping could round
    // differently in the last bit.
    EXPECT_EQ(C, (psi * dlambda) * (psi * dlambda) - dl * dl);
}

TEST(ArcLength, RootChoiceFollowsTheControlDirection)
{
    const Array1<dyn::NodeData> nodes = nodes_with_control();
    // With d and r zero and t equal to 1 at equation 2, the control freedom moves by exactly the
    // root, so the roots in the table can be read as displacements.
    const std::vector<double> t = {0.0, 1.0}, r = {0.0, 0.0}, d = {0.0, 0.0};
    struct Case { double root1, root2, control; double chosen; };
    // A positive control value picks the root that moves the freedom furthest up, and a negative
    // one the root furthest down. The last row fixes the boundary: a control value of 0 counts as
    // downward, so -0.1 wins over 0.3.
    const Case cases[] = {
        {0.2, 0.5, 1.0, 0.5},     // both grow, the second more
        {0.5, 0.2, 1.0, 0.5},     // both grow, the first more
        {-0.2, 0.3, 1.0, 0.3},    // only the second grows
        {-0.2, -0.5, -1.0, -0.5}, // shrinking: the second shrinks more
        {0.3, -0.1, 0.0, -0.1},   // shrinking asked: the second turns back
    };
    for (const Case& c : cases) {
        statsolve::LoadStepRecord rec;
        rec.control_node = 2;
        rec.control_dof = 1;
        rec.control_value = c.control;
        double chosen = 0.0;
        // Starting from -1 proves that the routine itself sets the status to 0.
        int status = -1;
        statsolve::ARC_LENGTH_ROOT_CHOICE(c.root1, c.root2, Vec1<const double>(d), Vec1<const double>(t),
                                          Vec1<const double>(r), nodes, rec, chosen, status);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(chosen, c.chosen) << c.root1 << " " << c.root2 << " " << c.control;
    }
}

TEST(ArcLength, ControlWithoutAnEquationIsRefused)
{
    const Array1<dyn::NodeData> nodes = nodes_with_control();
    statsolve::LoadStepRecord rec;
    rec.increment1 = 0.25;
    rec.increment2 = -0.5;
    rec.control_value = 3.0;
    rec.control_node = 2;
    rec.control_dof = 3;   // restrained
    double a = 0, b = 0, v = 0;
    int eq = 0;
    // For a freedom without an equation the target falls back to equation 1, while both increments
    // and the control value are still handed over.
    statsolve::LOAD_CONTROL_TARGET(nodes, rec, a, b, eq, v);
    EXPECT_EQ(eq, 1);
    EXPECT_EQ(a, 0.25);
    EXPECT_EQ(b, -0.5);
    EXPECT_EQ(v, 3.0);
    // On these vectors the normal rule would choose 0.2, since the control value is positive and t
    // is 2 at equation 2. Getting 0.1 therefore shows the fallback to the first root.
    const std::vector<double> x = {1.0, 2.0};
    double chosen = 0.0;
    int status = 0;
    // Node 2 exists but its freedom 3 is restrained; 0 and 5 lie outside the two nodes. All three
    // must give status 1.
    for (int node : {2, 0, 5}) {
        rec.control_node = node;
        statsolve::ARC_LENGTH_ROOT_CHOICE(0.1, 0.2, Vec1<const double>(x), Vec1<const double>(x), Vec1<const double>(x),
                                          nodes, rec, chosen, status);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(chosen, 0.1);
    }
    rec.control_node = 2;
    rec.control_dof = 1;
    statsolve::LOAD_CONTROL_TARGET(nodes, rec, a, b, eq, v);
    EXPECT_EQ(eq, 2);
}

TEST(ArcLength, UpdateAngleAndVectorEntry)
{
    std::vector<double> d = {1.0, 0.0}, r = {0.0, 1.0};
    const std::vector<double> t = {0.0, 2.0};
    // The order matters: r first becomes r + 0.5 t = (0, 2), then d takes the new r and becomes
    // (1, 2). Adding the old r would give (1, 1).
    statsolve::ARC_LENGTH_UPDATE(Vec1<double>(d), Vec1<const double>(t), Vec1<double>(r), 0.5, 2);
    EXPECT_EQ(r, (std::vector<double>{0.0, 2.0}));
    EXPECT_EQ(d, (std::vector<double>{1.0, 2.0}));
    double angle = 0.0;
    const std::vector<double> e = {1.0, 0.0}, z = {0.0, 0.0}, y = {0.0, 1.0};
    statsolve::ARC_LENGTH_ANGLE(2, angle, 1.0, Vec1<const double>(e), Vec1<const double>(y), Vec1<const double>(z));
    EXPECT_NEAR(angle, std::numbers::pi / 4, 1e-15);   // d = x, w = x + y
    // A zero vector has no direction and its cosine would be 0/0, so a fixed large value is
    // returned in place of an angle.
    statsolve::ARC_LENGTH_ANGLE(2, angle, 1.0, Vec1<const double>(z), Vec1<const double>(y), Vec1<const double>(z));
    EXPECT_EQ(angle, 9999999.0);
    const std::vector<double> words = {7.0, 8.0, 9.0};
    // The index counts from 0, so 1 gives the second word; 3 is one past the end and yields 0.0.
    EXPECT_EQ(statsolve::VECTOR_ENTRY(Vec1<const double>(words), 1), 8.0);
    EXPECT_EQ(statsolve::VECTOR_ENTRY(Vec1<const double>(words), 3), 0.0);
}

}  // namespace
