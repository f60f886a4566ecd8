/*
 * Fills a trial wave's phases by one of three routes, shapes a wave with a time envelope and reads
 * a table on log axes. Both random routes reseed the shared sequence on entry, so their phases
 * depend on their arguments alone, and later draws continue from the point they leave.
 */
#include "quakegen/core/phases.h"

#include <cmath>

#include "quakegen/core/random.h"
#include "quakegen/core/transform.h"

namespace qg {

void RANDOM_PHASES_SEEDED(Vec1<float> phi, const int& n, const int& seed)
{
    SRAND(seed);
    if (n >= 1) phi(1) = 0.0f;
    if (n >= 2) phi(2) = 0.0f;
    // RAND is in [0, 1), so the phases start at −π and stay below π.
    for (int k = 3; k <= n; ++k) phi(k) = (RAND(0) - 0.5f) * QG_TWO_PI;
}

void PHASE_DIFFERENCE_PHASES(Vec1<float> phi, Vec1<const float> cdf, Vec1<const float> bins,
                             Vec1<float> steps, const int& n, const int& M, const int& seed)
{
    SRAND(seed);
    for (int s = 1; s <= n - 2; ++s) {
        const float u = RAND(0);
        // A draw above all the cdf values keeps the last bin. The search starts at 2 so that c − 1
        // is a valid index.
        int c = M;
        for (int j = 2; j <= M; ++j) {
            if (cdf(j) >= u) {
                c = j;
                break;
            }
        }
        // With cdf values 0.2 and 0.6 around u = 0.3, the fraction is 0.25 and x lies 0.0078125
        // above the bin's lower edge.
        const float width = cdf(c) - cdf(c - 1);
        // An empty bin (equal cdf values) can only be hit at its edge.
        const float x = (width > 0.0f ? (u - cdf(c - 1)) / width : 0.0f) * 0.03125f + bins(c - 1);
        steps(s) = -QG_TWO_PI * x;
    }
    if (n >= 1) phi(1) = 0.0f;
    if (n >= 2) phi(2) = 0.0f;
    float acc = 0.0f;
    for (int s = 1; s <= n - 2; ++s) {
        acc = std::fmod(acc + steps(s), QG_TWO_PI);
        phi(s + 2) = acc;
    }
}

void COPY_RECORD_PHASES(Vec1<float> phi, Vec1<const float> source, const int& n)
{
    if (n >= 1) phi(1) = 0.0f;
    if (n >= 2) phi(2) = 0.0f;
    for (int k = 3; k <= n; ++k) phi(k) = source(k);
}

void ENVELOPE_JENNINGS(const int& kindCode, const int& level, Vec1<float> a, const float& dt, const int& N,
                       const float& /*spareValue*/, const float& tb, const float& tc, const float& td,
                       const int& /*phaseMethod*/)
{
    // The second rate brings the envelope to exp(−ln 10) = 0.1 at t = td.
    const float c = kindCode == 5 ? (level == 1 ? 0.066f : 0.027f) : 2.3025851f / (td - tc);
    for (int i = 1; i <= N; ++i) {
        const float t = float(i - 1) * dt;
        if (t <= tb) {
            const float r = t / tb;
            a(i) = a(i) * (r * r);
        } else if (t > tc) {
            a(i) = a(i) * std::exp(-c * (t - tc));
        }
    }
}

void LOGLOG_TABLE_INTERPOLATE(const float& x, float& out, Vec1<const float> y, Vec1<const float> xt,
                              const int& n)
{
    if (n < 1) return;
    if (x <= xt(1)) {
        out = y(1);
        return;
    }
    int i = 0;
    for (int k = 2; k <= n; ++k) {
        if (xt(k) >= x) {
            i = k;
            break;
        }
    }
    if (i == 0) {
        out = y(n);
        return;
    }
    // Equal abscissae would divide by zero below, and a flat stretch of zeros returns 0 without
    // taking its logarithm.
    if (xt(i) == xt(i - 1) || y(i) == y(i - 1)) {
        out = y(i - 1);
        return;
    }
    const float ly0 = std::log10(y(i - 1)), ly1 = std::log10(y(i));
    const float lx0 = std::log10(xt(i - 1)), lx1 = std::log10(xt(i));
    // Between (1, 1) and (100, 10), x = 10 is halfway in log, giving 10^0.5 = 3.16.
    out = std::pow(10.0f, ly0 + (std::log10(x) - lx0) * (ly1 - ly0) / (lx1 - lx0));
}

}  // namespace qg
