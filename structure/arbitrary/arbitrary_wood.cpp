// structure/arbitrary/arbitrary_wood.cpp
#include "structure/arbitrary/arbitrary_wood.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "structure/hysteresis/fibre_records.h"
#include "structure/hysteresis/law_step.h"
#include "structure/hysteresis/slip_box.h"
#include "structure/hysteresis/slip_wood.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// Slots count from 0 and springs and views from 1, hence the + 1: with 24-word records, slot 11 of
// spring 2 is word 24 + 11 + 1 = 36.
double spring_slot(Vec1<const double> springs, int f, int s)
{
    return springs(static_cast<std::size_t>(f - 1) * FIBRE_RECORD_WORDS + s + 1);
}

// The spring's long history record (16 words), or an empty view when its
// index lies outside the array.
Vec1<double> history_of(Vec1<double> history_long, Vec1<const double> states, int s)
{
    int32_t index = 0, second = 0;
    get_word_pair(states(static_cast<std::size_t>(s - 1) * SPRING_STATE_RECORD_WORDS + 1), index, second);
    // Record index ends at word index * FIBRE_HISTORY_LONG_WORDS, so the test covers the whole
    // record: with 16-word records and an array of 40 words, index 2 (ends at 32) passes and index
    // 3 (ends at 48) gives the empty view. Callers test size() before they use it.
    if (index < 1 || static_cast<std::size_t>(index) * FIBRE_HISTORY_LONG_WORDS > history_long.size()) return {};
    return history_long.sub(static_cast<std::size_t>(index - 1) * FIBRE_HISTORY_LONG_WORDS + 1,
                            FIBRE_HISTORY_LONG_WORDS);
}

int first_state(Vec1<double> block) { return slot_state_index(block.sub(1, SECTION_SUMS_WORDS)); }

// One spring through its slip rule; dx as the rule leaves it.
void slip_rule(int32_t h, Vec1<const double> springs, int f, Vec1<double> st, Vec1<double> rec, double& dx)
{
    // p, S and R take the 0-based slot numbers of the header tables, so S(7) is st(8) and R(1) is
    // rec(2); rec(1) is left to the rule state.
    auto p = [&](int s) -> double { return spring_slot(springs, f, s); };
    auto S = [&](int s) -> double& { return st(static_cast<std::size_t>(s) + 1); };
    auto R = [&](int k) -> double& { return rec(static_cast<std::size_t>(k) + 1); };
    const double E1 = p(1), E2 = p(2), E3 = p(3), P4 = p(4), P5 = p(5), P6 = p(6), P7 = p(7), P8 = p(8),
                 P9 = p(9), P10 = p(10);
    // K and F are references, so the rule writes tangent and force straight into the state record.
    // The deformation x is a copy taken before the step; the caller advances it once the rule has
    // settled dx.
    double &K = S(7), &F = S(4);
    const double x = S(1);
    int32_t state = word_int(rec(1));
    switch (h) {
    case 22:
        SLIP_RULE_S_TRILINEAR(K, state, E1, E2, E3, P6, P7, S(10), P4, P5, dx, F, R(1), R(2), R(3), R(4), R(5), R(6),
                              x, S(9), S(8));
        break;
    case 23: SLIP_RULE_BILINEAR(K, state, E1, E2, P4, dx, F, R(1), R(2), x, S(9), S(8)); break;
    case 24: SLIP_RULE_TRILINEAR(K, state, E1, E2, E3, P4, P5, dx, F, R(1), R(2), x, S(9), S(8)); break;
    case 25:
        SLIP_RULE_BOX(K, state, E1, E2, E3, P6, P4, P5, P9, dx, F, R(1), R(2), R(3), R(4), R(5), R(6), R(7), R(8),
                      R(9), R(10), R(11), R(12), R(13), R(14), R(15), x, S(9), S(8), P10);
        break;
    case 26:
        SLIP_RULE_COMP_ELASTIC_BI(K, state, E1, E2, E3, P6, P7, P4, dx, F, R(1), R(2), R(3), R(4), R(5), x, S(9),
                                  S(8));
        break;
    case 27:
        SLIP_RULE_COMP_ELASTIC_TRI(K, state, E1, E2, E3, P6, P7, P4, P5, P8, dx, F, R(1), R(2), R(3), R(4), R(5), x,
                                   S(9), S(8));
        break;
    // WOOD_SPRING_STATE has already turned away 20 and below, 28, and the numbers of this case
    // whose slot 2 is 0.
    default:   // 21 and the numbers above 28
        SLIP_RULE_S_BILINEAR(K, state, E1, E2, E3, P6, S(10), P4, dx, F, R(1), R(2), R(3), R(4), x, S(9), S(8));
        break;
    }
    // The rule worked on a local copy of its state number; without this write the next call would
    // start from the old branch.
    set_word_int(rec(1), state);
}

