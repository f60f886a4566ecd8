/*
 * Runs the plastic hinge of a half member: it builds each sub-element's 12 x 12 stiffness, adds a
 * step's spring forces to the state records and then judges the hinge elastic or plastic. The flow
 * gradient in slot words 2 to 4 links the steps: HINGE_STATE_T19 writes it, and the next tangent
 * reads it together with the state of record s. Set-up comes first, and slot word 1 must already
 * hold s by then. Forces must be assembled before the state check, which reads their totals. The
 * initial deflection is a separate calculation from the slenderness.
 */
#include "structure/members/hinge_t19.h"

#include <cmath>

#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/hinge_members.h"
#include "structure/members/hinge_yield.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// Records count from 1 but words from 0: m = 2, w = 1 reads element FIBRE_RECORD_WORDS + 2.
double mat_word(Vec1<const double> mat, int m, int w) { return mat((m - 1) * FIBRE_RECORD_WORDS + w + 1); }

void spring(int32_t state, Mat1<double> K, Vec1<const double> mat, int m, Vec1<double> slot, int& axis)
{
    HINGE_ELASTOPLASTIC_MATRIX(state, K, mat_word(mat, m, 1), mat_word(mat, m + 1, 1), mat_word(mat, m + 2, 1),
                               slot(2), slot(3), slot(4), mat_word(mat, m, 2), mat_word(mat, m + 1, 2),
                               mat_word(mat, m + 2, 2));
    // Equal bending stiffnesses give axis 2, since the comparison is strict.
    axis = mat_word(mat, m + 1, 1) > mat_word(mat, m + 2, 1) ? 1 : 2;
}

// The hinge callable sets axis and the shear spring reads it, so a shear spring handled before the
// hinge works with whatever axis the caller passed in.
template <class Hinge>
void dispatch(const int& k, int& axis, const int32_t& kind, Mat1<double> K, const MemberData& member,
              Vec1<const double> lengths, const ElementData& element, Hinge hinge)
{
    // Kinds 4 to 10 write nothing below, so this clearing is what gives them a zero stiffness.
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = 0.0;
    if (kind == KIND_SECTION) {
        hinge();
    } else if (kind == KIND_SHEAR_SPRING) {
        SHEAR_SPRING_MATRIX(axis, K, member);
    } else if (kind < 4 || kind > 10) {
        const double unused = 0.0;
        ELASTIC_SEGMENT_MATRIX_CALL(member, element, unused, K, lengths(k));
    }
}

// Slenderness factors u by upper bound of lambda, single precision widened.
struct DeflectionRow { double bound; float u; };
// The first row whose bound lies strictly above lambda applies: 95 takes the row of 100 (0.2),
// while exactly 100 moves on to the row of 110 (0.15).
constexpr DeflectionRow DEFLECTION_ROWS[] = {
    {20, 0.1f},   {30, 0.1f},   {40, 0.1f},   {50, 0.1f},   {60, 0.1f},   {70, 0.1f},   {80, 0.1f},
    {90, 0.1f},   {100, 0.2f},  {110, 0.15f}, {120, 0.01f}, {130, 0.01f}, {140, 0.01f}, {150, 0.01f},
    {160, 0.01f}, {170, 0.07f}, {180, 0.05f}, {190, 0.01f}, {200, 0.01f}, {210, 0.01f},
};

}  // namespace

void HINGE_ELASTOPLASTIC_MATRIX(const int32_t& state, Mat1<double> K, const double& KN, const double& KMy,
                                const double& KMz, const double& gN, const double& gMy, const double& gMz,
                                const double& fN, const double& fMy, const double& fMz)
{
    const double stiff[3] = {KN, KMy, KMz}, floor[3] = {fN, fMy, fMz}, g[3] = {gN, gMy, gMz};
    HINGE_SPRING_MATRIX(K, stiff, floor, g, state);
}

