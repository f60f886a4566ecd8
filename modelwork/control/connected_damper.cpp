/*
 * Computes the spring k0 and the dashpot c0 that join two one-mass structures. design_connection
 * checks its input, takes k0 from a closed form or from the iteration in
 * optimum_connection_stiffness, has connection_fixed_points locate the fixed points for that k0,
 * and then asks optimum_damping_at for the damping at two of them. Frequencies stay squared until
 * the points are stored, because the fixed-point equations are quadratics in w^2. Nothing is kept
 * between calls; each step reports through its status argument, and the k0 and fixed-point steps
 * must both leave 0 before any damping is computed.
 */
#include "modelwork/control/connected_damper.h"

#include <cmath>

namespace mw {

namespace {

// Terms shared by the formulas for one k0. Without the dashpot, the determinant of the two
// equations of motion is Cm w^4 - N w^2 + Kc, and the numerators of the main and sub mass are g1 -
// Cm w^2 and g2 - Cm w^2. With the two masses locked together only M and K remain.
struct Derived {
    double M, K, Cm, Kc, N, g1, g2;
};

Derived derive(const ConnectedModel& s, double k0)
{
    Derived d{};
    d.M = s.m1 + s.m2;
    d.K = s.k1 + s.k2;
    d.Cm = s.m1 * s.m2;
    d.Kc = s.k1 * s.k2 + k0 * d.K;
    d.N = s.m2 * s.k1 + s.m1 * s.k2 + k0 * d.M;
    d.g1 = s.m1 * s.k2 + k0 * d.M;
    d.g2 = s.m2 * s.k1 + k0 * d.M;
    return d;
}

// The squared fixed-point frequencies of one curve; false when not real.
bool fixed_pair(double b, double e, double E, double& lo2, double& hi2)
{
    // Solves E x^2 - b x + e = 0 for x = w^2. The negated comparisons also turn away a NaN, which
    // an infinite k0 leads to through b * b - 4 * E * e.
    const double disc = b * b - 4 * E * e;
    if (!(disc >= 0) || !(E > 0)) return false;
    lo2 = (b - std::sqrt(disc)) / (2 * E);
    hi2 = (b + std::sqrt(disc)) / (2 * E);
    return lo2 > 0;
}

bool squared_points(const ConnectedModel& s, double k0, double& P1, double& Q1, double& P2,
                    double& Q2)
{
    const Derived d = derive(s, k0);
    const double E = 2 * d.Cm * d.M;
    const double m1 = s.m1, m2 = s.m2, k1 = s.k1, k2 = s.k2;
    // Each quadratic sets the undamped response equal and opposite to the locked one, M / (K - w^2
    // M). With m1 = m2 = 1, k1 = 1, k2 = 3 and k0 = 0, b1 = 18, e1 = 18 and E = 4 give P1^2 = 1.5
    // and Q1^2 = 3; b2 = 14 and e2 = 10 give P2^2 = 1 and Q2^2 = 2.5.
    const double b1 = 2 * (m1 * m1 * k2 + d.M * d.M * k0) + (2 * k1 + 3 * k2) * d.Cm + m2 * m2 * k1;
    const double e1 = m1 * k2 * d.K + (k1 * k2 + 2 * k0 * d.K) * d.M;
    const double b2 = 2 * (m2 * m2 * k1 + d.M * d.M * k0) + (3 * k1 + 2 * k2) * d.Cm + m1 * m1 * k2;
    const double e2 = m2 * k1 * d.K + (k1 * k2 + 2 * k0 * d.K) * d.M;
    return fixed_pair(b1, e1, E, P1, Q1) && fixed_pair(b2, e2, E, P2, Q2);
}

int power_of(int disturbance)
{
    // Heights are per unit of ground acceleration to begin with; a ground velocity brings in one
    // factor w, a ground displacement two.
    return disturbance == 1 ? 2 : disturbance == 2 ? 1 : 0;
}

double height(const Derived& d, double w, int disturbance)
{
    const double den = d.K - w * w * d.M;
    // At the coupled resonance itself the height has no finite value.
    if (den == 0) return 0;
    return std::abs(std::pow(w, power_of(disturbance)) * d.M / den);
}

bool in_range(int v)
{
    return v >= 1 && v <= 3;
}

} // namespace

double connection_stiffness_p1q1(const ConnectedModel& s, int disturbance)
{
    const double mu = s.m2 / s.m1, kappa = s.k2 / s.k1, t = 1 + mu;
    switch (disturbance) {
    // Equal heights at P1 and Q1. For disturbance 3 this means P1^2 + Q1^2 = 2 K / M: m1 = m2 = 1,
    // k1 = 1, k2 = 0.5 give k0 = 0.0625, and then b1 / E = 6 / 4 = 1.5 = 2 * 1.5 / 2.
    case 1: return (kappa * mu - mu - 2) * (kappa - mu) * s.k1 / (2 * (kappa + 1) * t * t);
    case 2: return (kappa * mu - kappa - 2) * (kappa - mu) * s.k1 / (2 * (kappa + 1) * t * t);
    default: return (mu - 2) * (kappa - mu) * s.k1 / (2 * t * t);
    }
}

double optimum_connection_stiffness(const ConnectedModel& s, int pair, int disturbance,
                                    int& iterations, int& not_converged, int& status)
{
    // not_converged is written only on the iterated path below, so the caller starts it at 0, as
    // the default of ConnectedDesign does.
    iterations = 0;
    status = 0;
    if ((pair != 2 && pair != 3) || !in_range(disturbance)) {
        status = 2;
        return 0;
    }
    const double mu = s.m2 / s.m1, kappa = s.k2 / s.k1, k1 = s.k1, m1 = s.m1;
    const double t = 1 + mu;
    if (pair == 3) {
        switch (disturbance) {
        case 1:
            // The divisor is zero when kappa = 1 + 2 mu, for example mu = 1 and kappa = 3. The k0
            // is then not finite, and fixed_pair refuses it, so the design ends with status 3.
            return k1 * (kappa - mu) * (2 * kappa * mu - 1 + kappa) /
                   ((1 + kappa) * t * (1 + 2 * mu - kappa));
        case 2:
            return k1 *
                   (2 * mu * kappa * kappa * kappa + (5 * mu - 1) * kappa * kappa -
                    2 * (1 - mu + 2 * mu * mu + mu * mu * mu) * kappa + 2 * mu - mu * mu - mu * mu * mu) /
                   (2 * (1 + kappa) * t * t * t);
        default: return k1 * (kappa - mu) * (2 * mu - 1) / (t * t);
        }
    }
    // No iteration is needed here. m1 = m2 = 1, k1 = 1, k2 = 3 give k0 = 0, where Q1^2 = 3 and
    // P2^2 = 1 both have the height 2 / |4 - 2 w^2| = 1.
    if (disturbance == 3) return 3 * k1 * (kappa - mu) * (mu - 1) / (4 * t * t);

    // The part of k0 that does not depend on the fixed points, also used as the starting value.
    // With m1 = m2 = 1, k1 = 1, k2 = 3 and disturbance 1 it is 0.25, and the first step moves k0
    // to about 0.4035.
    const double ks = disturbance == 1
        ? k1 * (kappa - mu) * (3 * kappa * mu - 3 - mu + kappa) / (4 * (1 + kappa) * t * t)
        : k1 * (kappa - mu) * (3 * kappa * mu - 3 + mu - kappa) / (4 * (1 + kappa) * t * t);
    const double f = s.m1 * s.k2 - s.m2 * s.k1;
    const double sv = (s.k1 + s.k2) * f / 2, tv = (s.m1 + s.m2) * f / 2;
    const double tolerance = 0.001;
    not_converged = 0;
    double k = ks;
    for (int count = 1;; ++count) {
        double P1 = 0, Q1 = 0, P2 = 0, Q2 = 0;
        // Equal Q1 and P2 would make D zero in the divisions below.
        if (!squared_points(s, k, P1, Q1, P2, Q2) || Q1 == P2) {
            iterations = count;
            status = 3;
            return 0;
        }
        const double S = Q1 + P2, Pr = Q1 * P2, D = Q1 - P2;
        const double next = disturbance == 1
            ? ks + ((sv * S - 2 * tv * Pr) / D * 4 * m1 * t + (tv * S - 2 * sv) / D * 2 * k1 * (1 + kappa)) /
                       (4 * t * t * m1 * m1 * k1 * (1 + kappa))
            : ks + (sv * S - 2 * tv * Pr) / D * t / (2 * m1 * k1 * (1 + kappa) * t * t);
        if (std::abs(k - next) < tolerance) {
            iterations = count;
            return next;
        }
        // The 100th evaluation is the last. Its value is still returned with status 0, so the
        // design goes on and only not_converged tells the difference.
        if (count + 1 > 100) {
            iterations = 100;
            not_converged = 1;
            return next;
        }
        k = next;
    }
}

ConnectionFixedPoints connection_fixed_points(const ConnectedModel& s, int disturbance, double k0,
                                              int& status)
{
    ConnectionFixedPoints p;
    double P1 = 0, Q1 = 0, P2 = 0, Q2 = 0;
    if (!squared_points(s, k0, P1, Q1, P2, Q2)) {
        status = 3;
        return p;
    }
    status = 0;
    const Derived d = derive(s, k0);
    p.P1 = std::sqrt(P1);
    p.Q1 = std::sqrt(Q1);
    p.P2 = std::sqrt(P2);
    p.Q2 = std::sqrt(Q2);
    p.T1 = std::sqrt(s.k2 / s.m2);
    p.T2 = std::sqrt(s.k1 / s.m1);
    p.X1P1 = height(d, p.P1, disturbance);
    p.X1Q1 = height(d, p.Q1, disturbance);
    p.X1T1 = height(d, p.T1, disturbance);
    p.X2P2 = height(d, p.P2, disturbance);
    p.X2Q2 = height(d, p.Q2, disturbance);
    p.X2T2 = height(d, p.T2, disturbance);
    return p;
}

double optimum_damping_at(const ConnectedModel& s, int disturbance, double k0, double w, bool main,
                          int& status)
{
    const Derived d = derive(s, k0);
    const double M = d.M, K = d.K, Cm = d.Cm, Kc = d.Kc, N = d.N;
    const double g = main ? d.g1 : d.g2;
    const double w2 = w * w, w4 = w2 * w2, w6 = w4 * w2, w8 = w4 * w4;
    // Coefficients of a2 x^2 + a1 x + a0 = 0 in x = c^2, the condition that the squared response
    // has a horizontal tangent at w. They differ by disturbance because the factor w^2 or w^4 in
    // the squared response takes part in the derivative.
    double a2 = 0, a1 = 0, a0 = 0;
    if (disturbance == 1) {
        const double B0 = 3 * Kc * Kc * M * M + K * K * g * g;
        const double B1 = ((N * N + 2 * Kc * Cm - g * g) * M + 4 * Cm * K * g) * M + 3 * Cm * Cm * K * K;
        const double B2 = M * M * N * Kc + Cm * K * K * g;
        a2 = 2 * K * M * M * w4 * (K - M * w2);
        a1 = w6 * B1 + w2 * B0 - 4 * w4 * B2 - 4 * w8 * K * Cm * Cm * M;
        a0 = 2 * (Cm * w2 - g) * (N * w2 - Kc - Cm * w4) * ((w4 * (N - g) - 2 * Kc * w2) * Cm + Kc * g);
    } else if (disturbance == 2) {
        a2 = M * M * w4 * (K * K - M * M * w4);
        a1 = 2 * ((Kc * Kc - Cm * Cm * w8) * w2 * M * M + (K * K * Cm * Cm - M * M * g * g) * w6 -
                  w4 * ((N * Kc * M - K * g * g) * M + Cm * K * K * g) + w8 * ((N + g) * M - K * Cm) * M * Cm);
        a0 = (g - Cm * w2) * (Kc - N * w2 + Cm * w4) *
             (w2 * (N * g - 3 * Kc * Cm) + Kc * g + w4 * (N - 3 * g) * Cm + w6 * Cm * Cm);
    } else {
        a2 = 2 * M * M * M * w4 * (K - M * w2);
        a1 = (((N + g) * w2 - Cm * w4) * w4 * 4 * Cm + Kc * Kc) * M * M + 4 * K * g * g * M * w2 +
             w4 * (((-N * N - 2 * Kc * Cm - 3 * g * g) * M - 4 * Cm * K * g) * M + K * K * Cm * Cm) -
             K * K * g * g;
        a0 = 2 * (g - Cm * w2) * (Kc - N * w2 + Cm * w4) * ((N - 2 * Cm * w2) * g + (Cm * w4 - Kc) * Cm);
    }
    // Set before the tests so that each early return reports a missing optimum; only a usable root
    // clears it.
    status = 4;
    const double disc = a1 * a1 - 4 * a2 * a0;
    if (!(disc >= 0) || a2 == 0) return 0;
    // The - root is tried only when the + root is not positive. In the example with k0 = 0,
    // disturbance 3 and w^2 = P1^2 = 1.5 on the main curve, a2 = 36, a1 = 0 and a0 = -5.0625, so x
    // = 27 / 72 = 0.375.
    double x = (-a1 + std::sqrt(disc)) / (2 * a2);
    if (!(x > 0)) x = (-a1 - std::sqrt(disc)) / (2 * a2);
    if (!(x > 0) || !std::isfinite(x)) return 0;
    status = 0;
    // The result is c itself, not c^2: 0.375 gives about 0.612.
    return std::sqrt(x);
}

ConnectedDesign design_connection(const ConnectedModel& s, int pair, int disturbance, int choice,
                                  int& status)
{
    ConnectedDesign r;
    if (!(s.m1 > 0) || !(s.m2 > 0) || !(s.k1 > 0) || !(s.k2 > 0)) {
        status = 1;
        return r;
    }
    if (!in_range(pair) || !in_range(disturbance) || !in_range(choice)) {
        status = 2;
        return r;
    }
    r.mu = s.m2 / s.m1;
    r.kappa = s.k2 / s.k1;
    if (pair == 1) {
        r.k0 = connection_stiffness_p1q1(s, disturbance);
        status = 0;
    } else {
        r.k0 = optimum_connection_stiffness(s, pair, disturbance, r.iterations, r.not_converged, status);
        // A fresh result is returned so that a half-filled design never reaches the caller.
        if (status != 0) return ConnectedDesign{};
    }
    r.points = connection_fixed_points(s, disturbance, r.k0, status);
    if (status != 0) return ConnectedDesign{};
    // The first point lies on the main curve for pair 1, on the sub curve
    // otherwise; the second on the main curve for pairs 1 and 2. The sub
    // curve has a third fixed point at T2 = sqrt(k1/m1), where the main
    // structure's own spring balances its inertia; the third pair's k0
    // makes P2 as high as T2 (not Q2), so its damping is taken there.
    const double w_first = pair == 1 ? r.points.P1 : r.points.P2;
    const double w_second = pair == 3 ? r.points.T2 : r.points.Q1;
    int first = 0, second = 0;
    r.c01 = optimum_damping_at(s, disturbance, r.k0, w_first, pair == 1, first);
    r.c02 = optimum_damping_at(s, disturbance, r.k0, w_second, pair != 3, second);
    r.c01_found = first == 0;
    r.c02_found = second == 0;
    // Only the points the choice uses can fail the design: choice 1 needs the first, choice 2 the
    // second, choice 3 both.
    if ((choice != 2 && !r.c01_found) || (choice != 1 && !r.c02_found)) {
        status = 4;
        return ConnectedDesign{};
    }
    r.c0 = choice == 1 ? r.c01 : choice == 2 ? r.c02 : (r.c01 + r.c02) / 2;
    r.damping_ratio = r.c0 / (2 * std::sqrt(s.k2 * s.m2));
    return r;
}

} // namespace mw
