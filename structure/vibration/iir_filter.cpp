/*
 * Designs elliptic digital filters and runs them sample by sample as a cascade of second-order
 * sections. The design infers the band type from the edges, reduces the data to a normalised
 * low-pass, finds the lowest order from its starting estimate that gives enough attenuation, and
 * places poles and zeros with Jacobi elliptic functions. The roots are then mapped to the z plane
 * and split into sections. The result goes into the global IIR_filter, which the filter step
 * reads, so a design has to come first and the caller's delay line has to be cleared with mode 1
 * before samples are passed. A failed design sets the section count and gain to 0, which turns
 * finite input into 0.
 */
#include "structure/vibration/iir_filter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "structure/casefiles/message_log.h"
#include "platform/num/constants.h"

namespace dyn {

IirFilterRecord IIR_filter;

namespace {

using cplx = std::complex<double>;

constexpr double kPi = num::FLOAT_PI;
constexpr double kEps = 9.9999998245167e-15;        // 1.0e-14 in single precision
constexpr double kDb = 4.3429448190325175;          // 10 / ln 10
// The means converge quadratically, so a few steps do for ordinary moduli. For a modulus of 1 the
// difference merely halves each time, is still about 2e-6 after 19 steps, and counts as not
// converged.
constexpr int kMaxMeanSteps = 19;

// The design uses 0, which is not in this list, for edges that fit no type.
enum FilterType { kLowPass = 1, kBandPass = 2, kHighPass = 3, kBandStop = 4 };

// Names are ten characters wide to fill the A10 field of the log line.
const char* type_name(int type)
{
    switch (type) {
    case kLowPass: return " Low Pass ";
    case kBandPass: return "Band Pass ";
    case kHighPass: return "High Pass ";
    default: return "Band Stop ";
    }
}

// Arithmetic-geometric mean sequences from a0 = 1, b = k', c = k; the
// descending transformation of the Jacobi functions walks them back.
struct MeanSequence {
    // Both grow together, so c[j] and a[j] belong to the same step and the last index m is the
    // number of steps taken.
    std::vector<double> a, c;   // a(0..m), c(0..m)
    bool converged = false;
};

MeanSequence mean_sequence(double k)
{
    MeanSequence s;
    // The max keeps rounding in 1 - k * k from handing sqrt a negative number when k is close to
    // 1.
    double a = 1.0, b = std::sqrt(std::max(0.0, 1.0 - k * k)), c = k;
    s.a.push_back(a);
    s.c.push_back(c);
    for (int i = 0; i < kMaxMeanSteps; ++i) {
        if (std::abs(c) <= kEps) {
            s.converged = true;
            return s;
        }
        // The new a, c and b are all formed from the old a and b, so a may be overwritten only
        // after b.
        const double an = 0.5 * (a + b);
        c = 0.5 * (a - b);
        b = std::sqrt(a * b);
        a = an;
        s.a.push_back(a);
        s.c.push_back(c);
    }
    // The loop tests c before each step, so the value left by the last step still has to be tested
    // here.
    s.converged = std::abs(c) <= kEps;
    return s;
}

// sn, cn, dn of u with modulus k, by the descending transformation.
void jacobi(double u, double k, const MeanSequence& s, double& sn, double& cn, double& dn)
{
    const std::size_t m = s.a.size() - 1;
    // Starts from the amplitude 2^m a_m u at the far end of the sequence, where the modulus has
    // practically vanished. With k = 0 there are no steps, m is 0 and the results are plain sin u
    // and cos u.
    double phi = std::ldexp(s.a[m] * u, static_cast<int>(m));
    for (std::size_t j = m; j >= 1; --j) {
        double t = s.c[j] / s.a[j] * std::sin(phi);
        if (std::abs(t) < kEps) t = 0.0;
        // One step back: sin(2 phi[j-1] - phi[j]) = (c[j] / a[j]) sin phi[j], solved for phi[j-1].
        // The clamp keeps rounding from pushing asin out of its domain.
        phi = 0.5 * (phi + std::asin(std::clamp(t, -1.0, 1.0)));
    }
    sn = std::sin(phi);
    cn = std::cos(phi);
    dn = std::sqrt(std::max(0.0, 1.0 - k * k * sn * sn));
}

// Carlson's symmetric integral R_F, by duplication.
double carlson_rf(double x, double y, double z)
{
    // Arguments must be non-negative with at most one of them zero. Each duplication leaves the
    // integral unchanged and divides the differences between the arguments by four, so the cap of
    // 200 is only a backstop.
    for (int i = 0; i < 200; ++i) {
        const double mu = (x + y + z) / 3.0;
        const double dx = 1.0 - x / mu, dy = 1.0 - y / mu, dz = 1.0 - z / mu;
        // dx + dy + dz is 0, which removes the first-order term of the series. The neglected terms
        // are of sixth order in the deviations, far below double precision at 1e-10.
        if (std::max({std::abs(dx), std::abs(dy), std::abs(dz)}) < 1e-10) {
            const double e2 = dx * dy - dz * dz, e3 = dx * dy * dz;
            return (1.0 - e2 / 10.0 + e3 / 14.0 + e2 * e2 / 24.0 - 3.0 * e2 * e3 / 44.0) / std::sqrt(mu);
        }
        const double sx = std::sqrt(x), sy = std::sqrt(y), sz = std::sqrt(z);
        const double l = sx * sy + sy * sz + sz * sx;
        x = 0.25 * (x + l);
        y = 0.25 * (y + l);
        z = 0.25 * (z + l);
    }
    return 1.0 / std::sqrt((x + y + z) / 3.0);
}

// Incomplete elliptic integral of the first kind F(phi, k), 0 <= phi <= pi/2.
double elliptic_f(double phi, double k)
{
    const double s = std::sin(phi), c = std::cos(phi);
    // At phi = pi/2 the first argument is practically 0, which R_F allows, and the result is the
    // complete integral K(k).
    return s * carlson_rf(c * c, 1.0 - k * k * s * s, 1.0);
}

// Coefficients of prod (1 - r z^-1) in powers of z^-1 (real parts: the roots
// come in conjugate pairs).
std::vector<double> polynomial(const std::vector<cplx>& roots)
{
    std::vector<cplx> p{1.0};
    for (const cplx& r : roots) {
        p.push_back(0.0);
        // Runs from the highest power down so that p[j - 1] is still the value before this root.
        // The roots 0.5 + 0.5i and 0.5 - 0.5i give 1, -1, 0.5.
        for (std::size_t j = p.size() - 1; j >= 1; --j) p[j] -= r * p[j - 1];
    }
    std::vector<double> out(p.size());
    for (std::size_t j = 0; j < p.size(); ++j) out[j] = p[j].real();
    return out;
}

// Second- or first-order factors (first, second coefficient) of the roots
// with imaginary part >= 0, in the order of the roots.
std::vector<std::pair<double, double>> factors(const std::vector<cplx>& roots)
{
    std::vector<std::pair<double, double>> f;
    for (const cplx& r : roots) {
        // The lower root of a conjugate pair is skipped because the upper one yields the factor
        // for both. Real roots pass, each with a first-order factor of its own.
        if (r.imag() <= -kEps) continue;
        double second = 0.0, first = 0.0;
        SECTION_FROM_ROOT(r.real(), r.imag(), kEps, second, first);
        f.emplace_back(first, second);
    }
    return f;
}

void data_error(int& error)
{
    error = 1;
    log_format("(2A)", " ** データエラー", "　フィルターデータを再設定して下さい。** ");
}

}  // namespace

// Complete elliptic integral by the arithmetic-geometric mean: b1 is the complementary modulus and
// x is pi, so the result is pi / (2 a) at the common mean. For k = 0.5, b1 = 0.8660 leads to a =
// 0.93181 and K = 1.68575. error is set on failure but not cleared on success, and result then
// keeps its old value, so callers pass error as 0 and test it before using the result.
void FILTER_ELLIPTIC_K(const double& b1, const double& c1, const double& eps, const double& x, double& result,
                       int& steps, const int& /*unused*/, int& error)
{
    double a_prev = 1.0, b = b1, c = c1;
    for (int i = 1; i <= kMaxMeanSteps; ++i) {
        const double a = 0.5 * (a_prev + b);
        const double b_next = std::sqrt(a_prev * b);
        c = 0.5 * (a_prev - b);
        if (c <= eps) {
            result = 0.5 * x / a;
            steps = i + 1;
            return;
        }
        a_prev = a;
        b = b_next;
    }
    error = 1;
    log_format("(1X,2A)", " Value of variable test is too small", "or your accuracy insufficient");
}

// Modulus from the nome by theta series, with 0 < q < 1: s3 becomes 1 + 2(q + q^4 + q^9 + ...) and
// s2 becomes 1 + q^2 + q^6 + .... The exponents grow quadratically, so few terms count: for q =
// 0.018 the series give k = 0.5.
void FILTER_NOME_MODULUS(const double& q, const double& eps, double& k)
{
    double s3 = 0.0, s2 = 0.0;
    for (int n = 1; n < 1000; ++n) {
        const double p = std::pow(q, static_cast<double>(n) * n);
        if (p <= eps) break;
        s3 += p;
    }
    for (int n = 1; n < 1000; ++n) {
        const double p = std::pow(q, static_cast<double>(n) * (n + 1));
        if (p <= eps) break;
        s2 += p;
    }
    s3 = 1.0 + 2.0 * s3;
    s2 = 1.0 + s2;
    k = 4.0 * std::sqrt(q) * (s2 / s3) * (s2 / s3);
}

// Coefficients of z^-1 and z^-2 for one root. An imaginary part of at least eps stands for a
// conjugate pair, anything below it for a single real root, so callers must drop the lower root of
// a pair first.
void SECTION_FROM_ROOT(const double& re, const double& im, const double& eps, double& second, double& first)
{
    if (im >= eps) {
        second = re * re + im * im;
        first = -2.0 * re;
    } else {
        second = 0.0;
        first = -re;
    }
}

void DESIGN_IIR_FILTER(const int& /*unused*/, const double& Rp, const double& fs, const double& fl,
                       const double& fh, const double& fst, const double& As, int& order, int& sections,
                       int& error, const int& slot)
{
    error = 0;
    order = 0;
    sections = 0;
    IirFilterRecord& f = IIR_filter;
    log_format("(///A)", "***** IIR デジタルフィルタの設計*****");
    log_format("(A,F16.3)", "通過域の許容偏差(dB)                 :", Rp);
    log_format("(A,F16.3)", "サンプリング周波数(Hz)               :", fs);
    log_format("(A,F16.3)", "通過域（阻止域)の低いエッジ周波数(Hz):", fl);
    log_format("(A,F16.3)", "通過域(阻止域)の高いエッジ周波数(Hz) :", fh);
    log_format("(A,F16.3)", "阻止域（通過域）のエッジ周波数(Hz)   :", fst);
    log_format("(A,F16.3)", "阻止域における減衰量(dB)             :", As);
    // Empties the part of the record that the filter step relies on; the coefficients, polynomials
    // and roots stay as they are.
    auto fail_record = [&] {
        f.n_sections = 0;
        f.gain = 0.0;
    };

    // A design needs a ripple, an attenuation, a sampling rate and a stop
    // edge; the stop edge derived from an order is not offered.
    if (!(Rp > 0.0) || !(As > 0.0) || !(fs > 0.0) || fst < -Rp || (slot != 1 && slot != 2)) {
        fail_record();
        return data_error(error);
    }
    const double fn = 0.5 * fs;
    double lo = fl, hi = fh;
    int type = 0;
    // Edges given in descending order ask for a band-stop, and the stop edge must then lie
    // strictly between them. In ascending order the position of the stop edge decides further down
    // between band-pass and band-stop.
    if (hi < lo) {
        std::swap(lo, hi);
        type = kBandStop;
        if (fst >= fn || fst <= 0.0 || fst <= lo || fst >= hi) type = 0;
    } else if (hi == lo) {
        type = 0;
    } else if (lo <= 0.0) {
        // An edge at or below 0 leaves one transition, so the filter is a low-pass; an upper edge
        // at or beyond fs/2 likewise makes a high-pass.
        lo = 0.0;
        type = (fst <= hi || fst >= fn) ? 0 : kLowPass;
    } else if (hi >= fn) {
        hi = fn;
        type = (fst <= 0.0 || fst >= lo) ? 0 : kHighPass;
    } else if (fst >= fn || fst <= 0.0 || fst == lo || fst == hi) {
        type = 0;
    } else {
        type = (fst < lo || fst > hi) ? kBandPass : kBandStop;
    }
    if (type == 0) {
        fail_record();
        return data_error(error);
    }

    // Prewarped edges and the normalised stop edge.
    const bool band = type == kBandPass || type == kBandStop;
    // T scales the bilinear transformation so that the pass edge lands on 1. For a low-pass lo is
    // 0 here, so the difference is the pass edge itself.
    const double T = type == kHighPass ? std::tan(kPi * lo / fs) : std::tan(kPi * (hi - lo) / fs);
    // Cosine of the frequency that the band transformations map to the middle of the band. Edges
    // of 10 and 20 at fs = 100 give 0.5878 / 0.9511 = 0.618.
    const double centre = band ? std::cos(kPi * (hi + lo) / fs) / std::cos(kPi * (hi - lo) / fs) : 0.0;
    // Stop edge in units of the pass edge. Low-pass with 5 and 7 at fs = 100: 0.2235 / 0.1584 =
    // 1.411. Band-pass with 10, 20 and 5: magnitude 3.317.
    double omega_s = band ? (centre - std::cos(2.0 * kPi * fst / fs)) / (T * std::sin(2.0 * kPi * fst / fs))
                          : std::tan(kPi * fst / fs) / T;
    omega_s = std::abs(omega_s);
    // These types come from the low-pass by s -> 1/s. A high-pass with edges 20 and 15 has the
    // ratio 0.701, which becomes 1.426.
    if (type == kHighPass || type == kBandStop) omega_s = 1.0 / omega_s;
    // The stop edge has to lie beyond the pass edge for k to be below 1; a NaN or an infinite
    // ratio is refused too.
    if (!(omega_s > 1.0) || !std::isfinite(omega_s)) {
        fail_record();
        return data_error(error);
    }
    const double k = 1.0 / omega_s;

    log_format("(/16X,A,A10)", "設計フィルター:", type_name(type));
    log_format("(/16X,A,F10.5,A)", "ATTENUATION IN PASS:", Rp, " dB");
    if (band) {
        log_format("(/16X,A,2F10.5,A)", "FREQUENCY IN PASS:", lo, hi, " Hz");
        log_format("(16X,A,F10.5,A)", "FREQUENCY IN STOP:", fst, " Hz");
    } else {
        // Turns the normalised edges back into Hz as a check on the prewarping; dividing by
        // omega_s undoes the inversion of the high-pass.
        const double pass = fs / kPi * std::atan(T);
        const double stop = fs / kPi * std::atan(type == kLowPass ? T * omega_s : T / omega_s);
        log_format("(/16X,A,F10.5,A)", "FREQUENCY IN PASS:", pass, " Hz");
        log_format("(16X,A,F10.5,A)", "FREQUENCY IN STOP:", stop, " Hz");
    }
    log_format("(16X,A,F11.5,A)", "SAMPLING FREQUENCY:", fs, " Hz");

    // Order: the first N from the estimate whose stop-band attenuation
    // reaches As.
    const double eps = std::sqrt(std::pow(10.0, Rp / 10.0) - 1.0);
    const double kp = std::sqrt(1.0 - k * k);
    int steps = 0, unused_arg = 0;
    double K = 0.0, Kp = 0.0;
    FILTER_ELLIPTIC_K(kp, k, kEps, kPi, K, steps, unused_arg, error);
    if (error == 0) FILTER_ELLIPTIC_K(k, kp, kEps, kPi, Kp, steps, unused_arg, error);
    if (error != 0) return fail_record();
    const double estimate = 2.0 * std::log(4.0 * std::pow(10.0, As / 20.0) / eps) *
                                std::log(std::abs(8.0 / (omega_s - 1.0))) / (kPi * kPi) + 1.0;
    // The cap comes before the conversion so that a huge estimate fits an int, and the floor
    // handles wide transitions, where the logarithm turns negative. Rp = 1, As = 40 and omega_s =
    // 1.411 give 5.01, so the search starts at N = 5.
    int N = std::max(1, static_cast<int>(std::min(estimate, 1000.0)));
    double k1 = 0.0, attained = 0.0;
    for (;; ++N) {
        // Degree equation of the elliptic filter: K1'/K1 = N K'/K, so raising N shrinks the nome
        // and k1, and the attenuation grows.
        const double q1 = std::exp(-kPi * N * Kp / K);
        FILTER_NOME_MODULUS(q1, kEps, k1);
        attained = 10.0 * std::log10(1.0 + (eps / k1) * (eps / k1));
        // The second condition ends the search at an order that needs more than kMaxSections
        // sections, so the check before storing reports the overflow.
        if (attained >= As || N >= 2 * IirFilterRecord::kMaxSections + 1) break;
    }
    log_format("(16X,A,F10.5,A)", "MINIMUM ATTENUATION IN STOP:", attained, " dB");

    // Analog prototype, pass edge 1.
    const MeanSequence seq_k = mean_sequence(k);
    const double k1p = std::sqrt(std::max(0.0, 1.0 - k1 * k1));
    double K1 = 0.0;
    FILTER_ELLIPTIC_K(k1p, k1, kEps, kPi, K1, steps, unused_arg, error);
    if (error != 0 || !seq_k.converged) {
        if (error == 0) {
            error = 1;
            log_format("(1X,2A)", " Value of variable test is too small", "or your accuracy insufficient");
        }
        return fail_record();
    }
    // Shift of the poles off the imaginary axis, set by the ripple: a smaller eps gives a larger
    // angle and moves them further left.
    const double up = K / (N * K1) * elliptic_f(std::atan(1.0 / eps), k1p);
    const MeanSequence seq_kp = mean_sequence(kp);
    double s0 = 0.0, c0 = 0.0, d0 = 0.0;
    jacobi(up, kp, seq_kp, s0, c0, d0);
    std::vector<cplx> poles, zeros;
    int infinite_zeros = N;
    for (int i = 0; i < (N + 1) / 2; ++i) {
        // N = 5 gives u = 4K/5, 2K/5 and 0, N = 4 gives 3K/4 and K/4. The final 0 of an odd order
        // produces the real pole.
        const double u = (N - 1 - 2 * i) * K / N;
        double sn = 0.0, cn = 0.0, dn = 0.0;
        jacobi(u, k, seq_k, sn, cn, dn);
        // The middle point of an odd order has sn = 0 and no finite zero; skipping it avoids the
        // division and leaves one zero at infinity.
        if (i < N / 2) {
            const double w = 1.0 / (k * sn);
            zeros.emplace_back(0.0, w);
            zeros.emplace_back(0.0, -w);
            infinite_zeros -= 2;
        }
        const double den = c0 * c0 + (k * sn * s0) * (k * sn * s0);
        const cplx p(-c0 * s0 * cn * dn / den, sn * d0 / den);
        poles.push_back(p);
        // The real pole is entered once, without a conjugate, or the filter would gain an order.
        if (std::abs(p.imag()) >= kEps) poles.push_back(std::conj(p));
    }
    f.analog_poles = poles;
    f.analog_zeros = zeros;

    // Digital roots. A zero at infinity of the prototype is carried as such
    // through the inversion of the high-pass and band-stop.
    const bool invert = type == kHighPass || type == kBandStop;
    auto to_z = [&](cplx s, bool infinite, std::vector<cplx>& out) {
        // Inversion comes before the mapping to z: a zero at infinity becomes s = 0, which no
        // longer needs the special cases below.
        if (invert) {
            if (infinite) {
                s = 0.0;
                infinite = false;
            } else {
                s = 1.0 / s;
            }
        }
        if (!band) {
            // Bilinear transformation; s at infinity lands on z = -1, that is on fs/2.
            out.push_back(infinite ? cplx(-1.0) : (1.0 + s * T) / (1.0 - s * T));
            return;
        }
        // Limit of the quadratic below as s grows: z^2 = 1, one root at frequency 0 and one at
        // fs/2.
        if (infinite) {
            out.emplace_back(1.0);
            out.emplace_back(-1.0);
            return;
        }
        // Each prototype root gives the two solutions of z^2 - 2 mu z + q = 0, which doubles the
        // order of band filters.
        const cplx mu = centre / (1.0 - s * T), q = (1.0 + s * T) / (1.0 - s * T);
        const cplx root = std::sqrt(mu * mu - q);
        out.push_back(mu + root);
        out.push_back(mu - root);
    };
    std::vector<cplx> zp, zz;
    for (const cplx& p : poles) to_z(p, false, zp);
    for (const cplx& z : zeros) to_z(z, false, zz);
    // Zeros at infinity go in last, which in a low-pass or high-pass pairs them with the real pole
    // when the sections are formed.
    for (int i = 0; i < infinite_zeros; ++i) to_z(0.0, true, zz);
    f.z_poles = zp;
    f.z_zeros = zz;

    // Polynomials and gain.
    std::vector<double> B = polynomial(zp), A = polynomial(zz);
    // Each reference is the point that maps to s = 0 of the prototype: z = 1, z = -1, or the
    // centre of the pass band on the unit circle.
    const cplx reference = type == kLowPass || type == kBandStop ? cplx(1.0)
                           : type == kHighPass ? cplx(-1.0)
                                               : cplx(centre, std::sqrt(std::max(0.0, 1.0 - centre * centre)));
    // At s = 0 an odd order has gain 1 and an even one sits at the bottom of its ripple, 0.891 for
    // Rp = 1.
    const double target = (N % 2 == 1) ? 1.0 : std::pow(10.0, -Rp / 20.0);
    // |H| at the reference point from the roots: the expanded polynomials
    // lose digits there (poles crowd near z = 1 in a narrow band).
    cplx ratio = 1.0;
    for (const cplx& z : zz) ratio *= 1.0 - z / reference;
    for (const cplx& p : zp) ratio /= 1.0 - p / reference;
    const double h = std::abs(ratio);
    const double gain = h > 0.0 ? target / h : 0.0;
    for (double& a : A) a *= gain;
    const int digital_order = static_cast<int>(B.size()) - 1;

    // Sections.
    const auto pf = factors(zp), zf = factors(zz);
    // The counts can differ: a band-pass from N = 5 has zeros at 1 and -1 with a factor each, 6 in
    // all, while its 10 poles may form 5 pairs.
    const int n = static_cast<int>(std::max(pf.size(), zf.size()));

    log_format("(///21X,A,I4/)", "フィルタの次数：", digital_order);
    log_format("(11X,A/)", "分母の係数Ｂ（ｊ）　　　　分子の係数Ａ（ｊ）");
    for (int j = 0; j <= digital_order; ++j)
        log_format("(6X,I4,5X,F12.5,10X,F12.5)", j, B[static_cast<std::size_t>(j)], A[static_cast<std::size_t>(j)]);
    log_format("(///21X,A,10X,A//)", "極", "２次形式表現による係数");
    log_format("(11X,4A/)", "    実数部　　　", "虚数部　　　 　　　　", "１次の係数　",
               "２次の係数    root(z(1,J)**2+z(2,J)**2)");
    for (const cplx& p : zp) {
        if (p.imag() <= -kEps) continue;
        double second = 0.0, first = 0.0;
        SECTION_FROM_ROOT(p.real(), p.imag(), kEps, second, first);
        log_format("(11X,2F12.8,10X,3F12.8)", p.real(), p.imag(), first, second, std::abs(p));
    }
    log_format("(///21X,A,10X,A/)", "零点", "２次形式表現による係数");
    log_format("(11X,4A/)", "    実数部　　　", "虚数部　　　　　　　", "１次の係数　", "２次の係数");
    for (const cplx& z : zz) {
        if (z.imag() <= -kEps) continue;
        double second = 0.0, first = 0.0;
        SECTION_FROM_ROOT(z.real(), z.imag(), kEps, second, first);
        log_format("(11X,2F12.8,10X,2F12.8)", z.real(), z.imag(), first, second);
    }
    log_format("(///11X,A,F12.8,I4)", "縦続形構成の利得定数　Ｈ（０）＝", gain, n);

    // Set before the size check, so on overflow the caller still learns which order and section
    // count were needed.
    order = digital_order;
    sections = n;
    if (n > IirFilterRecord::kMaxSections) {
        log_format("(//A,2I4)", " 引数がオーバーしました。", n, IIR_DELAY_LENGTH);
        error = 1;
        return fail_record();
    }
    for (int j = 1; j <= n; ++j) {
        const auto q = static_cast<std::size_t>(j - 1);
        // A missing factor is stored as zeros, which makes it 1. The coefficients are without the
        // gain, unlike A, because the filter step multiplies by it once at the end.
        f.coef(1, j, slot) = q < pf.size() ? pf[q].first : 0.0;
        f.coef(2, j, slot) = q < pf.size() ? pf[q].second : 0.0;
        f.coef(3, j, slot) = q < zf.size() ? zf[q].first : 0.0;
        f.coef(4, j, slot) = q < zf.size() ? zf[q].second : 0.0;
    }
    f.n_sections = n;
    f.gain = gain;
    f.order = digital_order;
    f.B = std::move(B);
    f.A = std::move(A);
    log_format("(//A)", " フィルター設計終了");
}

// Mode 1 clears the delay line, mode 2 filters one sample. The caller owns the line, so several
// signals can share a design as long as each has its own; the coefficients come from slot 1.
void APPLY_IIR_FILTER(const int& mode, const double& x, double& y, Vec1<double> delay)
{
    const IirFilterRecord& f = IIR_filter;
    const int n = std::clamp(f.n_sections, 0, IirFilterRecord::kMaxSections);
    // The required length follows the current design: 3 sections need 7 entries. A shorter line is
    // left untouched in either mode.
    if (delay.size() < static_cast<std::size_t>(2 * n + 1)) {
        if (mode >= 2) y = 0.0;
        return;
    }
    if (mode < 2) {
        for (int k = 1; k <= 2 * n + 1; ++k) delay(k) = 0.0;
        return;
    }
    double in = x;
    for (int j = 1; j <= n; ++j) {
        double& w1 = delay(2 * j - 1);
        double& w2 = delay(2 * j);
        // Direct form II: w0 takes the feedback of the two stored values, and the output combines
        // w0 with the same two, so a section needs two entries for both its poles and zeros.
        const double w0 = in - f.coef(1, j, 1) * w1 - f.coef(2, j, 1) * w2;
        const double out = w0 + f.coef(3, j, 1) * w1 + f.coef(4, j, 1) * w2;
        // w2 has to take the old w1 before w1 is overwritten, or both entries would hold the
        // newest value.
        w2 = w1;
        w1 = w0;
        in = out;
    }
    y = f.gain * in;
}

}  // namespace dyn
