#include "structure/eigen/projection_samples.h"

#include <cmath>
#include <vector>

#include "structure/casefiles/message_log.h"

namespace dyn {

namespace {

// The chain of N unknowns fixed at one end: 2k on the diagonal but k on the
// last, −k beside it.
struct Chain {
    double diagonal, last, neighbour;
};

// AR = [−K 0; 0 mass I], BR = [C mass I; mass I 0] with K and C chains.
void fill(int N, Mat1<double> AR, Mat1<double> BR, Chain K, Chain C, double mass)
{
    const int n = 2 * N;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) {
            AR(i, j) = 0.0;
            BR(i, j) = 0.0;
        }
    for (int i = 1; i <= N; ++i) {
        AR(i, i) = -(i < N ? K.diagonal : K.last);
        BR(i, i) = i < N ? C.diagonal : C.last;
        if (i < N) {
            AR(i, i + 1) = AR(i + 1, i) = -K.neighbour;
            BR(i, i + 1) = BR(i + 1, i) = C.neighbour;
        }
        AR(N + i, N + i) = mass;
        BR(i, N + i) = BR(N + i, i) = mass;
    }
    std::vector<double> row(static_cast<std::size_t>(n));
    auto rows = [&](Mat1<double> M) {
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) row[j - 1] = M(i, j);
            log_format("(12E11.4)", row);
        }
    };
    log_format("(/,A)", " PROJECTION OF A (MATRIX AR) ");
    rows(AR);
    log_format("(A)", " PROJECTION OF B (MATRIX BR) ");
    rows(BR);
}

constexpr double SPRING = static_cast<double>(3.79f);
constexpr double SPRING_TWICE = static_cast<double>(7.58f);
constexpr double MASS = static_cast<double>(0.002f);

}  // namespace

double SCALED_EPSILON(const double& x)
{
    return std::abs(x) * 0x1p-52;
}

void PROJECTION_SAMPLE_10(const int& /*nm*/, int& n, Mat1<double> AR, Mat1<double> BR)
{
    n = 10;
    fill(5, AR, BR, {SPRING_TWICE, SPRING, -SPRING},
         {0.036709938545954834, 0.018354969272977417, -0.018354969272977417}, MASS);
}

void PROJECTION_SAMPLE_6(const int& /*nm*/, int& n, Mat1<double> AR, Mat1<double> BR)
{
    n = 6;
    fill(3, AR, BR, {SPRING_TWICE, SPRING, -SPRING}, {0.0, 0.0, 0.0}, MASS);
}

void PROJECTION_SAMPLE_4(const int& /*nm*/, int& n, Mat1<double> AR, Mat1<double> BR)
{
    n = 4;
    fill(2, AR, BR, {200.0, 100.0, -100.0}, {12.94499933719635, 6.472499668598175, -6.472499668598175}, 100.0);
}

}  // namespace dyn
