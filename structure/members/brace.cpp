// structure/members/brace.cpp
#include "structure/members/brace.h"

#include <cmath>

namespace dyn {

namespace {

// Fills the block of words that a buckling brace's rule works from, and holds two stand-alone
// numeric helpers. Both set-ups go through start_block first, which clears the block, writes the
// section values they share and hands back slenderness and limit; each then fills further words,
// some of which carry different quantities in the two. The second set-up derives its coefficients
// from h and must solve the cubic before it can form p9 and, for variant 2, nc. The curvature
// helper shares no state with the rest.
constexpr double single(float v) { return static_cast<double>(v); }

// What both set-ups derive from the section, with their own π_s.
struct Brace {
    double E, A, lambda, limit;
};

// Starts the member's block: state 0, λ, k0, E2 A / L', Ny; everything else 0.
Brace start_block(BraceBlock& b, const ElementData& element, const double& k0, const double& Lc,
                  double pi_s)
{
    const double E = element.E, E2 = element.G, A = element.A, I = element.RIX, F = element.RIY;
    const Brace r{E, A, Lc * std::sqrt(A / I), pi_s * std::sqrt(E / (single(0.6f) * F))};
    // The reset has to come before the writes below, since it would wipe them; words a set-up does
    // not write stay as it leaves them.
    b.reset();
    b.rule_state = 0;
    b.slenderness = r.lambda;
    b.initial_stiffness = k0;
    b.second_stiffness = E2 * A / Lc;
    b.tension_yield = F * A;
    b.marker = 0;
    return r;
}

}  // namespace

void BRACE_BUCKLING_INIT(MemberModelWords& words, const ElementData& element, const double& k0,
                         const double& Lc)
{
    const double pi_s = single(3.141592f);
    BraceBlock& b = words.brace;
    const Brace r = start_block(b, element, k0, Lc, pi_s);
    const double E = r.E, A = r.A, lambda = r.lambda, Ny = b.tension_yield;
    if (lambda < r.limit) {
        b.compression_limit = -Ny;
        b.compression_parameter = 10.0;
    } else {
        const double q = pi_s / lambda;
        b.compression_limit = -(q * q) * E * A;
        b.compression_parameter = 0.0;
    }
    // The two branches meet: at λ = 120 the parabola gives (0.0158333 - 0.0116667) * 120 = 0.5,
    // and at λ = 60 it gives 0.01 * 60 = 0.6.
    b.slenderness_factor = lambda < 120.0
        ? (single(0.015833333f) - single(0.00009722222f) * lambda) * lambda
        : 0.5;
    b.stiffness_ratio = std::fabs(Ny / k0);
}

void BRACE_BUCKLING_INIT_2(const int& variant, MemberModelWords& words, const ElementData& element,
                           const double& k0, const double& Lc)
{
    const double pi_s = single(3.1415925f);
    const double pi2 = pi_s * pi_s;
    BraceBlock& b = words.brace;
    const Brace r = start_block(b, element, k0, Lc, pi_s);
    const double E = r.E, F = element.RIY, lambda = r.lambda, limit = r.limit;
    // Since limit² = π_s² E / (0.6 F), h equals 0.6 / (λ / limit)², so h is 0.6 at the limit and
    // grows as the brace gets stockier.
    const double h = pi2 * E / (lambda * lambda * F);
    b.compression_limit = F * Lc / E;
    b.slenderness_factor = h;
    b.state_a = 1.0;
    const double ratio = b.second_stiffness / k0;
    // E2 = 0 makes the ratio exactly 0; only this word gets the small substitute, second_stiffness
    // stays 0.
    b.stiffness_ratio = ratio == 0.0 ? single(0.00001f) : ratio;
    b.state_d = 1.0;

    double nc = 0.0;
    if (lambda < limit) {
        const double q = lambda / limit;
        // With q = 0.5 this is -(1 - 0.1) / (1 + 1 / 9) = -0.81.
        nc = -(1.0 - single(0.4f) * q * q) / (1.0 + 4.0 * q * q / 9.0);
        b.p(8) = 10.0;
    } else {
        nc = -h;
        b.p(8) = 0.0;
    }
    b.p(1) = (10.0 / h - 1.0) / 3.0;
    b.p(2) = single(0.6f) + 4.0 / h;
    b.p(3) = 1.0 / (single(3.1f) * h + single(1.4f));
    b.p(4) = (3.0 - 1.0 / h) / 10.0;
    b.p(5) = single(1.15f) / h + single(3.6f);
    b.p(6) = single(0.3f) * std::sqrt(h) + single(0.24f);
    double x = 0.0;
    SOLVE_CUBIC_STEP(x, b.p(1), b.p(2));
    b.p(7) = x;
    // Variant 2 replaces nc after p8 was chosen from the slenderness, so p8 still follows λ, and
    // p9 becomes 1.
    if (variant == 2) nc = -x;
    b.p(9) = std::fabs(nc / x);
    b.compression_parameter = nc;
    for (int k = 1; k <= 5; ++k) {
        b.pairs(2 * k - 1) = 1.0;
        b.pairs(2 * k) = nc;
    }
}

void SOLVE_CUBIC_STEP(double& x, const double& a, const double& b)
{
    if (a < 0.0 && !(4.0 * b * b * b >= 27.0 * a * a)) {
        x = -2.0 * b / (3.0 * a);
        return;
    }
    constexpr long kMaxSteps = 1000000;
    x = 0.0;
    double step = single(0.1f);
    // The residual at x = 0 is exactly -1, so the first step already has a true predecessor to
    // compare with.
    double previous = -1.0;
    bool crossed = false;
    for (long k = 0; k < kMaxSteps; ++k) {
        x += step;
        const double r = (a * x + b) * x * x - 1.0;
        // Falling again before any sign change: the step has jumped over
        // two roots that lie closer than a step; the maximum lies between.
        if (!crossed && a < 0.0 && r < previous) {
            x = -2.0 * b / (3.0 * a);
            return;
        }
        if (previous * r < 0.0) {
            step = -step / 2.0;
            // After the first crossing the steps also run backwards, where a falling residual is
            // normal, so the test for a passed maximum must be off.
            crossed = true;
        }
        previous = r;
        if (std::fabs(r) < 1.0e-6) return;
    }
}

void SLOPE_DEFLECTION_MOMENTS(double& out1, double& out2, double& out3, double& out4,
                              const double& L, Vec1<const double> d)
{
    // Rotation 5 counts as -w' and rotation 6 as v', hence the opposite signs. A rigid rotation
    // gives 0 throughout; L = 2 with only d(8) = 1 gives out2 = 1.5 and out4 = -1.5.
    const double two = 2.0 / L, six = 6.0 / (L * L);
    out1 = two * (2.0 * d(5) + d(11)) + six * (d(9) - d(3));
    out2 = six * (d(8) - d(2)) - two * (2.0 * d(6) + d(12));
    out3 = -six * (d(9) - d(3)) - two * (d(5) + 2.0 * d(11));
    out4 = two * (d(6) + 2.0 * d(12)) - six * (d(8) - d(2));
}

}  // namespace dyn
