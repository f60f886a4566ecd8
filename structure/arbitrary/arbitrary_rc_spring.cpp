// structure/arbitrary/arbitrary_rc_spring.cpp
#include "structure/arbitrary/arbitrary_rc_spring.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "structure/hysteresis/fibre_records.h"
#include "structure/hysteresis/law_step.h"
#include "structure/hysteresis/rc_degrading.h"
#include "structure/hysteresis/rc_origin.h"
#include "structure/hysteresis/rc_slip.h"
#include "structure/hysteresis/rc_unloading.h"
#include "structure/casefiles/message_log.h"
#include "structure/members/section_fibre.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// The single-precision constants of the opening factor, widened.
constexpr double OPENING_LOW = static_cast<double>(0.4f);
constexpr double OPENING_HIGH = static_cast<double>(0.8f);
constexpr double OPENING_FACTOR = static_cast<double>(0.8f);

// One spring's three records.
struct Spring {
    const double* R;   // slot k at R[k]
    double* S;
    double* H;         // word i at H[i]
    int32_t number() const { return word_int(R[0]); }
    int direction() const { return static_cast<int>(R[1] + 0.5); }
    int32_t state() const { return word_int(H[0]); }
};

int32_t first_state(const RcSpringRecords& r) { return word_int(r.block(1)); }

Spring spring(RcSpringRecords& r, int j)
{
    const int32_t s = first_state(r) + j;
    double* S = &r.states(static_cast<std::size_t>(s - 1) * SPRING_STATE_RECORD_WORDS + 1);
    const int32_t h = word_int(S[0]);
    return {&r.springs(static_cast<std::size_t>(r.first + j - 1) * FIBRE_RECORD_WORDS + 1), S,
            &r.histories(static_cast<std::size_t>(h - 1) * FIBRE_HISTORY_LONG_WORDS + 1)};
}

double opening_strength(const double a)
{
    const double a2 = a * a, a3 = a2 * a, a4 = a3 * a, a5 = a4 * a, a6 = a5 * a;
    double r = 1.0 - 6.0 * a2 + 10.0 * a3 - 7.5 * a4 + 3.0 * a5 - 0.5 * a6;
    if (a > OPENING_LOW && a < OPENING_HIGH) r *= OPENING_FACTOR;
    return r;
}

// K2 from the break points: the second slope that reaches Qy at the
// deformation Qy / β = -s3.
double derived_K2(const double K1, const double Qc, const double Qy, const double s3)
{
    return K1 * (Qy - Qc) / (-s3 - Qc);
}

// The cracking strength of an axial-force dependent spring with a tension
// term: m s5 √(s10 (N + s10)); a tension beyond the term leaves no
// cracking strength.
double cracking(const double m, const double s5, const double s10, const double N)
{
    const double t = s10 * (N + s10);
    return t > 0.0 ? m * s5 * std::sqrt(t) : 0.0;
}

// The re-set of an axial-force dependent spring on the step that opens the
// second segment; N compression positive, m the opening factor (1: none).
void reset(const Spring& s, const int32_t h, const double N, const double a, const double m)
{
    const double* R = s.R;
    double* S = s.S;
    if (h == 33) {
        if (R[9] == 0.0) return;
        S[6] = N;
        S[3] = R[9] * N * (1.0 - R[10] * N) + R[6];
        S[2] = R[7] != 0.0 ? R[7] * N + R[5] : R[5] * S[3];
        log_format("(A,3F14.2)", "Degrading_Trilinear再設定  ", S[2], S[3], N);
        return;
    }
    const bool wall = h == 31 || h == 39 || h == 40;
    if (R[9] == 0.0) {
        if (wall) log_format("(A)", "壁用モデル原点指向型再設定なし");
        return;
    }
    const double mm = wall ? m : 1.0;
    S[6] = N;
    const double Qy = (R[9] * N + R[6]) * mm;
    const double Qc = R[10] != 0.0 ? cracking(mm, R[5], R[10], N) : R[5] * Qy;
    const double Qu = R[7] * Qy;
    if (R[3] < 0.0) S[10] = derived_K2(wall ? S[13] : R[2], Qc, Qy, R[3]);
    S[2] = Qc;
    S[3] = Qy;
    S[5] = Qu;
    if (wall) log_format("(A,2F14.4,5F14.2)", "壁用モデル原点指向型再設定", a, m, Qc, Qy, Qu, S[10], N);
    else if (h == 32) log_format("(A,5F14.2)", "原点指向型再設定", Qc, Qy, Qu, S[10], N);
    else log_format("(A,5F14.2)", "柱モデル用原点指向型再設定", Qc, Qy, Qu, S[10], N);
}

