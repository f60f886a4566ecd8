/*
 * Computes target spectra from closed formulas and control tables, and sets up the envelope, wave
 * length and period range of a generation. The two Osaki functions share one derivation and one
 * evaluation but keep separate control values, so a sweep over periods must begin with flag 0. The
 * Annaka path also takes two steps: FRSANN fills 81 accelerations for an earthquake, then
 * ANNAKA_VELOCITY interpolates them at a period. The Building Standard Law and Building Center
 * spectra keep no state between calls.
 */
#include "quakegen/core/design_spectra.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/num/convert.h"
#include "quakegen/core/input_wave.h"
#include "quakegen/core/transform.h"

namespace qg {

namespace {

// The control table: quantity q (T1, T2, T3, S0..S4), magnitude row (M 6,
// 7, 8), distance class (near, middle, far); the ordinates in tenths of
// the largest bedrock velocity.
using OsakiTable = std::array<std::array<std::array<float, 3>, 3>, 8>;

// Distances in km of the near, middle and far class, one row for each of M 6, 7 and 8. They are
// interpolated as logarithms, so they must be positive and rise along the row.
constexpr float OSAKI_DISTANCES[3][3] = {{5, 15, 60}, {10, 45, 150}, {25, 120, 350}};

// Indexed [quantity][magnitude][distance]. The first three quantities are periods in s and must
// rise from T1 to T3 below 2 s; every entry must be positive, because its logarithm is taken.
constexpr OsakiTable OSAKI_GENERAL = {{
    {{{0.1f, 0.12f, 0.14f}, {0.2f, 0.28f, 0.28f}, {0.35f, 0.45f, 0.5f}}},
    {{{0.14f, 0.25f, 0.32f}, {0.4f, 0.45f, 0.5f}, {0.6f, 0.7f, 0.7f}}},
    {{{0.8f, 0.65f, 0.6f}, {1.2f, 0.9f, 0.8f}, {1.5f, 1.2f, 1.0f}}},
    {{{1.22f, 0.76f, 0.62f}, {0.52f, 0.42f, 0.46f}, {0.28f, 0.3f, 0.36f}}},
    {{{15, 9, 8}, {12, 10, 11}, {4, 10, 18}}},
    {{{21, 25, 27}, {25, 27, 32}, {30, 33, 38}}},
    {{{21, 25, 27}, {25, 27, 32}, {30, 33, 38}}},
    {{{9, 12, 15}, {20, 24, 27}, {28, 32, 37}}},
}};

constexpr OsakiTable OSAKI_NUCLEAR = {{
    {{{0.1f, 0.1f, 0.1f}, {0.1f, 0.13f, 0.14f}, {0.1f, 0.2f, 0.22f}}},
    {{{0.13f, 0.25f, 0.33f}, {0.22f, 0.33f, 0.35f}, {0.3f, 0.35f, 0.37f}}},
    {{{0.35f, 0.6f, 0.7f}, {0.45f, 0.8f, 0.9f}, {0.5f, 1.0f, 1.2f}}},
    {{{1.2f, 0.6f, 0.5f}, {0.7f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}}},
    {{{17, 10, 10}, {11, 11, 15}, {10, 18, 26}}},
    {{{21, 24, 33}, {24, 28, 38}, {30, 32, 44}}},
    {{{21, 24, 33}, {24, 28, 38}, {30, 32, 44}}},
    {{{3, 12, 20}, {7, 19, 32}, {12, 26, 42}}},
}};

// The control values a variant derived last: T1, T2, T3, S0..S4.
struct OsakiControls {
    // Scratch copy of the table with damping applied; evaluation reads only c.
    OsakiTable work{};
    std::array<float, 8> c{};
};

// Applies damping to a copy of the table, interpolates in magnitude and log distance, then scales
// the ordinates by the peak velocity.
void derive_osaki(const OsakiTable& table, OsakiControls& kept, float M, float delta, float h)
{
    kept.work = table;
    OsakiTable& w = kept.work;
    const float Td = std::pow(10.0f, 0.31f * M - 1.2f);
    for (int m = 0; m < 3; ++m) {
        for (int d = 0; d < 3; ++d) {
            const float periods[4] = {w[0][m][d], w[1][m][d], w[2][m][d], 2.0f};
            for (int s = 0; s < 4; ++s) {
                // The factor is 1 at h = 0.05, which leaves the table as it is. It divides S1..S4
                // at their periods T1, T2, T3 and 2 s; S0 is not damped.
                const float f = std::sqrt(1.0f + 17.0f * (h - 0.05f) * std::exp(-2.5f * periods[s] / Td));
                w[std::size_t(4 + s)][m][d] /= f;
            }
        }
    }
    // Rows M 6 and 7 below M 7, else M 7 and 8; beyond them the weights
    // extrapolate.
    const int lower = std::clamp(int((M + 0.0001f) / 7.0f), 0, 1), upper = lower + 1;
    // M 7.5 gives lower = 1 and x = 0.5; M 8.2 gives x = 1.2 and M 5.5 gives x = -0.5.
    const float x = M - float(lower + 6);
    float L[3];
    // The class distances move with magnitude: at M 7.5 the middle one is sqrt(45 · 120), about 73
    // km.
    for (int c = 0; c < 3; ++c)
        L[c] = (1.0f - x) * std::log(OSAKI_DISTANCES[lower][c]) + x * std::log(OSAKI_DISTANCES[upper][c]);
    const float ld = std::log(delta);
    int lo = 1, hi = 2;
    float u = 0.0f;
    if (ld < L[1]) {
        lo = 0;
        hi = 1;
        u = (ld - L[0]) / (L[1] - L[0]);
    } else {
        u = (ld - L[1]) / (L[2] - L[1]);
    }
    // Closer than the near class the near values hold, which also covers delta = 0, whose
    // logarithm is minus infinity. Beyond the far class u exceeds 1 and extrapolates: M 7 at 300
    // km gives about 1.58.
    if (u < 0.0f) u = 0.0f;
    for (int q = 0; q < 8; ++q) {
        const auto& t = w[std::size_t(q)];
        const float a = (1.0f - x) * std::log(t[lower][lo]) + x * std::log(t[upper][lo]);
        const float b = (1.0f - x) * std::log(t[lower][hi]) + x * std::log(t[upper][hi]);
        // Weighting logarithms makes this a geometric mean, so the result stays positive even when
        // a weight extrapolates.
        kept.c[std::size_t(q)] = std::exp((1.0f - u) * a + u * b);
    }
    // H grows with magnitude (about 10.9 km at M 7) and keeps X above zero at delta = 0.
    const float H = std::pow(10.0f, 0.353f * M - 1.435f);
    const float X = std::sqrt(delta * delta + H * H);
    const float vmax =
        std::pow(10.0f, 0.61f * M - (1.66f + 3.60f / X) * std::log10(X) - (0.631f + 1.83f / X));
    // The ordinates are tenths of vmax; indices 0..2 are periods and must not be scaled.
    for (int q = 3; q < 8; ++q) kept.c[std::size_t(q)] *= vmax / 10.0f;
}

float evaluate_osaki(const OsakiControls& kept, float T)
{
    const float T1 = kept.c[0], T2 = kept.c[1], T3 = kept.c[2];
    const float S0 = kept.c[3], S1 = kept.c[4], S2 = kept.c[5], S3 = kept.c[6], S4 = kept.c[7];
    if (T <= 0.02f) return S0 * T / 0.02f;
    if (T < T1) return T * (S0 / 0.02f + (T - 0.02f) / (T1 - 0.02f) * (S1 / T1 - S0 / 0.02f));
    if (T < T2) return T * (S1 / T1 + (T - T1) / (T2 - T1) * (S2 / T2 - S1 / T1));
    if (T < T3) return std::exp(std::log(S2) + std::log(T / T2) / std::log(T3 / T2) * std::log(S3 / S2));
    return std::exp(std::log(S3) + std::log(T / T3) / std::log(2.0f / T3) * std::log(S4 / S3));
}

// One set for the whole program, zero until the first derivation. Interleaved sweeps with
// different M, delta or h would read whichever set was derived last.
OsakiControls& general_controls()
{
    static OsakiControls kept;
    return kept;
}

OsakiControls& nuclear_controls()
{
    static OsakiControls kept;
    return kept;
}

// One period T with its four regression coefficients for the base-10 logarithm of the
// acceleration, combined in FRSANN.
struct AnnakaRow { float T, a, b, c, d; };

// Periods must rise strictly, since the search stops at the first one not below T and the
// interpolation divides by their difference. Neighbours differ by a factor of about 1.059.
constexpr AnnakaRow ANNAKA[81] = {
    {0.04f, 0.6224f, 2.249f, 0.006294f, 1.876f},
    {0.04237f, 0.6218f, 2.252f, 0.006275f, 1.893f},
    {0.04488f, 0.6215f, 2.257f, 0.006262f, 1.911f},
    {0.04754f, 0.6214f, 2.264f, 0.006259f, 1.931f},
    {0.05036f, 0.6216f, 2.272f, 0.006269f, 1.954f},
    {0.05334f, 0.6219f, 2.282f, 0.006294f, 1.98f},
    {0.0565f, 0.6222f, 2.294f, 0.006332f, 2.01f},
    {0.05985f, 0.6222f, 2.306f, 0.006377f, 2.043f},
    {0.0634f, 0.6218f, 2.317f, 0.006425f, 2.078f},
    {0.06715f, 0.6209f, 2.327f, 0.006469f, 2.115f},
    {0.07113f, 0.6193f, 2.334f, 0.006507f, 2.152f},
    {0.07535f, 0.6171f, 2.339f, 0.00654f, 2.188f},
    {0.07981f, 0.6145f, 2.341f, 0.006572f, 2.222f},
    {0.08454f, 0.6118f, 2.342f, 0.006608f, 2.255f},
    {0.08955f, 0.6093f, 2.343f, 0.006654f, 2.285f},
    {0.09486f, 0.6074f, 2.345f, 0.006708f, 2.313f},
    {0.1005f, 0.6063f, 2.347f, 0.006771f, 2.336f},
    {0.1064f, 0.6062f, 2.349f, 0.006837f, 2.352f},
    {0.1127f, 0.6067f, 2.35f, 0.006905f, 2.362f},
    {0.1194f, 0.6075f, 2.349f, 0.006971f, 2.366f},
    {0.1265f, 0.608f, 2.345f, 0.00703f, 2.366f},
    {0.134f, 0.6076f, 2.338f, 0.00708f, 2.364f},
    {0.1419f, 0.6066f, 2.329f, 0.007117f, 2.36f},
    {0.1503f, 0.6056f, 2.319f, 0.007143f, 2.354f},
    {0.1592f, 0.6052f, 2.31f, 0.007159f, 2.343f},
    {0.1687f, 0.606f, 2.3f, 0.007171f, 2.322f},
    {0.1787f, 0.6083f, 2.288f, 0.007181f, 2.287f},
    {0.1893f, 0.6119f, 2.275f, 0.007185f, 2.241f},
    {0.2005f, 0.6163f, 2.26f, 0.007175f, 2.188f},
    {0.2124f, 0.6209f, 2.245f, 0.007144f, 2.136f},
    {0.2249f, 0.6258f, 2.234f, 0.00709f, 2.091f},
    {0.2383f, 0.6312f, 2.228f, 0.007022f, 2.053f},
    {0.2524f, 0.6379f, 2.227f, 0.006953f, 2.018f},
    {0.2673f, 0.6462f, 2.231f, 0.006897f, 1.979f},
    {0.2832f, 0.656f, 2.236f, 0.006864f, 1.932f},
    {0.3f, 0.6662f, 2.238f, 0.00685f, 1.874f},
    {0.3177f, 0.676f, 2.235f, 0.006849f, 1.805f},
    {0.3366f, 0.6845f, 2.226f, 0.006852f, 1.728f},
    {0.3565f, 0.692f, 2.212f, 0.006857f, 1.644f},
    {0.3776f, 0.6989f, 2.195f, 0.006865f, 1.555f},
    {0.4f, 0.7063f, 2.178f, 0.006879f, 1.463f},
    {0.4237f, 0.7149f, 2.165f, 0.006897f, 1.37f},
    {0.4488f, 0.7246f, 2.155f, 0.006911f, 1.276f},
    {0.4754f, 0.735f, 2.149f, 0.006907f, 1.183f},
    {0.5036f, 0.7454f, 2.142f, 0.006878f, 1.091f},
    {0.5334f, 0.7552f, 2.133f, 0.006824f, 0.9953f},
    {0.565f, 0.7641f, 2.119f, 0.00675f, 0.8945f},
    {0.5985f, 0.7722f, 2.098f, 0.00667f, 0.7857f},
    {0.634f, 0.7802f, 2.073f, 0.006594f, 0.6685f},
    {0.6715f, 0.7886f, 2.047f, 0.006529f, 0.5449f},
    {0.7113f, 0.7981f, 2.022f, 0.00647f, 0.4187f},
    {0.7535f, 0.8089f, 2.002f, 0.0064f, 0.2932f},
    {0.7981f, 0.8205f, 1.985f, 0.006303f, 0.1702f},
    {0.8454f, 0.8326f, 1.971f, 0.006169f, 0.05033f},
    {0.8955f, 0.8446f, 1.958f, 0.006004f, -0.06605f},
    {0.9485f, 0.8564f, 1.947f, 0.005821f, -0.1779f},
    {1.005f, 0.8682f, 1.94f, 0.005628f, -0.2839f},
    {1.064f, 0.8798f, 1.935f, 0.005425f, -0.3841f},
    {1.127f, 0.8912f, 1.932f, 0.005205f, -0.4799f},
    {1.194f, 0.9017f, 1.928f, 0.004961f, -0.5741f},
    {1.265f, 0.911f, 1.92f, 0.004697f, -0.6693f},
    {1.34f, 0.9188f, 1.906f, 0.004428f, -0.7672f},
    {1.419f, 0.9251f, 1.888f, 0.004166f, -0.8678f},
    {1.503f, 0.9298f, 1.866f, 0.003919f, -0.9693f},
    {1.592f, 0.9329f, 1.842f, 0.00368f, -1.069f},
    {1.687f, 0.9343f, 1.816f, 0.003437f, -1.164f},
    {1.787f, 0.9345f, 1.79f, 0.003175f, -1.25f},
    {1.893f, 0.9343f, 1.768f, 0.002894f, -1.327f},
    {2.005f, 0.9345f, 1.751f, 0.002608f, -1.395f},
    {2.124f, 0.9359f, 1.742f, 0.002345f, -1.455f},
    {2.249f, 0.9386f, 1.739f, 0.00213f, -1.511f},
    {2.383f, 0.9422f, 1.741f, 0.001977f, -1.567f},
    {2.524f, 0.9466f, 1.744f, 0.001886f, -1.629f},
    {2.673f, 0.9516f, 1.746f, 0.001844f, -1.7f},
    {2.832f, 0.9574f, 1.747f, 0.001833f, -1.78f},
    {3.0f, 0.9635f, 1.744f, 0.001833f, -1.868f},
    {3.177f, 0.9696f, 1.739f, 0.001829f, -1.957f},
    {3.366f, 0.9747f, 1.731f, 0.00181f, -2.044f},
    {3.565f, 0.9785f, 1.72f, 0.001773f, -2.122f},
    {3.776f, 0.9811f, 1.709f, 0.001721f, -2.191f},
    {4.0f, 0.9828f, 1.697f, 0.00166f, -2.253f},
};

}  // namespace

void OSAKI_SPECTRUM(const float& M, const float& delta, const float& h, const float& T, float& out,
                    const int& flag)
{
    // With any other flag M, delta and h are ignored, so a change in them needs a new call with
    // flag 0.
    if (flag == 0) derive_osaki(OSAKI_GENERAL, general_controls(), M, delta, h);
    out = evaluate_osaki(general_controls(), T);
}

void OSAKI_SPECTRUM_NUCLEAR(const float& M, const float& delta, const float& h, const float& T, float& out,
                            const int& flag)
{
    if (flag == 0) derive_osaki(OSAKI_NUCLEAR, nuclear_controls(), M, delta, h);
    out = evaluate_osaki(nuclear_controls(), T);
}

void BSL_ACCEL_SPECTRUM(const float& h, const float& T, float& out, const float& Z, const int& limitState)
{
    // Fh is 1 at h = 0.05. With Z = 1 the plateau is then 160 gal for limit state 1 and 800 gal
    // for any other value. The branches meet at 0.16 s (0.64 + 0.96 = 1.6) and at 0.64 s (1.024 /
    // 0.64 = 1.6).
    const float Fh = 1.5f / (1.0f + 10.0f * h);
    const float v = limitState == 1 ? Fh * Z * 100.0f : 5.0f * Z * 100.0f * Fh;
    if (T <= 0.16f) out = (0.64f + 6.0f * T) * v;
    else if (T <= 0.64f) out = 1.6f * v;
    else out = (1.024f / T) * v;
}

void BUILDING_CENTER_SPECTRUM(const float& h, const float& T, float& out, const int& level,
                              const int& component, const int& region, const float& activity)
{
    if (T <= 0.02f || T > 10.0f) {
        out = 0.0f;
        return;
    }
    float c = 1.0f;
    if (h != 0.05f && T > 0.05f) {
        // Weight of the damping term: it grows with log T from about 0 at 0.05 s to 1 at 0.2 s.
        // For h above 0.05 it falls again from 1 at 2.5 s to 0 at 10 s.
        float d = 1.0f;
        if (T <= 0.2f) d = (std::log10(T) + 1.3f) / 0.6f;
        else if (h > 0.05f) d = T <= 2.5f ? 1.0f : (1.0f - std::log10(T)) / 0.6f;
        c = 1.0f + (15.5f * h - 0.77f) / (33.0f * h + 1.0f) * d;
    }
    constexpr float two_pi = 6.2832f;
    float Sv = 0.0f;
    // The exponents and limits are matched so that the pieces join: (0.18 / 0.04)^0.730423 = 3
    // lifts 200 to 600, and 600 · 0.5236 / 6.2832 = 50. Changing one constant alone opens a step.
    if (level == 1) {
        if (T <= 0.04f) Sv = 200.0f * T / two_pi;
        else if (T <= 0.18f) Sv = 200.0f * T / two_pi * std::pow(T / 0.04f, 0.730423f);
        else if (T <= 0.5236f) Sv = 600.0f * T / two_pi;
        else if (T <= 5.0f) Sv = 50.0f;
        else Sv = 50.0f * std::sqrt(5.0f / T);
    } else {
        // The same scheme for level 2: (0.2 / 0.05)^0.757287 lifts 350 to 1000, and 0.6283 s gives
        // 100, held up to 10 s.
        if (T <= 0.05f) Sv = 350.0f * T / two_pi;
        else if (T <= 0.2f) Sv = 350.0f * T / two_pi * std::pow(T / 0.05f, 0.757287f);
        else if (T <= 0.6283f) Sv = 1000.0f * T / two_pi;
        else Sv = 100.0f;
    }
    float R = 1.0f;
    if (component == 2) {
        static constexpr float P1[7][2] = {{0.02f, 0.6f}, {0.04f, 0.8f}, {0.1f, 0.77f}, {0.2f, 0.5f},
                                           {0.5236f, 0.5f}, {5.0f, 0.5f}, {10.0f, 0.5f}};
        static constexpr float P2[7][2] = {{0.02f, 0.6f}, {0.04f, 0.8f}, {0.1f, 0.85f}, {0.2f, 0.5f},
                                           {0.6283f, 0.5f}, {5.0f, 0.5f}, {10.0f, 0.5f}};
        const auto& P = level == 1 ? P1 : P2;
        // T lies above 0.02 and at most 10 here, so j ends in 1..6 with T between points j - 1 and
        // j.
        int j = 1;
        while (j < 6 && P[j][0] < T) ++j;
        const float t0 = P[j - 1][0], t1 = P[j][0], r0 = P[j - 1][1], r1 = P[j][1];
        // Log-log interpolation of the ratio: level 1 at T = 0.14 s lies between 0.77 and 0.5 and
        // gives about 0.62.
        R = r0 == r1 ? r0
                     : std::pow(10.0f, std::log10(r0) + (std::log10(T) - std::log10(t0)) *
                                                            (std::log10(r1) - std::log10(r0)) /
                                                            (std::log10(t1) - std::log10(t0)));
    }
    // The reduction starts from 1 at 2 s and reaches 0.8 in region 2 and 0.6 in region 3 at 10 s;
    // other region values leave Sv unchanged.
    if (T > 2.0f) {
        if (region == 2) Sv /= std::pow(T / 2.0f, 0.138655f);
        else if (region == 3) Sv /= std::pow(T / 2.0f, 0.317412f);
    }
    out = c * activity * R * Sv;
}

void WAVE_LENGTH_SETUP(float& dt, int& NN, float& td, const int& sizePriority)
{
    if (sizePriority == SIZE_COUNT_FIRST) {
        // NN may be changed by this call, so the step or duration is derived from it afterwards.
        WAVE_ARRAY_SIZE(NN);
        dt = td / float(NN);
    } else if (sizePriority == SIZE_STEP_FIRST) {
        // Any duration over any step: the count is held within the integers
        // before it is rounded to a wave length.
        int count = num::saturating_int32(td / dt);
        WAVE_ARRAY_SIZE(count);
        // With a step of 0.01 s the wave is thus at least 20.48 s long, and td is rewritten to
        // match.
        NN = std::max(count, 2048);
        td = float(NN) * dt;
    } else {
        WAVE_ARRAY_SIZE(NN);
        td = float(NN) * dt;
    }
}

void TARGET_SPECTRUM_SETUP(const int& kind, const int& level, const int& limitState, const float& M, float& tb,
                           float& tc, float& td, const int& n, Vec1<float> E, float& dt, int& NN,
                           const int& sizePriority, float& nominalDuration, float& periodMin, float& periodMax)
{
    float f = 0.0f;
    if (kind == SPECTRUM_BUILDING_STANDARD_LAW || kind == SPECTRUM_BUILDING_CENTER) {
        // The law's spectrum chooses its envelope by limit state, the Building Center's by level;
        // the other argument is ignored.
        const bool first = kind == SPECTRUM_BUILDING_STANDARD_LAW ? limitState == 1 : level == 1;
        tb = 5.0f;
        tc = first ? 25.0f : 35.0f;
        td = first ? 60.0f : 120.0f;
        // These rates bring the envelope to about 0.1 at td: exp(-0.066 · 35) = 0.099 and
        // exp(-0.027 · 85) = 0.101.
        f = first ? 0.066f : 0.027f;
    } else if (kind == SPECTRUM_ARBITRARY && td != 0.0f) {
        // 2.3025851 is ln 10, so the envelope is 0.1 at td. This needs td above tc.
        f = 2.3025851f / (td - tc);
    } else {
        // At M 7 this gives td about 24.9 s, tb 0.12 td and tc 0.5 td.
        td = std::pow(10.0f, 0.31f * M - 0.774f);
        tb = (0.12f - 0.04f * (M - 7.0f)) * td;
        tc = (0.50f - 0.04f * (M - 7.0f)) * td;
        f = 2.3025851f / (td - tc);
    }
    // Must be taken before the next call, which can change td. The rate f also belongs to this
    // earlier td, so a lengthened wave decays below 0.1 at its end.
    nominalDuration = td;
    WAVE_LENGTH_SETUP(dt, NN, td, sizePriority);
    for (int i = 0; i < n; ++i) {
        const float t = n > 1 ? float(i) * td / float(n - 1) : 0.0f;
        float e = 1.0f;
        // Quadratic rise up to tb, 1 up to tc, then exponential decay.
        if (t <= tb) e = (t / tb) * (t / tb);
        else if (t > tc) e = std::exp(-f * (t - tc));
        E(i + 1) = e;
    }
    // Two steps per cycle are the shortest period the wave can carry.
    periodMin = 2.0f * dt;
    // Relies on the enum order: the kinds up to SPECTRUM_OSAKI_NUCLEAR stop at 2 s, so a new
    // kind's number decides its range.
    periodMax = kind <= SPECTRUM_OSAKI_NUCLEAR ? 2.0f : 10.0f;
}

void FRSANN(const float& M, const float& delta, const float& H, Vec1<float> S)
{
    // The magnitude term, about 33 at M 7, keeps X positive even when delta and H are both 0.
    const float X = std::sqrt(H * H + delta * delta) + 0.35f * std::exp(0.65f * M);
    const float lx = std::log10(X);
#pragma omp parallel for schedule(static)
    // Each iteration writes only its own S(k + 1), so the rows can be computed in parallel; S must
    // hold 81 values.
    for (int k = 0; k < 81; ++k) {
        const AnnakaRow& r = ANNAKA[k];
        S(k + 1) = std::pow(10.0f, r.a * M - r.b * lx + r.c * delta + r.d);
    }
}

int ANNAKA_VELOCITY(Vec1<const float> S, const float& T, float& out)
{
    int j = 80;
    for (int s = 1; s <= 80; ++s) {
        // s counts rows from 0 while S counts from 1, so row j - 1 belongs to S(j) and row j to
        // S(j + 1). T = 0.041 s stops at j = 1 and returns 2; T = 4 s returns 81. Below 0.04 s j
        // is also 1, and the line of the first interval is extended.
        if (ANNAKA[s].T >= T) {
            j = s;
            break;
        }
    }
    if (T > ANNAKA[80].T) {
        out = 0.0f;
        return 0;
    }
    const float Tj = ANNAKA[j - 1].T, Tu = ANNAKA[j].T;
    const float Sa = S(j) + (S(j + 1) - S(j)) * (T - Tj) / (Tu - Tj);
    out = T * Sa / QG_TWO_PI;
    return j + 1;
}

float annaka_period(int k)
{
    // An index outside 1..81 yields the nearest end: 0 gives 0.04 s and 100 gives 4 s.
    return ANNAKA[std::clamp(k, 1, 81) - 1].T;
}

}  // namespace qg
