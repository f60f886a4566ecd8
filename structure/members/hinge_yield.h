// structure/members/hinge_yield.h, namespace dyn
// Yield functions and the plastic state machine of a generalised plastic
// hinge: a zero-length spring of the axial force N and the moments My, Mz,
// normalised by the full-plastic values (n = N/Np, my = My/Myp, mz = Mz/Mzp).
// YIELD_FUNCTION_CODE 12: f = n² + my² + mz²; 13: f = |n| + my² + mz²; any
// other value 11: f = n² + sqrt(my² + mz²) inside |n| <= 0.95, spherical end
// caps beyond (YIELD_CHECK_YF11_T19: break at 0.99, smaller caps).
//
// Records. A hinge is three FIBRE_RECORDs m, m+1, m+2 (N, My, Mz) of the
// member's fibre table and three SPRING_STATE_RECORDs s, s+1, s+2 of the
// state table; m and s are 1-based record numbers into the flat tables.
//   FIBRE_RECORD word 0 (record m): YIELD_FUNCTION_CODE; word 1 elastic
//     stiffness K; word 2 lower limit of the tangent; word 4 full-plastic P.
//   SPRING_STATE_RECORD word 0 second integer (record s): PLASTIC_STATE
//     (0 elastic, 2 plastic; 1 is never stored here); word 1 deformation
//     increment of the step; word 4 the component's force; word 7 (record s)
//     the last value of function 11.
// A full-plastic value of 0 would make the normalised force infinite: such
// a component counts as carrying no share of the yield function (its
// normalised value and its gradient are 0), so that a hinge whose input
// gave no capacity in one component still has a finite state.
//
// Single-precision constants widened to double, as the hinge's arithmetic
// has always used them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/num/array.h"