// Spring j's record and state (read only).
const double* spring_record(const RcSpringRecords& r, int j)
{
    return &r.springs(static_cast<std::size_t>(r.first + j - 1) * FIBRE_RECORD_WORDS + 1);
}
const double* spring_state(const RcSpringRecords& r, int j)
{
    return &r.states(static_cast<std::size_t>(first_state(r) + j - 1) * SPRING_STATE_RECORD_WORDS + 1);
}

void add_spring(Mat1<double> K, const double* R, const double k)
{
    const int d = static_cast<int>(R[1] + 0.5);
    if (d >= 1 && d <= 6) {
        K(d, d) += k;
        K(d + 6, d + 6) += k;
        K(d, d + 6) -= k;
        K(d + 6, d) -= k;
        return;
    }
    if (d <= 6) return;
    // Inclined shear: k [c_y², c_y c_z; c_y c_z, c_z²] on (v, w).
    const double b[2][2] = {{k * R[15], k * R[16]}, {k * R[16], k * R[14]}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            K(2 + i, 2 + j) += b[i][j];
            K(8 + i, 8 + j) += b[i][j];
            K(2 + i, 8 + j) -= b[i][j];
            K(8 + i, 2 + j) -= b[i][j];
        }
}

// What a spring its rule moved carries beyond the matrix's stiffness k
// times the step, on the relative displacements the matrix gives it: its
// direction, or v and w by the cosines of an inclined spring. A spring
// whose rule and matrix act on different displacements (an inclined
// number on a plain direction, or the reverse) adds nothing.
void add_spring_defect(Vec1<double> defect, const double* R, const int32_t h, const int d, const double dF,
                       const double k, const std::array<double, 7>& r)
{
    if (h == 32) {
        if (d <= 6) return;
        const double cz = R[12], cy = R[13];
        const double f = dF - k * (cy * r[2] + cz * r[3]);
        defect(2) += cy * f;
        defect(3) += cz * f;
        return;
    }
    if (d < 1 || d > 6) return;
    defect(static_cast<std::size_t>(d)) += dF - k * r[static_cast<std::size_t>(d)];
}

// A spring's state and history record, its rule state, the softened
// third branch's switch, what the pieces taken moved its deformation by
// and whether a piece of the step has been taken: copied for the trials
// of a step taken in pieces.
struct RcStep {
    std::array<double, SPRING_STATE_RECORD_WORDS> S;
    std::array<double, FIBRE_HISTORY_LONG_WORDS> H;
    int32_t state;
    int switch_word;
    double moved;
    bool begun;
};

// One spring over the increment g, ending on its rule's law whatever g's
// size: the rules know one branch change a call, put the deformation on a
// break point they reach (dropping, adding or rescaling the rest of the
// increment) and drop the whole increment at an unloading. Taken in
// pieces, such a cut or drop moves the deformation by no more than the
// share of the piece that passes the break. g becomes what the pieces
// left of it together, the deformation (state slot 1) moving by each as
// the rules return it. A branch is the rule state and the tangent: every
// turn of these rules changes the state, and a rule that stays in its
// state moves along one line. once(k, state, S, H, dx, switch_word,
// first): one call of the rule, `first` for the call that opens the step
// (a trial of it or the piece taken), which alone does what a rule does
// once a step.
template <class Once>
void rc_rule_on_the_law(const Spring& s, int32_t& state, int& switch_word, double& g, Once&& once)
{
    RcStep w{};
    std::copy_n(s.S, w.S.size(), w.S.begin());
    std::copy_n(s.H, w.H.size(), w.H.begin());
    w.state = state;
    w.switch_word = switch_word;
    const auto same_branch = [](const RcStep& a, const RcStep& b) { return a.state == b.state && a.S[7] == b.S[7]; };
    const auto piece = [&](RcStep& t, double, double part) {
        once(t.S[7], t.state, t.S.data(), t.H.data(), part, t.switch_word, !t.begun);
        t.begun = true;
        t.S[1] += part;
        t.moved += part;
    };
    STEP_ON_THE_LAW(w, w.S[1], g, same_branch, piece);
    std::copy(w.S.begin(), w.S.end(), s.S);
    std::copy(w.H.begin(), w.H.end(), s.H);
    state = w.state;
    switch_word = w.switch_word;
    g = w.moved;
}

}  // namespace

