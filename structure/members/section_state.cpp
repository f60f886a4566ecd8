/*
 * Carries fibre and multi-spring sections through a converged step. The FIBRE_STATE and
 * SECTION_STATE entry points turn a sub-element's end increments into section strains, then
 * advance the fibres' state records in place, classify the section and store new sums in its slot.
 * Where a defect is wanted, the forces and the tangent sums are taken before the fibres move,
 * because the update overwrites what they are formed from. The slot's old sums must likewise
 * survive until the fibres have run, so storing the new ones comes last. The remaining functions
 * turn such a defect, or a change of sums, into nodal forces or matrix terms.
 */
#include "structure/members/section_state.h"

#include <vector>

#include "structure/members/hinge_yield.h"
#include "structure/members/section_fibre.h"
#include "structure/members/subelement_matrices.h"
#include "structure/model/fibre_sections.h"

namespace dyn {

namespace {

// The limit is the single-precision 0.8 widened to double, a little above the double 0.8. It
// matches a share divided in single precision: 4 of 5 fibres give exactly this value and reach the
// limit, while a share divided in double would fall just short.
constexpr double SHARE_LIMIT = static_cast<double>(0.8f);

// Fibres count from 1 but words from 0, on an array that starts at 1: with 24 words to a record,
// word 12 of fibre 2 is element 37.
double fibre_word(Vec1<const double> fibres, int f, int w) { return fibres((f - 1) * FIBRE_RECORD_WORDS + w + 1); }

// A view on one fibre's words, not a copy. Inside it the index starts at 1, so word w is element w
// + 1.
Vec1<const double> fibre_record(Vec1<const double> fibres, int f)
{
    return Vec1<const double>(&fibres((f - 1) * FIBRE_RECORD_WORDS + 1), FIBRE_RECORD_WORDS);
}

// Writes through this view land in the shared state array. Elements 2, 5, 8 and 13 are words 1, 4,
// 7 and 12: strain, stress, tangent and the tangent kept for the section matrix.
Vec1<double> state_record(Vec1<double> states, int s)
{
    return Vec1<double>(&states((s - 1) * SPRING_STATE_RECORD_WORDS + 1), SPRING_STATE_RECORD_WORDS);
}

}  // namespace

bool fibre_counts_as_yielded(const int32_t& code, const int32_t& s, const double& g, const double& p6)
{
    switch (code) {
    // Failure of these fibres is reported apart, through concrete_failed, so they must not raise
    // the yielded count as well.
    case 3: return false;
    case 2:
    case 6: return s == 4 || s == 5;
    // The one case that looks at the increment: in state 0 the fibre counts only while g stays
    // below p6.
    case 4: return s == 0 ? p6 > g : s != 3;
    case 7: return s >= 2 && s <= 5;
    case 8: return s >= 4 && s <= 7;
    case 9:
    case 10:
    case 18:
    // The fibre loop tests code 19 itself before it would come here, so this answer holds only for
    // other callers.
    case 19:
    case 20: return false;
    case 15:
    case 17: return s == 2;
    case 16: return s == 1 || s == 2 || s == 5 || s == 6 || s == 8;
    default: return s != 0;
    }
}

namespace {

// IANAL 8 is still elastic here, although segment_step already adds the chord term for it.
bool plastic_run(int IANAL, const MemberData& member) { return IANAL > 8 && member.member_code(5) != -1; }

// Δε0 and the curvatures of a section sub-element over its length.
SectionStep segment_step(int k, int IANAL, double L, const MemberData& member, const MemberModelWords& words,
                         Vec1<const double> d)
{
    SectionStep st;
    st.axial = (d(7) - d(1)) / L;
    // The chord values are read only for sub-elements 1 to 10; one with another number keeps the
    // plain elongation over L.
    if ((IANAL == 8 || IANAL == 10) && k >= 1 && k <= 10)
        st.axial += CHORD_AXIAL_STRAIN(words.chord_dy(k), words.chord_dz(k), d, L);
    st.curvature_y = (d(11) - d(5)) / L;
    st.curvature_z = (d(12) - d(6)) / L;
    // The dropped curvature is zeroed before the slot grows, so the accumulators and the fibres
    // see the same strains.
    if (member.plane_axis == 1) st.curvature_z = 0.0;
    if (member.plane_axis == 2) st.curvature_y = 0.0;
    return st;
}

// Elements 10 to 12 hold the section's total strains. They grow by the imposed step, whatever the
// fibre rules later do with their own increments.
void grow(Vec1<double> slot, const SectionStep& st)
{
    slot(10) += st.axial;
    slot(11) += st.curvature_y;
    slot(12) += st.curvature_z;
}

// The fibre section update shared by types 11, 12 and 18: slot e, entry e.
void fibre_section_update(const ControlRecord& control, int k, int IANAL, int e, int code_word, double L,
                          const MemberData& member, MemberModelWords& words, Vec1<const int32_t> entries,
                          Vec1<const double> fibres, Vec1<double> record, Vec1<double> states,
                          const FibreHistories& histories, Vec1<const double> d, int IRC_NANKA_CL, int* notify,
                          SectionForces* defect = nullptr, bool recomputed = true)
{
    Vec1<double> slot = section_slot(record, e);
    // Each section owns a pair in entries, first fibre then count: section 3 reads elements 5 and
    // 6. The first state record comes from the slot, so fibre F + i belongs to state record S + i.
    const int F = entries(2 * e - 1), n = entries(2 * e), S = slot_state_index(slot);
    SectionStep st = segment_step(k, IANAL, L, member, words, d);
    grow(slot, st);
    // The slot passed here still holds the sums of the previous update; store_section must stay
    // behind this call, or a defect against stored sums would be measured from the wrong tangent.
    ADVANCE_SECTION_FIBRES_ON_LAW(control, fibres, F, n, states, S, slot, recomputed, histories,
                                  plastic_run(IANAL, member), IRC_NANKA_CL, st, FIBRE_CALLER_SECTION, defect);
    // The flag is only raised, never cleared, so one call per section can share it; the caller has
    // to reset it. Type 18 passes null and reports no switch.
    if (st.switched && notify) *notify = 1;
    classify_fibre_section(words.section_state(code_word), st, n);
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(fibres, F, n, states, S, 7, v, area);
    // The floor acts on EA after the summation and before the store, so the slot receives the
    // floored value.
    SECTION_AXIAL_FLOOR(control, v.EA, fibres, F, n);
    store_section(slot, v, true);
}

void spring_section_update(int IANAL, int e, int code_word, const ControlRecord& control, const MemberData& member,
                           MemberModelWords& words, Vec1<const int32_t> entries, Vec1<const double> fibres,
                           Vec1<double> record, Vec1<double> states, const FibreHistories& histories,
                           Vec1<const double> d, double& N, SectionForces* defect)
{
    Vec1<double> slot = section_slot(record, e);
    const int F = entries(2 * e - 1), n = entries(2 * e), S = slot_state_index(slot);
    SectionStep st;
    // These sections have no length: the relative displacement and rotations serve directly as
    // strains, with no division by L and no chord term.
    st.axial = d(7) - d(1);
    st.curvature_y = d(11) - d(5);
    st.curvature_z = d(12) - d(6);
    if (member.plane_axis == 1) st.curvature_z = 0.0;
    if (member.plane_axis == 2) st.curvature_y = 0.0;
    grow(slot, st);
    const bool recomputed = false;
    ADVANCE_SECTION_FIBRES_ON_LAW(control, fibres, F, n, states, S, slot, recomputed, histories,
                                  plastic_run(IANAL, member), control.IRC_NANKA_CL, st, FIBRE_CALLER_SECTION, defect);
    classify_spring_section(words.section_state(code_word), st, n);
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS(fibres, F, n, states, S, 7, v, area);
    store_section(slot, v, false);
    // N is summed after the springs have moved, so it is the section's axial force at the end of
    // the step.
    N = 0.0;
    for (int f = F; f < F + n; ++f) N += fibre_word(fibres, f, 12) * state_word(states, S + (f - F), 4);
}

}  // namespace

SectionForces FIBRE_SECTION_FORCES(Vec1<const double> fibres, const int& F, const int& n, Vec1<const double> states,
                                   const int& S)
{
    SectionForces r;
    for (int f = F; f < F + n; ++f) {
        const double force = fibre_word(fibres, f, 12) * states((S + (f - F) - 1) * SPRING_STATE_RECORD_WORDS + 5);
        r.N += force;
        r.My += force * fibre_word(fibres, f, 16);
        // The minus sign follows the strain term -Δφz y. A fibre with A 2, stress 3 and y 4 gives
        // N 6 and Mz -24.
        r.Mz -= force * fibre_word(fibres, f, 15);
    }
    return r;
}

void ADVANCE_SECTION_FIBRES_ON_LAW(const ControlRecord& control, Vec1<const double> fibres, const int& F,
                                   const int& n, Vec1<double> states, const int& S, Vec1<const double> slot,
                                   const bool& recomputed, const FibreHistories& histories, const bool& plastic,
                                   const int& IRC_NANKA_CL, SectionStep& step, const int& caller,
                                   SectionForces* defect)
{
    // The sums the state update's matrix was built from, and the forces
    // before the fibres move.
    SectionValues sums;
    SectionForces before;
    // Without a rule the stress grows along the tangent and the defect is set to zero, so neither
    // the sums nor the earlier forces are needed.
    if (defect && plastic) {
        const bool quiet = true;
        sums = recomputed ? recomputed_section(control, fibres, F, n, states, S, quiet) : stored_section(slot);
        before = FIBRE_SECTION_FORCES(fibres, F, n, states, S);
    }
    // This call fills the counts and marks of step but leaves its three strains alone, so the
    // defect below is still measured for the whole imposed step.
    ADVANCE_SECTION_FIBRES(fibres, F, n, states, S, histories, plastic, IRC_NANKA_CL, step, caller);
    if (defect)
        *defect = plastic ? SECTION_FORCE_DEFECT(before, FIBRE_SECTION_FORCES(fibres, F, n, states, S), sums, step)
                          : SectionForces{};
}

void SECTION_CHANGE_MATRIX(Mat1<double> K, const SectionValues& from, const SectionValues& to, const double& L)
{
    // The change of the symmetric section stiffness in the order axial, Δφy, Δφz. The minus signs
    // come from the -Δφz y term of the fibre strain and must agree with those in
    // SECTION_FORCE_DEFECT.
    const double D[3][3] = {{to.EA - from.EA, to.ESz - from.ESz, -(to.ESy - from.ESy)},
                            {to.ESz - from.ESz, to.EIy - from.EIy, -(to.EIyz - from.EIyz)},
                            {-(to.ESy - from.ESy), -(to.EIyz - from.EIyz), to.EIz - from.EIz}};
    const int first[3] = {1, 5, 6}, second[3] = {7, 11, 12};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            // Equal terms are added on the node blocks and subtracted across them, so equal
            // movement of both nodes gives no force. With EA going from 100 to 60 and L 2, v is
            // -20: K(1,1) and K(7,7) fall by 20, K(1,7) and K(7,1) rise by 20. L must not be zero.
            const double v = D[a][b] / L;
            K(first[a], first[b]) += v;
            K(second[a], second[b]) += v;
            K(first[a], second[b]) -= v;
            K(second[a], first[b]) -= v;
        }
}