void HINGE_SPRINGS_INIT_T19(int& axis, Mat1<double> K, const int&, const ElementData&, Vec1<const int32_t> entry,
                            Vec1<const double> mat, Vec1<double> record, Vec1<double> st)
{
    // Both ends are included, hence 25 words: a record of 61 loses words 37 to 61. The slot at the
    // head is read just below, so the record must be long enough to keep slot word 1 out of this
    // tail.
    for (std::size_t w = record.size() - 24; w <= record.size(); ++w) record(w) = 0.0;
    Vec1<double> slot = hinge_slot(record, 1);
    for (int w = 2; w <= 4; ++w) slot(w) = 0.0;
    // A new analysis starts from an undeformed hinge.
    for (int w = 9; w <= 11; ++w) slot(w) = 0.0;
    const int s = word_int(slot(1));
    // entry(2) is the number of state records of the hinge: s = 5 with 3 records resets 5, 6 and
    // 7.
    for (int r = s; r < s + entry(2); ++r) {
        set_plastic_state(st, r, PLASTIC_ELASTIC);
        state_word(st, r, 1) = 0.0;
        state_word(st, r, 4) = 0.0;
        state_word(st, r, 7) = 0.0;
    }
    spring(PLASTIC_ELASTIC, K, mat, entry(1), slot, axis);
}

// The two unnamed vectors before mat include the state records. They share mat's type, so swapping
// st and mat in a call would still compile.
void HINGE_SPRINGS_T19(int& axis, const int32_t& state, Mat1<double> K, const MemberData&, const ElementData&,
                       Vec1<const int32_t>, Vec1<const double>, Vec1<const double> mat, Vec1<double> record,
                       const int& m)
{
    spring(state, K, mat, m, hinge_slot(record, 1), axis);
}

void INIT_SUBELEMENTS_T19(const int& k, int& axis, const int32_t& kind, Mat1<double> K, const MemberData& member,
                          Vec1<const double> lengths, const int&, const ElementData& element,
                          Vec1<const int32_t> entry, Vec1<const double> mat, Vec1<double> record, Vec1<double> st)
{
    dispatch(k, axis, kind, K, member, lengths, element,
             [&] { HINGE_SPRINGS_INIT_T19(axis, K, 0, element, entry, mat, record, st); });
}

void TANGENT_SUBELEMENTS_T19(const int& k, int& axis, const int32_t& kind, Mat1<double> K, const MemberData& member,
                             Vec1<const double> lengths, const int&, const ElementData& element,
                             Vec1<const int32_t> entry, Vec1<const double> mat, Vec1<double> record,
                             Vec1<double> st)
{
    dispatch(k, axis, kind, K, member, lengths, element, [&] {
        // The state and the gradient both date from the last HINGE_STATE_T19, or from set-up, so
        // the spring does not change between two state checks.
        const int s = word_int(hinge_slot(record, 1)(1));
        HINGE_SPRINGS_T19(axis, plastic_state(st, s), K, member, element, entry, st, mat, record, entry(1));
    });
}

void ASSEMBLE_SUBELEMENT_FORCES_T19(Mat1<const double> S, std::span<const int32_t> map, Vec1<const double> Ue,
                                    Vec1<const double> X, Vec1<double> Fe, Vec1<double> Fi, const int32_t& kind,
                                    Vec1<double>, Vec1<double> st, const int& s, MemberModelWords& words)
{
    const std::array<double, 12> f = element_forces(S, map, Ue, X, Fe, Fi);
    if (kind != KIND_SECTION) return;
    // These are the N, My and Mz forces at the first node. The spring matrix has k on its diagonal
    // blocks and -k on the cross blocks, so they are the negatives of the second node's, and
    // subtracting them adds the step's spring force to the total.
    state_word(st, s, 4) -= f[0];
    state_word(st, s + 1, 4) -= f[4];
    state_word(st, s + 2, 4) -= f[5];
    words.row_moment(1) = state_word(st, s + 1, 4);
    words.row_moment(2) = state_word(st, s + 2, 4);
}

