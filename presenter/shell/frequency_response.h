// presenter/shell/frequency_response.h, namespace dynview
// The frequency response function of one output freedom to a harmonic load,
// by superposition of the complex (damped) modes the solver left in C_Eign:
// with eigenvalue λ_k, mode shape φ_k and normalisation factor d_k of mode k,
// R_k = (φ_k · P)/d_k, Y_k = φ_k[r][s]·R_k and
//   H(ω) = Σ_k Y_k/(iω − λ_k) + conj(Y_k)/(iω − conj λ_k),
// the receptance of (K − ω²M + iωC) x = P at the output when d_k is the
// mode's φᵀ(2λM + C)φ. The window plots |H| against the period T = 2π/ω.
#pragma once

#include <span>

#include "structure/casefiles/result_case.h"

namespace dyn::disp { struct DisplayCase; }

namespace dynview {

// The complex modes of C_Eign as READ_COMPLEX_EIGEN gives them.
struct ComplexModes {
    int N = 0;                              // modes
    int M = 0;                              // nodes
    std::span<const double> lr, li;         // eigenvalues [N]
    std::span<const double> shape_re, shape_im;   // [N][M][6]
    std::span<const double> d_re, d_im;     // normalisation factors [N]
};

// COMPLEX_MODE_RESPONSE  The response at n + 1 periods T_j = Ta + j(Tb − Ta)/n.
// load       in   [M][6] the load vector P.
// r, s       in   output node 1..M and freedom 1..6.
// c          in/out  modes used; lowered to N when larger (written back).
// H, phase, period  out  n + 1 values each: |H|, atan(Re H / Im H) [rad]
//                  and T_j (the arrays must hold n + 1 values).
// status     out  0; 2 an output outside the model, n below 1, arrays too
//                 short or modes shorter than their counts (nothing written).
void COMPLEX_MODE_RESPONSE(const ComplexModes& modes, std::span<const double> load, const int& r, const int& s,
                           const float& Ta, const float& Tb, const int& n, int& c, std::span<double> H,
                           std::span<double> phase, std::span<double> period, int& status);

// FREQUENCY_RESPONSE  Reads C_Eign and, for an earthquake-type load, the
// case's mass file, builds the load and calls COMPLEX_MODE_RESPONSE.
// load_kind 1: a point load A at node p, freedom q; any other value: the
//   inertia force m_j·A in freedom q at every node j (m = weight / 980 from
//   the mass file; a node the file does not name, or names outside 1..M,
//   carries nothing).
// status out 0; -1 or 1 from READ_COMPLEX_EIGEN (1: "複素固有値の情報が読め
//   ません。"); the mass file's OPEN_KIND_FILE status; 1 a read error in the
//   mass file; 2 a load or output outside the model. On any failure the
//   output arrays are untouched.
void FREQUENCY_RESPONSE(const dyn::ResultCase& files, const dyn::disp::DisplayCase& c, int& status,
                        std::span<double> H, std::span<double> phase, std::span<double> period, const float& A,
                        const int& n, const int& r, const int& s, const int& p, const int& q, const int& load_kind,
                        const float& Ta, const float& Tb, int& modes_used);

// MAX_ABS_DOUBLE  The largest |value| of the first count values, in single
// precision; 0 for a count below 1.
void MAX_ABS_DOUBLE(float& result, std::span<const double> values, const int& count);

}  // namespace dynview