void SECTION_DEFECT_FORCES(const SectionForces& defect, std::array<double, 12>& g)
{
    g.fill(0.0);
    // g counts from 0, so g[0] and g[6] belong to increments 1 and 7. No length appears: the
    // strain is the end difference over L, and integrating over L cancels it.
    g[0] = -defect.N, g[6] = defect.N;
    g[4] = -defect.My, g[10] = defect.My;
    g[5] = -defect.Mz, g[11] = defect.Mz;
}

SectionForces SECTION_FORCE_DEFECT(const SectionForces& before, const SectionForces& after, const SectionValues& v,
                                   const SectionStep& st)
{
    // The terms of the section matrices (FIBRE_SEGMENT_MATRIX,
    // SECTION_STIFF_MATRIX) in the three strains.
    const double e = st.axial, ky = st.curvature_y, kz = st.curvature_z;
    SectionForces d;
    // Zero when the fibres followed the sums exactly. With EA 100, an axial strain of 0.01 and no
    // curvature, the sums foresee 1.0; if the fibres gained only 0.6, d.N is -0.4.
    d.N = (after.N - before.N) - (v.EA * e + v.ESz * ky - v.ESy * kz);
    d.My = (after.My - before.My) - (v.ESz * e + v.EIy * ky - v.EIyz * kz);
    d.Mz = (after.Mz - before.Mz) - (-v.ESy * e - v.EIyz * ky + v.EIz * kz);
    return d;
}

