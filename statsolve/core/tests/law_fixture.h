// An independent reference for the springs of the kinematic multilinear
// rules: the parallel form of elastic-perfectly-plastic springs (an Iwan
// model), which owes nothing to the rules' state machines, and Newton's
// method on it for the small systems the static driver's tests run.
//
// A kinematic trilinear spring K1 to (δ1, Q1), K2 to (δ2, Q2), K3 beyond,
// with an elastic range of 2 Q1 after every reversal and a second branch
// of 2 (Q2 - Q1) after it, is the parallel of an elastic spring K3, a
// perfectly plastic spring K2 - K3 yielding at (K2 - K3) δ2 and one of
// K1 - K2 yielding at (K1 - K2) δ1. With Q2 = Q1 (δ2 = δ1) it is the
// bilinear spring: K3 and one perfectly plastic spring K1 - K3.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b, const int* ldb,
                       int* info);

namespace lawfix {

// The force of a bilinear spring of elastic stiffness k, yield force Ny and
// second stiffness kp whose surface stays at ±Ny (a hinge's, which its
// least tangent does not move) at elongation e, the path running from 0
// through the turning points `turns` to e, worked leg by leg in closed
// form: a leg unloads on k from where the last one ended and runs on kp
// from the point where it meets the yield force of its direction.
inline double fixed_surface_spring(double k, double kp, double Ny, const std::vector<double>& turns, double e)
{
    double at = 0.0, N = 0.0;
    auto leg = [&](double to) {
        const double d = to >= at ? 1.0 : -1.0;
        const double yield = at + d * std::max(0.0, d * (d * Ny - N) / k);
        const double reach = d * (to - yield) > 0.0 ? yield : to;
        N += k * (reach - at);
        if (reach != to) N = d * Ny + kp * (to - yield);
        at = to;
    };
    for (const double t : turns) leg(t);
    leg(e);
    return N;
}

class IwanSpring {
public:
    IwanSpring(double K1, double K2, double K3, double Q1, double Q2)
    {
        const double d1 = Q1 / K1, d2 = (Q2 - Q1) / K2 + d1;
        elastic_ = K3;
        if (d2 > d1) {
            parts_.push_back({K2 - K3, (K2 - K3) * d2, 0.0});
            parts_.push_back({K1 - K2, (K1 - K2) * d1, 0.0});
        } else {
            parts_.push_back({K1 - K3, (K1 - K3) * d1, 0.0});
        }
    }
    // Force and tangent at deformation d from the committed state.
    double force(double d, double* tangent = nullptr) const
    {
        double F = elastic_ * d, K = elastic_;
        for (const Part& p : parts_) {
            const double trial = p.force + p.k * (d - committed_);
            if (std::abs(trial) >= p.yield) {
                F += std::copysign(p.yield, trial);
            } else {
                F += trial;
                K += p.k;
            }
        }
        if (tangent) *tangent = K;
        return F;
    }
    // Commits deformation d.
    void commit(double d)
    {
        for (Part& p : parts_) {
            const double trial = p.force + p.k * (d - committed_);
            p.force = std::abs(trial) >= p.yield ? std::copysign(p.yield, trial) : trial;
        }
        committed_ = d;
    }

private:
    struct Part { double k, yield, force; };
    double elastic_ = 0.0, committed_ = 0.0;
    std::vector<Part> parts_;
};

// Solves A x = b (n x n, row-major) by LAPACK's dgesv.
inline std::vector<double> solve(const std::vector<double>& A, std::vector<double> b)
{
    const int n = static_cast<int>(b.size()), nrhs = 1;
    std::vector<double> columns(A.size());
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) columns[std::size_t(r + n * c)] = A[std::size_t(n * r + c)];
    std::vector<int> pivots(std::size_t(n), 0);
    int info = 0;
    dgesv_(&n, &nrhs, columns.data(), &n, pivots.data(), b.data(), &n, &info);
    return b;
}

