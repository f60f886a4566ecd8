/*
 * Closed-form tuning turns a mass ratio, modal mass and target frequency into damper properties,
 * for one damper or for several spread over a bandwidth. Separately, two sweeps solve the frame
 * with its dampers at each excitation period in complex arithmetic and return amplitudes. Both
 * check their range first, build the shared period grid, then pass each amplitude through one
 * filter that keeps the tables finite. Nothing is kept between calls, and a refused input returns
 * a default result with a non-zero status.
 */
#include "modelwork/control/tmd_design.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace mw {

namespace {

using cplx = std::complex<double>;

constexpr double two_pi = 6.283185307179586;

// The excitation periods shared by both responses; accumulated from
// start - step so the points land where the dialog's table shows them.
std::vector<double> sweep_periods(int n, double start, double end)
{
    // One entry more than the response rows: with n = 4 from 1 to 2 the loop gives 1, 1.25, 1.5
    // and 1.75, and the closing 2 is stored exactly but has no response value.
    std::vector<double> t(static_cast<size_t>(n) + 1);
    const double step = (end - start) / n;
    double p = start - step;
    for (int i = 0; i < n; ++i) {
        p += step;
        t[static_cast<size_t>(i)] = p;
    }
    t[static_cast<size_t>(n)] = end;
    return t;
}

bool bad_range(int n, double start, double end)
{
    // The negated comparisons also refuse NaN, and a positive start keeps the sweeps from dividing
    // by a zero period.
    return n < 1 || !(start > 0) || !(start < end);
}

// Stores a response, keeping infinities and NaNs out of the tables.
void put(FrequencyResponse& r, size_t row, size_t i, double v)
{
    if (!std::isfinite(v)) {
        // One bad value marks the whole response; later finite values do not set the flag back.
        r.finite = false;
        v = 0;
    }
    r.rows[row][i] = v;
}

} // namespace

TmdDesignResult tmd_design(const TmdDesignInput& in, int& status)
{
    TmdDesignResult r;
    status = 0;
    const double mu = in.mu, M = in.modal_mass, omega = in.omega;
    if (!(mu > 0) || !(M > 0) || !(omega > 0)) {
        status = 1;
        return r;
    }
    if (in.selection == 0) {
        int type = in.excitation;
        if (type < 0 || type > 4) type = 0;
        double f = 0, zeta = 0, eff = 0;
        switch (type) {
        case 1:
            f = 1 / std::sqrt(1 + mu);
            zeta = std::sqrt(3 * mu / (8 * (1 + mu / 2)));
            eff = 0.5 * std::sqrt(mu * (1 + mu) / 2);
            break;
        case 2:
            f = 1 / (1 + mu);
            zeta = std::sqrt(mu / (1 + mu));
            // mu < 4 always for a damper lighter than four frames; beyond,
            // the root is negative and no effective damping exists.
            eff = mu < 4 ? 0.5 * std::sqrt(mu / (1 - mu / 4)) : 0;
            break;
        case 3:
            f = 1 / std::sqrt(1 + mu);
            zeta = 0.5 * std::sqrt(mu / (1 + mu / 2));
            eff = 0.5 * std::sqrt(mu * (1 + mu) / (1 + mu / 2));
            break;
        case 4:
            f = std::sqrt(1 + mu / 2) / (1 + mu);
            zeta = 0.5 * std::sqrt(mu * (1 + 0.75 * mu) / (1 + 1.5 * mu));
            eff = 0.25 * std::sqrt(mu * (1 + mu) / (1 + 0.75 * mu));
            break;
        default:
            // For mu = 0.01 this gives f = 0.9901, zeta = 0.0609 and eff = 0.0353.
            f = 1 / (1 + mu);
            zeta = std::sqrt(3 * mu / (8 * (1 + mu)));
            eff = 0.5 * std::sqrt(mu / (2 + mu));
            break;
        }
        // A caller's tuning replaces f here and so changes the spring below, but the damping
        // ratios still come from the excitation formulas alone.
        r.tuning = in.tuning != 0 ? in.tuning : f;
        r.optimum_damping = zeta;
        r.damper_damping = zeta;
        r.effective_damping = eff;
        r.damper_mass = mu * M;
        r.total_mass = r.damper_mass;
        r.total_weight = 980 * r.damper_mass;
        r.spring = std::pow(r.tuning * omega, 2) * r.damper_mass;
        return r;
    }

    const int N = in.dampers;
    if (N < 2) {
        status = 2;
        return r;
    }
    r.damper_mass = mu * M;
    r.total_mass = N * r.damper_mass;
    r.bc = 0.25 * std::sqrt(8 * (std::log(static_cast<double>(N)) + 0.57721) * N * mu);
    r.bandwidth = in.bandwidth > 0 ? in.bandwidth : r.bc;
    r.spring = r.damper_mass * omega * omega;
    r.br = r.bandwidth - r.bc;
    r.tuning = 1;
    // N is at least 2 here, so v is at least 1 and the division by v below is defined. For N = 5,
    // v = 2 and S = 1 + 1/4 = 1.25.
    const int v = N / 2;
    double S = 0;
    for (int j = 1; j <= v; ++j) S += 1.0 / (static_cast<double>(j) * j);
    const double s = r.bandwidth / v;
    // D exceeds 2 because mu and s are positive, so the effective damping lies between half the
    // optimum and the optimum. With N = 5, mu = 0.01 and B = Bc = 0.2338, s = 0.1169, D = 2.915
    // and the optimum is 0.1207.
    const double D = S * mu / (s * s) + 2;
    r.optimum_damping = std::sqrt(0.5 * mu * D);
    r.spacing_rule_damping = 0.551 * s;
    r.effective_damping = (1 - 1 / D) * r.optimum_damping;
    r.total_weight = 980 * N * r.damper_mass;
    return r;
}

