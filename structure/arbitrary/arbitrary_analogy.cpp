// structure/arbitrary/arbitrary_analogy.cpp
#include "structure/arbitrary/arbitrary_analogy.h"

#include <array>
#include <vector>

#include "structure/members/hinge_members.h"
#include "structure/members/hinge_yield.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

double material(Vec1<const double> mat, int f, int w) { return mat(std::size_t(f - 1) * FIBRE_RECORD_WORDS + w + 1); }

void hinge_spring(Mat1<double> K, const int f, Vec1<const double> mat, const double (&g)[3], const int32_t state)
{
    const double stiff[3] = {material(mat, f, 1), material(mat, f + 1, 1), material(mat, f + 2, 1)};
    const double least[3] = {material(mat, f, 2), material(mat, f + 1, 2), material(mat, f + 2, 2)};
    HINGE_SPRING_MATRIX(K, stiff, least, g, state);
}

using Forces = std::array<double, 3>;

// The hinge spring of a state and gradient over (N, My, Mz) times the
// three deformations x.
Forces spring_times(Vec1<const double> mat, const int f, const double (&g)[3], const int32_t state, const Forces& x)
{
    std::array<double, 144> K{};
    const Mat1<double> Km(K.data(), 12, 12);
    hinge_spring(Km, f, mat, g, state);
    const int at[3] = {1, 5, 6};
    Forces y{};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) y[std::size_t(a)] += Km(at[a], at[b]) * x[std::size_t(b)];
    return y;
}

void set_hinge_forces(Vec1<double> st, const int s, const Forces& F)
{
    for (int c = 0; c < 3; ++c) state_word(st, s + c, 4) = F[std::size_t(c)];
}

// A plastic hinge at forces F taking the deformations x on its tangent:
// its forces at the end, on its surface (SURFACE_DIRECTIONS), and the
// direction that takes them there into the slot, which the check's flow
// ratio then reads. A hinge whose tangent holds a component to its least
// value takes the rule's own tangent of the slot's gradient.
Forces plastic_piece(Vec1<double> mat, const int f, Vec1<double> slot, const int32_t state, const Forces& F,
                     const Forces& x)
{
    auto end = [&](const Forces& g) {
        const double d[3] = {g[0], g[1], g[2]};
        const Forces dF = spring_times(mat, f, d, state, x);
        return Forces{F[0] + dF[0], F[1] + dF[1], F[2] + dF[2]};
    };
    std::vector<SurfaceHinge> plastic{SURFACE_HINGE(mat, f, 0, F, {slot(2), slot(3), slot(4)})};
    if (!plastic[0].rule) {
        auto take = [&](const std::vector<Forces>& g, std::vector<Forces>& F1) {
            F1.assign(1, end(g[0]));
            return true;
        };
        std::vector<Forces> directions;
        SURFACE_DIRECTIONS(mat, plastic, take, directions);
        for (int c = 0; c < 3; ++c) slot(c + 2) = directions[0][std::size_t(c)];
    }
    return end({slot(2), slot(3), slot(4)});
}

// The yield check of the hinge at the forces and increments its records
// hold, and its new gradient into the slot; the state the check reports.
int32_t judge(Vec1<double> mat, const int f, Vec1<double> slot, Vec1<double> st, const int s)
{
    int32_t display = 0;
    const int32_t code = word_int(mat(std::size_t(f - 1) * FIBRE_RECORD_WORDS + 1));
    if (!hinge_check_12_13(code, mat, f, st, s, display, slot)) {
        // Function 11 reports the state only in its plastic branch: the
        // step of first yield shows as elastic.
        int32_t branch = 0;
        YIELD_CHECK_YF11(mat, f, st, s, display, slot(2), slot(3), slot(4), branch);
        YIELD_GRADIENT_YF11(mat, f, st, s, slot(2), slot(3), slot(4), branch);
    }
    return display;
}

// The member's state word at the element's display position (1..5; any
// other position, or no words given, writes nothing): 2 for a plastic
// hinge, else 0.
void show_state(Vec1<int32_t> section_state, const int position, const int32_t display)
{
    if (position >= 1 && position <= 5 && static_cast<std::size_t>(position) <= section_state.size())
        section_state(std::size_t(position)) = display != 0 ? 2 : 0;
}

}  // namespace

void ANALOGY_MATRIX_INIT(Mat1<double> K, const int& f, const int& count, Vec1<const double> mat, Vec1<double> slot,
                         Vec1<double> st)
{
    const int s = word_int(slot(1));
    for (int q = s; q < s + count; ++q) {
        set_plastic_state(st, q, PLASTIC_ELASTIC);
        state_word(st, q, 1) = state_word(st, q, 4) = state_word(st, q, 7) = 0.0;
    }
    slot(2) = slot(3) = slot(4) = 0.0;
    const double none[3] = {0.0, 0.0, 0.0};
    hinge_spring(K, f, mat, none, PLASTIC_ELASTIC);
}

