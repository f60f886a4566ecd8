// An exact reference for the yielding members of the driver tests, owing
// nothing to the solver: Newmark's method with the solver's constants on a
// system of a few translational freedoms, every step solved by Newton's
// method on the springs' laws themselves. A kinematic bilinear or
// trilinear spring is written in its parallel form: an elastic spring of
// the last stiffness beside elastic-perfectly-plastic components, one per
// break point, whose returns are exact; an origin-oriented one as its curve
// in closed form; a spring of another rule as the rule itself driven in
// fine sub-steps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace lawref {

// An elastic-perfectly-plastic component: stiffness k, yield force fy, and
// the plastic deformation it has reached.
struct Epp {
    double k = 0.0, fy = 0.0, plastic = 0.0;
    // Force and tangent at deformation d from the committed plastic part.
    double force(double d, double& tangent, double& plastic_at) const
    {
        const double trial = k * (d - plastic);
        plastic_at = plastic;
        tangent = k;
        if (std::abs(trial) <= fy) return trial;
        const double f = trial > 0.0 ? fy : -fy;
        plastic_at = d - f / k;
        tangent = 0.0;
        return f;
    }
};

// A hysteresis rule as a law: a call moves it from x by dx and returns its
// force there; a copy of it is a copy of its state.
using Rule = std::function<double(double x, double dx)>;

// A spring between freedoms i and j (0: the ground) along their common
// direction: deformation u_j - u_i, force on j -F and on i +F.
struct Spring {
    int i = 0, j = 0;
    double k_elastic = 0.0;
    std::vector<Epp> parts;
    // A spring of a rule: its force at d is the rule's driven from the
    // committed deformation to d in `sub` equal sub-steps (the rule's law,
    // where its one call is exact on a branch), its tangent the last
    // sub-step's slope.
    Rule rule;
    int sub = 0;
    double at = 0.0, f_at = 0.0, k_at = 0.0;

    static Spring of_rule(int i, int j, Rule rule, int sub, double k_start)
    {
        Spring s;
        s.i = i;
        s.j = j;
        s.rule = std::move(rule);
        s.sub = sub;
        s.k_at = k_start;
        return s;
    }
    double rule_force(Rule& r, double d, double& tangent) const
    {
        tangent = k_at;
        if (d == at) return f_at;
        double f = f_at, before = f_at, h = 0.0;
        for (int n = 0; n < sub; ++n) {
            const double a = at + (d - at) * n / sub, b = n + 1 == sub ? d : at + (d - at) * (n + 1) / sub;
            before = f;
            h = b - a;
            f = r(a, h);
        }
        if (h != 0.0) tangent = std::max(0.0, (f - before) / h);
        return f;
    }

    // An origin-oriented spring instead (when `origin`): the point-symmetric
    // trilinear skeleton k1 to Q1, k2 to Q2, k3 beyond wherever the
    // deformation reaches the largest magnitude reached before (peak), and
    // inside it the line through the origin and the skeleton's point there.
    bool origin = false;
    double k1 = 0.0, k2 = 0.0, k3 = 0.0, Q1 = 0.0, Q2 = 0.0, peak = 0.0;

    static Spring origin_oriented(int i, int j, double k1, double k2, double k3, double Q1, double Q2)
    {
        Spring s;
        s.i = i;
        s.j = j;
        s.origin = true;
        s.k1 = k1;
        s.k2 = k2;
        s.k3 = k3;
        s.Q1 = Q1;
        s.Q2 = Q2;
        return s;
    }
    // The skeleton's force and slope at a >= 0.
    double skeleton(double a, double& slope) const
    {
        const double d1 = Q1 / k1, d2 = d1 + (Q2 - Q1) / k2;
        if (a <= d1) return slope = k1, k1 * a;
        if (a <= d2) return slope = k2, Q1 + k2 * (a - d1);
        return slope = k3, Q2 + k3 * (a - d2);
    }

    // Kinematic bilinear: k1 up to Qy, then k2.
    static Spring bilinear(int i, int j, double k1, double k2, double Qy)
    {
        Spring s;
        s.i = i;
        s.j = j;
        s.k_elastic = k2;
        s.parts.push_back({k1 - k2, (k1 - k2) * Qy / k1});
        return s;
    }
    // Kinematic trilinear: k1 up to Q1, k2 up to Q2, then k3.
    static Spring trilinear(int i, int j, double k1, double k2, double k3, double Q1, double Q2)
    {
        const double d1 = Q1 / k1, d2 = d1 + (Q2 - Q1) / k2;
        Spring s;
        s.i = i;
        s.j = j;
        s.k_elastic = k3;
        s.parts.push_back({k1 - k2, (k1 - k2) * d1});
        s.parts.push_back({k2 - k3, (k2 - k3) * d2});
        return s;
    }
    double force(double d, double& tangent) const
    {
        if (rule) {
            Rule trial = rule;
            return rule_force(trial, d, tangent);
        }
        if (origin) {
            const double a = std::abs(d);
            if (a >= peak) {
                const double f = skeleton(a, tangent);
                return d < 0.0 ? -f : f;
            }
            double slope = 0.0;
            tangent = skeleton(peak, slope) / peak;
            return tangent * d;
        }
        double f = k_elastic * d;
        tangent = k_elastic;
        for (const Epp& p : parts) {
            double t = 0.0, pl = 0.0;
            f += p.force(d, t, pl);
            tangent += t;
        }
        return f;
    }
    void commit(double d)
    {
        if (rule) {
            f_at = rule_force(rule, d, k_at);
            at = d;
            return;
        }
        peak = std::max(peak, std::abs(d));
        for (Epp& p : parts) {
            double t = 0.0, pl = 0.0;
            p.force(d, t, pl);
            p.plastic = pl;
        }
    }
};