RcSpringRecords rc_spring_records(const ArbitrarySections& t, const InternalSection& section)
{
    RcSpringRecords rc;
    rc.first = section.range(1);
    rc.count = section.range(2);
    rc.springs = Vec1<const double>(t.fibres.data(), t.fibres.size());
    rc.block = section.block.sub(1, SECTION_SUMS_WORDS);
    rc.states = t.states;
    rc.histories = t.histories.LONG;
    return rc;
}

bool rc_spring_records_valid(const RcSpringRecords& r)
{
    if (r.count < 1) return true;
    if (r.first < 1 || r.block.size() < 12) return false;
    const int64_t s0 = word_int(r.block(1));
    if (s0 < 1) return false;
    if ((int64_t(r.first) - 1 + r.count) * FIBRE_RECORD_WORDS > int64_t(r.springs.size())) return false;
    if ((s0 - 1 + r.count) * SPRING_STATE_RECORD_WORDS > int64_t(r.states.size())) return false;
    for (int j = 0; j < r.count; ++j) {
        const int64_t h = word_int(r.states(static_cast<std::size_t>(s0 - 1 + j) * SPRING_STATE_RECORD_WORDS + 1));
        if (h < 1 || h * FIBRE_HISTORY_LONG_WORDS > int64_t(r.histories.size())) return false;
    }
    return true;
}

void OPENING_REDUCTION_FACTORS(double& r, const double& a, double& D, const double& c)
{
    r = opening_strength(a);
    D = 1.0 - 1.25 * c;
}

void DEGRADING_TRILINEAR_INIT(Mat1<double> K, const MemberData& member, RcSpringRecords& r)
{
    if (r.count < 1) return;
    const double a = member.member_real(3), c = member.member_real(4);
    const double m = a == 0.0 ? 1.0 : opening_strength(a);
    const double D = a == 0.0 ? 1.0 : 1.0 - 1.25 * c;
    for (int j = 0; j < r.count; ++j) {
        const Spring s = spring(r, j);
        const double* R = s.R;
        double* S = s.S;
        set_word_int(s.H[0], -1);
        set_word_pair(S[0], word_int(S[0]), 0);
        std::fill(S + 1, S + 7, 0.0);
        S[7] = R[2];
        S[12] = R[2];
        const int32_t h = s.number();
        if (h <= 30) continue;
        const bool axial = R[9] != 0.0;
        if (h == 31 || h == 39 || h >= 40) {
            S[13] = R[2] * D;
            double Qc, Qy, Qu, K2;
            if (!axial) {
                Qc = R[5] * m, Qy = R[6] * m, Qu = R[7] * m, K2 = D * R[3];
            } else {
                Qy = R[6] * m;
                Qc = R[10] != 0.0 ? R[5] * R[10] * m : R[5] * R[6] * m;
                Qu = R[7] * R[6] * m;
                K2 = R[3] > 0.0 ? D * R[3] : derived_K2(S[13], Qc, Qy, R[3]);
            }
            S[2] = Qc, S[3] = Qy, S[5] = Qu, S[10] = K2;
            log_format("(A,2F14.4,3F14.2)", "壁 原点指向型初期設定", a, m, Qc, Qy, Qu);
        } else if (h == 32 || h == 34) {
            double Qc, Qy, Qu, K2;
            if (!axial) {
                Qc = R[5], Qy = R[6], Qu = R[7], K2 = R[3];
            } else {
                Qy = R[6];
                Qc = R[10] != 0.0 ? R[5] * R[10] : R[5] * R[6];
                Qu = R[7] * R[6];
                K2 = R[3] > 0.0 ? R[3] : derived_K2(R[2], Qc, Qy, R[3]);
            }
            S[2] = Qc, S[3] = Qy, S[5] = Qu, S[10] = K2;
            if (h == 32) {
                // A wall spring of 32 takes no reduction: its factor is 1.
                log_format("(A)", "壁 原点指向型初期設定");
                log_format("(A)", "開口周比率 低減係数　第1折れ点　耐力　第3折れ点");
                log_format("(2F14.4,3F14.2)", a, 1.0, Qc, Qy, Qu);
            } else {
                log_format("(A)", "柱 原点指向型初期設定");
                log_format("(A)", "　第1折れ点　耐力　第3折れ点");
                log_format("(2F14.4,F14.2)", Qc, Qy, Qu);
            }
        } else if (h == 33) {
            S[2] = !axial ? R[5] : (R[7] == 0.0 ? R[5] * R[6] : R[5]);
            S[3] = R[6];
            log_format("(A)", "Degrading_Trilinear初期設定");
            log_format("(A)", "  第一折れ点　　 耐力");
            log_format("(2F14.2)", S[2], S[3]);
        } else if (h == 36) {
            S[7] = R[6];
        }
    }
    const int32_t tangent = 0;
    RC_SPRING_MATRIX(K, r, tangent);
}

