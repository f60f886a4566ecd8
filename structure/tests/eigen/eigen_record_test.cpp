// The eigenvalue control record and the solvers' vector counts.
#include <gtest/gtest.h>

#include <string>

#include "structure/eigen/eigen_record.h"

namespace {

TEST(EigenRecord, VectorCounts)
{
    // The block counts listed agree with the smaller of 2 NMODE and NMODE + 8: 6 for 3 modes, 18
    // for 10.
    struct Case { int nmode; double factor; int block, block_nnc, lanczos; };
    const Case cases[] = {
        {3, 0.0, 6, 21, 24},     // Lanczos factor 0 counts as 8
        {10, 0.0, 18, 171, 80},
        {3, 2.5, 6, 21, 7},      // 7.5 cut toward zero
        {1, 1.0, 2, 3, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dyn::block_vectors(c.nmode), c.block);
        EXPECT_EQ(dyn::packed_terms(dyn::block_vectors(c.nmode)), c.block_nnc);
        EXPECT_EQ(dyn::lanczos_vectors(c.nmode, c.factor), c.lanczos);
    }
    // A packed symmetric matrix of order n has n (n + 1) / 2 terms, here 24 · 25 / 2.
    EXPECT_EQ(dyn::packed_terms(24), 300);
}

TEST(EigenRecord, DampedKrylovVectorsCountPerWantedEigenvalue)
{
    // The limits apply in turn. In the last case 2 · 3 · 3 = 18 is cut to 4 by the two masses,
    // lifted to the floor 3 · 3 = 9 and then raised to the even 10.
    struct Case { const char* what; int nmode; double factor; int n, masses, nc; };
    const Case cases[] = {
        {"factor 4: four vectors for each of the 2 NMODE eigenvalues", 4, 4.0, 18, 18, 32},
        {"factor 0 counts as 8", 3, 0.0, 100, 100, 48},
        {"2 NMODE x 2.5 = 7.5: cut toward zero, raised to even", 1, 2.5, 50, 50, 6},
        {"2 NMODE x 1.75 = 17.5: cut to 17, raised to even", 5, 1.75, 50, 50, 18},
        {"at most the order 2 n", 4, 4.0, 8, 8, 16},
        {"at most two for each unknown with a lumped mass", 4, 4.0, 36, 12, 24},
        {"never fewer than NMODE x factor", 4, 4.0, 36, 6, 16},
        {"NMODE x factor odd and above the masses: raised to even", 3, 3.0, 36, 2, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dyn::damped_krylov_vectors(c.nmode, c.factor, c.n, c.masses), c.nc) << c.what;
}

TEST(EigenRecord, EachCodeRunsAndNamesItsOwnMethod)
{
    // The path matters for code 2, which is Jacobi on the dense path and Lanczos off it. Checking
    // the choice and the printed name from one row keeps the two functions in agreement.
    struct Case { int code; bool dense_path; bool lanczos; std::string name; };
    const Case cases[] = {
        {0, true, false, " Subspace iteration method "}, {1, true, true, " Lanczos method "},
        {2, true, false, " Jacobi method "},             {2, false, true, " Lanczos method "},
        {5, true, true, " Lanczos method "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dyn::runs_lanczos(c.code, c.dense_path), c.lanczos) << c.code;
        EXPECT_EQ(dyn::eigen_method_name(c.code, c.dense_path), c.name) << c.code;
    }
}

TEST(EigenRecord, PrintStoresTheValues)
{
    dyn::EigenRecord e;
    // The tolerance is a float widened to double; narrowing it again for storage is exact, so the
    // comparison below can be too.
    dyn::PRINT_EIGEN_D(e, 12, 40, static_cast<double>(1.0e-6f), 2, 1, 1);
    EXPECT_EQ(e.NMODE, 12);
    EXPECT_EQ(e.n_iteration, 40);
    EXPECT_EQ(e.epsj, 9.99999997e-07f);
    EXPECT_EQ(e.NTYPE, 2);
    EXPECT_EQ(e.eigen_method, 1);
    EXPECT_EQ(e.load_memb_mass, 1);
    // Clears the record just filled, so a zero NMODE afterwards cannot be left over from
    // construction.
    e.reset();
    EXPECT_EQ(e.NMODE, 0);
}

}  // namespace