// A spring's state and history record, copied for the trials of a step
// taken in pieces.
struct WoodSpring {
    std::array<double, SPRING_STATE_RECORD_WORDS> st;
    std::array<double, FIBRE_HISTORY_LONG_WORDS> rec;
};

// One spring over the increment dx, ending on its rule's law whatever dx's
// size: the rules know one branch change a call. The deformation moves by
// what each call leaves of its piece, as the rules' cuts make it move (a
// slip range's limit, the slip line's zero deformation carried onto the
// secant); taken in pieces, such a cut moves it by no more than the share
// of the piece that passes the break.
void slip_rule_on_the_law(int32_t h, Vec1<const double> springs, int f, Vec1<double> st, Vec1<double> rec,
                          double dx)
{
    // The step runs on this copy, so trial pieces never touch the spring's own records; they are
    // overwritten once, after the whole step.
    WoodSpring s{};
    std::copy_n(&st(1), s.st.size(), s.st.begin());
    std::copy_n(&rec(1), s.rec.size(), s.rec.begin());
    // Two states are on one branch when both the rule state word and the tangent (slot 7, st[7]
    // counted from 0) agree, so a change of stiffness within one state number also counts as a
    // branch change.
    const auto same_branch = [](const WoodSpring& a, const WoodSpring& b) {
        return a.rec[0] == b.rec[0] && a.st[7] == b.st[7];
    };
    const auto once = [&](WoodSpring& w, double, double part) {
        const Vec1<double> wst(w.st.data(), w.st.size()), wrec(w.rec.data(), w.rec.size());
        // The rule takes part by reference and may shorten it. The deformation is advanced
        // afterwards, by what is left, because the rule reads the deformation at the start of the
        // piece.
        slip_rule(h, springs, f, wst, wrec, part);
        wst(2) += part;
    };
    STEP_ON_THE_LAW(s, st(2), dx, same_branch, once);
    std::copy(s.st.begin(), s.st.end(), &st(1));
    std::copy(s.rec.begin(), s.rec.end(), &rec(1));
}

}  // namespace

int wood_spring_direction(Vec1<const double> springs, const int& f)
{
    const double d = spring_slot(springs, f, 11);
    // The comparison is exact: 3.0 gives 3, while 2.5, 0 or 7 give 0, which the matrix and state
    // routines take as a spring to pass over.
    for (int k = 1; k <= 6; ++k)
        if (d == static_cast<double>(k)) return k;
    return 0;
}

void WOOD_SPRING_INIT(Mat1<double> K, const ElementData&, Vec1<const int32_t> range, Vec1<const double> springs,
                      Vec1<double> block, Vec1<double> states, Vec1<double> history_long, int& status)
{
    status = 0;
    const int F = range(1), n = range(2), S = first_state(block);
    for (int f = F; f < F + n; ++f) {
        const int s = S + (f - F);
        const Vec1<double> st = states.sub(static_cast<std::size_t>(s - 1) * SPRING_STATE_RECORD_WORDS + 1,
                                           SPRING_STATE_RECORD_WORDS);
        int32_t index = 0, second = 0;
        get_word_pair(st(1), index, second);
        // Only the second integer is cleared; the first is the history index that history_of reads
        // a few lines below.
        set_word_pair(st(1), index, 0);
        for (std::size_t w = 2; w <= 7; ++w) st(w) = 0.0;
        st(8) = st(13) = spring_slot(springs, f, 1);
        const Vec1<double> rec = history_of(history_long, states, s);
        // A failure marks the member but does not end the loop, so the remaining springs are still
        // set up.
        if (rec.size() == 0 || wood_spring_direction(springs, f) == 0) status = 1;
        else set_word_int(rec(1), -1);
    }
    // Must follow the loop, since the matrix is built from the tangents just stored.
    WOOD_SPRING_MATRIX(K, range, springs, block, states);
}