namespace dyn {

inline constexpr double YF_BREAK = 0.949999988079071;           // 0.95
inline constexpr double YF_CAP_CENTRE = 0.7647500038146973;     // 0.76475
inline constexpr double YF_CAP_RADIUS2 = 0.043823656161239066;  // 0.209341²
inline constexpr double YF_CAP_GRADIENT = 0.09749999642372131;  // 0.0975
inline constexpr double YF_BREAK_T19 = 0.9900000095367432;      // 0.99
inline constexpr double YF_CAP_CENTRE_T19 = 0.9506000280380249; // 0.9506
inline constexpr double YF_CAP_RADIUS2_T19 = 0.0019485161972987997;  // 0.044142²
inline constexpr double YF_TOL_4 = 9.999999747378752e-05;       // 1e-4
inline constexpr double YF_TOL_5 = 9.999999747378752e-06;       // 1e-5
inline constexpr double YF_TOL_8 = 9.99999993922529e-09;        // 1e-8

inline constexpr int PLASTIC_ELASTIC = 0;
inline constexpr int PLASTIC_OCCURRENCE = 2;

// Word w (0..13) of SPRING_STATE_RECORD s of a flat state table.
inline double& state_word(Vec1<double> st, int s, int w) { return st((s - 1) * 14 + w + 1); }
// The forces (N, My, Mz) of the hinge whose N component is state record s.
inline std::array<double, 3> hinge_forces(Vec1<double> st, int s)
{
    return {state_word(st, s, 4), state_word(st, s + 1, 4), state_word(st, s + 2, 4)};
}
// PLASTIC_STATE of the hinge whose N component is state record s.
int32_t plastic_state(Vec1<double> st, int s);
void set_plastic_state(Vec1<double> st, int s, int32_t state);

// YIELD_CHECK_YF11  Function 11 and the state machine (below).
// mat, m    in      fibre table and the hinge's first record.
// st, s     in/out  state table and first record: PLASTIC_STATE, word 7 of s.
// out_state out     the new state, copied only in the plastic branch.
// gN..gMz   in      gradient of the previous step (flow direction).
// branch    out     0 inner form, 1 cap at positive n, 2 cap at negative n.
// State machine: an elastic hinge with f >= 1 (caps: f >= 0) becomes 2 and
// logs " 塑性発生". A plastic hinge becomes 0 when f is below the limit or
// the flow ratio V < 0, and 2 when |V| < tolerance (1e-4 on the positive
// cap, 1e-5 elsewhere), whatever the first test gave; it logs " 弾性復活" or
// " 塑性継続". V = ΣΔ·K·g / ΣK·g², the undivided numerator when the
// denominator is 0.
void YIELD_CHECK_YF11(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, int32_t& out_state,
                      const double& gN, const double& gMy, const double& gMz, int32_t& branch);
// YIELD_CHECK_YF12, YIELD_CHECK_YF13  Functions 12 and 13 (limit 1,
// tolerance 1e-8); the new state is copied into out_state in both branches;
// the plastic branch logs " member:plastic " first.
void YIELD_CHECK_YF12(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, int32_t& out_state,
                      const double& gN, const double& gMy, const double& gMz);
void YIELD_CHECK_YF13(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, int32_t& out_state,
                      const double& gN, const double& gMy, const double& gMz);
// YIELD_CHECK_YF11_T19  The second form of function 11 of the generalised-
// hinge member: break at |n| = 0.99, caps of radius 0.044142 about ±0.9506,
// tolerance 1e-5; the plastic branch decides on the multiplier lambda in
// place of V. On first yield the forces (word 4 of s..s+2) are brought back
// onto the surface: scaled by c along the ray from the origin; where that
// ray misses the end cap (|n| > 0.99 with a large moment ratio), N alone is
// moved to the surface point of the same moments (My, Mz kept; moments
// beyond the surface at N = 0 are scaled onto it). Logs " reset v " with c
// and n, then the occurrence line with the forces after the return.
void YIELD_CHECK_YF11_T19(Vec1<double> mat, const int& m, Vec1<double> st, const int& s,
                          int32_t& out_state, const double& gN, const double& gMy, const double& gMz,
                          int32_t& branch, const double& lambda);

// HINGE_YIELD_EXCESS  How far the forces (N, My, Mz) of the hinge of
// material record m lie beyond its yield surface: the value of its
// YIELD_FUNCTION_CODE (12, 13, any other 11 in the 0.95 form of the checks
// above) less the limit the checks yield at. At or above 0 the check of an
// elastic hinge at these forces finds it yielding.
double HINGE_YIELD_EXCESS(Vec1<double> mat, const int& m, const double& N, const double& My, const double& Mz);
// HINGE_YIELD_EXCESS_T19  The same for the hinge of a type-19 member, whose
// function 11 has the cap of YIELD_CHECK_YF11_T19.
double HINGE_YIELD_EXCESS_T19(Vec1<double> mat, const int& m, const double& N, const double& My,
                              const double& Mz);
// HINGE_YIELD_EXCESS_GRADIENT  The gradient of HINGE_YIELD_EXCESS with
// respect to (N, My, Mz) at those forces, in its own scale (function 11's
// caps unscaled, unlike the flow gradient of the checks); 0 in a
// component of no capacity, and in the moments at zero moments under
// function 11's inner form.
void HINGE_YIELD_EXCESS_GRADIENT(Vec1<double> mat, const int& m, const double& N, const double& My,
                                 const double& Mz, double (&g)[3]);

// HINGE_SURFACE_SHARE  The share a of a path along which the hinge's
// forces run linearly from F0 to F1 at which they leave its surface,
// F0 + a (F1 - F0) on it: the upper end of the bracket, so that the check
// finds the hinge yielding there. Functions 12 and 13, and 11 within its
// break, are convex along a line, so a path from inside has one exit; a
// path from on the surface that turns inward (an unloading hinge crossing
// its whole elastic range) exits on the far side, beyond the least value
// of the function along the path; one that never turns inward yields at
// once (0). yield_excess: the excess of the hinge's own check
// (HINGE_YIELD_EXCESS_T19 for a type-19 member's).
using HingeYieldExcess = double (*)(Vec1<double>, const int&, const double&, const double&, const double&);
double HINGE_SURFACE_SHARE(Vec1<double> mat, const int& m, const std::array<double, 3>& F0,
                           const std::array<double, 3>& F1, HingeYieldExcess yield_excess = HINGE_YIELD_EXCESS);

// Gradients at the current forces; all 0 for an elastic hinge. Function 11
// takes the branch code of its check (0.95 constants in every case).
void YIELD_GRADIENT_YF11(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, double& gN,
                         double& gMy, double& gMz, const int32_t& branch);
void YIELD_GRADIENT_YF12(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, double& gN,
                         double& gMy, double& gMz);
void YIELD_GRADIENT_YF13(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, double& gN,
                         double& gMy, double& gMz);

// PLASTIC_MULTIPLIER  lambda = -(w1 c1 Δ1 + w2 c2 Δ2 + w3 c3 Δ3) /
// (w1 c1² + w2 c2² + w3 c3²), Δ1 = d7 - d1, Δ2 = d11 - d5, Δ3 = d12 - d6
// of the hinge spring's 12 end increments d; 0 for a zero denominator.
void PLASTIC_MULTIPLIER(double& lambda, const double& w1, const double& w2, const double& w3,
                        const double& c1, const double& c2, const double& c3, Vec1<const double> d);
// FLOW_MULTIPLIER  The same multiplier with the sign of the flow:
// lambda = (w1 c1 Δ1 + w2 c2 Δ2 + w3 c3 Δ3) / (|w1| c1² + |w2| c2² + |w3| c3²),
// positive while the hinge deforms along its gradient w, pulled or pushed,
// negative against it; 0 for a zero denominator. The two agree where no
// weight is positive (a pushed hinge); the signed denominator above turns
// the multiplier of a pulled hinge that flows on negative, as if unloading.
void FLOW_MULTIPLIER(double& lambda, const double& w1, const double& w2, const double& w3, const double& c1,
                     const double& c2, const double& c3, Vec1<const double> d);

// UNLOADING_CHECK  A plastic hinge (state not 0) whose two values a, b have
// opposite signs (a > 0 > b, or a <= 0 < b) is set to 2 and logs
// " 除荷発生 " with a, b; otherwise nothing.
void UNLOADING_CHECK(int32_t& state, const double& a, const double& b);

// ---- a plastic hinge's piece on its surface ----
// A plastic hinge runs a piece on the tangent of one flow direction, and
// its forces move in the plane normal to it. A hinge of several components
// has a curved surface, which falls away from that plane by what the
// gradient turns over the piece: taken with the gradient of its start, the
// piece would end beyond the surface. The piece is taken instead with the
// direction whose plane holds the chord from its start to its end on the
// surface: the mean gradient along the chord (the gradient at its
// midpoint, corrected along the chord so that its product with the chord
// is the change of the yield function), moved along the chord by what the
// tangent itself leaves off (its couplings are 0.001 % larger than the
// projection's). The chord depends on the direction: the piece is retaken
// from its start until both settle. A direction that cannot turn (a hinge
// plastic in one component alone, whose chord lies along its gradient)
// leaves the piece to the rule's own; so does a hinge whose tangent is
// held to its least value in a component, whose forces then rise beyond
// the surface as the rule has them harden. The checks judge a hinge
// plastic where its yield function reaches its limit: the piece ends a
// rounding's width beyond the surface (or at its start's level, when that
// lies further out), so that the check does not find the flowing hinge
// inside by rounding.
//
// SurfaceHinge  A plastic hinge of a piece: its material record m, the
// caller's tag i, its forces F0 and the rule's gradient g0 at the start,
// the yield function's excess e0 there and the target the piece ends at,
// the direction g of the next take and the accumulated correction along
// the chord; rule: the piece is the rule's own (above).
struct SurfaceHinge {
    std::size_t i = 0;
    int m = 0;
    std::array<double, 3> F0{}, g0{}, g{};
    double e0 = 0.0, target = 0.0, along = 0.0;
    bool rule = false;
};
// SURFACE_HINGE  The plastic hinge of material record m at forces F0 with
// the rule's gradient g0, set up for its piece; tag i.
SurfaceHinge SURFACE_HINGE(Vec1<double> mat, const int& m, std::size_t i, const std::array<double, 3>& F0,
                           const std::array<double, 3>& g0);
// SURFACE_DIRECTIONS  The directions of a piece whose plastic hinges
// `plastic` (none of them the rule's own at the start) end it on their
// surfaces. take(g, F1) takes the piece from its start with the hinges'
// directions g (plastic's order), gives their forces at its end in F1 and
// leaves the start as it found it; false when the member's update fails,
// which stops the search (returns false). directions: the settled ones (or
// those of the least miss), each in the scale of its rule's gradient, which
// the check's flow ratio is measured in.
using SurfaceTake = std::function<bool(const std::vector<std::array<double, 3>>& g,
                                       std::vector<std::array<double, 3>>& F1)>;
bool SURFACE_DIRECTIONS(Vec1<double> mat, std::vector<SurfaceHinge>& plastic, const SurfaceTake& take,
                        std::vector<std::array<double, 3>>& directions);

}  // namespace dyn