void ADVANCE_SECTION_FIBRES(Vec1<const double> fibres, const int& F, const int& n, Vec1<double> states,
                            const int& S, const FibreHistories& histories, const bool& plastic,
                            const int& IRC_NANKA_CL, SectionStep& step, const int& caller)
{
    for (int f = F; f < F + n; ++f) {
        Vec1<double> rec = state_record(states, S + (f - F));
        const double y = fibre_word(fibres, f, 15), z = fibre_word(fibres, f, 16);
        // A local copy for each fibre, handed to the rule and then added to the strain. Axial
        // 0.001, Δφy 0.002 at z 0.5 and Δφz 0.001 at y 1 give 0.001.
        double g = step.axial + step.curvature_y * z - step.curvature_z * y;
        if (plastic) {
            const int32_t code = word_int(fibre_word(fibres, f, 0));
            int stiffness_switch = 0, status = 0;
            double alternative = 0.0;
            int32_t s = 0;
            FIBRE_RULE_BY_CODE(caller, fibre_record(fibres, f), rec, histories, g, IRC_NANKA_CL,
                               stiffness_switch, alternative, s, status);
            // When the rule reports a non-zero status, word 12 keeps its old tangent and the fibre
            // is neither counted nor marked; its strain still grows below.
            if (status == 0) {
                // Set first for every code; a switched code-3 fibre then replaces it. Word 7
                // itself is left as the rule wrote it, so the two tangents can differ after a
                // switch.
                rec(13) = rec(8);
                if (code == 3) {
                    step.concrete = true;
                    if (s == 2 || s == 7) step.concrete_failed = true;
                    if (stiffness_switch == 1) rec(13) = fibre_word(fibres, f, 3);
                    else if (stiffness_switch != 0) rec(13) = alternative;
                    if (stiffness_switch != 0) step.switched = true;
                }
                // Code 19 is decided here, since the table would answer false for it.
                const bool yielded = code == 19 ? s > 1 : fibre_counts_as_yielded(code, s, g, fibre_word(fibres, f, 6));
                if (yielded) ++step.yielded;
            }
        } else {
            // Elastic growth leaves the tangents in words 7 and 12 unchanged.
            rec(5) += rec(8) * g;
        }
        rec(2) += g;
    }
}