// Newton with a halving line search on a residual r(x) = b - F(x), from x:
// the laws' kinks make a full step overshoot now and then, and the search
// keeps every step one that lowers the largest residual.
// residual(x, J) returns r and fills J = dF/dx (n x n, row-major). Returns
// the largest |r| at the end.
template <class Residual> double newton(std::vector<double>& x, Residual&& residual, double tolerance = 1e-11)
{
    const std::size_t n = x.size();
    std::vector<double> J(n * n);
    std::vector<double> r = residual(x, J);
    auto largest = [](const std::vector<double>& v) {
        double m = 0.0;
        for (double e : v) m = std::max(m, std::abs(e));
        return m;
    };
    double norm = largest(r);
    for (int it = 0; it < 200 && norm > tolerance; ++it) {
        const std::vector<double> dx = solve(J, r);
        for (double t = 1.0;; t *= 0.5) {
            std::vector<double> trial = x, Jt(n * n);
            for (std::size_t i = 0; i < n; ++i) trial[i] += t * dx[i];
            std::vector<double> rt = residual(trial, Jt);
            if (largest(rt) < norm || t < 1e-12) {
                x = trial;
                r = rt;
                J = Jt;
                norm = largest(rt);
                break;
            }
        }
    }
    return norm;
}

// A plane frame of storey springs along x, as an independent reference for
// the driver's portals: its free translations x (the ground is -1), the
// springs between them in the parallel form above, beams of axial
// stiffness `beam` between the nodes of a floor, and the load pattern
// `load` times λ. Load steps solve for x at λ, pushed steps for the other
// translations and λ at the pushed translation's value, both by Newton on
// the laws; every step commits the springs where it ends.
struct SpringFrame {
    std::vector<IwanSpring> springs;
    std::vector<std::array<int, 2>> spring_ends;   // translation below, above
    std::vector<std::array<int, 2>> beam_ends;
    double beam = 0.0;
    std::vector<double> load;
    int pushed = 0;
    std::vector<double> u = std::vector<double>(load.size(), 0.0);
    double lambda = 0.0;

    double deformation(std::size_t s, const std::vector<double>& x) const
    {
        const int below = spring_ends[s][0];
        return x[std::size_t(spring_ends[s][1])] - (below < 0 ? 0.0 : x[std::size_t(below)]);
    }
    // The internal forces F(x) of the translations and their Jacobian K
    // (row-major).
    std::vector<double> internal(const std::vector<double>& x, std::vector<double>& K) const
    {
        const std::size_t n = x.size();
        std::vector<double> F(n, 0.0);
        K.assign(n * n, 0.0);
        auto add = [&](int i, int j, double f, double k) {
            if (i >= 0) F[std::size_t(i)] -= f;
            F[std::size_t(j)] += f;
            for (const int a : {i, j})
                for (const int b : {i, j})
                    if (a >= 0 && b >= 0) K[n * std::size_t(a) + std::size_t(b)] += (a == b ? k : -k);
        };
        for (std::size_t s = 0; s < springs.size(); ++s) {
            double k = 0.0;
            const double f = springs[s].force(deformation(s, x), &k);
            add(spring_ends[s][0], spring_ends[s][1], f, k);
        }
        for (const auto& b : beam_ends)
            add(b[0], b[1], beam * (x[std::size_t(b[1])] - x[std::size_t(b[0])]), beam);
        return F;
    }
    void load_step(double next)
    {
        lambda = next;
        newton(u, [&](const std::vector<double>& x, std::vector<double>& J) {
            std::vector<double> F = internal(x, J);
            for (std::size_t i = 0; i < F.size(); ++i) F[i] = lambda * load[i] - F[i];
            return F;
        });
        commit();
    }
    // y: the translations but the pushed one, then λ.
    void pushed_step(double at)
    {
        const std::size_t n = u.size(), p = std::size_t(pushed);
        auto full = [&](const std::vector<double>& y) {
            std::vector<double> x;
            for (std::size_t i = 0, c = 0; i < n; ++i) x.push_back(i == p ? at : y[c++]);
            return x;
        };
        std::vector<double> y;
        for (std::size_t i = 0; i < n; ++i)
            if (i != p) y.push_back(u[i]);
        y.push_back(lambda);
        newton(y, [&](const std::vector<double>& v, std::vector<double>& J) {
            std::vector<double> K;
            std::vector<double> F = internal(full(v), K);
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t j = 0, c = 0; j < n; ++j)
                    if (j != p) J[n * i + c++] = K[n * i + j];
                J[n * i + n - 1] = -load[i];
                F[i] = v[n - 1] * load[i] - F[i];
            }
            return F;
        });
        u = full(y);
        lambda = y[n - 1];
        commit();
    }
    void commit()
    {
        for (std::size_t s = 0; s < springs.size(); ++s) springs[s].commit(deformation(s, u));
    }
    double spring_force(int s) const { return springs[std::size_t(s)].force(deformation(std::size_t(s), u)); }
};

}  // namespace lawfix
