// Products with K and M and the eigen-side assembly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "structure/eigen/eigen_assembly.h"
#include "structure/tests/eigen/eigen_fixture.h"

namespace {

TEST(EigenAssembly, SkylineProductsMatchTheDenseMatrix)
{
    for (bool consistent : {false, true}) {
        const eigen_fixture::Problem p = eigen_fixture::banded(17, 4, consistent);
        std::vector<double> x(p.n), y(p.n), ky(p.n);
        for (int i = 0; i < p.n; ++i) x[i] = std::cos(0.7 * i);
        dyn::MULT_MASS_VEC(consistent ? 1 : 0, p.M, x, y, p.diag, p.n);
        dyn::MULT_SKYLINE_VEC(p.K, x, ky, p.diag, p.n);
        for (int i = 0; i < p.n; ++i) {
            double m = 0.0, k = 0.0;
            for (int j = 0; j < p.n; ++j) {
                m += p.Md[j * p.n + i] * x[j];
                k += p.Kd[j * p.n + i] * x[j];
            }
            EXPECT_NEAR(y[i], m, 1e-14 * (1.0 + std::abs(m)));
            EXPECT_NEAR(ky[i], k, 1e-13 * (1.0 + std::abs(k)));
        }
    }
}

// Two modes of three terms are wanted out of three computed: a value that is
// not finite among them fails the pair, one in the third mode (not taken)
// does not.
TEST(EigenAssembly, ModesThatAreNotFiniteAreNoModes)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Row { const char* what; std::size_t lambda_at, vector_at; double bad; bool finite; };
    const Row rows[] = {
        {"all finite", 99, 99, 0.0, true},
        {"second eigenvalue NaN", 1, 99, nan, false},
        {"last term of the second mode infinite", 99, 5, -inf, false},
        {"third eigenvalue NaN, not taken", 2, 99, nan, true},
        {"first term of the third mode NaN, not taken", 99, 6, nan, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        std::vector<double> lambda{1.0, 2.0, 3.0}, vectors(9, 0.5);
        if (r.lambda_at < lambda.size()) lambda[r.lambda_at] = r.bad;
        if (r.vector_at < vectors.size()) vectors[r.vector_at] = r.bad;
        EXPECT_EQ(dyn::finite_modes(lambda, vectors, 2, 3), r.finite);
    }
}

// Three unknowns with a diagonal-only profile: a member coupling 1 and 3
// would write outside it and is refused; one on unknown 2 alone is not.
TEST(EigenAssembly, EntriesOutsideTheProfileAreRefused)
{
    const std::vector<int32_t> diag{0, 1, 2, 3};
    Array1<dyn::MemberData> members(2);
    Array1<dyn::MemberMatrix> mats(2);
    members(1).end_unknown(1) = 1;
    members(1).end_unknown(7) = 3;
    members(2).end_unknown(1) = 2;
    for (int m = 1; m <= 2; ++m)
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 12; ++c) mats(m)(r, c) = 1.0;
    std::vector<double> K(3, 0.0);
    int refused = -1;
    dyn::ASSEMBLE_ELEM_VECTORS(K, members, 2, mats, diag, refused);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(K, (std::vector<double>{0.0, 1.0, 0.0}));
    EXPECT_FALSE(dyn::member_in_profile(members(1).end_unknown, diag));
    EXPECT_TRUE(dyn::member_in_profile(members(2).end_unknown, diag));
}

TEST(EigenAssembly, NodeMassesOfASegment)
{
    // Node 1 on a rigid floor with offsets (a, b) = (2, 3), unknowns u 1,
    // v 2, θz 3; node 2 free in x only (unknown 4), no θz.
    Array1<dyn::NodeData> nodes(2);
    nodes(1).dof(1) = 1;
    nodes(1).dof(2) = 2;
    nodes(1).dof(6) = 3;
    nodes(1).floor_group = 1;
    nodes(1).floor_offset(1) = 2.0;
    nodes(1).floor_offset(2) = 3.0;
    nodes(2).dof(1) = 4;
    nodes(2).floor_group = 1;
    const std::vector<double> masses{10.0, 5.0, 7.0, 1.0};   // (segment 1, segment 2) per node
    const std::vector<int32_t> full{0, 1, 3, 6, 10};          // full upper profile of 4 unknowns

    std::vector<double> M(10, 0.0);
    int refused = -1;
    dyn::ASSEMBLE_NODE_MASS_EIGEN(2, M, nodes, 2, masses, full, 1, refused);
    EXPECT_EQ(refused, 0);
    // Column 3 holds rows 1..3: m a at (1,3), m b at (2,3), m (a² + b²) at (3,3).
    EXPECT_EQ(M[3], 5.0 * 2.0);
    EXPECT_EQ(M[4], 5.0 * 3.0);
    EXPECT_EQ(M[5], 5.0 * 13.0);
    EXPECT_EQ(M[0], 5.0);
    EXPECT_EQ(M[9], 1.0);   // no θz: translations only

    std::vector<double> lumped(4, 0.0);
    dyn::ASSEMBLE_NODE_MASS_EIGEN(1, lumped, nodes, 2, masses, full, 0, refused);
    EXPECT_EQ(lumped, (std::vector<double>{10.0, 10.0, 0.0, 7.0}));

    std::vector<double> mid(4, 0.0);
    dyn::LUMPED_MASS_MIDCOURSE(mid, nodes, 2, masses);
    EXPECT_EQ(mid, (std::vector<double>{5.0, 5.0, 0.0, 1.0}));   // segment 2 only

    // A diagonal-only profile cannot hold the couplings.
    const std::vector<int32_t> thin{0, 1, 2, 3, 4};
    std::vector<double> T(4, 0.0);
    dyn::ASSEMBLE_NODE_MASS_EIGEN(1, T, nodes, 2, masses, thin, 1, refused);
    EXPECT_EQ(refused, 2);
}

}  // namespace
