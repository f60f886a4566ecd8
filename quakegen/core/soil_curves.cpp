/*
 * Fits Akima cubics to a soil curve's points and evaluates them for a layer's modulus and damping
 * at a given strain. SOIL_CURVE_COEFFICIENTS has to run after the points change and before a
 * lookup, which reads the stored coefficients. The strain handed to the lookup must be on the same
 * scale as the abscissae, which is why EFFECTIVE_STRAIN can return a logarithm. A hyperbolic law
 * yields the same two properties without a table.
 */
#include "quakegen/core/soil_curves.h"

#include <cmath>

namespace qg {

namespace {

// Akima's coefficients over the abscissae xi(1..n).
void akima(int n, const float* xi, Vec1<const float> y, Vec1<float> c0, Vec1<float> c1, Vec1<float> c2,
           Vec1<float> c3)
{
    // Three points are the least that work, since the end extensions use two intervals and three
    // ordinates.
    if (n < 3 || n > SOIL_CURVE_POINTS) return;
    // Arrays over k = −1..n+2 (slopes −1..n+1) stored at k + 2.
    float X[SOIL_CURVE_POINTS + 5], Y[SOIL_CURVE_POINTS + 5], m[SOIL_CURVE_POINTS + 4];
    auto at = [](int k) { return k + 2; };
    float D[SOIL_CURVE_POINTS];   // D[k], k = 1..n−1
    for (int k = 1; k <= n; ++k) {
        X[at(k)] = xi[k - 1];
        Y[at(k)] = y(k);
    }
    for (int k = 1; k <= n - 1; ++k) D[k - 1] = X[at(k + 1)] - X[at(k)];
    auto Dl = [&](int k) { return D[k - 1]; };
    // Two points are added beyond each end, with the end intervals repeated in swapped order.
    // Their ordinates make the slopes continue in equal differences: first slopes of 2 and 5 are
    // preceded by −1 and −4.
    X[at(0)] = X[at(1)] - Dl(2);
    X[at(-1)] = X[at(0)] - Dl(1);
    X[at(n + 1)] = X[at(n)] + Dl(n - 2);
    X[at(n + 2)] = X[at(n + 1)] + Dl(n - 1);
    const float r1 = 2.0f * Dl(2) / Dl(1), q21 = Dl(2) / Dl(1), q12 = Dl(1) / Dl(2), r12 = 2.0f * Dl(1) / Dl(2);
    Y[at(0)] = (r1 + 1.0f) * (Y[at(1)] - Y[at(2)]) + Y[at(3)];
    Y[at(-1)] = 2.0f * ((q21 + 2.0f) * Y[at(1)] - (q12 + 2.0f + q21) * Y[at(2)]) + (r12 + 1.0f) * Y[at(3)];
    const float e = Dl(n - 2), f = Dl(n - 1);
    Y[at(n + 1)] = (2.0f * e / f + 1.0f) * (Y[at(n)] - Y[at(n - 1)]) + Y[at(n - 2)];
    Y[at(n + 2)] = 2.0f * ((e / f + 2.0f) * Y[at(n)] - (e / f + 2.0f + f / e) * Y[at(n - 1)]) +
                   (2.0f * f / e + 1.0f) * Y[at(n - 2)];
    // Slopes m(k), k = −1..n+1, at k + 2.
    for (int k = -1; k <= n + 1; ++k) m[at(k)] = (Y[at(k + 1)] - Y[at(k)]) / (X[at(k + 1)] - X[at(k)]);
    auto M = [&](int k) { return m[at(k)]; };
    float t[SOIL_CURVE_POINTS + 1];
    for (int k = 1; k <= n; ++k) {
        // Each neighbouring slope is weighted by the change on the opposite side, so the tangent
        // leans to the steadier side. Slopes 1, 1, 3, 4 give w1 = 1, w2 = 0 and a tangent of 1.
        const float w1 = std::fabs(M(k + 1) - M(k)), w2 = std::fabs(M(k - 1) - M(k - 2));
        // Equal slopes on both sides make the two weights 0, and the mean avoids 0/0.
        t[k] = w1 + w2 == 0.0f ? (M(k - 1) + M(k)) * 0.5f : (M(k - 1) * w1 + M(k) * w2) / (w1 + w2);
    }
    // n points give n − 1 cubics in x − X(i), each matching the ordinates and tangents at both of
    // its ends.
    for (int i = 1; i <= n - 1; ++i) {
        c0(i) = Y[at(i)];
        c1(i) = t[i];
        c2(i) = (3.0f * M(i) - 2.0f * t[i] - t[i + 1]) / Dl(i);
        c3(i) = (t[i] + t[i + 1] - 2.0f * M(i)) / (Dl(i) * Dl(i));
    }
}

}  // namespace

void AKIMA_COEFFICIENTS(const int& n, Vec1<const float> x, Vec1<const float> y, Vec1<float> c0, Vec1<float> c1,
                        Vec1<float> c2, Vec1<float> c3)
{
    if (n < 3 || n > SOIL_CURVE_POINTS) return;
    float xi[SOIL_CURVE_POINTS];
    for (int k = 1; k <= n; ++k) xi[k - 1] = x(k);
    akima(n, xi, y, c0, c1, c2, c3);
}

void AKIMA_COEFFICIENTS_LOG(const int& n, Vec1<const float> x, Vec1<const float> y, Vec1<float> c0,
                            Vec1<float> c1, Vec1<float> c2, Vec1<float> c3)
{
    if (n < 3 || n > SOIL_CURVE_POINTS) return;
    float xi[SOIL_CURVE_POINTS];
    // The abscissae must be positive, and the resulting cubics are in log10 of x, so they must be
    // evaluated there.
    for (int k = 1; k <= n; ++k) xi[k - 1] = std::log10(x(k));
    akima(n, xi, y, c0, c1, c2, c3);
}

void SOIL_CURVE_COEFFICIENTS(SoilCurveTable& t)
{
    const Vec1<const float> x(t.x.data(), t.x.size());
    // The 8 is the number of segments between nine points.
    AKIMA_COEFFICIENTS(t.n, x, Vec1<const float>(t.g.data(), t.g.size()), Vec1<float>(t.gA.data(), 8),
                       Vec1<float>(t.gB.data(), 8), Vec1<float>(t.gC.data(), 8), Vec1<float>(t.gD.data(), 8));
    AKIMA_COEFFICIENTS(t.n, x, Vec1<const float>(t.h.data(), t.h.size()), Vec1<float>(t.hA.data(), 8),
                       Vec1<float>(t.hB.data(), 8), Vec1<float>(t.hC.data(), 8), Vec1<float>(t.hD.data(), 8));
}

void CUBIC_PAIR_VALUE(const float& x, const float& xi, const float& gA, const float& gB, const float& gC,
                      const float& gD, const float& hA, const float& hB, const float& hC, const float& hD,
                      float& g, float& h)
{
    const float d = x - xi;
    g = ((gD * d + gC) * d + gB) * d + gA;
    h = ((hD * d + hC) * d + hB) * d + hA;
}

void SOIL_CURVE_LOOKUP(const float& x, const SoilCurveTable& t, float& g, float& h)
{
    const int n = t.n;
    if (n < 1 || n > SOIL_CURVE_POINTS) return;
    auto X = [&](int k) { return t.x[std::size_t(k - 1)]; };
    // Beyond the end points the end samples are held, because a cubic could run far off outside
    // its segment.
    if (x <= X(1)) {
        g = t.g[0];
        h = t.h[0];
        return;
    }
    if (x >= X(n)) {
        g = t.g[std::size_t(n - 1)];
        h = t.h[std::size_t(n - 1)];
        return;
    }
    // Bisection for the segment holding x. With abscissae −4 to 0 in steps of 0.5 and x = −2.2,
    // mid = 5 (−2.0) and X(4) = −2.5 give seg = 4 at once.
    int lo = 1, hi = n, seg = 0;
    while (lo <= hi && seg == 0) {
        const int mid = (lo + hi) / 2;
        if (x <= X(mid)) {
            if (mid > 1 && x >= X(mid - 1)) seg = mid - 1;
            else hi = mid - 1;
        } else {
            if (mid < n && x <= X(mid + 1)) seg = mid;
            else lo = mid + 1;
        }
    }
    if (seg == 0) {
        // Not a number, or abscissae out of order: the small-strain sample.
        g = t.g[0];
        h = t.h[0];
        return;
    }
    const std::size_t i = std::size_t(seg - 1);
    CUBIC_PAIR_VALUE(x, t.x[i], t.gA[i], t.gB[i], t.gC[i], t.gD[i], t.hA[i], t.hB[i], t.hC[i], t.hD[i], g, h);
}

void EFFECTIVE_STRAIN(const int& logFlag, const float& gammaMax, const float& C, float& gamma, const float* ratio)
{
    gamma = C * gammaMax;
    // A null ratio means no further factor.
    if (ratio) gamma = gamma * *ratio;
    // A maximum of 0.1 with C = 0.65 gives 0.065, or −1.187 as a logarithm. Zero strain gives
    // minus infinity, which the lookup answers with the first sample.
    if (logFlag == 1) gamma = std::log10(gamma);
}

void CURVE_LAYER_PROPERTIES(const float& x, const SoilCurveTable& table, float& G, float& h)
{
    // Starts at 1 so that a table whose count is out of range, for which the lookup writes
    // nothing, leaves G as it was.
    float g = 1.0f;
    SOIL_CURVE_LOOKUP(x, table, g, h);
    // G is scaled in place, so it must hold the small-strain modulus on entry; a second call
    // without resetting it would reduce it twice.
    G = g * G;
}

void HYPERBOLIC_LAYER_PROPERTIES(const float& gamma, const float& G0, const float& hmax, const float& gammaR,
                                 float& G, float& h)
{
    // At gamma = gammaR this gives G0/2, and the damping below is then hmax/2. Both strains are
    // plain values in the same unit, not logarithms.
    G = G0 / (gamma / gammaR + 1.0f);
    h = (1.0f - G / G0) * hmax;
}

}  // namespace qg