void classify_fibre_section(int32_t& code, const SectionStep& step, const int& n)
{
    if (!step.concrete) {
        // An empty section gets share 0 and so code 0, without dividing by zero. With 10 fibres, 3
        // yielded give code 1 and 8 give code 2.
        const double share = n > 0 ? static_cast<double>(static_cast<float>(step.yielded) / static_cast<float>(n)) : 0.0;
        code = share == 0.0 ? 0 : share >= SHARE_LIMIT ? 2 : 1;
        return;
    }
    const bool other = step.yielded > 0, failed = step.concrete_failed;
    // Code 13 is final, and a step with neither event keeps the earlier code, unlike the share
    // branch, which may go back to 0.
    if (code == 13 || (!other && !failed)) return;
    if (other && failed) code = 13;
    else if (other) code = code == 12 ? 13 : 11;
    else code = code == 11 ? 13 : 12;
}

void classify_spring_section(int32_t& code, const SectionStep& step, const int& n)
{
    if (!step.concrete) {
        classify_fibre_section(code, step, n);
        return;
    }
    // One yielded spring together with a failure gives 3 at once. Spread over two steps, code 1
    // followed by m 2 also ends at 3, through the last branch.
    int m = step.yielded + (step.concrete_failed ? 2 : 0);
    if (m > 3) m = 3;
    if (m == 0) return;
    if (m == 3) code = 3;
    else if (code == 0) code = m;
    else if (code != m) code = 3;
}

void FIBRE_STATE_T11(const ControlRecord& control, const int& k, const int& IANAL, const int&, const int& section,
                     const double& L, const MemberData& member, MemberModelWords& words, const ElementData&,
                     Vec1<const int32_t> entries, Vec1<const double> fibres, Vec1<double> record,
                     Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                     const int& IRC_NANKA_CL, int& notify, SectionForces* defect)
{
    if (section != 1 && section != 2) return;
    fibre_section_update(control, k, IANAL, section, section, L, member, words, entries, fibres, record, states,
                         histories, d, IRC_NANKA_CL, &notify, defect);
}