// n freedoms (1..n) with lumped masses, a linear stiffness between them
// and the yielding springs; the ground acceleration acts on every mass
// (p = -m a_g, the relative motion).
struct System {
    std::vector<double> mass;                 // n masses [kN s²/cm]
    std::vector<std::vector<double>> linear;  // n x n linear stiffness [kN/cm]
    std::vector<Spring> springs;
};

inline double deformation(const Spring& s, const std::vector<double>& u)
{
    return (s.j > 0 ? u[std::size_t(s.j - 1)] : 0.0) - (s.i > 0 ? u[std::size_t(s.i - 1)] : 0.0);
}

// Solves A x = b by Gaussian elimination with partial pivoting (A n x n).
inline std::vector<double> solve(std::vector<std::vector<double>> A, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(A[r][c]) > std::abs(A[p][c])) p = r;
        std::swap(A[c], A[p]);
        std::swap(b[c], b[p]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = A[r][c] / A[c][c];
            for (std::size_t q = c; q < n; ++q) A[r][q] -= f * A[c][q];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n);
    for (std::size_t r = n; r-- > 0;) {
        double s = b[r];
        for (std::size_t q = r + 1; q < n; ++q) s -= A[r][q] * x[q];
        x[r] = s / A[r][r];
    }
    return x;
}

// The displacements of every freedom at the end of steps 1..g.size(),
// ground acceleration g[S - 1] at step S, from rest, by Newmark's method
// with beta and gamma; each step by Newton's method on
// M a + R(u) = -M a_g to a residual of 1e-10 of the largest force (the
// rounding of the inertia terms, m / (beta dt²) times the displacement, lies
// near 1e-13 of it).
inline std::vector<std::vector<double>> integrate(System s, double dt, double beta, double gamma,
                                                  const std::vector<double>& g)
{
    const std::size_t n = s.mass.size();
    std::vector<double> u(n, 0.0), v(n, 0.0), a(n, 0.0);
    std::vector<std::vector<double>> out;
    for (const double ag : g) {
        std::vector<double> x = u;
        auto acc = [&](std::size_t r, double xr) {
            return (xr - u[r] - dt * v[r] - (0.5 - beta) * dt * dt * a[r]) / (beta * dt * dt);
        };
        // The residual and its Jacobian at x; returns the largest residual
        // relative to the step's largest force.
        auto residual = [&](const std::vector<double>& y, std::vector<double>& r,
                            std::vector<std::vector<double>>& J) {
            J.assign(n, std::vector<double>(n, 0.0));
            r.assign(n, 0.0);
            double scale = 1.0;
            for (std::size_t p = 0; p < n; ++p) {
                r[p] = s.mass[p] * (acc(p, y[p]) + ag);
                J[p][p] = s.mass[p] / (beta * dt * dt);
                for (std::size_t q = 0; q < n; ++q) {
                    r[p] += s.linear[p][q] * y[q];
                    J[p][q] += s.linear[p][q];
                }
                scale = std::max(scale, std::abs(s.mass[p] * ag));
            }
            for (const Spring& sp : s.springs) {
                double k = 0.0;
                const double f = sp.force(deformation(sp, y), k);
                scale = std::max(scale, std::abs(f));
                const int ends[2] = {sp.j, sp.i};
                const double sign[2] = {1.0, -1.0};
                for (int e = 0; e < 2; ++e) {
                    if (ends[e] == 0) continue;
                    const std::size_t p = std::size_t(ends[e] - 1);
                    r[p] += sign[e] * f;
                    for (int h = 0; h < 2; ++h)
                        if (ends[h] != 0) J[p][std::size_t(ends[h] - 1)] += sign[e] * sign[h] * k;
                }
            }
            double largest = 0.0;
            for (double q : r) largest = std::max(largest, std::abs(q));
            return largest / scale;
        };
        std::vector<double> r;
        std::vector<std::vector<double>> J;
        double size = residual(x, r, J);
        for (int iter = 0; size > 1e-10; ++iter) {
            if (iter > 200) {
                ADD_FAILURE() << "the reference's Newton iteration does not settle";
                break;
            }
            for (double& q : r) q = -q;
            const std::vector<double> dx = solve(J, r);
            // Newton's step, halved while it does not reduce the residual: a
            // full step can cycle between the pieces of a kinked law.
            std::vector<double> y(n), ry;
            std::vector<std::vector<double>> Jy;
            double fraction = 1.0, size_y = 0.0;
            for (int cut = 0; cut < 60; ++cut, fraction /= 2.0) {
                for (std::size_t p = 0; p < n; ++p) y[p] = x[p] + fraction * dx[p];
                size_y = residual(y, ry, Jy);
                if (size_y < size) break;
            }
            x = y;
            r = ry;
            J = Jy;
            size = size_y;
        }
        for (Spring& sp : s.springs) sp.commit(deformation(sp, x));
        for (std::size_t p = 0; p < n; ++p) {
            const double an = acc(p, x[p]);
            v[p] += dt * ((1.0 - gamma) * a[p] + gamma * an);
            a[p] = an;
            u[p] = x[p];
        }
        out.push_back(u);
    }
    return out;
}

}  // namespace lawref
