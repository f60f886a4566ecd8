// structure/arbitrary/arbitrary_analogy.cpp
#include "structure/arbitrary/arbitrary_analogy.h"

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
    if (IANAL >= 9 && member.member_code(5) != -1) {
        const int32_t code = word_int(mat(std::size_t(f - 1) * FIBRE_RECORD_WORDS + 1));
        if (!hinge_check_12_13(code, mat, f, st, s, display, slot)) {
            // Function 11 reports the state only in its plastic branch: the
            // step of first yield shows as elastic.
            int32_t branch = 0;
            YIELD_CHECK_YF11(mat, f, st, s, display, slot(2), slot(3), slot(4), branch);
            YIELD_GRADIENT_YF11(mat, f, st, s, slot(2), slot(3), slot(4), branch);
        }
    }
    if (position >= 1 && position <= 5) section_state(std::size_t(position)) = display != 0 ? 2 : 0;
}

}  // namespace dyn