void ANALOGY_MATRIX(Mat1<double> K, const int& f, Vec1<const double> mat, Vec1<const double> slot,
                    Vec1<double> st)
{
    const int s = word_int(slot(1));
    const double g[3] = {slot(2), slot(3), slot(4)};
    hinge_spring(K, f, mat, g, plastic_state(st, s));
}

void ANALOGY_HINGE_STATE(const int32_t& IANAL, const MemberData& member, const int& f, Vec1<double> mat,
                         Vec1<double> slot, Vec1<double> st, Vec1<const double> d, const int& position,
                         Vec1<int32_t> section_state)
{
    const int s = word_int(slot(1));
    take_hinge_increments(slot, st, s, member, d);
    int32_t display = 0;
    if (IANAL >= 9 && member.member_code(5) != -1) display = judge(mat, f, slot, st, s);
    show_state(section_state, position, display);
}

void ANALOGY_HINGE_ON_LAW(const MemberData& member, const int& f, Vec1<double> mat, Vec1<double> slot,
                          Vec1<double> st, Vec1<const double> d, const int& position, Vec1<int32_t> section_state,
                          Vec1<double> moved)
{
    const int s = word_int(slot(1));
    const Forces delta = {d(7) - d(1), d(11) - d(5), d(12) - d(6)};
    const Forces F0 = hinge_forces(st, s);
    const double g0[3] = {slot(2), slot(3), slot(4)};
    const Forces tangent = spring_times(mat, f, g0, plastic_state(st, s), delta);
    take_hinge_increments(slot, st, s, member, d);
    // The checks judge the part of the step they are given by its share of
    // the step's deformations.
    const Forces step = {state_word(st, s, 1), state_word(st, s + 1, 1), state_word(st, s + 2, 1)};
    auto share_of_step = [&](const double a) {
        for (int c = 0; c < 3; ++c) state_word(st, s + c, 1) = a * step[std::size_t(c)];
    };
    auto along = [](const Forces& F, const Forces& dF, const double a) {
        return Forces{F[0] + a * dF[0], F[1] + a * dF[1], F[2] + a * dF[2]};
    };
    int32_t display = 0;
    bool elastic = plastic_state(st, s) == PLASTIC_ELASTIC;
    if (!elastic) {
        // A plastic hinge moves on its plastic tangent, ending on its
        // surface, unless the check finds it unloading; then the whole step
        // is elastic from its start. A step against the flow unloads it
        // however short: the check holds a flow ratio within its tolerance
        // plastic, and a hinge held at its force there would leave the rest
        // of its chain a gap of its elastic spring times that tolerance,
        // for a stiff hinge a good part of its capacity, across which the
        // chain cannot balance.
        set_hinge_forces(st, s, plastic_piece(mat, f, slot, plastic_state(st, s), F0, delta));
        double flow = 0.0;
        for (int c = 0; c < 3; ++c) flow += material(mat, f + c, 1) * slot(c + 2) * step[std::size_t(c)];
        display = judge(mat, f, slot, st, s);
        if (flow < 0.0) set_plastic_state(st, s, PLASTIC_ELASTIC);
        if (plastic_state(st, s) == PLASTIC_ELASTIC) {
            elastic = true;
            slot(2) = slot(3) = slot(4) = 0.0;
        }
    }
    if (elastic) {
        const double none[3] = {0.0, 0.0, 0.0};
        const Forces dF = spring_times(mat, f, none, PLASTIC_ELASTIC, delta);
        const Forces F1 = along(F0, dF, 1.0);
        const double a = HINGE_YIELD_EXCESS(mat, f, F1[0], F1[1], F1[2]) < 0.0 ? 1.0
                                                                               : HINGE_SURFACE_SHARE(mat, f, F0, F1);
        // Up to where the forces meet the surface the hinge is elastic; the
        // check finds it yielding there and the rest runs on its plastic
        // tangent from that point, ending on its surface.
        // The point is formed as the surface search formed it, so that the
        // check finds the hinge yielding there to the last bit.
        const Forces Fa = along(F0, {F1[0] - F0[0], F1[1] - F0[1], F1[2] - F0[2]}, a);
        set_hinge_forces(st, s, Fa);
        share_of_step(a);
        display = judge(mat, f, slot, st, s);
        if (a < 1.0) {
            const Forces rest = {(1.0 - a) * delta[0], (1.0 - a) * delta[1], (1.0 - a) * delta[2]};
            set_hinge_forces(st, s, plastic_piece(mat, f, slot, plastic_state(st, s), Fa, rest));
            share_of_step(1.0 - a);
            display = judge(mat, f, slot, st, s);
        }
        share_of_step(1.0);
    }
    const Forces F = hinge_forces(st, s);
    const std::size_t at[3] = {1, 5, 6};
    for (std::size_t c = 0; c < 3; ++c) moved(at[c]) += F[c] - F0[c] - tangent[c];
    show_state(section_state, position, display);
}

}  // namespace dyn