void FIBRE_STATE_T12(const ControlRecord& control, const int& k, const int& IANAL, const int&, const int& section,
                     const double& L, const MemberData& member, MemberModelWords& words, const ElementData&,
                     Vec1<const int32_t> entries, Vec1<const double> fibres, Vec1<double> record,
                     Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                     const int& IRC_NANKA_CL, int& notify, SectionForces* defect)
{
    if (section < 1 || section > 3) return;
    // Sections are numbered along the member, but the centre is stored last: 1, 2, 3 map to slots
    // 1, 3, 2. The same number picks the entry pair and the state code, so all three stay in step.
    const int e = section == 1 ? 1 : section == 3 ? 2 : 3;
    fibre_section_update(control, k, IANAL, e, e, L, member, words, entries, fibres, record, states, histories, d,
                         IRC_NANKA_CL, &notify, defect);
}

void FIBRE_STATE_T18(const ControlRecord& control, const int& k, const int& IANAL, const int&, const double& L,
                     const MemberData& member, MemberModelWords& words, const ElementData&,
                     Vec1<const int32_t> entry, Vec1<const double> fibres, Vec1<double> record,
                     Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                     SectionForces* defect)
{
    // The segment's matrix takes the slot's stored sums.
    const bool recomputed = false;
    // Slot, entry pair and state code are all number 1, and the null argument means a stiffness
    // switch is not passed on.
    fibre_section_update(control, k, IANAL, 1, 1, L, member, words, entry, fibres, record, states, histories, d,
                         control.IRC_NANKA_CL, nullptr, defect, recomputed);
}

void FIBRE_STATE_T15(const ControlRecord& control, const int& k, const int& IANAL, const int&, const int&,
                     const double& L, const MemberData& member, MemberModelWords& words, const ElementData&,
                     Vec1<const int32_t> entries, Vec1<const double> fibres, Vec1<double> record,
                     Vec1<double> states, const FibreHistories& histories, Vec1<const double> d,
                     const int& IRC_NANKA_CL, int& notify, SectionForces* defect)
{
    Vec1<double> slot = section_slot(record, 1);
    // The j end has no slot of its own: its state index sits in element 13 of the record and its
    // accumulated strains in 14 to 16.
    const int S[2] = {slot_state_index(slot), word_int(record(13))};
    const double dv = d(8) - d(2), dw = d(9) - d(3), L2 = L * L;
    SectionStep base = segment_step(k, IANAL, L, member, words, d);
    SectionStep ends[2] = {base, base};
    // End curvatures of the cubic field; their mean equals the uniform value in base. With L 2, dw
    // 0, d(5) -0.001 and d(11) 0.001, both ends get 0.001, the same as base.
    ends[0].curvature_y = -(6.0 * dw / L2 + 2.0 * (2.0 * d(5) + d(11)) / L);
    ends[0].curvature_z = 6.0 * dv / L2 - 2.0 * (2.0 * d(6) + d(12)) / L;
    ends[1].curvature_y = 6.0 * dw / L2 + 2.0 * (d(5) + 2.0 * d(11)) / L;
    ends[1].curvature_z = 2.0 * (d(6) + 2.0 * d(12)) / L - 6.0 * dv / L2;
    for (int e = 0; e < 2; ++e) {
        SectionStep& st = ends[e];
        if (member.plane_axis == 1) st.curvature_z = 0.0;
        if (member.plane_axis == 2) st.curvature_y = 0.0;
        // Three consecutive reals are written through this pointer, so either target must lie
        // contiguously in memory.
        double* acc = e == 0 ? &slot(10) : &record(14);
        acc[0] += st.axial;
        acc[1] += st.curvature_y;
        acc[2] += st.curvature_z;
        const int F = entries(2 * e + 1), n = entries(2 * e + 2);
        // Both ends against slot 1's stored sums: the member's one matrix.
        const bool recomputed = false;
        // The slot's sums are replaced only after the loop, so both ends are measured against the
        // same step-start values.
        ADVANCE_SECTION_FIBRES_ON_LAW(control, fibres, F, n, states, S[e], slot, recomputed, histories,
                                      plastic_run(IANAL, member), IRC_NANKA_CL, st, FIBRE_CALLER_SECTION,
                                      defect ? defect + e : nullptr);
        if (st.switched) notify = 1;
        classify_fibre_section(words.section_state(e + 1), st, n);
    }
    // One set of sums: the i-end fibres' geometry with the mean tangent of
    // the matching fibres of both ends.
    const int F = entries(1), n = entries(2);
    std::vector<double> mean(static_cast<std::size_t>(n > 0 ? n : 0));
    // Fibre i of one end is paired with fibre i of the other by position, so both sections must
    // list their fibres in the same order. Tangents 200 and 100 give 150.
    for (int i = 0; i < n; ++i)
        mean[static_cast<std::size_t>(i)] = 0.5 * (state_word(states, S[0] + i, 7) + state_word(states, S[1] + i, 7));
    SectionValues v;
    int area = 0;
    FIBRE_SECTION_SUMS_OF(fibres, F, n, Vec1<const double>(mean), v, area);
    store_section(slot, v, true);
}

