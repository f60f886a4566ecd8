/*
 * Computes a harmonic response curve over a range of periods by summing complex modes.
 * FREQUENCY_RESPONSE reads the modes, builds a load of six values per node from either a single
 * force or the mass file, and passes both to COMPLEX_MODE_RESPONSE, which fills the caller's
 * arrays. Status carries the first failure back, and nothing is written to the curves before every
 * check has passed.
 */
#include "presenter/shell/frequency_response.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

#include "display/display_case.h"
#include "structure/eigen/complex_mode_tables.h"
#include "platform/recio/recio.h"

namespace dynview {

namespace {

constexpr float TWO_PI_SINGLE = 6.283184f;
constexpr double GRAVITY = 980.0;   // weight to mass [cm/s²]
constexpr int MASS_UNIT = 5;

using cl = std::complex<long double>;

}  // namespace

void COMPLEX_MODE_RESPONSE(const ComplexModes& m, std::span<const double> load, const int& r, const int& s,
                           const float& Ta, const float& Tb, const int& n, int& c, std::span<double> H,
                           std::span<double> phase, std::span<double> period, int& status)
{
    // Status stays 2 through every early return below and becomes 0 only after the last point is
    // written.
    status = 2;
    const std::size_t N = std::size_t(std::max(m.N, 0)), M = std::size_t(std::max(m.M, 0));
    if (r < 1 || std::size_t(r) > M || s < 1 || s > 6 || n < 1) return;
    const std::size_t points = std::size_t(n) + 1;
    if (H.size() < points || phase.size() < points || period.size() < points || load.size() < 6 * M) return;
    if (m.lr.size() < N || m.li.size() < N || m.d_re.size() < N || m.d_im.size() < N ||
        m.shape_re.size() < N * M * 6 || m.shape_im.size() < N * M * 6)
        return;
    // The caller's count is lowered here, so it learns how many modes really entered the sum.
    if (c > m.N) c = m.N;
    const std::size_t used = std::size_t(std::max(c, 0));
    std::vector<cl> Y(used), lambda(used);
    // Everything independent of frequency is folded into Y and lambda once per mode, leaving one
    // short sum per period.
    for (std::size_t k = 0; k < used; ++k) {
        const double* a = m.shape_re.data() + k * M * 6;
        const double* b = m.shape_im.data() + k * M * 6;
        long double ap = 0.0L, bp = 0.0L;
        for (std::size_t i = 0; i < M * 6; ++i) {
            ap += (long double)a[i] * load[i];
            bp += (long double)b[i] * load[i];
        }
        const cl R = cl(ap, bp) / cl(m.d_re[k], m.d_im[k]);
        // Six freedoms per node, both numbers 1-based: r = 2, s = 3 gives (2 - 1) * 6 + 3 - 1 = 8.
        const std::size_t at = (std::size_t(r) - 1) * 6 + std::size_t(s) - 1;
        Y[k] = cl(a[at], b[at]) * R;
        lambda[k] = cl(m.lr[k], m.li[k]);
    }
    for (std::size_t j = 0; j < points; ++j) {
        // Both ends are included: Ta = 0.1, Tb = 1.1, n = 10 puts j = 3 at 0.4 and j = 10 at 1.1.
        const float T = Ta + float(j) * (Tb - Ta) / float(n);
        const long double w = (long double)(TWO_PI_SINGLE / T);
        cl h = 0.0L;
        for (std::size_t k = 0; k < used; ++k)
            h += Y[k] / (cl(0.0L, w) - lambda[k]) + std::conj(Y[k]) / (cl(0.0L, w) - std::conj(lambda[k]));
        H[j] = double(std::sqrt(h.real() * h.real() + h.imag() * h.imag()));
        phase[j] = double(std::atan(h.real() / h.imag()));
        period[j] = T;
    }
    status = 0;
}

void FREQUENCY_RESPONSE(const dyn::ResultCase& files, const dyn::disp::DisplayCase& c, int& status,
                        std::span<double> H, std::span<double> phase, std::span<double> period, const float& A,
                        const int& n, const int& r, const int& s, const int& p, const int& q, const int& load_kind,
                        const float& Ta, const float& Tb, int& modes_used)
{
    int M = 0, N = 0;
    // The first call, with empty spans, only obtains M and N; the second fills arrays sized from
    // them.
    dyn::READ_COMPLEX_EIGEN(files, 0, M, N, status, {}, {}, {}, {}, {}, {});
    if (status != 0) return;
    const std::size_t nn = std::size_t(N), mm = std::size_t(M);
    std::vector<double> lr(nn), li(nn), sr(nn * mm * 6), si(nn * mm * 6), dr(nn), di(nn);
    dyn::READ_COMPLEX_EIGEN(files, 1, M, N, status, lr, li, sr, si, dr, di);
    if (status != 0) return;
    // Checked before the branch because both kinds of load use q as an index.
    if (q < 1 || q > 6) {
        status = 2;
        return;
    }
    std::vector<double> load(mm * 6, 0.0);
    if (load_kind == 1) {
        if (p < 1 || p > M) {
            status = 2;
            return;
        }
        load[(std::size_t(p) - 1) * 6 + std::size_t(q) - 1] = A;
    } else {
        int error = 0;
        dyn::disp::OPEN_KIND_FILE(c, dyn::disp::KIND_MASS, MASS_UNIT, error);
        if (error != 0) {
            status = error;
            return;
        }
        int32_t count = 0;
        bool ok = recio::try_read(MASS_UNIT, "*", count).ok() && count >= 0;
        for (int32_t k = 0; ok && k < count; ++k) {
            int32_t node = 0;
            double skipped = 0.0, weight = 0.0;
            ok = recio::try_read(MASS_UNIT, "*", node, skipped, weight).ok();
            // A weight of 1960 gives a mass of 2 and so a force of 2A. Nodes outside the model are
            // read past, and a repeated node keeps its last weight.
            if (ok && node >= 1 && node <= M) load[(std::size_t(node) - 1) * 6 + std::size_t(q) - 1] = weight / GRAVITY * A;
        }
        // Closed before ok is tested, so a failed read also releases the unit.
        recio::try_close(MASS_UNIT);
        if (!ok) {
            status = 1;
            return;
        }
    }
    // N comes before M here, the reverse of the reader's arguments. The spans view the local
    // vectors, which outlive the call.
    const ComplexModes modes{N, M, lr, li, sr, si, dr, di};
    COMPLEX_MODE_RESPONSE(modes, load, r, s, Ta, Tb, n, modes_used, H, phase, period, status);
}

void MAX_ABS_DOUBLE(float& result, std::span<const double> values, const int& count)
{
    double largest = 0.0;
    const std::size_t k = std::min(values.size(), std::size_t(std::max(count, 0)));
    // Starting from 0 makes an empty range give 0; a NaN never replaces the largest value, since
    // its comparison is false.
    for (std::size_t i = 0; i < k; ++i) largest = std::max(largest, std::abs(values[i]));
    result = float(largest);
}

}  // namespace dynview
