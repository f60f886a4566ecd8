// structure/elements/chain_member.cpp
#include "structure/elements/chain_member.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <span>

#include "structure/elements/fibre_member.h"
#include "structure/beams/member_transforms.h"
#include "structure/elements/typical_member.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/members/band.h"
#include "structure/members/condensation.h"
#include "structure/members/division.h"
#include "structure/members/multispring_section.h"
#include "structure/members/section_fibre.h"
#include "structure/members/section_init.h"
#include "structure/members/section_state.h"
#include "structure/members/subelement_matrices.h"

namespace dyn {

namespace {

bool fibre_type(int t) { return t == 11 || t == 12; }

// One division of a member with the arrays it needs.
struct Chain {
    int nmax = 0, n = 0, N = 0, MU = 0;
    std::vector<int32_t> map, kinds;
    std::vector<double> lengths;
    std::vector<double> band, coupling;

    Vec1<const double> L() const { return Vec1<const double>(lengths); }
    std::span<const int32_t> entries_of(int k) const
    {
        return std::span<const int32_t>(map.data() + 6 * static_cast<std::size_t>(k - 1), 12);
    }
    Mat1<double> C() { return Mat1<double>(coupling.data(), static_cast<std::size_t>(std::max(N, 1)), 12); }
};

bool divide(const ModelTypeTable& model_types, const MemberData& md, const ElementData& ed, Chain& c)
{
    const int t = md.element_type;
    c.nmax = model_types.segment_count(t);
    if (c.nmax != chain_length_of_type(t)) return false;
    c.map.assign(6 * static_cast<std::size_t>(c.nmax + 1), 0);
    c.kinds.assign(static_cast<std::size_t>(c.nmax), 0);
    c.lengths.assign(static_cast<std::size_t>(c.nmax), 0.0);
    c.n = c.nmax;
    int status = 0;
    const double ks_i = md.member_real(3), ks_j = md.member_real(4);
    auto run = [&](auto division) {
        division(c.map, c.N, c.n, c.MU, ed, md, c.kinds, c.lengths, md.rigid_i, md.rigid_j, ks_i, ks_j, status);
    };
    switch (t) {
    case 11: run(MEMBER_DIVISION_T11); break;
    case 12: run(MEMBER_DIVISION_T12); break;
    case 13: run(MEMBER_DIVISION_T13); break;
    case 14: run(MEMBER_DIVISION_T14); break;
    default: return false;
    }
    if (status != 0) return false;
    c.band.assign(static_cast<std::size_t>(c.MU + 1) * static_cast<std::size_t>(std::max(c.N, 1)), 0.0);
    c.coupling.assign(static_cast<std::size_t>(std::max(c.N, 1)) * 12, 0.0);
    return true;
}

// Slot of the section that the chain's section counter names.
int section_slot_of(int type, int counter)
{
    switch (type) {
    case 11: return counter == 1 ? 1 : 2;
    case 12: return counter == 1 ? 1 : counter == 2 ? 3 : 2;
    case 13: return multispring_entry_t13(counter);
    default: return multispring_entry_t14(counter);
    }
}

// EA_k of every sub-element: a fibre section's stored EA, else E A.
std::vector<double> axial_rigidities(const Chain& c, const MemberData& md, const ElementData& ed,
                                     const ChainSections& sec)
{
    std::vector<double> EA(static_cast<std::size_t>(c.n), ed.E * ed.A);
    if (!fibre_type(md.element_type)) return EA;
    int counter = 0;
    for (int k = 1; k <= c.n; ++k) {
        if (c.kinds[static_cast<std::size_t>(k - 1)] != KIND_SECTION) continue;
        ++counter;
        const Vec1<double> slot = section_slot(sec.record, section_slot_of(md.element_type, counter));
        EA[static_cast<std::size_t>(k - 1)] = slot(3);
    }
    return EA;
}

// The matrix of sub-element k for the current state, with its geometric
// terms: on fibre sections and segments of fibre members, on the elastic
// segments only of multi-spring members.
void current_matrix(const ControlRecord& control, int IANAL, int source, const Chain& c, int k, int& counter,
                    const MemberData& md, const ElementData& ed, const ChainSections& sec,
                    const MemberModelWords& words, double EA, Mat1<double> K)
{
    const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
    const int unused = 0;
    switch (md.element_type) {
    case 11:
        TANGENT_SUBELEMENTS_T11(control, k, counter, kind, K, md, c.L(), ed, sec, source);
        break;
    case 12:
        TANGENT_SUBELEMENTS_T12(control, k, counter, kind, K, md, c.L(), ed, sec, source);
        break;
    case 13:
        TANGENT_SUBELEMENTS_T13(k, counter, kind, K, md, c.L(), unused, ed, sec.entries, sec.fibres, sec.record);
        break;
    default:
        TANGENT_SUBELEMENTS_T14(k, counter, kind, K, md, c.L(), unused, ed, sec.entries, sec.fibres, sec.record);
        break;
    }
    if (IANAL != 8 && IANAL != 10) return;
    const bool geometric = fibre_type(md.element_type) ? kind != KIND_SHEAR_SPRING : kind == KIND_ELASTIC_SEGMENT;
    if (!geometric) return;
    const double L = c.lengths[static_cast<std::size_t>(k - 1)];
    ADD_GEOM_STIFF(words.seg_axial_force(k), md, K, L);
    ADD_GEOM_STIFF_CHORD(K, words.chord_dy(k), words.chord_dz(k), EA, L);
}

// Zero-area check of the multi-spring sections after their set-up: a
// section without springs has no axial or bending stiffness at all.
bool spring_sections_have_area(const MemberData& md, const ChainSections& sec)
{
    const int sections = md.element_type == 13 ? 2 : 3;
    for (int e = 1; e <= sections; ++e) {
        if (section_slot(sec.record, e)(2) != 0.0) continue;
        log_format("(A,I8)", " エラー：ファイバー断面の面積が０  ファイバー:", sec.entries(2 * e - 1));
        return false;
    }
    return true;
}

void clear12(Mat1<double> K)
{
    for (std::size_t j = 1; j <= 12; ++j)
        for (std::size_t i = 1; i <= 12; ++i) K(i, j) = 0.0;
}

void rigid_zones(const MemberData& md, Mat1<double> K)
{
    if (!(md.rigid_i == 0.0 && md.rigid_j == 0.0)) RIGID_ZONE_MATRIX(K, md.rigid_i, md.rigid_j);
}

// The start of the set-up and of the iteration matrix: K cleared, the
// member divided; false (status CODE_MEMBER_CHAIN) when it cannot be.
bool start(const ModelTypeTable& model_types, const MemberData& md, const ElementData& ed, Mat1<double> K, Chain& c,
           int& status)
{
    clear12(K);
    const bool divided = divide(model_types, md, ed, c);
    status = divided ? int(CODE_OK) : int(CODE_MEMBER_CHAIN);
    return divided;
}

// A section's force defect as forces at its two nodes
// (SECTION_DEFECT_FORCES), added into the chain's internal (map entry > 0)
// and end (< 0) defects.
void add_section_defect(const SectionForces& moved, std::span<const int32_t> map, std::vector<double>& defect_i,
                        std::array<double, 12>& defect_e)
{
    std::array<double, 12> g{};
    SECTION_DEFECT_FORCES(moved, g);
    for (std::size_t j = 0; j < 12; ++j) {
        const int32_t q = map[j];
        if (q > 0) defect_i[static_cast<std::size_t>(q - 1)] += g[j];
        else if (q < 0) defect_e[static_cast<std::size_t>(-q - 1)] += g[j];
    }
}

int condense(Chain& c, Mat1<double> K)
{
    std::vector<double> work(static_cast<std::size_t>(std::max(c.N, 1)));
    int ierr = 0;
    TYPICAL_MEMBER_MODEL(c.band, c.C(), K, c.N, c.N, c.MU, c.MU, Vec1<double>(work), ierr);
    return ierr == 0 ? int(CODE_OK) : int(CODE_MEMBER_SINGULAR);
}

}  // namespace

ChainMemberTables Chain_tables;

int chain_residual_words(int element_type) { return element_type == 11 || element_type == 13 ? 30 : 36; }

void chain_setup(const ControlRecord& control, const ModelTypeTable& model_types, const MemberData& md,
                 const ElementData& ed, Mat1<double> K, const ChainSections& sec, MemberModelWords& words,
                 int& status)
{
    Chain c;
    if (!start(model_types, md, ed, K, c, status)) return;
    for (int k = 1; k <= c.n; ++k) {
        words.seg_axial_force(k) = 0.0;
        words.chord_dy(k) = 0.0;
        words.chord_dz(k) = 0.0;
    }
    std::array<double, 144> s{};
    const Mat1<double> S(s.data(), 12, 12);
    const int unused = 0;
    int counter = 0;
    for (int k = 1; k <= c.n; ++k) {
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        int st = CODE_OK;
        switch (md.element_type) {
        case 11:
            INIT_SUBELEMENTS_T11(control, k, counter, kind, S, md, c.L(), unused, ed, sec.entries, sec.fibres,
                                 sec.record, sec.states, sec.histories, st);
            break;
        case 12:
            INIT_SUBELEMENTS_T12(control, k, counter, kind, S, md, c.L(), unused, ed, sec.entries, sec.fibres,
                                 sec.record, sec.states, sec.histories, st);
            break;
        case 13:
            INIT_SUBELEMENTS_T13(k, counter, kind, S, md, c.L(), unused, ed, sec.entries, sec.fibres, sec.record,
                                 sec.states, sec.histories);
            break;
        default:
            INIT_SUBELEMENTS_T14(k, counter, kind, S, md, c.L(), unused, ed, sec.entries, sec.fibres, sec.record,
                                 sec.states, sec.histories);
            break;
        }
        if (st != CODE_OK) {
            status = st;
            clear12(K);
            return;
        }
        ASSEMBLE_SUBELEMENT_BAND(k, S, c.map, K, c.band, c.C(), c.MU, c.N);
    }
    if (!fibre_type(md.element_type) && !spring_sections_have_area(md, sec)) {
        status = CODE_SECTION_AREA;
        clear12(K);
        return;
    }
    status = condense(c, K);
    if (status != CODE_OK) {
        clear12(K);
        return;
    }
    rigid_zones(md, K);
}

void chain_tangent(const ControlRecord& control, const int& IANAL, const int& source,
                   const ModelTypeTable& model_types, const MemberData& md, const ElementData& ed,
                   Mat1<double> K, const ChainSections& sec, const MemberModelWords& words, int& status)
{
    Chain c;
    if (!start(model_types, md, ed, K, c, status)) return;
    const std::vector<double> EA = axial_rigidities(c, md, ed, sec);
    std::array<double, 144> s{};
    const Mat1<double> S(s.data(), 12, 12);
    int counter = 0;
    for (int k = 1; k <= c.n; ++k) {
        current_matrix(control, IANAL, source, c, k, counter, md, ed, sec, words, EA[static_cast<std::size_t>(k - 1)], S);
        ASSEMBLE_SUBELEMENT_BAND(k, S, c.map, K, c.band, c.C(), c.MU, c.N);
    }
    status = condense(c, K);
    if (status == CODE_OK) rigid_zones(md, K);
}

namespace {

// The states a chain's sections keep, held before they move so that the
// sections can run the step again from them: the member's section state
// record, the state and history records of its fibres (springs), its model
// words and the change flag.
struct HeldSections {
    std::vector<double> record, states, histories;
    MemberModelWords words;
    int changed = 0;
};

// Calls f(first word, count, array) for every state and history record of
// the member's fibres (springs), slot by slot.
template <class F> void for_section_records(const ChainSections& sec, F f)
{
    const int slots = static_cast<int>(sec.entries.size() / 2);
    for (int e = 1; e <= slots; ++e)
        for_fibre_records(sec.fibres, sec.states, sec.histories, sec.entries(2 * e - 1), sec.entries(2 * e),
                          slot_state_index(section_slot(sec.record, e)), f);
}

void hold(const ChainSections& sec, const MemberModelWords& words, int changed, HeldSections& h)
{
    h.record.assign(sec.record.begin(), sec.record.end());
    h.states.clear();
    for_section_records(sec, [&](std::size_t first, std::size_t count, Vec1<double> a) {
        h.states.insert(h.states.end(), &a(first), &a(first) + count);
    });
    h.words = words;
    h.changed = changed;
}

void put_back(const HeldSections& h, const ChainSections& sec, MemberModelWords& words, int& changed)
{
    std::copy(h.record.begin(), h.record.end(), sec.record.begin());
    std::size_t at = 0;
    for_section_records(sec, [&](std::size_t first, std::size_t count, Vec1<double> a) {
        std::copy(h.states.begin() + static_cast<std::ptrdiff_t>(at),
                  h.states.begin() + static_cast<std::ptrdiff_t>(at + count), &a(first));
        at += count;
    });
    words = h.words;
    changed = h.changed;
}

// The chain's sub-elements after the step with the internal increments X:
// each sub-element's state from its twelve increments, and, under the
// rules, what its section's fibres moved its forces beyond its matrix
// (added into defect_i and defect_e; see add_section_defect).
void advance_sub_elements(const ControlRecord& control, const int& IANAL, const int& m, const Chain& c,
                          const MemberData& md, const ElementData& ed, const ChainSections& sec,
                          MemberModelWords& words, const std::vector<double>& Ks, Vec1<const double> du,
                          const std::vector<double>& X, int& changed, bool laws, std::vector<double>& defect_i,
                          std::array<double, 12>& defect_e)
{
    const bool fibre = fibre_type(md.element_type);
    std::array<double, 12> d{};
    const Vec1<double> dk(d.data(), 12);
    int counter = 0;
    for (int k = 1; k <= c.n; ++k) {
        const Mat1<const double> K(Ks.data() + 144 * static_cast<std::size_t>(k - 1), 12, 12);
        const std::span<const int32_t> mk = c.entries_of(k);
        for (int j = 1; j <= 12; ++j) {
            const int32_t q = mk[static_cast<std::size_t>(j - 1)];
            dk(j) = q > 0 ? X[static_cast<std::size_t>(q - 1)] : q < 0 ? du(-q) : 0.0;
        }
        const int32_t kind = c.kinds[static_cast<std::size_t>(k - 1)];
        const double L = c.lengths[static_cast<std::size_t>(k - 1)];
        double section_axial_defect = 0.0;
        if (kind == KIND_SECTION) {
            ++counter;
            SectionForces moved;
            if (md.element_type == 11)
                FIBRE_STATE_T11(control, k, IANAL, m, counter, L, md, words, ed, sec.entries, sec.fibres, sec.record,
                                sec.states, sec.histories, dk, control.IRC_NANKA_CL, changed, &moved);
            else if (md.element_type == 12)
                FIBRE_STATE_T12(control, k, IANAL, m, counter, L, md, words, ed, sec.entries, sec.fibres, sec.record,
                                sec.states, sec.histories, dk, control.IRC_NANKA_CL, changed, &moved);
            else {
                double N = 0.0;
                if (md.element_type == 13)
                    SECTION_STATE_T13(control, IANAL, counter, md, words, ed, sec.entries, sec.fibres, sec.record,
                                      sec.states, sec.histories, dk, N, &moved);
                else
                    SECTION_STATE_T14(control, IANAL, counter, md, words, ed, sec.entries, sec.fibres, sec.record,
                                      sec.states, sec.histories, dk, N, &moved);
                words.seg_axial_force(k) = N;
            }
            if (laws) add_section_defect(moved, mk, defect_i, defect_e);
            section_axial_defect = moved.N;
        }
        if (!fibre && kind != KIND_ELASTIC_SEGMENT) continue;
        double dN = 0.0;
        MEMBER_AXIAL_FORCE(K, dk, dN);
        // A fibre section's axial force is its fibres'.
        if (laws && kind == KIND_SECTION) dN += section_axial_defect;
        words.chord_dy(k) += dk(8) - dk(2);
        words.chord_dz(k) += dk(9) - dk(3);
        words.seg_axial_force(k) += dN;
    }
}

// The sums the state update's matrix of section `counter` is built from:
// the fibre sections' recomputed from their tangents (floored, without the
// floor's log line), the multi-spring sections' as stored.
SectionValues matrix_sums(const ControlRecord& control, const MemberData& md, const ChainSections& sec, int counter)
{
    const int e = section_slot_of(md.element_type, counter);
    const Vec1<double> slot = section_slot(sec.record, e);
    if (!fibre_type(md.element_type)) return stored_section(slot);
    const bool quiet = true;
    return recomputed_section(control, sec.fibres, sec.entries(2 * e - 1), sec.entries(2 * e), sec.states,
                              slot_state_index(slot), quiet);
}

}  // namespace

void chain_update(const ControlRecord& control, const int& IANAL, const int& m, const ModelTypeTable& model_types,
                  const MemberData& md, const ElementData& ed, const ChainSections& sec, MemberModelWords& words,
                  Vec1<double> du, Vec1<double> dF, int& changed, int& status)
{
    status = CODE_OK;
    for (int e = 1; e <= 12; ++e) dF(e) = 0.0;
    Chain c;
    if (!divide(model_types, md, ed, c)) {
        status = CODE_MEMBER_CHAIN;
        return;
    }
    const std::size_t n = static_cast<std::size_t>(c.n);
    const std::size_t Nw = static_cast<std::size_t>(std::max(c.N, 1));
    const std::vector<double> EA = axial_rigidities(c, md, ed, sec);
    // Every sub-element's matrix, formed once: the same matrices give the
    // recovery, the forces and the axial forces of the step. Fibre sections
    // from their update moduli.
    std::vector<double> Ks(144 * n, 0.0);
    auto Kk = [&](int k) { return Mat1<double>(Ks.data() + 144 * static_cast<std::size_t>(k - 1), 12, 12); };
    std::array<double, 144> e{};
    const Mat1<double> E(e.data(), 12, 12);
    const int from_update_moduli = 1;
    int counter = 0;
    for (int k = 1; k <= c.n; ++k) {
        current_matrix(control, IANAL, from_update_moduli, c, k, counter, md, ed, sec, words,
                       EA[static_cast<std::size_t>(k - 1)], Kk(k));
        ASSEMBLE_SUBELEMENT_BAND(k, Kk(k), c.map, E, c.band, c.C(), c.MU, c.N);
    }
    RIGID_ZONE_DISP(du, md.rigid_i, md.rigid_j);

    // The recovery starts from the internal-node forces the member left at
    // its last update: the chain's internal nodes stay in equilibrium with
    // what their sub-elements carry, whatever the tangents did meanwhile.
    const int R = chain_residual_words(md.element_type);
    const Vec1<double> residual = sec.record.sub(sec.record.size() - static_cast<std::size_t>(R) + 1,
                                                 static_cast<std::size_t>(R));
    const std::vector<double> Fi(residual.begin(), residual.begin() + static_cast<std::ptrdiff_t>(Nw));
    std::vector<double> du_int(Nw, 0.0), f_int(Nw, 0.0);
    int ierr = 0;
    RECOVER_INTERNAL_DISP(c.band, c.C(), Vec1<const double>(Fi), c.N, c.N, c.MU, c.MU, ierr,
                          Vec1<const double>(du), Vec1<double>(du_int));
    if (ierr != 0) {
        status = CODE_MEMBER_SINGULAR;
        return;
    }
    std::vector<double> defect_i(Nw, 0.0);
    std::array<double, 12> defect_e{};
    const bool laws = IANAL > 8 && md.member_code(5) != -1;
    if (!laws) {
        for (int k = 1; k <= c.n; ++k)
            element_forces(Kk(k), c.entries_of(k), Vec1<const double>(du), Vec1<const double>(du_int), dF,
                           Vec1<double>(f_int));
        for (int r = 1; r <= c.N; ++r) residual(static_cast<std::size_t>(r)) = f_int[static_cast<std::size_t>(r - 1)];
        CONDENSE_MEMBER_FORCES(c.band, c.C(), Vec1<double>(f_int), dF, c.N, c.N, c.MU, c.MU);
        RIGID_ZONE_FORCE(dF, md.rigid_i, md.rigid_j);
        advance_sub_elements(control, IANAL, m, c, md, ed, sec, words, Ks, Vec1<const double>(du), du_int, changed,
                             laws, defect_i, defect_e);
        return;
    }

    // Under the rules the chain's internal nodes are brought into balance
    // with what its sections' fibres carry, by Newton's method on the
    // internal increments X: the residual B X + C U + defect(X) - F_i, the
    // sections run again from their states at the step's start at every
    // evaluation, the Jacobian the chain's matrix at the sections' trial
    // tangents. A step goes as far as the chain's energy falls along it
    // (a fibre's yield or reversal is a kink of its law, across which a
    // full step can cycle); one that is not downhill is halved until it
    // lowers the residual. The end forces of the step are then those of
    // the balanced chain on the laws.
    HeldSections start;
    hold(sec, words, changed, start);
    std::vector<SectionValues> sums_start;
    for (int k = 1, section = 0; k <= c.n; ++k)
        if (c.kinds[static_cast<std::size_t>(k - 1)] == KIND_SECTION)
            sums_start.push_back(matrix_sums(control, md, sec, ++section));
    double scale = 1.0;
    for (int j = 1; j <= 12; ++j) scale = std::max(scale, std::abs(md.state_block(j)));
    std::vector<double> r(Nw, 0.0);
    // The chain at internal increments X from the held states: its forces,
    // defects and residual; returns the residual's largest term.
    auto evaluate = [&](const std::vector<double>& X) {
        put_back(start, sec, words, changed);
        std::fill(f_int.begin(), f_int.end(), 0.0);
        std::fill(defect_i.begin(), defect_i.end(), 0.0);
        defect_e.fill(0.0);
        for (int j = 1; j <= 12; ++j) dF(j) = 0.0;
        for (int k = 1; k <= c.n; ++k)
            element_forces(Kk(k), c.entries_of(k), Vec1<const double>(du), Vec1<const double>(X), dF,
                           Vec1<double>(f_int));
        advance_sub_elements(control, IANAL, m, c, md, ed, sec, words, Ks, Vec1<const double>(du), X, changed, laws,
                             defect_i, defect_e);
        double largest = 0.0;
        for (std::size_t q = 0; q < static_cast<std::size_t>(c.N); ++q) {
            r[q] = f_int[q] + defect_i[q] - Fi[q];
            largest = std::max(largest, std::abs(r[q]));
        }
        for (int j = 1; j <= 12; ++j) scale = std::max(scale, std::abs(dF(j) + defect_e[static_cast<std::size_t>(j - 1)]));
        return largest;
    };
    // The rounding of the chain's internal sums: its stiffest term times
    // the largest increment.
    double stiffest = 0.0, reach = 0.0;
    for (std::size_t k = 0; k < n; ++k)
        for (int j = 0; j < 12; ++j) stiffest = std::max(stiffest, std::abs(Ks[144 * k + 13 * static_cast<std::size_t>(j)]));
    for (int j = 1; j <= 12; ++j) reach = std::max(reach, std::abs(du(j)));
    for (const double x : du_int) reach = std::max(reach, std::abs(x));
    const double rounding = SECTION_LAW_ROUNDING * stiffest * reach;
    // The Newton step -J⁻¹ r_at from the sections' present state: the
    // step's matrices with each section's sums moved to those of that state
    // in the modes its fibres take (the other modes of a section
    // sub-element keep the step's sums, as its forces do). False when the
    // matrix cannot be factored.
    auto newton_step = [&](const std::vector<double>& r_at, std::vector<double>& dX) {
        Chain t;
        divide(model_types, md, ed, t);
        std::array<double, 144> et{}, st{};
        const Mat1<double> Et(et.data(), 12, 12), S(st.data(), 12, 12);
        for (int k = 1, section = 0; k <= t.n; ++k) {
            std::copy(Ks.begin() + 144 * (k - 1), Ks.begin() + 144 * k, st.begin());
            if (t.kinds[static_cast<std::size_t>(k - 1)] == KIND_SECTION) {
                const double L = fibre_type(md.element_type) ? t.lengths[static_cast<std::size_t>(k - 1)] : 1.0;
                SECTION_CHANGE_MATRIX(S, sums_start[static_cast<std::size_t>(section)],
                                      matrix_sums(control, md, sec, section + 1), L);
                ++section;
            }
            ASSEMBLE_SUBELEMENT_BAND(k, S, t.map, Et, t.band, t.C(), t.MU, t.N);
        }
        std::vector<double> minus_r(Nw, 0.0);
        for (std::size_t q = 0; q < static_cast<std::size_t>(c.N); ++q) minus_r[q] = -r_at[q];
        dX.assign(Nw, 0.0);
        const std::array<double, 12> none{};
        int error = 0;
        RECOVER_INTERNAL_DISP(t.band, t.C(), Vec1<const double>(minus_r), t.N, t.N, t.MU, t.MU, error,
                              Vec1<const double>(none.data(), 12), Vec1<double>(dX));
        return error == 0;
    };
    double largest = evaluate(du_int);
    for (int iteration = 1;
         largest > std::max(SECTION_LAW_TOLERANCE * scale, rounding) && iteration < SECTION_LAW_ITERATIONS;
         ++iteration) {
        const std::vector<double> r_at = r;
        std::vector<double> dX, trial(Nw);
        double reached = largest;
        bool lower = false;
        const bool factored = newton_step(r_at, dX);
        if (factored)
            lower = energy_step(du_int, dX, trial, r, static_cast<std::size_t>(c.N), evaluate,
                                std::max(SECTION_LAW_TOLERANCE * scale, rounding), reached);
        // A step that is not downhill (rounding, or a law whose tangent is
        // not positive) must lower the residual: with the tangents of the
        // present state first; should no halving of that step lower it, a
        // fibre lies at a kink of its law (a reversal), which the shortest
        // halving has crossed: the step again with the tangents on that
        // side.
        for (int side = 0; factored && side < 2 && !lower; ++side) {
            if (side > 0 && !newton_step(r_at, dX)) break;
            double fraction = 1.0;
            for (int cut = 0; cut <= SECTION_LAW_HALVINGS && !lower; ++cut, fraction /= 2.0) {
                for (std::size_t q = 0; q < Nw; ++q) trial[q] = du_int[q] + fraction * dX[q];
                reached = evaluate(trial);
                lower = reached < largest;
            }
        }
        if (!lower) {
            // The residual stands at its rounding: the sections go back to
            // the increments of the lowest residual.
            largest = evaluate(du_int);
            break;
        }
        du_int = trial;
        largest = reached;
    }
    // What the iterations left unbalanced the next update's recovery takes.
    for (int q = 1; q <= c.N; ++q) residual(static_cast<std::size_t>(q)) = -r[static_cast<std::size_t>(q - 1)];
    for (int j = 1; j <= 12; ++j) dF(j) += defect_e[static_cast<std::size_t>(j - 1)];
    RIGID_ZONE_FORCE(dF, md.rigid_i, md.rigid_j);
}

void ChainMemberTables::allocate(const ModelTypeTable& t, const int& memb)
{
    auto sized = [](std::vector<double>& v, int count, FibreHistoryKind kind) {
        const int w = FIBRE_HISTORY_WORDS(kind);
        v.assign(static_cast<std::size_t>(std::max(count, 0)) * static_cast<std::size_t>(w), 0.0);
        for (std::size_t r = 0; r < v.size(); r += static_cast<std::size_t>(w)) set_word_int(v[r], -1);
    };
    sized(history_short, t.n_hysteresis_1, FibreHistoryKind::SHORT);
    sized(history_long, t.n_hysteresis_2, FibreHistoryKind::LONG);
    sized(history_medium, t.n_hysteresis_3, FibreHistoryKind::MEDIUM);
    words.assign(static_cast<std::size_t>(std::max(memb, 0)));
}

FibreHistories ChainMemberTables::histories()
{
    return {Vec1<double>(history_short), Vec1<double>(history_medium), Vec1<double>(history_long)};
}

bool ChainMemberTables::member_sections(const MemberData& md, const ElementData& ed, ChainSections& out)
{
    const int t = md.element_type;
    if (t < 11 || t > 14) return false;
    std::size_t i = 0;
    while (i < FIBRE_TYPES.size() && FIBRE_TYPES[i].slot != t) ++i;
    if (i == FIBRE_TYPES.size()) return false;
    const FibreTypeLayout& L = FIBRE_TYPES[i];
    const std::vector<int32_t>& ranges = sections.ranges[i];
    std::vector<double>& work = sections.work[i];
    const std::size_t pair_words = static_cast<std::size_t>(L.pairs) * 2;
    const std::size_t member_words = static_cast<std::size_t>(L.member_words);
    if (ed.model_ordinal < 1 || md.n_model_type < 1) return false;
    const std::size_t e = static_cast<std::size_t>(ed.model_ordinal), m = static_cast<std::size_t>(md.n_model_type);
    if (e * pair_words > ranges.size() || m * member_words > work.size()) return false;
    out.entries = Vec1<const int32_t>(ranges.data() + (e - 1) * pair_words, pair_words);
    out.record = Vec1<double>(work.data() + (m - 1) * member_words, member_words);
    out.fibres = Vec1<double>(sections.FIBRE_TABLE);
    out.states = Vec1<double>(sections.FIBRE_STATE_TABLE);
    out.histories = histories();
    // Every fibre and state record the member names must lie in the tables.
    const std::size_t n_fibres = sections.FIBRE_TABLE.size() / FIBRE_RECORD_WORDS;
    const std::size_t n_states = sections.FIBRE_STATE_TABLE.size() / SPRING_STATE_RECORD_WORDS;
    for (int k = 1; k <= L.pairs; ++k) {
        const int32_t F = out.entries(2 * k - 1), n = out.entries(2 * k);
        const int32_t S = slot_state_index(section_slot(out.record, k));
        if (n < 0 || (n > 0 && (F < 1 || S < 1))) return false;
        if (n > 0 && (static_cast<std::size_t>(F + n - 1) > n_fibres || static_cast<std::size_t>(S + n - 1) > n_states))
            return false;
    }
    return true;
}

}  // namespace dyn