void WOOD_SPRING_MATRIX(Mat1<double> K, Vec1<const int32_t> range, Vec1<const double> springs, Vec1<double> block,
                        Vec1<const double> states)
{
    const int F = range(1), n = range(2), S = first_state(block);
    for (int f = F; f < F + n; ++f) {
        const int d = wood_spring_direction(springs, f);
        if (d == 0) continue;
        const double k = states(static_cast<std::size_t>(S + (f - F) - 1) * SPRING_STATE_RECORD_WORDS + 8);
        const auto i = static_cast<std::size_t>(d), j = static_cast<std::size_t>(d + 6);
        // A spring in direction 2 couples freedoms 2 and 8. The equal and opposite terms make each
        // row sum to zero, so moving both ends together gives no force.
        K(i, i) += k;
        K(j, j) += k;
        K(i, j) -= k;
        K(j, i) -= k;
    }
}

void WOOD_SPRING_STATE(const int32_t& IANAL, const MemberData& member, const ElementData&,
                       Vec1<const int32_t> range, Vec1<const double> springs, Vec1<double> block, Vec1<double> states,
                       Vec1<double> history_long, Vec1<const double> d, Vec1<double> r, Vec1<double> defect)
{
    for (std::size_t m = 1; m <= 6; ++m) r(m) = d(m + 6) - d(m);
    // Block words 10 to 12 (slots 9 to 11) advance on every call, ahead of the spring loop,
    // whether or not a spring follows a rule.
    block(10) += r(1);
    block(11) += r(5);
    block(12) += r(6);
    const bool elastic = IANAL <= 8 || member.member_code(5) == -1;
    const int F = range(1), n = range(2), S = first_state(block);
    for (int f = F; f < F + n; ++f) {
        const int dir = wood_spring_direction(springs, f);
        if (dir == 0) continue;
        const int s = S + (f - F);
        const Vec1<double> st = states.sub(static_cast<std::size_t>(s - 1) * SPRING_STATE_RECORD_WORDS + 1,
                                           SPRING_STATE_RECORD_WORDS);
        // Each spring gets its own copy of the increment, so a cut by one spring's rule reaches
        // neither r nor the next spring of that direction.
        double dx = r(static_cast<std::size_t>(dir));
        double &deformation = st(2), &force = st(5);
        // Copied before the rule runs, because the rule overwrites slot 7 and the defect below
        // needs the stiffness at the step start.
        const double tangent = st(8);
        if (elastic) {
            deformation += dx;
            force += tangent * dx;
            continue;
        }
        const int32_t h = word_int(spring_slot(springs, f, 0));
        if (h <= 20 || h == 28) continue;
        // Numbers 22 to 27 go to their rule even when slot 2 is 0.
        if ((h == 21 || h > 28) && spring_slot(springs, f, 2) == 0.0) {
            force = tangent * dx;
            deformation += dx;
            continue;
        }
        const Vec1<double> rec = history_of(history_long, states, s);
        if (rec.size() == 0) continue;
        const double force_before = force, step = dx;
        slip_rule_on_the_law(h, springs, f, st, rec, dx);
        // With tangent 100, step 0.02 and a force going from 1.0 to 2.5, the defect gains 1.5 -
        // 2.0 = -0.5. It uses the full step, not the part the rule left, and springs of one
        // direction add up.
        if (defect.size() >= 6) defect(static_cast<std::size_t>(dir)) += (force - force_before) - tangent * step;
    }
}

}  // namespace dyn