void RC_SPRING_MATRIX(Mat1<double> K, const RcSpringRecords& r, const int32_t& recompute)
{
    for (int j = 0; j < r.count; ++j) {
        const double* S = spring_state(r, j);
        add_spring(K, spring_record(r, j), recompute == 1 ? S[12] : S[7]);
    }
}

int RC_SPRING_STATE(const int32_t& SEGMENT2_START, const int32_t& IANAL, const MemberData& member,
                    RcSpringRecords& r, Vec1<const double> u, const int& q, Vec1<int32_t> section_state,
                    const int& IRC_NANKA_CL, int32_t& stiffness_switch, Vec1<double> out,
                    const double* axial_before, Vec1<double> defect)
{
    for (int d = 1; d <= 6; ++d) out(d) = u(d + 6) - u(d);
    // The rules may cut a direction's increment back for its next spring;
    // the matrix saw the step's own.
    std::array<double, 7> r0{};
    for (int d = 1; d <= 6; ++d) r0[static_cast<std::size_t>(d)] = out(d);
    r.block(10) += out(1);
    r.block(11) += out(5);
    r.block(12) += out(6);
    const bool elastic = IANAL <= 8 || member.member_code(5) == -1;
    const double a = member.member_real(3);
    const double m = a == 0.0 ? 1.0 : opening_strength(a);
    const double N = -(axial_before ? *axial_before : member.state_block(1));
    const bool slot_recorded = q >= 1 && q <= 5;

    int v = 0;
    bool slip_element = false;
    for (int j = 0; j < r.count; ++j) {
        const Spring s = spring(r, j);
        const double* R = s.R;
        double* S = s.S;
        double* H = s.H;
        const int32_t h = s.number();
        const int d = s.direction();
        const bool inclined = h == 32;
        double local = inclined ? R[13] * out(2) + R[12] * out(3) : 0.0;
        double* g = inclined ? &local : (d >= 1 && d <= 6 ? &out(d) : &local);
        if (elastic) {
            S[1] += *g;
            S[4] += S[7] * *g;
            continue;
        }
        if (h <= 30) continue;
        if (SEGMENT2_START == 1 && (h <= 34 || h == 39 || h == 40)) reset(s, h, N, a, m);
        const double force_before = S[4], matrix_stiffness = S[12];
        int32_t state = s.state();
        double& k = S[7];
        if (h == 31 || h == 32 || h == 34 || h >= 40) {
            const double K1 = (h == 31 || h >= 40) ? S[13] : R[2];
            int switch_word = 0;
            rc_rule_on_the_law(s, state, switch_word, *g,
                               [&](double& kt, int32_t& st, double* Sw, double* Hw, double& dx, int& sw, bool) {
                                   ORIGIN_ORIENTED_RULE(kt, st, K1, Sw[10], R[4], Sw[2], Sw[4], Sw[3], Sw[5], Hw[1],
                                                        Hw[2], dx, Sw[1], Hw[3], IRC_NANKA_CL, sw);
                               });
            if (switch_word != 0) {
                S[12] = R[4];
                stiffness_switch = 1;
            } else {
                S[12] = k;
            }
            if (state == 1 || state == 3) v = std::max(v, 1);
            else if (state == 2 || state == 4) v = 2;
        } else if (h == 33 || h == 35) {
            int no_switch = 0;
            rc_rule_on_the_law(s, state, no_switch, *g,
                               [&](double& kt, int32_t& st, double* Sw, double* Hw, double& dx, int&, bool first) {
                                   // The peaks are re-set from the re-set strengths once, before the step.
                                   const int32_t opening = first ? SEGMENT2_START : 0;
                                   if (h == 33)
                                       DEGRADING_TRILINEAR_RULE(kt, st, R[2], R[3], R[4], Hw[1], Hw[2], Hw[3], Sw[2],
                                                                Sw[4], Sw[3], Hw[4], Hw[5], Hw[6], Hw[7], Hw[8],
                                                                Sw[9], Hw[9], Sw[8], dx, Sw[1], Hw[10], Sw[11],
                                                                opening, R[9], Sw[10]);
                                   else
                                       DEGRADING_TRILINEAR_ASYM_RULE(kt, st, R[2], R[3], R[4], Hw[1], Hw[2], Hw[3],
                                                                     R[5], Sw[4], R[6], R[7], R[8], Hw[4], Hw[5],
                                                                     Hw[6], Hw[7], Hw[8], Sw[9], Hw[9], Sw[8], dx,
                                                                     Sw[1], Hw[10], Sw[11], Sw[10]);
                               });
            S[12] = k;
            if (state == 1 || state == 2) v = std::max(v, 1);
            else if (state == 3 || state == 4) v = 2;
        } else if (h == 36 || h == 37) {
            int no_switch = 0;
            rc_rule_on_the_law(s, state, no_switch, *g,
                               [&](double& kt, int32_t& st, double* Sw, double* Hw, double& dx, int&, bool) {
                                   if (h == 36)
                                       ELASTIC_UNLOADING_RULE(kt, st, R[2], R[3], R[4], R[5], R[6], R[7], Hw[1], Hw[2],
                                                              Hw[3], Sw[9], Hw[4], Sw[8], Sw[4], Sw[1], dx, Hw[5],
                                                              Hw[6]);
                                   else
                                       RC_SPRING_RULE_37(kt, st, R[2], R[3], R[4], R[5], R[6], dx, Sw[4], Hw[1], Hw[2],
                                                         Hw[3], Hw[5], Hw[4], Sw[1], Sw[9], Sw[8], R[7]);
                               });
            S[12] = k;
        } else {
            int no_switch = 0;
            rc_rule_on_the_law(s, state, no_switch, *g,
                               [&](double& kt, int32_t& st, double* Sw, double* Hw, double& dx, int&, bool) {
                                   if (h == 38)
                                       ASYM_COMP_SLIP_RULE(kt, st, R[2], R[3], R[4], R[5], R[6], dx, Sw[4], Sw[1],
                                                           Hw[1], Hw[2], Hw[3], Hw[4]);
                                   else
                                       ASYM_TENSION_SLIP_RULE(kt, st, R[2], R[3], R[4], R[5], R[6], dx, Sw[4], Sw[1],
                                                              Hw[1], Hw[2], Hw[3], Hw[4]);
                               });
            S[12] = k;
            slip_element = true;
            if (state == 1 || state == 2) v = std::max(v, int(state));
        }
        set_word_int(H[0], state);
        if (defect.size() >= 6) add_spring_defect(defect, R, h, d, (S[4] - force_before), matrix_stiffness, r0);
    }
    if (slot_recorded) {
        int32_t& word = section_state(static_cast<std::size_t>(q));
        if (slip_element) word = 0;
        word = std::max(word, int32_t(v));
    }
    return v;
}

}  // namespace dyn