void HINGE_STATE_T19(const int& IANAL, const int&, const int&, const int&, const MemberData& member,
                     MemberModelWords& words, const ElementData&, Vec1<const int32_t> entry, Vec1<double> mat,
                     Vec1<double> record, Vec1<double> st, Vec1<const double> d, const double& J)
{
    Vec1<double> slot = hinge_slot(record, 1);
    const int s = word_int(slot(1)), m = entry(1);
    // This precedes every return, so the accumulated deformations are kept even in analyses
    // without a yield check. The check also reads the increments from word 1.
    take_hinge_increments(slot, st, s, member, d);
    if (IANAL <= 8 || member.member_code(5) == -1) return;
    // Without geometric terms the hinge carries its axial force alone and
    // the step runs in pieces on its law: the check judges a pulled hinge
    // by the sign of its flow as a pushed one. With them the member keeps
    // its one pass on the step's start tangent, whose flow (the gradient of
    // function 11's first form) leaves the check's smaller caps; there the
    // signed multiplier's verdicts, which return the forces onto the
    // surface at the next check, are kept.
    double lambda = 0.0;
    // Either multiplier uses the gradient still in the slot, the one from before this step. It
    // must be computed before the check and the new gradient overwrite that history.
    if (IANAL == 9)
        FLOW_MULTIPLIER(lambda, slot(2), slot(3), slot(4), fibre_slot(mat, m, 4), fibre_slot(mat, m + 1, 4),
                        fibre_slot(mat, m + 2, 4), d);
    else
        PLASTIC_MULTIPLIER(lambda, slot(2), slot(3), slot(4), fibre_slot(mat, m, 4), fibre_slot(mat, m + 1, 4),
                           fibre_slot(mat, m + 2, 4), d);
    int32_t& out = words.section_state(1);
    const int32_t code = word_int(fibre_slot(mat, m, 0));
    // Codes 12 and 13 are finished here, gradient included; they do not use lambda.
    if (hinge_check_12_13(code, mat, m, st, s, out, slot)) return;
    int32_t branch = 0;
    YIELD_CHECK_YF11_T19(mat, m, st, s, out, slot(2), slot(3), slot(4), branch, lambda);
    // The check leaves its verdict in the record, so it is read back before the unloading test
    // compares the axial force with the member's elongation.
    int32_t state = plastic_state(st, s);
    UNLOADING_CHECK(state, state_word(st, s, 4), J);
    set_plastic_state(st, s, state);
    // This comes last because it returns zero for an elastic hinge and needs the branch found by
    // the check. It also reads the forces after any return to the surface.
    YIELD_GRADIENT_YF11(mat, m, st, s, slot(2), slot(3), slot(4), branch);
}

void INITIAL_DEFLECTION_T19(const MemberData& member, const ElementData& element, const int& axis,
                            MemberModelWords& words)
{
    const double L = member.length;
    auto slenderness = [&](double I) {
        // Zero area or zero second moment ends in an infinite slenderness instead of a division by
        // zero.
        const double r2 = element.A != 0.0 ? I / element.A : 0.0;
        return r2 > 0.0 ? L / std::sqrt(r2) : HUGE_VAL;
    };
    double lambda = 0.0;
    if (member.plane_axis == 1) lambda = slenderness(element.RIY);
    else if (member.plane_axis == 2) lambda = slenderness(element.RIZ);
    else lambda = std::max(slenderness(element.RIZ), slenderness(element.RIY));
    // This value stays when no row matches, that is for lambda of 210 or more, infinity included.
    double u = static_cast<double>(0.0001f);
    for (const DeflectionRow& row : DEFLECTION_ROWS)
        if (lambda < row.bound) {
            u = static_cast<double>(row.u);
            break;
        }
    // With L = 4.75 and I / A = 0.0025 the radius is 0.05 and lambda 95, so u = 0.2 and the
    // deflection is 0.001 x 4.75 x 0.2 = 0.00095.
    const double delta0 = static_cast<double>(0.001f) * L * u;
    if (half_chain_plane(member, axis) == HALF_CHAIN_XZ) words.chord_dz(1) = delta0;
    else words.chord_dy(1) = delta0;
}

}  // namespace dyn
