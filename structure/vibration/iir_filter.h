// structure/vibration/iir_filter.h, namespace dyn
// The recursive (IIR) digital filter through which the semi-active dampers
// watch their relative velocity: an elliptic design digitised by the
// bilinear transform with prewarped band edges, realised as a cascade of at
// most 20 second-order sections, and the per-sample cascade step that runs
// on each client's own delay line.
#pragma once

#include <array>
#include <cassert>
#include <complex>
#include <cstdint>
#include <vector>

#include "platform/num/array.h"

namespace dyn {

// The filter record: written by the design, read by the step. Section j of
// slot s is H_j(z) = (1 + a1 z^-1 + a2 z^-2) / (1 + b1 z^-1 + b2 z^-2); a
// first-order section has a2 = b2 = 0. The cascade output is H(0) times the
// last section's output.
struct IirFilterRecord {
    static constexpr int kMaxSections = 20;
    static constexpr int kSlots = 2;
    int32_t n_sections = 0;
    // coef(k, j, slot): k = 1 b1, 2 b2, 3 a1, 4 a2.
    std::array<double, 4 * kMaxSections * kSlots> coef_words{};
    double gain = 0.0;               // H(0)
    int32_t order = 0;               // N of the digital filter
    std::vector<double> B, A;        // B(0..N), B(0) = 1; A(0..N), A(0) = H(0)
    // Work tables of the last design (kept for its echo).
    std::vector<std::complex<double>> analog_poles, analog_zeros;
    std::vector<std::complex<double>> z_poles, z_zeros;

    double& coef(int k, int j, int slot)
    {
        assert(k >= 1 && k <= 4 && j >= 1 && j <= kMaxSections && slot >= 1 && slot <= kSlots);
        return coef_words[static_cast<std::size_t>((k - 1) + 4 * (j - 1) + 4 * kMaxSections * (slot - 1))];
    }
    double coef(int k, int j, int slot) const { return const_cast<IirFilterRecord*>(this)->coef(k, j, slot); }
    void reset() { *this = IirFilterRecord{}; }
    bool operator==(const IirFilterRecord&) const = default;
};
extern IirFilterRecord IIR_filter;

// Reals of the delay line of the largest filter: two per section, one spare.
inline constexpr int IIR_DELAY_LENGTH = 2 * IirFilterRecord::kMaxSections + 1;

// DESIGN_IIR_FILTER  Designs the filter into IIR_filter and echoes it on the
// message log. Low-pass when fl <= 0; high-pass when fh >= fs/2; band-pass
// or band-stop otherwise (fh < fl: the edges swap, band-stop). The order is
// the smallest, from the usual estimate upward (at least 1), whose elliptic
// response reaches As in the stop band with ripple Rp in the pass band. The
// gain makes |H| = 1 at the reference point for odd orders and 10^(-Rp/20)
// for even ones (z = 1 for low-pass and band-stop, z = -1 for high-pass, the
// band centre for band-pass).
//
// unused    in   not read.
// Rp        in   pass-band ripple [dB], > 0.
// fs        in   sampling frequency [Hz], > 0.
// fl, fh    in   low and high edge [Hz]; the damper's low-pass: 0 and fc.
// fst       in   stop-band edge [Hz]; must lie on the stop side of the band
//                and strictly inside (0, fs/2).
// As        in   stop-band attenuation [dB].
// order     out  N of the digital filter.
// sections  out  number of sections n.
// error     out  0 designed; 1 data error (edges inconsistent, no stop edge,
//                fs not positive), a mean sequence that does not converge,
//                or more than 20 sections (the record then holds no usable
//                filter: n_sections 0). Each with its log line.
// slot      in   1 or 2: the coefficient slot written.
void DESIGN_IIR_FILTER(const int& unused, const double& Rp, const double& fs, const double& fl,
                       const double& fh, const double& fst, const double& As, int& order, int& sections,
                       int& error, const int& slot);

// APPLY_IIR_FILTER  One step of the cascade of slot 1 on a delay line.
// mode   in      below 2: clear the 2n + 1 reals of the delay line, y untouched;
//                2 or above: y = H(0) times the cascade output for input x.
// x      in      input sample.
// y      out     output sample (mode 2 or above).
// delay  in/out  at least 2n + 1 reals (w1, w2 per section, one spare); a
//                shorter line is left alone and y = 0.
void APPLY_IIR_FILTER(const int& mode, const double& x, double& y, Vec1<double> delay);

// FILTER_ELLIPTIC_K  Complete elliptic integral by the arithmetic-geometric
// mean a0 = 1, b1, c1 (b1 = k', c1 = k gives K(k) with x = pi), ending at
// the first c <= eps.
// result  out  (x / 2) / a_i.  steps  out  i + 1.
// error   out  1 (and a log line) when 19 steps do not reach eps.
void FILTER_ELLIPTIC_K(const double& b1, const double& c1, const double& eps, const double& x,
                       double& result, int& steps, const int& unused, int& error);

// FILTER_NOME_MODULUS  Modulus from the nome q (0 <= q < 1) by the theta
// series: k = 4 sqrt(q) (S2 / S3)^2.
void FILTER_NOME_MODULUS(const double& q, const double& eps, double& k);

// SECTION_FROM_ROOT  Factor of a root: for im >= eps the conjugate pair,
// second = re^2 + im^2 and first = -2 re; else a real root, second = 0 and
// first = -re.
void SECTION_FROM_ROOT(const double& re, const double& im, const double& eps, double& second,
                       double& first);

}  // namespace dyn
