/*
 * Turns ground acceleration waves into displacements through a Fourier transform and adds them to
 * relative displacement histories. GROUND_DISPLACEMENT and WAVE_TO_DISPLACEMENT share
 * integrate_twice, the first writing to a separate array and the second overwriting part of its
 * input. LOAD_GROUND_WAVES fills the storage that its GroundWave views point into, and
 * ABSOLUTE_DISPLACEMENT_HISTORY takes such views, turns them by the incidence angle, integrates
 * them and interpolates at the result times. The storage must therefore stay alive and unresized
 * while the views are in use.
 */
#include "presenter/shell/ground_motion.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "display/wave_input.h"
#include "numeric/spectral/spectral.h"
#include "platform/num/array.h"

namespace dynview {

namespace {

using cd = std::complex<double>;

// Divides bins 2 .. L/2 + 1 by q(k) (k the 1-based bin) and mirrors each bin
// below L/2 + 1 into bin L − k + 2 as its conjugate.
template <class Q> void divide_bins(std::vector<std::complex<float>>& x, int L, Q q)
{
    // Bin 1 is left out because its frequency is 0 and q would divide by it. With L = 8, bins 2, 3
    // and 4 are mirrored into 8, 7 and 6, while bin 5 is its own mirror. The conjugate symmetry is
    // what makes the back transform real.
    for (int k = 2; k <= L / 2 + 1; ++k) {
        const cd v = cd(x[std::size_t(k - 1)]) / q(k);
        x[std::size_t(k - 1)] = std::complex<float>(v);
        if (k < L / 2 + 1) x[std::size_t(L - k + 1)] = std::conj(x[std::size_t(k - 1)]);
    }
}

// Steps 1 to 6 of the ground displacement into x: the L real parts.
void integrate_twice(const float dt, const int n, const int L, std::span<const float> wave,
                     std::vector<std::complex<float>>& x, const float low_cut)
{
    x.assign(std::size_t(L), {});
    // Values beyond the wave stay zero from the assign above, which pads it to the transform
    // length.
    for (int k = 1; k <= std::min(n, L); ++k) x[std::size_t(k - 1)] = {wave[std::size_t(k - 1)], 0.0f};
    num::FFT_RADIX2(L, Vec1<std::complex<float>>(x.data(), x.size()), -1);
    const float factor = dt * float(L) / float(L);
    for (auto& v : x) v *= factor;
    const double h = FILTER_DAMPING, fc = FILTER_CORNER, cut = low_cut;
    // The record length in seconds sets the bin spacing: L = 1024 and dt = 0.01 give 10.24 s, so
    // bin 2 lies at about 0.098 Hz.
    const double span = double(L) * dt;
    // Each pass filters once and integrates once, so two passes turn acceleration into
    // displacement.
    for (int pass = 0; pass < 2; ++pass) {
        divide_bins(x, L, [&](int k) {
            const double f = (k - 1) / span;
            // Far above the corner r tends to 0 and the divisor to s, which is near 1 when f also
            // exceeds the cut. Far below, r * r dominates and the bin is suppressed before the
            // division by a small frequency can magnify it.
            const double r = fc / f, s = std::sqrt((cut / f) * (cut / f) + 1.0);
            return s * cd(1.0 - r * r, -2.0 * h * r);
        });
        divide_bins(x, L, [&](int k) { return cd(0.0, 2.0 * double(num::PI_SINGLE) * (k - 1) / span); });
        // The zero-frequency bin has no finite integral; clearing it removes the mean.
        x[0] = 0.0f;
    }
    num::FFT_RADIX2(L, Vec1<std::complex<float>>(x.data(), x.size()), 1);
    // The back transform's 1/(L·Δt): the forward one was scaled by Δt.
    const float back = float(1.0 / span);
    for (auto& v : x) v *= back;
}

}  // namespace

void GROUND_DISPLACEMENT(const float& dt, const int& n, const int& L, std::span<const float> wave,
                         std::span<float> ground, const float& low_cut)
{
    // On this return ground is left as the caller passed it.
    if (L < 2 || dt <= 0.0f) return;
    std::vector<std::complex<float>> x;
    integrate_twice(dt, std::min<int>(n, int(wave.size())), L, wave, x, low_cut);
    for (int i = 0; i < L && std::size_t(i) < ground.size(); ++i) ground[std::size_t(i)] = x[std::size_t(i)].real();
}

void WAVE_TO_DISPLACEMENT(int& status, std::span<float> wave, const float& dt, const int& n, const int& s,
                          const float& scale, float& largest, const float& low_cut)
{
    status = 0;
    largest = 0.0f;
    const int last = std::min<int>(n, int(wave.size()));
    // With n = 1000 and s = 200, the 800 values from index 200 on are replaced. A negative s
    // counts as 0.
    const int m = last - std::max(s, 0);
    if (m <= 0 || dt <= 0.0f) return;
    int L = 0;
    num::FFT_LENGTH(m, L);
    const std::span<float> part = wave.subspan(std::size_t(std::max(s, 0)), std::size_t(m));
    std::vector<std::complex<float>> x;
    integrate_twice(dt, std::min(m, L), L, part, x, low_cut);
    // Values past the transform length keep their old contents; the peak is taken after scaling.
    for (int i = 0; i < std::min(m, L); ++i) {
        part[std::size_t(i)] = x[std::size_t(i)].real() * scale;
        largest = std::max(largest, std::abs(part[std::size_t(i)]));
    }
}

void LOAD_GROUND_WAVES(const dyn::disp::DisplayCase& c, const std::array<int, 3>& switches,
                       std::array<std::vector<float>, 3>& store, std::array<GroundWave, 3>& waves, int& status)
{
    status = 1;
    const std::array<std::int32_t, 3> flags{switches[0], switches[1], switches[2]};
    for (int d = 0; d < 3; ++d) {
        // Reset first, so a direction that is switched off or fails to read is left with in_use
        // false and no values.
        waves[std::size_t(d)] = GroundWave{};
        if (switches[std::size_t(d)] != 1) continue;
        int n = 0, head = 1;
        float dt = 0.0f;
        std::string title;
        dyn::disp::READ_WAVE_HEADER(c, d + 1, n, dt, flags, head, title);
        if (head != 0 || n < 1) {
            status = 1;
            continue;
        }
        std::vector<float>& v = store[std::size_t(d)];
        v.assign(std::size_t(n), 0.0f);
        int read = 1, open_error = 0;
        dyn::disp::READ_WAVE_NORMALISED(c, read, d + 1, Vec1<float>(v), n, 0, dt, open_error);
        // Each attempted wave overwrites status, so an earlier failure is hidden by a later
        // success; in_use tells which directions were read.
        status = read;
        if (read != 0) continue;
        waves[std::size_t(d)] = GroundWave{std::span<const float>(v), dt, true};
    }
}

void ABSOLUTE_DISPLACEMENT_HISTORY(std::span<const float> relative, std::span<float> absolute,
                                   const float& time_step, const int& node_count, const int& step_count,
                                   const int& first_step, const std::array<float, 3>& max_acc,
                                   const std::array<GroundWave, 3>& waves, const float& low_cut,
                                   const float& incidence_degrees)
{
    if (node_count < 1 || step_count < 1) return;
    const std::size_t per_step = 3 * std::size_t(node_count);
    // Only whole steps present in both arrays are handled, which bounds every index below.
    const std::size_t steps = std::min({std::size_t(step_count), relative.size() / per_step, absolute.size() / per_step});

    // All directions are padded with zeros to the longest wave, so the rotation can combine X and
    // Y index by index.
    std::size_t nmax = 0;
    for (const GroundWave& w : waves)
        if (w.in_use) nmax = std::max(nmax, w.values.size());
    int L = 0;
    num::FFT_LENGTH(int(std::min<std::size_t>(nmax, std::size_t(num::FFT_LONGEST))), L);
    std::array<std::vector<float>, 3> wave, ground;
    for (std::size_t d = 0; d < 3; ++d) {
        wave[d].assign(nmax, 0.0f);
        ground[d].assign(std::size_t(L), 0.0f);
        if (waves[d].in_use) std::copy(waves[d].values.begin(), waves[d].values.end(), wave[d].begin());
    }
    if (incidence_degrees != 0.0f && nmax > 0) {
        // The angle is in degrees wherever it is typed or stored.
        const double a = double(incidence_degrees) * std::numbers::pi / 180.0;
        const float cs = float(std::cos(a)), sn = float(std::sin(a));
        for (std::size_t i = 0; i < nmax; ++i) {
            // Both old values are saved before either is overwritten. At 90 degrees X becomes -Y
            // and Y becomes the old X.
            const float x = wave[0][i], y = wave[1][i];
            wave[0][i] = cs * x - sn * y;
            wave[1][i] = sn * x + cs * y;
        }
    }
    for (std::size_t d = 0; d < 3; ++d)
        if (waves[d].in_use) GROUND_DISPLACEMENT(waves[d].dt, int(nmax), L, wave[d], ground[d], low_cut);

    const std::size_t first = std::min(std::size_t(std::max(first_step, 0)), steps);
    std::copy_n(relative.begin(), first * per_step, absolute.begin());
    float t = 0.0f;
    for (std::size_t k = first; k < steps; ++k) {
        // Time advances before use, so the first moving step is at time_step, not 0: with first =
        // 10 and a step of 0.02, step 10 is at 0.02.
        t += time_step;
        std::array<float, 3> g{};
        for (std::size_t d = 0; d < 3; ++d) {
            const float dt = waves[d].dt;
            if (!waves[d].in_use || dt == 0.0f || t <= 0.0f) continue;
            const auto& u = ground[d];
            // Element i of u belongs to time (i + 1) * dt. For dt = 0.01 and t = 0.025, m is 2 and
            // the result lies halfway between u[1] and u[2]. Below the first sample the line runs
            // from 0 at time 0.
            const long m = long(t / dt);
            float v = 0.0f;
            if (m < 1) v = u[0] * t / dt;
            else if (m >= L) v = u[std::size_t(L - 1)];
            else v = u[std::size_t(m - 1)] + (u[std::size_t(m)] - u[std::size_t(m - 1)]) * (t - float(m) * dt) / dt;
            g[d] = v * max_acc[d];
        }
        // Three values per node in the order X, Y, up-down, so i % 3 picks the direction.
        for (std::size_t i = 0; i < per_step; ++i) absolute[k * per_step + i] = relative[k * per_step + i] + g[i % 3];
    }
}

void TRIM_TEXT(std::string& text, const int& length)
{
    const std::size_t len = std::min(text.size(), std::size_t(std::max(length, 0)));
    std::size_t end = len;
    while (end > 0 && text[end - 1] == ' ') --end;
    // The string keeps its size; only one byte changes. "AB" followed by two blanks gets the NUL
    // at index 2, and a text with no trailing blank within length is unchanged.
    if (end < len) text[end] = '\0';
}

}  // namespace dynview