FrequencyResponse tmd_frequency_response(int n, double start, double end, double M, double m,
                                         double c, double K, double k, double amplitude,
                                         int& status)
{
    FrequencyResponse r;
    status = 0;
    if (bad_range(n, start, end)) {
        status = 1;
        return r;
    }
    r.periods = sweep_periods(n, start, end);
    r.rows.assign(2, std::vector<double>(static_cast<size_t>(n), 0.0));
    for (int i = 0; i < n; ++i) {
        const double w = two_pi / r.periods[static_cast<size_t>(i)];
        const double w2 = w * w;
        const double u = k - m * w2;
        // Determinant of the two coupled equations of motion for a unit force on the frame. With c
        // = 0 and k = m w2, u is 0 and det is -k k, so x1 = 0 while x2 = -1/k.
        const cplx det((K - M * w2) * u - k * m * w2, c * w * (K - (M + m) * w2));
        const cplx x1 = cplx(u, c * w) / det;
        // The damper's own displacement straight from the determinant: going
        // through x1 / (u + i c w) gives 0/0 for an undamped damper tuned
        // to the excitation, where the frame stands still and the damper
        // does not.
        const cplx x2 = cplx(k, c * w) / det;
        put(r, 0, static_cast<size_t>(i), std::abs(x1) * amplitude);
        put(r, 1, static_cast<size_t>(i), std::abs(x2) * amplitude);
    }
    return r;
}

double mtmd_damper_omega(int N, int j, double omega, double B)
{
    // The lower bound of 1 keeps the divisor below from being zero when N is 1 or 2.
    const int jc = std::max((N - 1) / 2, 1);
    const double s = B / (2 * jc);
    return omega * (1 + (j - jc) * s);
}

FrequencyResponse mtmd_frequency_response(int N, int n, double start, double end, double M,
                                          double m, double frame_zeta, double damper_zeta,
                                          double omega, double B, double amplitude, int& status)
{
    FrequencyResponse r;
    status = 0;
    if (bad_range(n, start, end)) {
        status = 1;
        return r;
    }
    if (N < 1 || !(B > 0)) {
        status = 2;
        return r;
    }
    r.periods = sweep_periods(n, start, end);
    r.rows.assign(static_cast<size_t>(N) + 1, std::vector<double>(static_cast<size_t>(n), 0.0));
    // Mt carries the dampers' masses because their displacements are measured relative to the
    // frame.
    const double K = omega * omega * M, C = 2 * frame_zeta * omega * M, Mt = N * m + M;
    std::vector<cplx> S(static_cast<size_t>(N));
    for (int i = 0; i < n; ++i) {
        const double w = two_pi / r.periods[static_cast<size_t>(i)];
        const double w2 = w * w;
        cplx D(K - Mt * w2, C * w);
        for (int j = 0; j < N; ++j) {
            const double oj = mtmd_damper_omega(N, j, omega, B);
            S[static_cast<size_t>(j)] = cplx(m * oj * oj - m * w2, 2 * m * damper_zeta * w * oj);
            // Eliminates damper j from the frame's equation, so D must have gone through all N
            // dampers before X is taken. S is kept because the second loop recovers each damper's
            // displacement from X with it.
            D -= m * m * w2 * w2 / S[static_cast<size_t>(j)];
        }
        const cplx X = 1.0 / D;
        put(r, 0, static_cast<size_t>(i), std::abs(X) * amplitude);
        for (int j = 0; j < N; ++j)
            put(r, static_cast<size_t>(j) + 1, static_cast<size_t>(i),
                std::abs(m * w2 * X / S[static_cast<size_t>(j)]) * amplitude);
    }
    return r;
}

} // namespace mw
