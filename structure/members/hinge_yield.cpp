/*
 * Judges whether a hinge under N, My and Mz is elastic or plastic and supplies the flow gradient
 * for its tangent. The checks read forces (word 4) and increments (word 1) from records s to s + 2
 * and keep the state in the second integer of word 0 of record s, so both must be stored before a
 * check. The gradient functions read that state and follow the check. The excess, share and
 * surface functions work instead on forces handed to them and leave the state records alone;
 * SURFACE_DIRECTIONS uses them to iterate on directions that hold plastic hinges at their yield
 * level.
 */
#include "structure/members/hinge_yield.h"

#include <algorithm>
#include <cmath>

#include "structure/casefiles/message_log.h"
#include "structure/model/fibre_sections.h"
#include "structure/members/yield_surface.h"

namespace dyn {

namespace {

// The hinge's forces, increments and material values, read once per call.
struct Hinge {
    double N, My, Mz;        // word 4 of s..s+2
    double dN, dMy, dMz;     // word 1 of s..s+2
    double KN, KMy, KMz;     // word 1 of m..m+2
    double Np, Myp, Mzp;     // word 4 of m..m+2
    // Forces as shares of their full-plastic values, without dimension; the yield functions work
    // on these.
    double n, my, mz;
};

// A component without a full-plastic value counts as zero instead of dividing by zero, so it can
// never bring the hinge to yield: 50 over 200 gives 0.25, 50 over 0 gives 0.
double share(double x, double p) { return p != 0.0 ? x / p : 0.0; }

Hinge read_hinge(Vec1<double> mat, int m, Vec1<double> st, int s)
{
    Hinge h{};
    h.N = state_word(st, s, 4);
    h.My = state_word(st, s + 1, 4);
    h.Mz = state_word(st, s + 2, 4);
    h.dN = state_word(st, s, 1);
    h.dMy = state_word(st, s + 1, 1);
    h.dMz = state_word(st, s + 2, 1);
    h.KN = fibre_slot(mat, m, 1);
    h.KMy = fibre_slot(mat, m + 1, 1);
    h.KMz = fibre_slot(mat, m + 2, 1);
    h.Np = fibre_slot(mat, m, 4);
    h.Myp = fibre_slot(mat, m + 1, 4);
    h.Mzp = fibre_slot(mat, m + 2, 4);
    h.n = share(h.N, h.Np);
    h.my = share(h.My, h.Myp);
    h.mz = share(h.Mz, h.Mzp);
    return h;
}

// Flow ratio V and its denominator.
void flow_ratio(const Hinge& h, double gN, double gMy, double gMz, double& V, double& den)
{
    // V is the increment's work along the flow, d·Kg, over g·Kg; a negative value means the hinge
    // moves back against its flow. With KN = 100, gN = 0.01, dN = 0.02 and no moments, num = 0.02,
    // den = 0.01 and V = 2. A zero gradient gives V = 0.
    const double num = h.dN * h.KN * gN + h.dMy * h.KMy * gMy + h.dMz * h.KMz * gMz;
    den = h.KN * gN * gN + h.KMy * gMy * gMy + h.KMz * gMz * gMz;
    V = den != 0.0 ? num / den : num;
}

void log_occurrence(int m, int s, double f, const Hinge& h)
{
    log_format("(A,3I4,8E12.4)", " 塑性発生", 2, m, s, f, h.N, h.My, h.Mz, h.Np, h.Myp, h.Mzp);
}

// The plastic branch of every check: 0 below the limit or against the flow,
// 2 while the flow ratio (or multiplier) is within the tolerance.
int32_t plastic_branch(int32_t state, double f, double limit, double ratio, double tol)
{
    // The tolerance test comes second and overrides the first: f = 0.9 under a limit of 1 with a
    // ratio of 0 ends as occurrence, not elastic. When neither test applies, the incoming plastic
    // state is kept.
    if (f < limit || ratio < 0.0) state = PLASTIC_ELASTIC;
    if (std::abs(ratio) < tol) state = PLASTIC_OCCURRENCE;
    return state;
}

const char* state_text(int32_t state) { return state == 0 ? " 弾性復活" : " 塑性継続"; }

// Function 11 at the normalised forces (break, cap centre, cap radius²).
double yf11(double n, double mm, double brk, double centre, double radius2, int32_t& branch, double& limit)
{
    // Beyond the break on either side the surface is a circular cap in n and the resultant moment
    // share, with its centre mirrored for negative n. The caps return zero on the surface but the
    // middle branch returns 1, so f means something only beside the limit set with it. In the
    // middle, n = 0.5 and mm = 0.25 give f = 0.25 + 0.5 = 0.75, still elastic. A value of n
    // exactly at the break belongs to the middle.
    if (n > brk) {
        branch = 1;
        limit = 0.0;
        return (n - centre) * (n - centre) - radius2 + mm;
    }
    if (n < -brk) {
        branch = 2;
        limit = 0.0;
        return (n + centre) * (n + centre) - radius2 + mm;
    }
    branch = 0;
    limit = 1.0;
    return n * n + std::sqrt(mm);
}

void check_12_13(Vec1<double> mat, int m, Vec1<double> st, int s, int32_t& out_state, double gN, double gMy,
                 double gMz, bool absolute_n)
{
    const Hinge h = read_hinge(mat, m, st, s);
    // For n = 0.5, my = 0.6 and mz = 0 the squared form gives 0.25 + 0.36 = 0.61, the absolute one
    // 0.5 + 0.36 = 0.86.
    const double nterm = absolute_n ? std::abs(h.n) : h.n * h.n;
    const double f = nterm + h.my * h.my + h.mz * h.mz;
    int32_t state = plastic_state(st, s);
    // An elastic hinge is judged on f alone, because the gradient functions leave a zero gradient
    // for that state and a flow ratio would say nothing.
    if (state == PLASTIC_ELASTIC) {
        if (f >= 1.0) {
            state = PLASTIC_OCCURRENCE;
            set_plastic_state(st, s, state);
            log_occurrence(m, s, f, h);
        }
        out_state = state;
        return;
    }
    double V = 0.0, den = 0.0;
    flow_ratio(h, gN, gMy, gMz, V, den);
    state = plastic_branch(state, f, 1.0, V, YF_TOL_8);
    set_plastic_state(st, s, state);
    out_state = state;
    log_format("(A,2I4,F10.5)", " member:plastic ", s, state, V);
    log_format("(A,I4,9E12.4)", state_text(state), state, f, V, den, gN, gMy, gMz, h.dN, h.dMy, h.dMz);
}

}  // namespace

int32_t plastic_state(Vec1<double> st, int s)
{
    // The word packs two 32-bit integers in one real: the first is left to other uses, the second
    // is the state.
    int32_t first = 0, second = 0;
    get_word_pair(state_word(st, s, 0), first, second);
    return second;
}

void set_plastic_state(Vec1<double> st, int s, int32_t state)
{
    int32_t first = 0, second = 0;
    // The pair is read first so that its first integer survives the rewrite.
    get_word_pair(state_word(st, s, 0), first, second);
    set_word_pair(state_word(st, s, 0), first, state);
}

void YIELD_CHECK_YF11(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, int32_t& out_state,
                      const double& gN, const double& gMy, const double& gMz, int32_t& branch)
{
    const Hinge h = read_hinge(mat, m, st, s);
    double limit = 1.0;
    // yf11 replaces limit with that of its branch, 0 on a cap and 1 between them; the tests below
    // depend on that value.
    const double f = yf11(h.n, h.my * h.my + h.mz * h.mz, YF_BREAK, YF_CAP_CENTRE, YF_CAP_RADIUS2, branch, limit);
    // Only the cap on the positive side of n has its own tolerance; the negative cap shares that
    // of the middle.
    const double tol = branch == 1 ? YF_TOL_4 : YF_TOL_5;
    state_word(st, s, 7) = f;
    int32_t state = plastic_state(st, s);
    if (state == PLASTIC_ELASTIC) {
        if (f >= limit) {
            set_plastic_state(st, s, PLASTIC_OCCURRENCE);
            log_occurrence(m, s, f, h);
        }
        return;
    }
    double V = 0.0, den = 0.0;
    flow_ratio(h, gN, gMy, gMz, V, den);
    state = plastic_branch(state, f, limit, V, tol);
    set_plastic_state(st, s, state);
    out_state = state;
    log_format("(A,I4,9E12.4)", state_text(state), state, f, V, gN, gMy, gMz, h.dN, h.dMy, h.dMz);
}

// In the normalised forces this surface is the unit sphere, smooth everywhere.
void YIELD_CHECK_YF12(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, int32_t& out_state,
                      const double& gN, const double& gMy, const double& gMz)
{
    check_12_13(mat, m, st, s, out_state, gN, gMy, gMz, false);
}

// The absolute value of n puts an edge into the surface at n = 0, where the N term of the gradient
// changes sign.
void YIELD_CHECK_YF13(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, int32_t& out_state,
                      const double& gN, const double& gMy, const double& gMz)
{
    check_12_13(mat, m, st, s, out_state, gN, gMy, gMz, true);
}

void YIELD_CHECK_YF11_T19(Vec1<double> mat, const int& m, Vec1<double> st, const int& s,
                          int32_t& out_state, const double& gN, const double& gMy, const double& gMz,
                          int32_t& branch, const double& lambda)
{
    Hinge h = read_hinge(mat, m, st, s);
    const double mm = h.my * h.my + h.mz * h.mz;
    double limit = 1.0;
    const double f = yf11(h.n, mm, YF_BREAK_T19, YF_CAP_CENTRE_T19, YF_CAP_RADIUS2_T19, branch, limit);
    // Read before word 7 is overwritten; it serves only the log lines below.
    const double previous_f = state_word(st, s, 7);
    state_word(st, s, 7) = f;
    int32_t state = plastic_state(st, s);
    if (state == PLASTIC_ELASTIC) {
        if (f < limit) return;
        // The scaling works on the forces in h, so a copy keeps the first values for the log.
        const Hinge before = h;
        const double c = SCALE_TO_YIELD_SURFACE(11, h.N, h.My, h.Mz, h.Np, h.Myp, h.Mzp);
        log_format("(A,2F18.5/10F18.5)", " reset v ", c, before.n, before.N, before.My, before.Mz, h.Np, h.Myp,
                   h.Mzp);
        // The scaled forces replace the accumulated totals, so the gradient and the following
        // steps start from the surface and not from the overshoot. Word 7 and the occurrence log
        // still carry f from before the scaling.
        state_word(st, s, 4) = h.N;
        state_word(st, s + 1, 4) = h.My;
        state_word(st, s + 2, 4) = h.Mz;
        set_plastic_state(st, s, PLASTIC_OCCURRENCE);
        log_occurrence(m, s, f, h);
        return;
    }
    // The caller's multiplier takes the place of the flow ratio that the other checks compute for
    // themselves, so its sign decides the return to elastic.
    state = plastic_branch(state, f, limit, lambda, YF_TOL_5);
    set_plastic_state(st, s, state);
    out_state = state;
    if (branch == 1) log_format("(A,I4,4F10.6)", " member:check_1 ", state, lambda, f, previous_f);
    if (branch == 0) log_format("(A,I4,4F10.6)", " member:check_3 ", state, lambda, f, previous_f);
    log_format("(A,I4,9E12.4)", state_text(state), state, f, lambda, gN, gMy, gMz, h.dN, h.dMy, h.dMz);
}

namespace {

// Every code is shifted so that zero lies on the surface and negative values inside; for function
// 11 this removes the different limits of caps and middle. Code 13 with n = -0.5, my = 0.5 and mz
// = 0 gives 0.5 + 0.25 - 1 = -0.25. A code other than 12 or 13 is taken as function 11.
double yield_excess(Vec1<double> mat, int m, double N, double My, double Mz, double brk, double centre,
                    double radius2)
{
    const double n = share(N, fibre_slot(mat, m, 4));
    const double my = share(My, fibre_slot(mat, m + 1, 4));
    const double mz = share(Mz, fibre_slot(mat, m + 2, 4));
    const int32_t code = fibre_code(mat, m);
    if (code == 12) return n * n + my * my + mz * mz - 1.0;
    if (code == 13) return std::abs(n) + my * my + mz * mz - 1.0;
    int32_t branch = 0;
    double limit = 1.0;
    const double f = yf11(n, my * my + mz * mz, brk, centre, radius2, branch, limit);
    return f - limit;
}

}  // namespace

double HINGE_YIELD_EXCESS(Vec1<double> mat, const int& m, const double& N, const double& My, const double& Mz)
{
    return yield_excess(mat, m, N, My, Mz, YF_BREAK, YF_CAP_CENTRE, YF_CAP_RADIUS2);
}

// Differs from HINGE_YIELD_EXCESS only in the break and caps of function 11; codes 12 and 13 give
// the same value in both.
double HINGE_YIELD_EXCESS_T19(Vec1<double> mat, const int& m, const double& N, const double& My, const double& Mz)
{
    return yield_excess(mat, m, N, My, Mz, YF_BREAK_T19, YF_CAP_CENTRE_T19, YF_CAP_RADIUS2_T19);
}

// Finds the part of the straight path F0 to F1 at which the forces leave the surface. The
// parameter yield_excess hides the local function of that name, so the caller chooses which caps
// apply. A path that starts inside and ends inside returns 1, because hi then never moves.
double HINGE_SURFACE_SHARE(Vec1<double> mat, const int& m, const std::array<double, 3>& F0,
                           const std::array<double, 3>& F1, HingeYieldExcess yield_excess)
{
    auto excess = [&](double a) {
        return yield_excess(mat, m, F0[0] + a * (F1[0] - F0[0]), F0[1] + a * (F1[1] - F0[1]),
                            F0[2] + a * (F1[2] - F0[2]));
    };
    double lo = 0.0, hi = 1.0;
    // A start on or outside the surface may still cut through the inside before leaving it. The
    // search looks for the lowest point to serve as an inner end for the bisection, and it relies
    // on the path having a single dip.
    if (excess(0.0) >= 0.0) {
        // The least value along the path (golden-section search).
        const double r = 0.5 * (std::sqrt(5.0) - 1.0);
        double a = 0.0, b = 1.0, c = b - r * (b - a), d = a + r * (b - a);
        // Each round keeps about 0.618 of the interval, so 80 rounds shrink it to the level of
        // rounding.
        for (int it = 0; it < 80; ++it) {
            if (excess(c) < excess(d)) b = d;
            else a = c;
            c = b - r * (b - a);
            d = a + r * (b - a);
        }
        lo = 0.5 * (a + b);
        // No point found inside means there is no elastic part of the path.
        if (excess(lo) >= 0.0) return 0.0;
    }
    // lo stays inside while hi stays on or beyond the surface if F1 is. For code 12 with Np = 100
    // and N going from 0 to 200, the excess is 4a² - 1: the first midpoint 0.5 gives 0 and becomes
    // hi, lo climbs towards it, and 0.5 is returned.
    for (int it = 0; it < 60; ++it) {
        const double a = 0.5 * (lo + hi);
        (excess(a) >= 0.0 ? hi : lo) = a;
    }
    // Returning hi and not lo puts the point on the surface or a hair outside, so a crossing is
    // not missed by rounding.
    return hi;
}

// Slopes with respect to the forces themselves, not their shares, hence the further division by
// the full-plastic values. Function 11 uses the caps of HINGE_YIELD_EXCESS, not those of the T19
// form.
void HINGE_YIELD_EXCESS_GRADIENT(Vec1<double> mat, const int& m, const double& N, const double& My,
                                 const double& Mz, double (&g)[3])
{
    const double Np = fibre_slot(mat, m, 4), Myp = fibre_slot(mat, m + 1, 4), Mzp = fibre_slot(mat, m + 2, 4);
    const double n = share(N, Np), my = share(My, Myp), mz = share(Mz, Mzp);
    // d(my²)/dMy and d(mz²)/dMz.
    const double dy = share(2.0 * my, Myp), dz = share(2.0 * mz, Mzp);
    const int32_t code = fibre_code(mat, m);
    if (code == 12 || code == 13) {
        g[0] = code == 12 ? share(2.0 * n, Np) : n > 0.0 ? share(1.0, Np) : n < 0.0 ? -share(1.0, Np) : 0.0;
        g[1] = dy;
        g[2] = dz;
        return;
    }
    int32_t branch = 0;
    double limit = 1.0;
    const double mm = my * my + mz * mz;
    // Called for the branch alone; its value is dropped.
    yf11(n, mm, YF_BREAK, YF_CAP_CENTRE, YF_CAP_RADIUS2, branch, limit);
    if (branch != 0) {
        const double centre = branch == 1 ? YF_CAP_CENTRE : -YF_CAP_CENTRE;
        g[0] = share(2.0 * (n - centre), Np);
        g[1] = dy;
        g[2] = dz;
        return;
    }
    const double root = std::sqrt(mm);
    g[0] = share(2.0 * n, Np);
    // The slope of sqrt(mm) is half the slope of mm over the root. Without moment the root has a
    // tip and no slope, so zero is taken instead of 0 / 0.
    g[1] = root > 0.0 ? 0.5 * dy / root : 0.0;
    g[2] = root > 0.0 ? 0.5 * dz / root : 0.0;
}

void YIELD_GRADIENT_YF11(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, double& gN,
                         double& gMy, double& gMz, const int32_t& branch)
{
    // An elastic hinge leaves with a zero gradient, which the checks and multipliers of the next
    // step then find.
    gN = gMy = gMz = 0.0;
    if (plastic_state(st, s) == PLASTIC_ELASTIC) return;
    const Hinge h = read_hinge(mat, m, st, s);
    if (branch == 1 || branch == 2) {
        const double shift = branch == 1 ? -YF_CAP_CENTRE : YF_CAP_CENTRE;
        // The common divisor changes the gradient's length but not its direction. The tangent K -
        // w wᵀ/D does not depend on that length; the flow ratio does, and it is compared with a
        // tolerance.
        gN = share(h.n + shift, YF_CAP_GRADIENT * h.Np);
        gMy = share(h.My, YF_CAP_GRADIENT * h.Myp * h.Myp);
        gMz = share(h.Mz, YF_CAP_GRADIENT * h.Mzp * h.Mzp);
        return;
    }
    gN = share(2.0 * h.N, h.Np * h.Np);
    const double D = std::sqrt(h.my * h.my + h.mz * h.mz);
    // Under axial force alone the moment terms stay zero, which avoids dividing by the zero
    // resultant.
    if (D == 0.0) return;
    gMy = share(h.My, h.Myp * h.Myp * D);
    gMz = share(h.Mz, h.Mzp * h.Mzp * D);
}

void YIELD_GRADIENT_YF12(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, double& gN,
                         double& gMy, double& gMz)
{
    gN = gMy = gMz = 0.0;
    if (plastic_state(st, s) == PLASTIC_ELASTIC) return;
    const Hinge h = read_hinge(mat, m, st, s);
    gN = share(2.0 * h.N, h.Np * h.Np);
    gMy = share(2.0 * h.My, h.Myp * h.Myp);
    gMz = share(2.0 * h.Mz, h.Mzp * h.Mzp);
}

void YIELD_GRADIENT_YF13(Vec1<double> mat, const int& m, Vec1<double> st, const int& s, double& gN,
                         double& gMy, double& gMz)
{
    gN = gMy = gMz = 0.0;
    if (plastic_state(st, s) == PLASTIC_ELASTIC) return;
    const Hinge h = read_hinge(mat, m, st, s);
    // At N = 0 the surface has its edge, and zero is taken between the two signs.
    gN = h.N > 0.0 ? share(1.0, h.Np) : h.N < 0.0 ? -share(1.0, h.Np) : 0.0;
    gMy = share(2.0 * h.My, h.Myp * h.Myp);
    gMz = share(2.0 * h.Mz, h.Mzp * h.Mzp);
}

void PLASTIC_MULTIPLIER(double& lambda, const double& w1, const double& w2, const double& w3,
                        const double& c1, const double& c2, const double& c3, Vec1<const double> d)
{
    const double d1 = d(7) - d(1), d2 = d(11) - d(5), d3 = d(12) - d(6);
    // The terms keep the signs of the gradient, so the denominator can be negative or cancel to
    // zero; a zero denominator gives a multiplier of 0.
    const double den = w1 * c1 * c1 + w2 * c2 * c2 + w3 * c3 * c3;
    lambda = den != 0.0 ? -(w1 * c1 * d1 + w2 * c2 * d2 + w3 * c3 * d3) / den : 0.0;
}

void FLOW_MULTIPLIER(double& lambda, const double& w1, const double& w2, const double& w3, const double& c1,
                     const double& c2, const double& c3, Vec1<const double> d)
{
    const double d1 = d(7) - d(1), d2 = d(11) - d(5), d3 = d(12) - d(6);
    // Absolute values keep the denominator from turning negative, so lambda has the sign of the
    // flow itself. With c1 = 100, a pulled hinge (w1 = 0.02, d1 = 0.001) and a pushed one (both
    // negative) each give 0.002 / 200 = 0.00001; PLASTIC_MULTIPLIER gives -0.00001 for the first
    // and 0.00001 for the second.
    const double den = std::abs(w1) * c1 * c1 + std::abs(w2) * c2 * c2 + std::abs(w3) * c3 * c3;
    lambda = den != 0.0 ? (w1 * c1 * d1 + w2 * c2 * d2 + w3 * c3 * d3) / den : 0.0;
}

void UNLOADING_CHECK(int32_t& state, const double& a, const double& b)
{
    if (state == 0) return;
    // A zero a is grouped with the negative side, so a = 0 and b = 0.1 count as opposed; b = 0
    // never triggers.
    if ((a > 0.0 && b < 0.0) || (a <= 0.0 && b > 0.0)) {
        log_format("(A,2F12.5)", " 除荷発生 ", a, b);
        state = PLASTIC_OCCURRENCE;
    }
}

namespace {

// ---- a plastic hinge's piece on its surface (see the header) ----

constexpr int SURFACE_ROUNDS = 40;          // retakes of one piece at most
constexpr double SURFACE_TURN = 1e-13;      // a unit direction's change that counts
constexpr double SURFACE_EXCESS = 1e-13;    // the yield function's miss that counts
constexpr double SURFACE_MARGIN = 1e-12;    // the width beyond the surface a piece ends at

using Triple = std::array<double, 3>;

double dot(const Triple& a, const Triple& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Compares directions only: (1, 0, 0) and (2, 0, 0) differ by 0, (1, 0, 0) and (0, 1, 0) by 1. A
// vector without length has no direction and counts as no turn.
double turn_between(const Triple& a, const Triple& b)
{
    const double la = std::sqrt(dot(a, a)), lb = std::sqrt(dot(b, b));
    if (!(la > 0.0) || !(lb > 0.0)) return 0.0;
    double t = 0.0;
    for (std::size_t k = 0; k < 3; ++k) t = std::max(t, std::abs(a[k] / la - b[k] / lb));
    return t;
}

// True when the plastic tangent of direction g holds a component's
// diagonal to its least value (the hinge spring matrix's rule).
bool held_to_least(Vec1<double> mat, int m, const Triple& g)
{
    double D = 0.0;
    for (std::size_t c = 0; c < 3; ++c) D += fibre_slot(mat, m + int(c), 1) * g[c] * g[c];
    if (!(D > 0.0)) return false;
    for (std::size_t c = 0; c < 3; ++c) {
        const double K = fibre_slot(mat, m + int(c), 1), w = K * g[c];
        // With K = 100 and g = (0.01, 0, 0), D is 0.01 and w is 1, so the plastic diagonal is 100
        // - 100 = 0 and any positive lower limit holds it.
        if (K - w * w / D < fibre_slot(mat, m + int(c), 2)) return true;
    }
    return false;
}

// The direction for the next take of the piece from the chord F0 -> F1 it
// gave; miss: how far F1 lies off the target. A take on a chord's
// direction misses by what the tangent leaves off less the correction
// along the chord: each such take adds its miss to the correction (the
// rule's first take, whose miss is the surface's curvature, does not).
// False when the chord is empty.
bool chord_direction(Vec1<double> mat, SurfaceHinge& h, const Triple& F1, bool correct, double& miss)
{
    const Triple d{F1[0] - h.F0[0], F1[1] - h.F0[1], F1[2] - h.F0[2]};
    const double dd = dot(d, d);
    const double e1 = HINGE_YIELD_EXCESS(mat, h.m, F1[0], F1[1], F1[2]);
    // Set before the empty-chord return, so the caller can count the miss even when no new
    // direction results.
    miss = e1 - h.target;
    if (!(dd > 0.0)) return false;
    double gm[3];
    HINGE_YIELD_EXCESS_GRADIENT(mat, h.m, 0.5 * (h.F0[0] + F1[0]), 0.5 * (h.F0[1] + F1[1]),
                                0.5 * (h.F0[2] + F1[2]), gm);
    const Triple mid{gm[0], gm[1], gm[2]};
    if (correct) h.along += miss;
    // Makes g·d equal to the real change of the excess over the chord, e1 - e0, plus the
    // accumulated correction. For the quadratic function 12 the midpoint slope already gives e1 -
    // e0 exactly, so only the correction remains in c.
    const double c = (e1 - h.e0 - dot(mid, d) + h.along) / dd;
    for (std::size_t k = 0; k < 3; ++k) h.g[k] = mid[k] + c * d[k];
    return true;
}

}  // namespace

SurfaceHinge SURFACE_HINGE(Vec1<double> mat, const int& m, std::size_t i, const std::array<double, 3>& F0,
                           const std::array<double, 3>& g0)
{
    SurfaceHinge h;
    h.i = i;
    h.m = m;
    h.F0 = F0;
    h.g0 = h.g = g0;
    h.e0 = HINGE_YIELD_EXCESS(mat, m, F0[0], F0[1], F0[2]);
    // A hinge that starts outside by more than the margin is held at its own level and not pulled
    // back: e0 = 0.001 keeps 0.001, while e0 = 0 aims at the margin.
    h.target = std::max(h.e0, SURFACE_MARGIN);
    h.rule = held_to_least(mat, m, g0);
    return h;
}

// Repeats one piece with improved flow directions until the plastic hinges end at their target
// levels. take must return one end force per hinge, in the order of plastic. The entries of
// plastic are changed on the way, and directions is left untouched when a take fails.
bool SURFACE_DIRECTIONS(Vec1<double> mat, std::vector<SurfaceHinge>& plastic, const SurfaceTake& take,
                        std::vector<std::array<double, 3>>& directions)
{
    std::vector<Triple> best;
    for (const SurfaceHinge& h : plastic) best.push_back(h.g0);
    double best_miss = HUGE_VAL;
    for (int round = 0; round < SURFACE_ROUNDS; ++round) {
        std::vector<Triple> used(plastic.size()), F1;
        for (std::size_t k = 0; k < plastic.size(); ++k) used[k] = plastic[k].g;
        if (!take(used, F1)) return false;
        double miss = 0.0, change = 0.0, turn = 0.0;
        for (std::size_t k = 0; k < plastic.size(); ++k) {
            SurfaceHinge& h = plastic[k];
            double off = 0.0;
            const bool chord = chord_direction(mat, h, F1[k], round > 0, off);
            miss = std::max(miss, std::abs(off));
            if (!chord) continue;
            change = std::max(change, turn_between(h.g, used[k]));
            turn = std::max(turn, turn_between(h.g, h.g0));
            if (held_to_least(mat, h.m, h.g)) h.rule = true;
        }
        // The directions stored are those that produced this miss, not the new ones in h.g, which
        // no take has tried yet.
        if (miss < best_miss) {
            best_miss = miss;
            best = used;
        }
        bool rule = false;
        for (const SurfaceHinge& h : plastic) rule = rule || h.rule;
        // Once a hinge's diagonal is held to its lower limit, the direction alone no longer sets
        // the tangent, so refining it ends. A first round that hardly turns anything also ends
        // here, with the starting directions as best.
        if (rule || (round == 0 && turn < SURFACE_TURN)) break;
        // Both conditions are needed: a small miss with directions still moving goes on.
        if (miss < SURFACE_EXCESS && change < SURFACE_TURN) break;
    }
    directions.assign(plastic.size(), Triple{});
    for (std::size_t k = 0; k < plastic.size(); ++k) {
        const SurfaceHinge& h = plastic[k];
        const double length = dot(best[k], best[k]);
        Triple g = h.g0;
        if (length > 0.0) {
            // Gives the result the length of g0, since flow ratios depend on that length. If g0
            // has length 0.02 and best is (0.03, 0.04, 0), the scale is 0.4 and g becomes (0.012,
            // 0.016, 0). A best direction without length falls back to g0.
            const double scale = std::sqrt(dot(h.g0, h.g0) / length);
            for (std::size_t c = 0; c < 3; ++c) g[c] = scale * best[k][c];
        }
        directions[k] = g;
    }
    return true;
}

}  // namespace dyn
