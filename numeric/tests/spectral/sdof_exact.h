// numeric/tests/spectral/sdof_exact.h
// The exact response of a damped single-degree-of-freedom oscillator to a
// ground acceleration linear between its samples, as the reference of the
// response-spectrum tests: the state (x, x', g, g') of
// x'' + 2hωx' + ω²x = −g, g'' = 0 within a step, advanced by the matrix
// exponential of its system matrix (scaling and squaring of a Taylor
// series in long double). It owes nothing to the closed-form step
// coefficients the programs use.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace num::testref {

using Mat4 = std::array<std::array<long double, 4>, 4>;

inline Mat4 mat4_product(const Mat4& p, const Mat4& q)
{
    Mat4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r[i][j] += p[i][k] * q[k][j];
    return r;
}

// exp(M·dt) of the system matrix of the state (x, v, g, g').
inline Mat4 step_exponential(long double omega, long double h, long double dt)
{
    Mat4 M{};
    M[0][1] = 1.0L;
    M[1][0] = -omega * omega;
    M[1][1] = -2.0L * h * omega;
    M[1][2] = -1.0L;
    M[2][3] = 1.0L;
    long double norm = 0.0L;
    for (const auto& row : M)
        for (long double m : row) norm = std::max(norm, std::fabs(m));
    int squarings = 0;
    long double scale = dt;
    while (norm * scale > 0.125L) {
        scale *= 0.5L;
        ++squarings;
    }
    Mat4 E{}, term{};
    for (int i = 0; i < 4; ++i) E[i][i] = term[i][i] = 1.0L;
    for (int n = 1; n <= 24; ++n) {
        term = mat4_product(term, M);
        for (auto& row : term)
            for (long double& t : row) t *= scale / n;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) E[i][j] += term[i][j];
    }
    for (int s = 0; s < squarings; ++s) E = mat4_product(E, E);
    return E;
}

struct ExactPeaks {
    double sa = 0.0, sv = 0.0, sd = 0.0;
};

// Peaks of |x|, |x'| and the absolute acceleration |2hωx' + ω²x| at the
// samples 2 .. N of the record a (step dt), the oscillator at rest at
// sample 1.
template <class Real>
ExactPeaks exact_sdof_peaks(const std::vector<Real>& a, double dt, double omega, double h)
{
    const Mat4 E = step_exponential(omega, h, dt);
    long double x = 0.0L, v = 0.0L;
    ExactPeaks p;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        const long double g = a[i], slope = ((long double)a[i + 1] - (long double)a[i]) / dt;
        const long double xn = E[0][0] * x + E[0][1] * v + E[0][2] * g + E[0][3] * slope;
        const long double vn = E[1][0] * x + E[1][1] * v + E[1][2] * g + E[1][3] * slope;
        x = xn;
        v = vn;
        p.sd = std::max(p.sd, double(std::fabs(x)));
        p.sv = std::max(p.sv, double(std::fabs(v)));
        p.sa = std::max(p.sa, double(std::fabs(2.0L * h * omega * v + omega * omega * x)));
    }
    return p;
}

}  // namespace num::testref