void FIBRE_ELEMENT_DEFECT_FORCES(const SectionForces* defect, const double& L, const int32_t& plane_axis,
                                 std::array<double, 12>& g)
{
    g.fill(0.0);
    // A field linear between a and b against a strain linear between its
    // end rows Bi and Bj: L (Bi (a/3 + b/6) + Bj (a/6 + b/3)).
    const auto weights = [](double a, double b, double& wi, double& wj) {
        // The two weights share out the field's integral: a 6 and b 0 give 2 and 1, while equal
        // values give half each.
        wi = a / 3.0 + b / 6.0;
        wj = a / 6.0 + b / 3.0;
    };
    // The axial strain is uniform over the length, so only the mean of the linear force field does
    // work on it.
    const double N = 0.5 * (defect[0].N + defect[1].N);
    g[0] = -N;
    g[6] = N;
    double wi = 0.0, wj = 0.0;
    // κy = -w'' at the ends: rows over w_i, θy_i, w_j, θy_j.
    if (plane_axis != 2) {
        weights(defect[0].My, defect[1].My, wi, wj);
        // A constant moment gives equal weights: the transverse terms vanish and the end moments
        // become -M and +M, as in SECTION_DEFECT_FORCES. L cancels in the rotation rows and leaves
        // 6/L in the transverse ones.
        g[2] += 6.0 / L * (wi - wj);
        g[8] += 6.0 / L * (wj - wi);
        g[4] += -4.0 * wi + 2.0 * wj;
        g[10] += -2.0 * wi + 4.0 * wj;
    }
    // κz = v'': rows over v_i, θz_i, v_j, θz_j.
    if (plane_axis != 1) {
        weights(defect[0].Mz, defect[1].Mz, wi, wj);
        // The transverse signs are opposite to those of the other plane, because κz is +v'' while
        // κy is -w''.
        g[1] += 6.0 / L * (wj - wi);
        g[7] += 6.0 / L * (wi - wj);
        g[5] += -4.0 * wi + 2.0 * wj;
        g[11] += -2.0 * wi + 4.0 * wj;
    }
}

void SECTION_STATE_T13(const ControlRecord& control, const int& IANAL, const int& section, const MemberData& member,
                       MemberModelWords& words, const ElementData&, Vec1<const int32_t> entries,
                       Vec1<const double> fibres, Vec1<double> record, Vec1<double> states,
                       const FibreHistories& histories, Vec1<const double> d, double& N, SectionForces* defect)
{
    // For any other number N and defect are left unwritten too, so the caller must not read them
    // as results.
    if (section != 1 && section != 2) return;
    spring_section_update(IANAL, section, section, control, member, words, entries, fibres, record, states,
                          histories, d, N, defect);
}

void SECTION_STATE_T14(const ControlRecord& control, const int& IANAL, const int& section, const MemberData& member,
                       MemberModelWords& words, const ElementData&, Vec1<const int32_t> entries,
                       Vec1<const double> fibres, Vec1<double> record, Vec1<double> states,
                       const FibreHistories& histories, Vec1<const double> d, double& N, SectionForces* defect)
{
    if (section < 1 || section > 3) return;
    // Same slot order as type 12, with the centre section kept in slot 3.
    const int e = section == 1 ? 1 : section == 3 ? 2 : 3;
    spring_section_update(IANAL, e, e, control, member, words, entries, fibres, record, states, histories, d, N,
                          defect);
}

}  // namespace dyn
