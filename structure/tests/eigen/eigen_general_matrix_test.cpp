// The program's dense solve: a diagonal B divides each row once, and a
// singular B is refused with a status instead of filling x with NaN.
#include <gtest/gtest.h>

#include <vector>

#include "structure/eigen/general_matrix.h"
#include "structure/tests/eigen/eigen_damped_fixture.h"

namespace {

TEST(SolveDenseMatrix, DiagonalAndSingular)
{
    std::vector<double> a{2, 4, 6, 8}, b{2, 0, 0, 4}, x(4, 0.0);
    int status = -1;
    dyn::SOLVE_DENSE_MATRIX(Mat1<double>(a, 2, 2), Mat1<double>(b, 2, 2), Mat1<double>(x, 2, 2), 2, 2, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(x, (std::vector<double>{1, 1, 3, 2}));

    damped_fixture::CapturedLog log;
    std::vector<double> a2{1, 1, 1, 1}, b2{1, 1, 1, 1}, x2(4, 5.0);
    dyn::SOLVE_DENSE_MATRIX(Mat1<double>(a2, 2, 2), Mat1<double>(b2, 2, 2), Mat1<double>(x2, 2, 2), 2, 2, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(x2, std::vector<double>(4, 5.0));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(BalanceMatrix, ProgramNamesReachTheKernels)
{
    // A row without off-diagonal terms is isolated at the bottom; undoing
    // the exchange on an identity restores it.
    std::vector<double> a{1, 0, 2, 3}, scale(2), z{1, 0, 0, 1};
    int low = 0, igh = 0;
    dyn::BALANCE_MATRIX(2, 2, Mat1<double>(a, 2, 2), low, igh, scale);
    EXPECT_EQ(igh, 1);
    dyn::BALANCE_BACK_TRANSFORM(2, 2, low, igh, scale, 2, Mat1<double>(z, 2, 2));
    EXPECT_EQ(z, (std::vector<double>{1, 0, 0, 1}));
}

}  // namespace
